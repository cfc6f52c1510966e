/*
 * Builds a model from a prop's JSON in two phases: lists of shapes become a tree of Assembly
 * values, and AddNode then copies that tree into a Model. BuildList gives each entry a seed,
 * AddShape finds its copies, and BuildCopy fills in values, makes the geometry and goes back to
 * BuildList for groups and references. Context is copied on the way down, so what one entry
 * changes can't reach its siblings. Unnamed geometry is merged upwards with its matrix baked in,
 * while named shapes keep theirs until AddNode splits it.
 */
#include "bake/props/prop.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/props/paint.h"
#include "bake/props/placement.h"

namespace modara::bake {
namespace {

constexpr const char* kSuffix = ".model.json";
constexpr const char* kUnnamedShapes = "Body";
constexpr int kDeepestNesting = 40;
constexpr int kSeeds = 9973;

/// Shapes merged into one mesh, and those that were named and so stay apart.
struct Assembly {
  ModelMesh mesh;
  std::vector<Assembly> nodes;
  std::string name;
  // Relative to the assembly that holds this node. Unnamed assemblies leave it at identity, since
  // Take applies their matrix to the mesh.
  Mat4 place{1};
  bool active = true;

  // Only the mesh and the direct nodes need the matrix: deeper nodes are placed relative to their
  // parents and so move with them. The name, place and active flag of `other` are dropped.
  void Take(Assembly other, const Mat4& matrix) {
    other.mesh.Transform(matrix);
    mesh.Append(other.mesh);
    for (Assembly& node : other.nodes) {
      node.place = matrix * node.place;
      nodes.push_back(std::move(node));
    }
  }
};

/// What a list of shapes inherits.
struct Context {
  // Borrowed from the caller of BuildProp, so a Context must not outlive that call.
  const PropReader* read;
  JsonView file;
  PropValues values = {};
  PropPaint paint = {};
  int seed = 0;
  int depth = 0;
};

Assembly BuildList(const JsonView& shapes, const Context& context);

void CheckKeys(const JsonView& shape) {
  // clang-format off
  shape.AllowOnly({
      "box", "lathe", "cylinder", "blob", "sweep", "hoop", "extrude", "quad", "floor",
      "group", "prop", "with", "each", "node", "active",
      "sides", "segments", "round", "radius", "flat", "thin", "square", "depth",
      "color", "colors", "stripes", "bands", "fade", "gloss", "shade", "outline", "faceted",
      "twoSided", "material", "uv", "tile",
      "stand", "taper", "wobble", "bend", "at", "turn", "scale", "jitter", "seed",
      "ring", "along", "repeat", "places", "mirror"});
  // clang-format on
}

// Values are resolved one at a time against those already read, so a default may use the "$name"
// of one that Members() yields before it. Any other "$name" fails.
PropValues DefaultsOf(const JsonView& file) {
  file.AllowOnly({"values", "parts", "shapes"});
  PropValues values;
  for (const auto& [name, value] : file["values"].Members()) {
    values[name] = PropShape(file["values"], values)[name];
  }
  return values;
}

/// The values that a shape sets for one of its copies.
PropValues GivenBy(const PropShape& shape, size_t copy) {
  PropValues given;
  for (const auto& [name, value] : shape["with"].Members()) given[name] = value;
  for (const auto& [name, list] : shape["each"].Members()) {
    given[name] = list.At(copy % std::max<size_t>(list.Size(), 1));
  }
  return given;
}

// A slash marks another file: "a/b:lid" is the part "lid" of "a/b", and "a/b" alone means its
// "shapes". Without a slash the text names a part of the current file, which keeps the current
// values. Another file starts from its own defaults instead, and becomes the file in which its own
// references are looked up.
Assembly BuildReference(const JsonView& reference, const PropValues& given, Context context) {
  std::string part = reference.As<std::string>();
  if (part.find('/') != std::string::npos) {
    const size_t colon = part.find(':');
    const std::string path = part.substr(0, colon);
    part = colon == std::string::npos ? "" : part.substr(colon + 1);
    context.file = (*context.read)(path);
    if (!context.file) reference.Fail(fmt::format("there is no {}{}", path, kSuffix));
    context.values = DefaultsOf(context.file);
    for (const auto& [name, value] : given) {
      // Only values that the other file declares can be given, so a misspelt name is an error and
      // not silently ignored.
      if (!context.values.contains(name)) value.Fail(fmt::format("{} has no such value", path));
      context.values[name] = value;
    }
  }
  const JsonView shapes = part.empty() ? context.file["shapes"] : context.file["parts"][part];
  if (!shapes) reference.Fail(fmt::format("there are no such shapes in {}", context.file.File()));
  return BuildList(shapes, context);
}

/// One copy of a shape, in its own space.
Assembly BuildCopy(const JsonView& source, size_t copy, Context context) {
  // The given values are resolved with the outer ones before they are merged in, so "with": {"w":
  // "$w"} passes the outer w on. The shape is then read again, so that its other members see the
  // merged values.
  const PropValues given = GivenBy(PropShape(source, context.values), copy);
  for (const auto& [name, value] : given) context.values[name] = value;
  const PropShape shape(source, context.values);
  context.paint = context.paint.Under(shape, copy);

  Assembly made;
  if (const JsonView reference = shape["prop"]) made = BuildReference(reference, given, context);
  // The group is taken as written, because its entries fill in their own names later. Filling it
  // in here would fail on a name that only a nested "with" sets.
  if (source["group"]) made.Take(BuildList(source["group"], context), Mat4(1));
  if (auto form = BuildForm(shape)) {
    made.mesh.Add(context.paint.material, Painted(std::move(*form), context.paint, shape));
  }
  // With nodes alone there is no mesh to measure, fade or deform.
  if (made.mesh.primitives.empty()) return made;

  Assembly placed;
  // Puts the lowest point at height 0: a min.y of -0.5 gives a lift of 0.5. Nodes are lifted along
  // with the mesh, but the fade and the deformation below change the mesh alone.
  const float lift = shape["stand"].Or(false) ? -made.mesh.Extent().min.y : 0;
  placed.Take(std::move(made), Compose(kUp * lift, kNoRotation, Vec3(1)));
  if (const JsonView fade = shape["fade"]) Fade(placed.mesh, fade);
  Deform(placed.mesh, shape, context.seed);
  return placed;
}

void AddShape(Assembly& list, const JsonView& source, Context context) {
  CheckKeys(source);
  // Read with the list's values, before any copy has its own. The seed, places, node name and
  // active flag therefore can't use a "$name" that only this entry's "with" or "each" sets.
  const PropShape shape(source, context.values);
  const int seed = shape["seed"].Or(context.seed);
  const std::vector<Mat4> places = Placements(shape, seed);
  for (size_t copy = 0; copy < places.size(); ++copy) {
    // Copies get consecutive seeds, so each can vary while the result stays repeatable.
    context.seed = seed + static_cast<int>(copy);
    Assembly made = BuildCopy(source, copy, context);
    if (const JsonView name = shape["node"]) {
      // Numbers start at 1 and appear only when there are several copies: "Leg" stays "Leg", but
      // two copies become "Leg1" and "Leg2".
      made.name = name.As<std::string>() + (places.size() > 1 ? std::to_string(copy + 1) : "");
      made.place = places[copy];
      made.active = shape["active"].Or(true);
      list.nodes.push_back(std::move(made));
    } else {
      list.Take(std::move(made), places[copy]);
    }
  }
}

Assembly BuildList(const JsonView& shapes, const Context& context) {
  if (!shapes.IsArray()) shapes.Fail("must be a list of shapes");
  // Depth grows with each nested list, through groups and references alike, so a cycle ends in a
  // content error before it can exhaust the stack.
  if (context.depth > kDeepestNesting) shapes.Fail("the prop contains itself");
  Context inner = context;
  ++inner.depth;
  Assembly list;
  for (const JsonView& shape : shapes.Elements()) {
    // The seed follows from the position in the list: from 0 the entries get 17, 2244, 4764.
    // Inserting an entry thus changes the seeds of those after it, unless they set their own.
    inner.seed = (inner.seed * 131 + 17) % kSeeds;
    AddShape(list, shape, inner);
  }
  return list;
}

// Splits the matrix into position, rotation and scale. The lengths of the columns are the scale,
// and a negative determinant means a mirror, which goes into x because the rotation is taken from
// the z and y axes alone. The parent is added before its children, which need its index.
void AddNode(Model& model, const Assembly& node, std::optional<int> parent) {
  const Mat3 axes(node.place);
  Vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
  if (glm::determinant(axes) < 0) scale.x = -scale.x;
  const Quat rotation = LookRotation(axes[2], axes[1]);
  const int index = model.Add({.name = node.name,
                               .parent = parent,
                               .position = Vec3(node.place[3]),
                               .rotation = rotation,
                               .scale = scale,
                               .active = node.active},
                              node.mesh);
  for (const Assembly& child : node.nodes) AddNode(model, child, index);
}

void BakeProp(Job& job) {
  const JsonView source = job.ReadJson(job.Source());
  // A file with parts but no shapes only serves other props, so it bakes to nothing.
  if (!source["shapes"] && source["parts"]) return;
  std::map<std::string, JsonView> files;
  const auto read = [&](const std::string& path) {
    // A missing file is remembered as an absent view, so each path is looked up once per job.
    const auto [file, added] = files.try_emplace(path);
    if (added && job.Exists(path + kSuffix)) file->second = job.ReadJson(path + kSuffix);
    return file->second;
  };
  job.Write(job.Stem() + ".glb", WriteGlb(BuildProp(source, read)));
}

}  // namespace

Model BuildProp(const JsonView& source, const PropReader& read) {
  const Assembly whole =
      BuildList(source["shapes"], {.read = &read, .file = source, .values = DefaultsOf(source)});
  Model model;
  if (!whole.mesh.primitives.empty()) model.Add({.name = kUnnamedShapes}, whole.mesh);
  for (const Assembly& node : whole.nodes) AddNode(model, node, std::nullopt);
  return model;
}

Rule PropRule() {
  return {.name = "props",
          .code = {"tools/bake/props", "tools/bake/modelling"},
          .claim = EachFile(kSuffix),
          .bake = BakeProp};
}

}  // namespace modara::bake
