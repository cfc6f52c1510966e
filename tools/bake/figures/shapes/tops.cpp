/*
 * Builds the clothing of the upper body as surfaces laid over the figure's torso and arms. Each
 * public function reads its settings from the Shape, places points through OnTorso or OnArm, and
 * adds the result to the shape's mesh. Bodice and Sleeve both take their rows and their offsets
 * from a Drape, so that rows fall where the seams are. Lapels and ribbons are swept by Band
 * instead, and trims and cuffs reuse the vertex function of the cloth they border.
 */
#include <cmath>

#include "bake/figures/cutting.h"
#include "bake/figures/shapes/kinds.h"

namespace modara::bake {
namespace {

constexpr float kTorsoGirth = 0.58f;
constexpr float kArmGirth = 0.24f;
constexpr float kTrimRadius = 0.009f;
/// A hem at this height disappears under the waistband of any bottom.
constexpr float kTuckedIn = 1.075f;

/// How far cloth stands off the skin at each height, and the seams that quilt it.
class Drape {
 public:
  Drape(Shape& shape, float usualEase)
      : ease(shape["ease"], usualEase), quilt(shape["quilt"].Or(0.f)) {}

  // Cloth keeps 60% of its ease at the middle of a seam, so 0.01 becomes 0.006 there.
  float Offset(float y) const { return ease.At(y) * (1 - 0.4f * Seam(y)); }
  float Shade(float y) const { return 0.6f * Seam(y); }

  std::vector<float> RowsBetween(float low, float high, std::span<const float> skinRows) const {
    // This exit has to come first, since a quilt of 0 would give the loop below no step and it
    // would never end.
    if (quilt <= 0) return Rows(low, high, skinRows, ease.Heights());
    std::vector<float> rows;
    // Half steps land on seams and on the puffs between them by turns. A quilt of 0.04 gives 1.285
    // (seam), 1.265 (puff), 1.245 (seam).
    for (float y = kQuiltTop; y > low; y -= quilt / 2) rows.push_back(y);
    std::ranges::copy_if(skinRows, std::back_inserter(rows), [](float y) { return y > kQuiltTop; });
    return Rows(low, high, rows);
  }

 private:
  static constexpr float kQuiltTop = 1.285f;

  float Seam(float y) const {
    // The cosine is already 0 a quarter of a spacing above the top seam, so cutting off here
    // leaves no jump.
    if (quilt <= 0 || y > kQuiltTop + quilt / 4) return 0;
    return SmoothStep(0.5f, 1, std::cos((kQuiltTop - y) / quilt * kTau));
  }

  Profile ease;
  float quilt;
};

/// A flat band that lies on the torso along a spline of (angle in degrees, y).
Surface Band(const Physique& body, const std::vector<Vec2>& path, const std::vector<float>& widths,
             float lift) {
  const int segments = 2 * static_cast<int>(path.size()) - 1;
  const auto outward = [&](Vec3 at) {
    return body.TorsoNormal(at.y - lift * SmoothStep(1.3f, 1.36f, at.y), std::atan2(at.x, at.z));
  };
  Tube tube{.path = {}, .radii = widths, .sides = 4, .segments = segments, .outward = outward};
  // The widest place sets the flatness of the whole band: a width of 0.024 gives about 0.208.
  // `widths` must not be empty.
  tube.flat = std::min(1.f, 0.005f / std::ranges::max(widths));
  for (int i = 0; i <= segments; ++i) {
    const Vec2 at = Spline(path, static_cast<float>(i) / segments);
    tube.path.push_back(body.OnTorso(at.y, Radians(at.x), lift).position);
  }
  Surface band = Sweep(tube);
  // Needs uv.y to be the fraction along the path still, so a caller may replace the uv only after
  // this, as Ribbon does.
  for (Vertex& vertex : band.vertices) vertex.weights = TorsoWeights(Spline(path, vertex.uv.y).y);
  return band;
}

/// From the foot of a jacket's opening up around the neck.
void AddLapels(Shape& shape, const Profile& opening, float lift) {
  // Five points beside the opening and two around the neck match the seven widths below. The path
  // ends at 180 degrees, right behind, where the mirror image meets it.
  std::vector<Vec2> path;
  for (const float y : {1.14f, 1.2f, 1.26f, 1.315f, 1.352f})
    path.emplace_back(opening.At(y) + 6, y);
  path.insert(path.end(), {{120, 1.366f}, {180, 1.366f}});
  // A mesh of its own lets the lapels be mirrored without mirroring what the shape already holds.
  ModelMesh lapels;
  shape.paint.Plain(shape["lapels"].As<Color>())
      .AddTo(lapels,
             Band(shape.body, path, {0.005f, 0.012f, 0.02f, 0.024f, 0.015f, 0.015f, 0.015f}, lift));
  AddMirrorImage(lapels);
  shape.mesh.Append(lapels);
}

}  // namespace

void Bodice(Shape& shape) {
  const Drape drape(shape, 0.006f);
  const Profile opening(shape["opening"], 0);
  const Vec3 neck = shape["neck"].As<Vec3>();
  const Vec2 notch = shape["notch"].Or(Vec2(0, 1));
  const float hem = shape["hem"].Or(kTuckedIn);
  const float rag = shape["rag"].Or(0.f);
  const float top = std::max({neck.x, neck.y, neck.z});

  const auto vertexAt = [&](float u, float height) {
    // The opening is given as degrees to either side of the front, so u runs from one edge round
    // the back to the other. With no opening, u = 0 and u = 1 meet at the front.
    const float gap = Radians(opening.At(height));
    const float angle = Lerp(gap, kTau - gap, u);
    const float fromFront = std::abs(DeltaAngle(0, Degrees(angle)));
    // The notch cuts notch.x deep at the very front and fades out notch.y degrees to either side.
    const float neckline = Around(neck, angle) - notch.x * SmoothStep(notch.y, 0, fromFront);
    // Rows above the neckline are pulled down onto it, which gives a clean edge without cutting
    // triangles: a row at 1.35 ends at 1.3 where the neckline is 1.3. Only the row exactly at the
    // hem is ragged.
    const float y = height > hem ? std::min(height, neckline) : hem + rag * Tatter(u, kTorsoSides);
    Vertex vertex = shape.body.OnTorso(y, angle, drape.Offset(y));
    vertex.uv = shape.paint.Weave(angle / kTau, kTorsoGirth, y);
    vertex.shade = drape.Shade(y);
    return vertex;
  };
  shape.Add(Wrapped(kTorsoSides, drape.RowsBetween(hem, top, kTorsoRows), vertexAt));

  for (const auto& [key, y] : {std::pair{"trim", top}, std::pair{"hemTrim", hem}}) {
    const auto edge = [&, y = y](float u) { return vertexAt(u, y); };
    if (shape[key]) shape.Add(Cord(kTorsoSides, kTrimRadius, edge), shape[key]);
  }
  if (shape["lapels"]) AddLapels(shape, opening, drape.Offset(top) + 0.005f);
}

void Sleeve(Shape& shape) {
  const Drape drape(shape, 0.007f);
  const float end = shape["to"].As<float>();
  const float gather = shape["gather"].Or(0.f);
  const float rag = shape["rag"].Or(0.f);
  // Folds alternate from column to column, which takes two columns for each. With kArmSides
  // columns every one would sit on a crest.
  const int sides = gather > 0 || rag > 0 ? 2 * kArmSides : kArmSides;

  const auto vertexAt = [&](float u, float height) {
    const float y = height > end ? height : end + rag * Tatter(u, sides);
    const float fold = gather * std::cos(u * kTau * kArmSides);
    Vertex vertex = shape.body.OnArm(y, u * kTau, drape.Offset(y) * (1 + fold));
    vertex.uv = shape.paint.Weave(u, kArmGirth, y);
    // `fold` is negative in a valley, so only valleys darken. A gather of 0.2 gives them a shade
    // of 0.3.
    vertex.shade = std::max(drape.Shade(y), -1.5f * fold);
    return vertex;
  };
  shape.Add(Wrapped(sides, drape.RowsBetween(end, shape["from"].Or(kArmTop), kArmRows), vertexAt));
  if (shape["cuff"]) {
    const auto edge = [&](float u) { return vertexAt(u, end); };
    shape.Add(Cord(kArmSides, shape["cuffSize"].Or(kTrimRadius), edge), shape["cuff"]);
  }
}

void Belt(Shape& shape) {
  // The belt of a dress or a jacket hides that of whatever is worn beneath.
  const bool isOuter = shape.slot == Slot::Clothes;
  const float offset = isOuter ? 0.026f : 0.013f;
  // An outer belt ends at 1.114, just above the 1.113 where an outer skirt starts, and so covers
  // its edge.
  const float low = isOuter ? 1.078f : 1.068f;
  const float high = low + 0.036f;
  shape.paint.pattern.clear();
  // The third row drops back to offset 0 and closes the gap behind the upper edge.
  shape.Add(Wrapped(kTorsoSides, {low, high, high + 0.003f}, [&](float u, float y) {
    return shape.body.OnTorso(y, u * kTau,
                              y > high ? 0 : offset + (isOuter && y == low ? 0.005f : 0));
  }));
  if (shape["buckle"]) {
    // The buckle takes the weights of this single point, so it follows the belt without bending.
    const Vertex front = shape.body.OnTorso((low + high) / 2, 0, offset);
    const Surface buckle = Placed(Blob({0.02f, 0.006f, 0.017f}, 8, 2), front.position, {90, 0, 0});
    Paint{.color = shape["buckle"].As<Color>(), .gloss = 1}.AddTo(shape.mesh,
                                                                  Bound(buckle, front.weights));
  }
}

void Ribbon(Shape& shape) {
  const JsonView width = shape["width"];
  Surface band =
      Band(shape.body, shape["path"].As<std::vector<Vec2>>(),
           width.IsArray() ? width.As<std::vector<float>>() : std::vector{width.As<float>()},
           shape["lift"].As<float>());
  for (Vertex& vertex : band.vertices) {
    vertex.uv = shape.paint.Weave(vertex.uv.x, 0, vertex.position.y);
  }
  shape.Add(band);
}

void Piping(Shape& shape) {
  const Vec3 heights = shape["height"].As<Vec3>();
  const float lift = shape["lift"].As<float>();
  const float radius = shape["radius"].As<float>();
  const int bumps = shape["bumps"].Or(0);
  // Two columns for each bump put one on its crest and one in the dent beside it.
  Surface ring = Cord(bumps > 0 ? 2 * bumps : 14, radius, [&](float u) {
    return shape.body.OnTorso(Around(heights, u * kTau), u * kTau, lift);
  });
  for (Vertex& vertex : ring.vertices) {
    // With 8 bumps, uv.x = 1/16 gives a dent of 1, which pulls the vertex in by a quarter of the
    // radius. Without bumps the cosine stays 1 and the ring is left smooth.
    const float dent = 0.5f - 0.5f * std::cos(vertex.uv.x * kTau * bumps);
    vertex.position -= vertex.normal * dent * radius * 0.25f;
    vertex.shade = dent * 0.4f;
  }
  shape.Add(ring);
}

}  // namespace modara::bake
