/*
 * Builds trousers, legwear, shoes and the bare foot for the right leg. Surfaces taken from the
 * body's leg are already in the figure's space, while those from the two ring tables or a lathe
 * stand around the origin until OnFoot moves them under the leg and binds them to the foot. Trims
 * call the same vertex function as the edge that they follow, or sit slightly outside the same
 * surface.
 */
#include <cmath>

#include "bake/figures/cutting.h"
#include "bake/figures/shapes/kinds.h"

namespace modara::bake {
namespace {

// The tiptoe table ends here, legwear starts just below, and bare feet and shoes without a "top"
// stop here, so these change together. It has to stay above the table's row at 0.104.
constexpr float kAnkle = 0.125f;
constexpr float kLegGirth = 0.4f;
constexpr float kFootGirth = 0.3f;
constexpr float kCuffRadius = 0.009f;
constexpr std::array kHipRows = {0.83f, 0.91f, 0.98f, 1.04f};

const RingTable kTiptoe = {
    {0.006f, {0.026f, 0.04f, 0.026f, 0.08f}},   {0.022f, {0.031f, 0.04f, 0.03f, 0.072f}},
    {0.042f, {0.029f, 0.029f, 0.026f, 0.05f}},  {0.066f, {0.026f, 0.034f, 0.032f, 0.022f}},
    {0.082f, {0.025f, 0.042f, 0.034f, 0.002f}}, {0.104f, {0.024f, 0.034f, 0.035f, -0.001f}},
    {kAnkle, {0.0226f, 0.0256f, 0.0276f}}};

const RingTable kFlatShoe = {{0.02f, {0.042f, 0.085f, 0.085f, 0.04f}},
                             {0.048f, {0.04f, 0.08f, 0.08f, 0.034f}},
                             {0.072f, {0.036f, 0.06f, 0.06f, 0.016f}},
                             {0.1f, {0.032f, 0.042f, 0.042f, 0.003f}},
                             {0.138f, {0.033f, 0.037f, 0.037f}}};

/// Moves what was built around the origin under the right leg.
Surface OnFoot(const Physique& body, Surface surface) {
  // Only x changes, so what is passed in must already have its height above the floor and its
  // depth right.
  return Bound(Placed(std::move(surface), kRight * body.Position(Joint::FootR).x),
               Rigid(Joint::FootR));
}

/// The foot on tiptoe up to `top` (front, side, back), closed beneath.
Surface TiptoeShell(Vec3 top, float offset, float point) {
  std::vector<float> rows = kTiptoe.Heights();
  // The extra row at 0 shrinks to one point, which closes the shell. For a shoe, with an offset of
  // 0.004, that point is on the floor; for the bare foot it is 4 mm above.
  rows.insert(rows.begin(), 0);
  return Wrapped(kLegSides, rows, [&](float u, float height) {
    if (height == 0) return Vertex{.position = {0, 0.004f - offset, 0.08f}};
    const float angle = u * kTau;
    // Rows above the opening collapse onto its edge. Where `top` is 0.07, the rows at 0.082, 0.104
    // and 0.125 all end up at 0.07.
    const float y = std::min(height, Around(top, angle));
    // The sixth power keeps the point to the very front: 60 degrees off it, only 1/64 is left. It
    // also fades out by a height of 0.04.
    const float toe = std::pow(std::max(0.f, std::cos(angle)), 6.f) * SmoothStep(0.04f, 0.006f, y);
    return Vertex{.position = kTiptoe.Point(y, angle, offset) + kForward * point * toe};
  });
}

}  // namespace

void TrouserLeg(Shape& shape) {
  constexpr int kSides = 12;
  const Physique& body = shape.body;
  const float end = shape["to"].As<float>();
  const float ease = shape["ease"].Or(0.006f);
  const float rag = shape["rag"].Or(0.f);
  const bool isLoose = static_cast<bool>(shape["width"]);
  const Profile width(shape["width"], 0);

  // Each leg turns into its half of the hips, so there is no seam at the groin.
  const auto vertexAt = [&](float u, float height) {
    // Only the lowest row, at `end` itself, is tattered; the rows above keep their heights.
    const float y = height > end ? height : end + rag * Tatter(u, kSides);
    const float angle = (u - 0.25f) * kTau;
    const float radius = glm::length(body.leg.Point(y, angle) - kUp * y);
    // Width is measured from the leg's axis, so the leg's own radius comes off: a width of 0.12
    // around a radius of 0.08 leaves 0.04 of room. Ease is the least that remains, which also
    // covers an entry without a width.
    Vertex vertex = body.OnLeg(y, angle, std::max(ease, width.At(y) - radius));
    // Below 0.92 the hips' outline from that height is carried straight down, and the leg blends
    // into it between 0.76 and 0.95.
    Vec3 hip = body.torso.Point(std::max(y, 0.92f), angle, std::min(ease, 0.008f));
    hip = {std::max(hip.x, 0.f), y, hip.z};
    vertex.position = Lerp(vertex.position, hip, SmoothStep(0.76f, 0.95f, y));
    // Nothing may cross the body's middle, where the other leg begins.
    vertex.position.x = std::max(vertex.position.x, 0.f);
    const float onSeam = SmoothStep(0.05f, 0, vertex.position.x) * SmoothStep(0.76f, 0.86f, y);
    // On the middle line the share passed is one half, so neither leg has the greater claim to a
    // vertex there and the seam can stay closed as the legs move.
    if (y > 0.7f) vertex.weights = HipWeights(y, 1 - onSeam / 2);
    // Wide hems follow the shin alone and so don't bend with the foot.
    if (y < 0.3f && isLoose) vertex.weights = Rigid(Joint::ShinR);
    vertex.uv = shape.paint.Weave(u, kLegGirth, y);
    return vertex;
  };
  Surface leg = Wrapped(kSides, Rows(end, kWaist, kLegRows, kHipRows), vertexAt);
  for (Vertex& vertex : leg.vertices) {
    const Vec3 at = vertex.position;
    // Along the middle line the normals point straight ahead or back, so that no crease shows in
    // the light there.
    if (at.y > 0.86f && at.x < 0.004f) vertex.normal = at.z < 0 ? -kForward : kForward;
  }
  shape.Add(leg);
  if (shape["cuff"]) {
    const auto edge = [&](float u) { return vertexAt(u, end); };
    shape.Add(Cord(kSides, shape["cuffSize"].Or(kCuffRadius), edge), shape["cuff"]);
  }
}

void Legwear(Shape& shape) {
  const float top = shape["to"].As<float>();
  const float ease = shape["ease"].Or(0.008f);
  const auto vertexAt = [&](float u, float y) {
    // It narrows at the ankle, to meet the shoe.
    Vertex vertex = shape.body.OnLeg(y, u * kTau, y > kAnkle ? ease : 0.0045f);
    vertex.uv = shape.paint.Weave(u, kFootGirth, y);
    return vertex;
  };
  // Starting 2 mm below the ankle puts the lowest row in the narrow case of vertexAt.
  shape.Add(Wrapped(kLegSides, Rows(kAnkle - 0.002f, top, kLegRows), vertexAt));
  if (shape["cuff"]) {
    const auto edge = [&](float u) { return vertexAt(u, top); };
    shape.Add(Cord(kLegSides, shape["cuffSize"].Or(kCuffRadius), edge), shape["cuff"]);
  }
}

void HeeledShoe(Shape& shape) {
  const Physique& body = shape.body;
  shape.Add(
      OnFoot(body, TiptoeShell(shape["top"].Or(Vec3(kAnkle)), 0.004f, shape["point"].Or(0.f))));

  const float tip = shape["heel"].As<float>();
  const Surface heel =
      Placed(Lathe({{tip, 0}, {tip * 1.15f, 0.045f}, {0.021f, 0.086f}}, 6), {0, 0, -0.014f});
  // Without a "sole" the heel takes the shoe's colour. That is a Color and not a key, hence the
  // direct use of Plain.
  const Color heelColor = shape["sole"].Or(shape.paint.color);
  shape.paint.Plain(heelColor).AddTo(shape.mesh, OnFoot(body, heel));

  if (shape["strap"]) {
    // This comes from the body's leg and is already in place, unlike the strip up the heel below,
    // which needs OnFoot.
    const auto ankle = [&](float u) { return body.OnLeg(0.135f, u * kTau, 0.004f); };
    shape.Add(Cord(8, 0.005f, ankle), shape["strap"]);
    const auto back = [&](float t) {
      return Vertex{.position = kTiptoe.Point(Lerp(0.082f, 0.135f, t), kPi, 0.005f)};
    };
    shape.Add(OnFoot(body, Cord(2, 0.005f, back)), shape["strap"]);
  }
}

void Trainer(Shape& shape) {
  const Physique& body = shape.body;
  shape.Add(OnFoot(body, Wrapped(kLegSides, kFlatShoe.Heights(), [&](float u, float y) {
                     return Vertex{.position = kFlatShoe.Point(y, u * kTau),
                                   .uv = shape.paint.Weave(u, kFootGirth, y)};
                   })));
  // A sole of radius 1, which the next line stretches to 94 by 182 mm without changing its height.
  // Its rim reaches 0.026, past the lowest row of the upper at 0.02, and so covers that open edge.
  const Surface sole = Lathe({{0, 0}, {1, 0.002f}, {1, 0.026f}, {0.7f, 0.034f}}, kLegSides);
  shape.Add(OnFoot(body, Placed(sole, {0, 0, 0.04f}, Vec3(0), {0.047f, 1, 0.091f})), shape["sole"]);
  if (!shape["laces"]) return;
  for (const float y : {0.07f, 0.088f, 0.108f}) {
    // Each lace spans 0.6 radians to either side of the front, 2 mm off the shoe.
    const auto lace = [&](float t) {
      return Vertex{.position = kFlatShoe.Point(y, Lerp(-0.6f, 0.6f, t), 0.002f)};
    };
    shape.Add(OnFoot(body, Cord(2, 0.004f, lace)), shape["laces"]);
  }
}

Surface BareFoot(const Physique& body) { return OnFoot(body, TiptoeShell(Vec3(kAnkle), 0, 0)); }

}  // namespace modara::bake
