/*
 * Builds a piece of an outfit from the list of shapes in its source. Each shape inherits the
 * piece's paint, is drawn by the function that its "kind" names, mirrored if it is one of a pair,
 * and appended to the piece. Keys are read through Shape, which remembers them, so that any key
 * nobody asked for can be refused at the end.
 */
#include "bake/figures/shape.h"

#include <map>

#include "bake/figures/shapes/kinds.h"

namespace modara::bake {
namespace {

// The function draws into the Shape's mesh and reads its own keys from it.
struct Kind {
  void (*build)(Shape&);
  /// It builds the right one of a pair.
  bool paired = false;
};

const Kind& KindNamed(const JsonView& name) {
  constexpr bool kPaired = true;
  // Built once and kept, so the returned reference stays valid. A new kind needs an entry here to
  // be usable in sources.
  static const std::map<std::string, Kind> kKinds = {
      {"bodice", {Bodice}},
      {"sleeves", {Sleeve, kPaired}},
      {"belt", {Belt}},
      {"ribbon", {Ribbon}},
      {"piping", {Piping}},
      {"skirt", {Skirt}},
      {"trousers", {TrouserLeg, kPaired}},
      {"legwear", {Legwear, kPaired}},
      {"heeled", {HeeledShoe, kPaired}},
      {"trainer", {Trainer, kPaired}},
      {"cap", {HairCap}},
      {"sweptFringe", {SweptFringe}},
      {"partedFringe", {PartedFringe, kPaired}},
      {"bangs", {Bangs}},
      {"quiff", {Quiff}},
      {"tendrils", {Tendril, kPaired}},
      {"strays", {Strays}},
      {"lock", {FreeLock}},
      {"fall", {Fall}},
      {"tail", {Tail}},
      {"braid", {Braid}},
      {"bun", {Bun}},
      {"ringlet", {Ringlet}},
      {"dome", {Dome}},
      {"peak", {Peak}},
      {"headband", {Headband}},
      {"crown", {Crown}},
      {"glasses", {Glasses}},
      {"smudges", {Smudges}},
      {"mittens", {Mitten, kPaired}},
      {"ball", {Ball}},
      {"fluff", {Fluff}},
      {"gem", {Gem}},
      {"ring", {Hoop}},
      {"lathe", {Turned}},
      {"tube", {Pipe}},
      {"bow", {Bow}},
      {"bag", {Bag}},
      {"cushion", {Cushion}},
      {"star", {Star}},
      {"heart", {Heart}},
      {"leaf", {Leaf}},
      {"flower", {Flower}},
  };
  const auto kind = kKinds.find(name.As<std::string>());
  if (kind == kKinds.end()) name.Fail("there is no such kind of shape");
  return kind->second;
}

}  // namespace

Shape::Shape(JsonView source, const Physique& body, Slot slot, const Paint& inherited)
    : body(body), slot(slot), paint(inherited), source(std::move(source)) {
  // The parameter `source` has been moved from by now, and reading through the operator also marks
  // each key as read.
  Shape& keys = *this;
  // Comes first because Plain drops an inherited pattern and tip, which the keys below may set
  // anew. "tint" changes the colour but keeps both.
  if (keys["color"]) paint = paint.Plain(keys["color"].As<Color>());
  if (keys["tip"]) paint.tip = keys["tip"].As<Color>();
  paint.color = keys["tint"].Or(paint.color);
  paint.gloss = keys["gloss"].Or(paint.gloss);
  paint.outline = keys["outline"].Or(paint.outline);
  paint.pattern = keys["pattern"].Or(paint.pattern);
  paint.patternSize = keys["patternSize"].Or(paint.patternSize);
}

JsonView Shape::operator[](const char* key) {
  // Marked even when the key is absent, so asking for an optional key is enough to allow it.
  readKeys.insert(key);
  return source[key];
}

void Shape::RefuseUnreadKeys() const {
  for (const auto& [key, value] : source.Members()) {
    if (!readKeys.contains(key)) value.Fail("this key means nothing here");
  }
}

ModelMesh BuildPiece(const JsonView& source, const Physique& body, Slot slot, Use use) {
  Shape piece(source, body, slot, {});
  if (piece["shapes"].Size() == 0) source.Fail("a piece needs shapes");
  for (const JsonView& entry : piece["shapes"].Elements()) {
    Shape shape(entry, body, slot, piece.paint);
    // Without "only" a shape serves both uses. A skipped one has neither its kind nor its other
    // keys checked.
    if (shape["only"].Or(use) != use) continue;
    const Kind& kind = KindNamed(shape["kind"]);
    kind.build(shape);
    // Everything in the shoes slot is doubled by default, even kinds that are not paired. Setting
    // "mirror" to false gives a single sleeve, for example.
    if (shape["mirror"].Or(kind.paired || slot == Slot::Shoes)) AddMirrorImage(shape.mesh);
    // Has to follow the build and the mirror test, since both still read keys.
    shape.RefuseUnreadKeys();
    piece.mesh.Append(shape.mesh);
  }
  // Moves the finished piece as a whole, after mirroring, so both halves keep their places
  // relative to each other.
  piece.mesh.Transform(
      Compose(piece["at"].Or(Vec3(0)), FromEuler(piece["turn"].Or(Vec3(0))), Vec3(1)));
  piece.RefuseUnreadKeys();
  return piece.mesh;
}

}  // namespace modara::bake
