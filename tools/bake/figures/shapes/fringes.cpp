/*
 * Covers the scalp with hair and lays locks over it. The cap and the bangs are single grids bound
 * rigidly to the head, whose grooves come from treating some columns differently. The other styles
 * are lists of lock paths for AddLock, which sweeps, weights and shades them. Places on the scalp
 * are given as azimuth and elevation in degrees, with azimuth 0 at the forehead, and a lift in the
 * figure's units.
 */
#include <cmath>

#include "bake/figures/shapes/kinds.h"
#include "bake/figures/shapes/lock.h"
#include "bake/modelling/primitives.h"

namespace modara::bake {
namespace {

/// A lock through points of (azimuth, elevation, lift); `side` -1 mirrors it.
void AddScalpLock(Shape& shape, std::vector<Vec3> points, std::vector<float> radii,
                  float side = 1) {
  // Points become positions before AddLock draws its curve, so the curve runs through space and
  // not through angles. Negating the azimuth is all that mirroring takes.
  for (Vec3& point : points) point = OnScalp(point.x * side, point.y, point.z);
  AddLock(shape, {std::move(points), std::move(radii)});
}

}  // namespace

void HairCap(Shape& shape) {
  constexpr int kColumns = 24;
  // Elevations from the forehead round to the nape.
  const std::vector<float> hairline = {42, 34, 8, -14, -38, -48, -50};
  shape.Add(Grid(kColumns, 6, [&](float u, float v) {
    const float azimuth = Lerp(-180.f, 180.f, u);
    // Odd columns are grooves, 4 mm lower and darker. With an even number of columns, both edges
    // of the grid are ridges and meet at the back of the head.
    const bool isGroove = std::lround(u * kColumns) % 2 == 1;
    // The power crowds the rows towards the hairline: the first of six lies at about 0.13 of the
    // way, not 0.17.
    const float rise = std::pow(v, 1.15f);
    // The hairline has a value for every 30 degrees from front to back, and the absolute azimuth
    // makes both sides alike.
    const float elevation = Lerp(Spline(hairline, std::abs(azimuth) / 180), 90.f, rise);
    const float nape = 0.014f * SmoothStep(-5, -45, elevation);
    // The first row is sunk 14 mm below the scalp, so that the cap's open edge can't be seen.
    // Lower down, `nape` draws the hair in by up to 14 mm more.
    const float lift = (v == 0 ? -0.014f : isGroove ? 0.002f : 0.006f) - nape;
    return Vertex{.position = OnScalp(azimuth, elevation, lift),
                  .uv = {u, 0.45f * (1 - v)},
                  .shade = isGroove ? 0.5f : 0,
                  .outline = 0.8f,
                  .weights = Rigid(Joint::Head)};
  }));
}

void SweptFringe(Shape& shape) {
  // It multiplies each azimuth, so 1 and -1 keep the shape and a value between them would squeeze
  // it towards the middle.
  const float side = shape["side"].Or(1.f);
  AddScalpLock(
      shape,
      {{-20, 56, -0.006f}, {6, 42, 0.012f}, {36, 24, 0.01f}, {63, 3, 0.006f}, {84, -20, -0.004f}},
      {0.012f, 0.04f, 0.043f, 0.028f, 0}, side);
  // Higher and lifted further than the first lock, so it lies over it.
  AddScalpLock(
      shape,
      {{-24, 66, -0.004f}, {25, 60, 0.018f}, {60, 36, 0.02f}, {84, 8, 0.014f}, {100, -14, 0}},
      {0.012f, 0.045f, 0.046f, 0.034f, 0}, side);
  AddScalpLock(shape,
               {{-17, 57, -0.006f},
                {-35, 40, 0.012f},
                {-54, 19, 0.009f},
                {-70, -3, 0.005f},
                {-86, -20, -0.004f}},
               {0.012f, 0.033f, 0.037f, 0.026f, 0}, side);
}

void PartedFringe(Shape& shape) {
  AddScalpLock(
      shape,
      {{-2, 56, -0.004f}, {20, 41, 0.013f}, {45, 22, 0.011f}, {67, 0, 0.006f}, {84, -21, -0.004f}},
      {0.014f, 0.036f, 0.039f, 0.027f, 0});
  AddScalpLock(
      shape, {{0, 72, -0.002f}, {45, 61, 0.016f}, {72, 36, 0.018f}, {90, 8, 0.014f}, {104, -16, 0}},
      {0.014f, 0.042f, 0.044f, 0.034f, 0});
}

void Bangs(Shape& shape) {
  constexpr int kColumns = 24;
  constexpr float kReach = 70;
  shape.Add(Grid(kColumns, 5, [&](float u, float v) {
    const float across = Lerp(-1.f, 1.f, u);
    // Columns 2, 6, 10 and so on up to 22 are cuts, which is the same seen from either side.
    const bool isCut = std::lround(u * kColumns) % 4 == 2;
    // The ends hang lower at the temples: elevation 8 in the middle and -2 at the sides. A cut
    // stops 6 degrees higher.
    const float edge = 8 - 10 * across * across + (isCut ? 6 : 0);
    // Hair bulges to 18 mm half way down and comes back to about 3 mm at the tips, where a cut
    // column all but touches the scalp.
    const float lift = 0.018f * std::sin(Lerp(0.1f, 0.95f, v) * kPi) - (isCut ? 0.003f * v : 0);
    return Vertex{.position = OnScalp(across * kReach, Lerp(84.f, edge, v), lift),
                  .uv = {u, v * 0.6f},
                  .shade = isCut ? 0.55f * v : 0,
                  .outline = 0.8f,
                  .weights = Rigid(Joint::Head)};
  }));
}

void Quiff(Shape& shape) {
  AddScalpLock(
      shape, {{-34, 38, -0.008f}, {-14, 44, 0.04f}, {20, 46, 0.05f}, {52, 38, 0.03f}, {80, 22, 0}},
      {0.014f, 0.036f, 0.042f, 0.034f, 0});
  AddScalpLock(
      shape,
      {{-44, 50, -0.004f}, {-16, 64, 0.04f}, {44, 64, 0.045f}, {84, 44, 0.026f}, {108, 22, 0}},
      {0.014f, 0.044f, 0.048f, 0.04f, 0});
  // The azimuth jumps from -90 to 130 because this lock passes over the crown. That works only
  // since the points are positions by the time the curve is drawn.
  AddScalpLock(
      shape,
      {{-66, 56, -0.004f}, {-90, 78, 0.024f}, {130, 70, 0.028f}, {140, 44, 0.018f}, {146, 14, 0}},
      {0.014f, 0.046f, 0.05f, 0.042f, 0});
  AddScalpLock(shape,
               {{-36, 40, -0.006f}, {-62, 34, 0.012f}, {-92, 24, 0.014f}, {-125, 10, 0.002f}},
               {0.012f, 0.034f, 0.038f, 0});
  AddScalpLock(shape, {{4, 44, 0.01f}, {22, 30, 0.014f}, {26, 17, 0.002f}}, {0.024f, 0.017f, 0});
  for (const float side : {1.f, -1.f}) {
    AddScalpLock(shape, {{68, 26, 0}, {74, 0, -0.002f}, {76, -24, -0.006f}},
                 {0.024f, 0.02f, 0.004f}, side);
  }
}

void Tendril(Shape& shape) {
  // Calls AddLock directly, as only the first two points lie on the scalp. The rest hang free
  // beside the face, low enough for HairWeights to give the chest a share.
  AddLock(shape, {.path = {OnScalp(62, 24, 0.004f),
                           OnScalp(70, -6, 0.006f),
                           {0.11f, 1.49f, 0.056f},
                           {0.108f, 1.445f, 0.056f},
                           {0.09f, 1.41f, 0.062f}},
                  .radii = {0.016f, 0.019f, 0.015f, 0.011f, 0},
                  .segments = 6,
                  .flat = 0.6f});
}

void Strays(Shape& shape) {
  for (const Vec2 root : shape["onHead"].As<std::vector<Vec2>>()) {
    // A root at (30, 40) gives (30, 52), (30, 36), (36, 28) and (40, 31): the lock starts above
    // the root, comes away from the head and flicks up at its tip.
    AddLock(shape,
            {.path = {OnScalp(root.x, root.y + 12, 0.004f), OnScalp(root.x, root.y - 4, 0.03f),
                      OnScalp(root.x + 6, root.y - 12, 0.046f),
                      OnScalp(root.x + 10, root.y - 9, 0.075f)},
             .radii = {0.018f, 0.02f, 0.012f, 0},
             .segments = 4,
             .flat = 0.5f});
  }
}

}  // namespace modara::bake
