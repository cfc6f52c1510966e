/*
 * Models hair as tapering locks, lobes and bands placed around the scalp. Fall, Tail and FreeLock
 * describe locks by a path with matching radii and hand them to AddLock, while Braid, Bun and
 * Ringlet shape their own surfaces and bind them to joints. Tail, Braid and Bun finish with
 * AddBand, which adds nothing unless the shape asks for a band. Directions around the head are
 * degrees from the front, turned into vectors by Heading.
 */
#include <cmath>

#include "bake/figures/shapes/kinds.h"
#include "bake/figures/shapes/lock.h"
#include "bake/modelling/primitives.h"

namespace modara::bake {
namespace {

Vec3 Heading(float degrees) { return AngleAxis(degrees, kUp) * kForward; }

/// The hair band that `shape` may ask for, around `along` at `centre`.
void AddBand(Shape& shape, Vec3 centre, Vec3 along, float radius) {
  if (!shape["band"]) return;
  const Quat facing = LookRotation(along);
  const auto circle = [&](float angle) {
    return centre + facing * Vec3(std::sin(angle), std::cos(angle), 0) * radius;
  };
  // One set of weights, taken at the centre, keeps the band round when the hair swings.
  shape.Add(Bound(Loop(circle, 0.011f, 8), HairWeights(centre)), shape["band"]);
}

}  // namespace

void FreeLock(Shape& shape) {
  AddLock(shape, {.path = shape["path"].As<std::vector<Vec3>>(),
                  .radii = shape["radii"].As<std::vector<float>>(),
                  .segments = 11,
                  .flat = 0.65f});
}

void Fall(Shape& shape) {
  const float length = shape["length"].As<float>();
  const float wave = shape["wave"].Or(0.f);
  const float curl = shape["curl"].Or(0.f);
  const float from = shape["from"].Or(88.f);
  const int count = shape["locks"].Or(7);
  // Long hair is gathered behind the shoulders, and longest in the middle.
  const bool isLong = length > 0.25f;
  const float straggle = shape["straggle"].Or(isLong ? 0.08f : 0.f);
  const int steps = isLong ? 5 : 3;

  for (int i = 0; i < count; ++i) {
    // Locks spread evenly from `from` to its mirror image: 7 locks from 88 run to 272 with the
    // middle one at 180. A single lock divides by 1 instead of 0 and sits at `from`.
    const float azimuth = Lerp(from, 360 - from, static_cast<float>(i) / std::max(count - 1, 1));
    const Vec3 out = Heading(azimuth);
    // The turn changes sign between the two sides, so that waves mirror each other: 100 gives 190,
    // and 260 gives 170.
    const Vec3 aside = Heading(azimuth + (out.x > 0 ? 90 : -90));
    // Long locks at the very sides lose 22% of the length, so 0.5 becomes 0.39 before any
    // straggle.
    const float drop =
        length * (1 - (isLong ? 0.22f * std::abs(out.x) : 0) - straggle * Scatter(i));
    // Every other lock lies a little higher, so that neighbours overlap instead of crossing.
    const float layer = i % 2 ? 0.007f : 0;
    // Three points on the scalp come first and the loop appends the hanging ones. Path and radii
    // must grow together, to 8 entries each for long hair and 6 for short.
    Lock lock{.path = {OnScalp(azimuth, 86, -0.002f), OnScalp(azimuth, 52, 0.008f + layer),
                       OnScalp(azimuth, 16, 0.011f + layer)},
              .radii = {0.012f, 0.042f, 0.055f},
              .segments = isLong ? 14 : 10,
              .flat = 0.45f};
    for (int step = 1; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // Waves alternate from step to step and widen towards the tip.
      const float sway = wave * (step % 2 ? 1 : -1) * std::sqrt(t);
      // Only the tip is curled: a positive curl brings it closer to the head's axis, a negative
      // one flips it outwards.
      const float radius = 0.14f + layer + sway * 0.7f - (step == steps ? curl : 0);
      Vec3 point = kScalpCentre + out * radius + aside * sway * 0.7f + kUp * (0.03f - drop * t);
      const float behind = -0.097f + out.z * 0.04f - layer + sway * 0.6f;
      // From t = 0.65 on, z is wholly `behind`, whatever the radius gave. The curl of a long lock
      // therefore moves its tip in x alone.
      if (isLong) point.z = Lerp(point.z, behind, SmoothStep(0, 0.65f, t));
      lock.path.push_back(point);
      lock.radii.push_back(step == steps ? 0.002f : 0.056f - (isLong ? 0.026f : 0.014f) * t * t);
    }
    AddLock(shape, lock);
  }
}

void Tail(Shape& shape) {
  const Vec2 tie = shape["tie"].As<Vec2>();
  const float length = shape["length"].As<float>();
  const float fullness = shape["fullness"].Or(1.f);
  const int count = shape["locks"].Or(4);
  const Vec3 root = OnScalp(tie.x, tie.y);
  const Vec3 out = Heading(tie.x);

  for (int i = 0; i < count; ++i) {
    // The locks fan out evenly around the tie, 90 degrees apart for the usual four. Scaling this
    // vector by the fullness widens the tail, as scaling the radii below thickens its locks.
    const Vec3 spread = Heading(tie.x + 360.f * i / count) * fullness;
    const float drop = length * (1 - 0.25f * Scatter(i));
    // All locks share the root and leave the head level before they fall, so the drop starts only
    // at the third point.
    Lock lock{.path = {root, root + out * 0.055f + spread * 0.008f,
                       root + out * 0.088f + spread * 0.022f - kUp * 0.2f * drop,
                       root + out * 0.068f + spread * 0.027f - kUp * 0.5f * drop,
                       root + out * 0.058f + spread * 0.022f - kUp * 0.78f * drop,
                       root + out * 0.085f + spread * 0.022f - kUp * drop},
              .radii = {0.018f, 0.026f, 0.036f, 0.036f, 0.024f, 0},
              .segments = 11,
              .flat = 0.9f,
              .onScalp = false};
    for (float& radius : lock.radii) radius *= fullness;
    AddLock(shape, lock);
  }
  AddBand(shape, root + out * 0.022f, out, 0.028f * fullness);
}

void Braid(Shape& shape) {
  constexpr int kLobes = 9;
  const auto path = shape["path"].As<std::vector<Vec3>>();
  const float size = shape["size"].Or(0.032f);
  const auto along = [&](float t) {
    // The direction comes from points on either side of `t`. At the ends of the braid this asks
    // Spline for parameters slightly outside 0 to 1.
    return Normalized(Spline(path, t + 0.02f) - Spline(path, t - 0.02f));
  };

  for (int i = 0; i < kLobes; ++i) {
    const float t = static_cast<float>(i) / kLobes;
    const float side = i % 2 ? 1 : -1;
    // Lobes narrow towards the end: with a size of 0.032 the first is 0.0272 wide and the last
    // about 0.0195.
    const float width = size * Lerp(0.85f, 0.58f, t);
    Surface lobe = Placed(Blob({width, 0.041f, width}, 6, 4), kRight * side * width * 0.34f,
                          {0, 0, side * -20});
    for (Vertex& vertex : lobe.vertices) {
      // The shade needs the lobe's own uv.y, so it is set before the next line replaces that with
      // the place along the braid.
      vertex.shade = 0.6f * SmoothStep(0.5f, 1, vertex.uv.y);
      vertex.uv.y = t;
      vertex.outline = 0.6f;
    }
    // A lobe is modelled hanging straight down, then turned to follow the path.
    lobe.Transform(Compose(Spline(path, t), Quat(-kUp, along(t)), Vec3(1)));
    shape.Add(Bound(lobe, HairWeights(Spline(path, t))));
  }
  const Vec3 end = path.back();
  // A tuft closes the braid. It starts a little before the end, so that no gap shows below the
  // last lobe.
  AddLock(shape,
          {.path = {end - along(1) * 0.02f, end + along(1) * 0.035f, end + along(1) * 0.085f},
           .radii = {0.01f, size * 0.75f, 0},
           .segments = 4,
           .flat = 0.8f,
           .onScalp = false});
  AddBand(shape, end - along(1) * 0.004f, along(1), 0.014f);
}

void Bun(Shape& shape) {
  constexpr int kSides = 14;
  const Vec2 tie = shape["tie"].As<Vec2>();
  const float size = shape["size"].As<float>();
  const Vec3 root = OnScalp(tie.x, tie.y);
  const Vec3 out = Normalized(root - kScalpCentre);

  // A ball whose grooves wind about its axis.
  Surface bun = Blob({size, size * 0.8f, size}, kSides, 6);
  for (Vertex& vertex : bun.vertices) {
    // Odd columns are grooves. kSides has to stay even, or two ridges would meet at the seam.
    const bool isGroove = std::lround(vertex.uv.x * kSides) % 2 == 1;
    // The twist is about the ball's own axis, which is kUp only until the Transform below turns it
    // outwards.
    const Quat twist = AngleAxis(110 * vertex.uv.y, kUp);
    vertex.position = twist * (vertex.position * (isGroove ? Vec3(0.9f, 1, 0.9f) : Vec3(1)));
    vertex.normal = twist * vertex.normal;
    vertex.shade = isGroove ? 0.7f : 0;
  }
  // The ball is 0.8 of its size deep along `out` but stands off by only 0.65, so it sinks into the
  // scalp.
  bun.Transform(Compose(root + out * size * 0.65f, Quat(kUp, out), Vec3(1)));
  shape.Add(Bound(bun, Rigid(Joint::Head)));
  AddBand(shape, root + out * 0.012f, out, size * 0.8f);
}

void Ringlet(Shape& shape) {
  constexpr int kRows = 12;
  constexpr float kSlant = 0.07f;
  const Vec3 from = shape["from"].As<Vec3>();
  const Vec3 to = shape["to"].As<Vec3>();
  const std::vector<float> radii = {0.02f, 0.03f, 0.029f, 0.026f, 0.02f, 0};
  // Slanting grooves pass for a corkscrew, at a fraction of its triangles.
  shape.Add(Grid(6, kRows, [&](float u, float v) {
    // Every third row is pinched: 0, 3, 6, 9 and 12.
    const bool isGroove = std::lround(v * kRows) % 3 == 0;
    // The slant fades to nothing at both ends. Halfway down, it moves the row between 0.43 and
    // 0.57 of the length.
    const float t = Clamp01(v + std::sin(u * kTau) * kSlant * std::sin(v * kPi));
    const Vec3 centre = Lerp(from, to, t);
    return Vertex{.position = centre + Heading(u * 360) * Spline(radii, v) * (isGroove ? 0.68f : 1),
                  .uv = {u, v},
                  .shade = isGroove ? 0.9f : 0,
                  .outline = 0.7f,
                  .weights = HairWeights(centre)};
  }));
}

}  // namespace modara::bake
