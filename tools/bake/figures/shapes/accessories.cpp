/*
 * Builds things worn on the head, and a mitten, from grids, blobs, cords and swept tubes. Each
 * kind reads its keys from the shape, works out its vertices and hands the surfaces to Shape::Add,
 * which paints them into the shape's one mesh. A change to shape.paint therefore has to come
 * before the Add that it is meant for. Head pieces are bound rigidly to the head joint, and the
 * mitten, except for its cuff, to the right hand.
 */
#include <cmath>

#include "bake/figures/cutting.h"
#include "bake/figures/shapes/kinds.h"

namespace modara::bake {
namespace {

/// No hair stands this high above the crown.
constexpr float kHatLift = 0.032f;

Surface OnHead(Surface surface) { return Bound(std::move(surface), Rigid(Joint::Head)); }

std::vector<Vec2> LensOutline(const JsonView& name) {
  constexpr int kCorners = 12;
  std::vector<Vec2> outline;
  if (name.As<std::string>() == "star") {
    for (const Vec2 corner : StarOutline(0.66f)) outline.push_back(corner * 0.052f);
    return outline;
  }
  if (name.As<std::string>() != "round") name.Fail("expected round or star");
  for (int i = 0; i < kCorners; ++i) {
    const float angle = i * kTau / kCorners;
    // Corner 0 is the top, (0, 0.033), and corner 3 the side, (0.04, 0), so the lens is wider than
    // it is tall.
    outline.emplace_back(0.04f * std::sin(angle), 0.033f * std::cos(angle));
  }
  return outline;
}

}  // namespace

void Dome(Shape& shape) {
  constexpr int kSides = 18;
  const Vec3 line = shape["line"].As<Vec3>();
  const float rise = shape["rise"].Or(0.f);
  const auto vertexAt = [&](float u, float v) {
    // The rim, v = 0, follows the line round the head; at v = 1 every column meets at the crown,
    // elevation 90.
    const float elevation = Lerp(Around(line, u * kTau), 90.f, v);
    const Vec3 point = OnScalp(u * 360, elevation, v > 0 ? kHatLift + 0.002f : kHatLift);
    // The shift grows with v, so the rim stays put while the top goes up and back. A rise of 0.1
    // moves the top by 0.1 up and 0.06 back.
    return Vertex{.position = point + Vec3(0, 1, -0.6f) * rise * v,
                  .uv = shape.paint.Weave(u, 0.75f, v * 0.22f)};
  };
  shape.Add(OnHead(Grid(kSides, 5, vertexAt)));
  // Reusing vertexAt keeps the trim on the rim whatever the line is.
  const auto edge = [&](float u) { return vertexAt(u, 0); };
  shape.Add(OnHead(Cord(kSides, shape["trimSize"].As<float>(), edge)), shape["trim"]);
}

void Peak(Shape& shape) {
  constexpr float kReach = 62;
  const float elevation = shape["elevation"].As<float>();
  const float length = shape["length"].As<float>();
  shape.Add(OnHead(Grid(10, 4, [&](float u, float v) {
    const float across = Lerp(-1.f, 1.f, u);
    // The root sits 8 mm lower than a dome's rim, which hides it. It also drops by 8 degrees
    // towards either end.
    const Vec3 root = OnScalp(across * kReach, elevation - 8 * across * across, kHatLift - 0.008f);
    // The sine goes out and comes back, so one grid makes both faces: v = 0 and v = 1 lie at the
    // root, and v = 0.5 is the front edge. The square root brings the reach to nothing at both
    // ends, which rounds the outline.
    const float reach = length * std::sin(v * kPi) * std::sqrt(1 - across * across);
    // The cosine parts the two faces by 14 mm at the root and lets them meet at the front edge.
    return Vertex{.position = root + Vec3(0, -0.22f, 1) * reach + kUp * 0.007f * std::cos(v * kPi)};
  })));
}

void Headband(Shape& shape) {
  constexpr int kSegments = 12;
  const float reach = shape["reach"].Or(96.f);
  const Quat tilt = AngleAxis(shape["tilt"].Or(14.f), kRight);
  Tube band{.path = {},
            .radii = {0.009f, 0.016f, 0.017f, 0.016f, 0.009f},
            .segments = kSegments,
            .flat = 0.75f,
            .outward = [](Vec3 at) { return at - kScalpCentre; }};
  for (int i = 0; i <= kSegments; ++i) {
    const float across = Lerp(-1.f, 1.f, static_cast<float>(i) / kSegments);
    // The band stands 23 mm off the scalp over the top and comes down to 6 mm at its ends,
    // starting at 0.7 of the way.
    const float lift = Lerp(0.023f, 0.006f, SmoothStep(0.7f, 1, std::abs(across)));
    const Vec3 direction = tilt * AngleAxis(across * reach, kForward) * kUp;
    // The lift is added to all three radii, so the path follows a slightly larger ellipsoid than
    // the scalp.
    band.path.push_back(kScalpCentre + direction * (kScalpRadii + lift));
  }
  shape.Add(OnHead(Sweep(band)));
}

void Crown(Shape& shape) {
  constexpr int kColumnsPerPoint = 4;
  constexpr std::array<float, kColumnsPerPoint> kOutline = {0.4f, 0.56f, 1, 0.56f};
  const float radius = shape["radius"].As<float>();
  const float height = shape["height"].As<float>();
  const int points = shape["points"].As<int>();
  const float reach = shape["reach"].Or(180.f);

  const auto pointAt = [&](float u, float v) {
    const float across = Lerp(-1.f, 1.f, u);
    // A crown that doesn't go all the way round gets lower towards its ends, down to half the
    // height.
    const float fade = reach < 180 ? 1 - 0.5f * std::abs(across) : 1;
    // Each point takes four columns: valley, flank, tip, flank. The remainder also maps the last
    // column, u = 1, to the valley that u = 0 has, so a full circle closes without a step.
    const float top =
        height * fade * kOutline[std::lround(u * points * kColumnsPerPoint) % kColumnsPerPoint];
    const float y = Lerp(-0.01f, top, v);
    return AngleAxis(across * reach, kUp) * Vec3(0, y, radius + y * 0.28f);
  };
  shape.Add(OnHead(Grid(points * kColumnsPerPoint, 1,
                        [&](float u, float v) { return Vertex{.position = pointAt(u, v)}; })));
  shape.Add(OnHead(Cord(12, 0.008f, [&](float u) {
    return Vertex{.position =
                      AngleAxis(Lerp(-reach, reach, u), kUp) * Vec3(0, 0.008f, radius + 0.003f)};
  })));
  for (int i = 0; i < points; ++i) {
    // The middle of a point is its third column: (i + 0.5) / points gives column 4i + 2, where the
    // outline is 1. A pearl thus sits right on each tip.
    const Vec3 tip = pointAt((i + 0.5f) / points, 1);
    shape.Add(OnHead(Placed(Blob(Vec3(0.01f), 6, 3), tip)), shape["pearls"]);
  }
}

void Glasses(Shape& shape) {
  constexpr Vec2 kEye(0.053f, 1.534f);
  const std::vector<Vec2> outline = LensOutline(shape["lens"]);
  const int corners = static_cast<int>(outline.size());
  const auto bent = [](Vec2 at) { return Vec3(at, 0.122f - 2.4f * at.x * at.x); };
  // Rounding finds the corner despite float error in u, and the remainder takes u = 1 back to
  // corner 0.
  const auto rim = [&](float u) { return kEye + outline[std::lround(u * corners) % corners]; };
  const auto wire = [&](std::vector<Vec3> path) {
    shape.Add(
        OnHead(Sweep({.path = std::move(path), .radii = {0.0035f}, .sides = 3, .segments = 3})));
  };

  shape.paint.outline = 0.4f;
  // Walks the straight lines between corners, so a star keeps its edges wherever Loop samples it.
  // With 12 corners, a quarter turn gives along = 3, which is corner 3 itself.
  const auto frame = [&](float angle) {
    const float along = Wrap(angle / kTau, 1) * corners;
    const float corner = std::floor(along);
    return bent(Lerp(rim(corner / corners), rim((corner + 1) / corners), along - corner));
  };
  shape.Add(OnHead(Loop(frame, 0.0042f, corners)));
  // Only half of the bridge, from the middle of the nose. The mirror image below supplies the
  // other half, the second lens and the second arm.
  wire({bent({0, kEye.y + 0.01f}), bent({0.018f, kEye.y + 0.006f})});
  wire({bent({0.092f, kEye.y + 0.008f}),
        {0.117f, kEye.y + 0.01f, 0.06f},
        {0.12f, kEye.y + 0.006f, 0}});
  if (shape["glass"]) {
    Surface lens = Grid(corners, 1, [&](float u, float v) {
      return Vertex{.position = bent(Lerp(rim(u), kEye, v))};
    });
    lens.FaceTowards(kForward);
    shape.Add(OnHead(lens), shape["glass"]);
  }
  // Mirroring comes after the last part and before the skew; skewed first, the two halves would
  // lean in opposite directions.
  AddMirrorImage(shape.mesh);
  // Together with the translation below, this turns the glasses about the point between the eyes,
  // not about the figure's origin on the floor.
  const Mat4 aboutNose = Compose(kUp * kEye.y, AngleAxis(shape["skew"].Or(0.f), kForward), Vec3(1));
  shape.mesh.Transform(glm::translate(aboutNose, -kUp * kEye.y));
}

void Smudges(Shape& shape) {
  // Each is (x, y, half width, half height) on the face.
  constexpr std::array<Vec4, 3> kSmudges = {{{0.062f, 1.484f, 0.03f, 0.016f},
                                             {-0.056f, 1.476f, 0.022f, 0.018f},
                                             {0.012f, 1.592f, 0.022f, 0.011f}}};
  shape.paint.color.a = 0.6f;
  for (const Vec4 smudge : kSmudges) {
    Surface patch = Grid(8, 2, [&](float u, float v) {
      // The spoke is scaled by v: v = 0 is the centre of the patch and v = 1 its oval edge. Vertex
      // alpha drops to 0 only there, so the fade takes up the outer of the two rings.
      const Vec2 spoke(smudge.z * std::sin(u * kTau), smudge.w * std::cos(u * kTau));
      return Vertex{.position = shape.body.OnFace(Vec2(smudge) + spoke * v, 0.002f),
                    .color = kWhite.WithAlpha(v < 1 ? 1 : 0)};
    });
    patch.FaceTowards(kForward);
    shape.Add(OnHead(patch));
  }
}

void Mitten(Shape& shape) {
  const Vec3 wrist = shape.body.Position(Joint::HandR);
  const auto add = [&](const Tube& tube) {
    shape.Add(Bound(Placed(Sweep(tube), wrist), Rigid(Joint::HandR)));
  };
  // The path is relative to the wrist and runs down the hand. The radii needn't match its points
  // in number, and the final 0 closes the tip.
  add({.path = {{0, 0.01f, 0}, {-0.001f, -0.06f, 0}, {-0.007f, -0.118f, 0}, {-0.01f, -0.142f, 0}},
       .radii = {0.03f, 0.039f, 0.047f, 0.05f, 0.043f, 0.028f, 0},
       .sides = 8,
       .segments = 6,
       .flat = 0.55f,
       .outward = [](Vec3) { return kRight; }});
  add({.path = {{-0.003f, -0.015f, 0.015f}, {-0.009f, -0.048f, 0.04f}, {-0.012f, -0.082f, 0.052f}},
       .radii = {0.018f, 0.018f, 0.016f, 0},
       .segments = 3});
  // The cuff takes its vertices from the arm, already in the figure's space, so it must not go
  // through `add`, which would move it by the wrist again.
  const auto edge = [&](float u) { return shape.body.OnArm(wrist.y, u * kTau, 0.008f); };
  shape.Add(Cord(kArmSides, 0.012f, edge), shape["cuff"]);
}

}  // namespace modara::bake
