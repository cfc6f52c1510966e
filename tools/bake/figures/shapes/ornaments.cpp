/*
 * Models small ornaments at about unit size and sets copies of them on the figure. Each kind fills
 * the shape's mesh and then calls Pin, directly or through AddCushion. Pin takes that mesh away
 * and puts back one copy for each place, scaled, turned and weighted to suit it. Everything must
 * therefore be added before Pin, and changes to the paint must come before the Add that they are
 * for.
 */
#include <cmath>

#include "bake/figures/cutting.h"
#include "bake/figures/shapes/kinds.h"

// An ornament is built around the origin, facing +z, and then pinned wherever its entry says.

namespace modara::bake {
namespace {

struct Anchor {
  Vec3 position;
  Quat rotation = kNoRotation;
  Weights weights;
};

Joint JointOf(Shape& shape) {
  const JsonView name = shape["joint"];
  if (!name) return shape.slot == Slot::Shoes ? Joint::FootR : Joint::Head;
  const Skeleton& skeleton = shape.body.skeleton;
  const auto found = std::ranges::find(skeleton, name.As<std::string>(), &JointInfo::name);
  if (found == skeleton.end()) name.Fail("there is no such joint");
  // The position in the skeleton is used as the enum's value, so the skeleton must list its joints
  // in the order of Joint.
  return static_cast<Joint>(found - skeleton.begin());
}

/// The place that is `t` of the way along the entry's line of ornaments.
Anchor AnchorAt(Shape& shape, float t) {
  // The torso line wins over the head line, and both win over "at". The keys of the cases not
  // taken stay unread, so an entry with both "onTorso" and "joint" is one that RefuseUnreadKeys
  // can reject.
  const Physique& body = shape.body;
  if (const JsonView line = shape["onTorso"]; line.Size() > 0) {
    const Vec2 at = Spline(line.As<std::vector<Vec2>>(), t);
    const Vertex spot = body.OnTorso(at.y, Radians(at.x), shape["lift"].Or(0.f));
    // Reducing the vertical part keeps ornaments more upright on slopes such as the chest.
    const Vec3 normal = body.TorsoNormal(at.y, Radians(at.x)) * Vec3(1, 0.6f, 1);
    // The torso's own weights let the ornament move with the cloth beneath it.
    return {spot.position, LookRotation(normal), spot.weights};
  }
  if (const JsonView line = shape["onHead"]; line.Size() > 0) {
    const Vec2 at = Spline(line.As<std::vector<Vec2>>(), t);
    return {OnScalp(at.x, at.y, shape["lift"].Or(0.f)), FromEuler({-at.y, at.x, 0}),
            Rigid(Joint::Head)};
  }
  // For shoes, "at" is measured from the middle of the right foot; otherwise it starts at the
  // figure's own middle.
  const float footX = shape.slot == Slot::Shoes ? body.Position(Joint::FootR).x : 0;
  return {shape["at"].Or(Vec3(0)) + kRight * footX, kNoRotation, Rigid(JointOf(shape))};
}

/// Moves what the shape has built to each of its places.
void Pin(Shape& shape) {
  // The mesh is emptied as it is taken, or the unplaced original would stay at the origin beside
  // its copies.
  const ModelMesh ornament = std::exchange(shape.mesh, {});
  const int count = shape["count"].Or(1);
  for (int i = 0; i < count; ++i) {
    // A count of 3 gives t = 0, 0.5 and 1. The lower limit of 1 keeps a single ornament from
    // dividing by zero and puts it at the start of the line.
    const Anchor anchor = AnchorAt(shape, static_cast<float>(i) / std::max(count - 1, 1));
    // The entry's turn applies first, in the ornament's own frame, so it means the same wherever
    // the ornament is pinned.
    const Quat turn = anchor.rotation * FromEuler(shape["turn"].Or(Vec3(0)));
    ModelMesh copy = ornament;
    copy.Transform(Compose(anchor.position, turn, shape["size"].Or(Vec3(1))));
    // Surfaces go back under their own materials, with the anchor's weights.
    for (const auto& [material, surface] : copy.primitives) {
      shape.mesh.Add(material, Bound(surface, anchor.weights));
    }
  }
}

std::vector<Vec2> CornersCut(const std::vector<Vec2>& outline) {
  std::vector<Vec2> rounder;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 next = outline[(i + 1) % outline.size()];
    // Each edge leaves its points at a quarter and three quarters, so the corners go and the
    // number of points doubles: a triangle becomes a hexagon.
    rounder.insert(rounder.end(), {Lerp(outline[i], next, 0.25f), Lerp(outline[i], next, 0.75f)});
  }
  return rounder;
}

/// A puffed-up outline, every point of which can be seen from the origin.
void AddCushion(Shape& shape, const std::vector<Vec2>& outline, float depth) {
  // From the back to the front: (share of the outline, z).
  constexpr std::array<Vec2, 4> kRings = {{{0, -1}, {1, 0}, {0.65f, 0.7f}, {0, 1}}};
  const int corners = static_cast<int>(outline.size());
  // The colours move into the vertices, so the paint is set to white to keep the rim's colour from
  // tinting the centre.
  const Color rim = std::exchange(shape.paint.color, kWhite);
  const Color centre = shape["centre"].Or(rim);
  shape.Add(Grid(corners, 3, [&](float u, float v) {
    // The four rows of the grid pick the four rings. The colour goes by the square of the ring's
    // share: the row at 0.65 is about 0.42 rim and the rest centre.
    const Vec2 ring = kRings[std::lround(v * 3)];
    return Vertex{
        .position = {outline[std::lround(u * corners) % corners] * ring.x, ring.y * depth},
        .color = Lerp(centre, rim, ring.x * ring.x),
        .outline = 0.6f};
  }));
  Pin(shape);
}

}  // namespace

void Ball(Shape& shape) {
  shape.Add(Blob(Vec3(1), 6, 4));
  Pin(shape);
}

void Fluff(Shape& shape) {
  Surface ball = Blob(Vec3(1), 12, 7);
  for (Vertex& vertex : ball.vertices) {
    const Vec3 at = vertex.position * 9.f;
    // Nesting one sine in the other bends what would be plain stripes into tufts. A full dent goes
    // 4% inwards and is also the darkest.
    const float dent = 0.5f + 0.5f * std::sin(at.x + 2 * std::sin(at.y) + at.z);
    vertex.position *= 1 - 0.04f * dent;
    vertex.shade = 0.3f * dent;
  }
  shape.Add(ball);
  Pin(shape);
}

void Gem(Shape& shape) {
  // The lathe turns about the y axis, so a quarter turn about x brings the gem's tip round to face
  // +z.
  Surface gem = Placed(Lathe({{0, -0.5f}, {1, 0}, {0.55f, 0.8f}, {0, 1}}, 6), Vec3(0), {90, 0, 0});
  gem.Facet();
  shape.paint.outline = 0;
  shape.Add(gem);
  Pin(shape);
}

void Hoop(Shape& shape) {
  // Pin scales the tube along with the ring, so the size is divided out first: a thickness of
  // 0.002 at a size of 0.02 is built as 0.1 and ends up as 0.002 again.
  const float thickness = shape["thickness"].As<float>() / shape["size"].As<float>();
  shape.paint.outline = 0.5f;
  shape.Add(Loop([](float a) { return Vec3(std::sin(a), 0, std::cos(a)); }, thickness, 12, 3));
  Pin(shape);
}

void Turned(Shape& shape) {
  const auto profile = shape["profile"].As<std::vector<Vec2>>();
  const float ripple = shape["ripple"].Or(0.f);
  Surface surface = Lathe(profile, shape["sides"].Or(16));
  for (Vertex& vertex : surface.vertices) {
    // A copy, since the loop overwrites vertex.uv with the weave's coordinates.
    const Vec2 around = vertex.uv;
    // Four waves round the edge where the profile begins, gone by 0.35 of the way along it.
    vertex.position.y += ripple * SmoothStep(0.35f, 0, around.y) * std::cos(4 * around.x * kTau);
    vertex.uv = shape.paint.Weave(around.x, profile[0].x * kTau, around.y * profile[0].x * 1.4f);
  }
  // The ripple has moved vertices, so their normals are worked out again.
  surface.SmoothNormals();
  shape.Add(surface);
  Pin(shape);
}

void Pipe(Shape& shape) {
  const int copies = shape["copies"].Or(1);
  const Surface tube = Sweep({.path = shape["path"].As<std::vector<Vec3>>(),
                              .radii = shape["radii"].As<std::vector<float>>(),
                              .segments = 5,
                              .flat = shape["flat"].Or(1.f),
                              .outward = [](Vec3) { return Vec3(0, 1, 0.3f); }});
  // Copies share the y axis: three stand at 0, 120 and 240 degrees. Pin then repeats the whole
  // group for each of "count".
  for (int i = 0; i < copies; ++i) shape.Add(Placed(tube, Vec3(0), kUp * (360.f * i / copies)));
  Pin(shape);
}

void Bow(Shape& shape) {
  const auto forward = [](Vec3) { return kForward; };
  shape.Add(Sweep({{Vec3(0), {0.45f, 0.1f, 0}, {0.9f, 0.2f, 0}, {1.08f, 0.22f, 0}},
                   {0.12f, 0.38f, 0.5f, 0},
                   6,
                   4,
                   0.45f,
                   forward}));
  if (shape["tails"].Or(true)) {
    shape.Add(Sweep({{Vec3(0), {0.3f, -0.6f, 0.3f}, {0.6f, -1.2f, 0.65f}},
                     {0.1f, 0.22f, 0.26f},
                     4,
                     2,
                     0.25f,
                     forward}));
  }
  // Only the right half exists so far. The knot is added after mirroring, as it sits in the middle
  // and would otherwise be there twice.
  AddMirrorImage(shape.mesh);
  shape.Add(Blob(Vec3(0.25f), 6, 3));
  Pin(shape);
}

void Bag(Shape& shape) {
  Surface bag = Blob(Vec3(1), 12, 6);
  for (Vertex& vertex : bag.vertices) {
    const Vec3 at = vertex.position;
    // The square root drives a ball's points out towards a cube: (0.6, 0.8, 0) becomes about
    // (0.77, 0.89, 0).
    const Vec3 boxy = glm::sign(at) * glm::pow(glm::abs(at) + 1e-9f, Vec3(0.5f));
    // The root also magnifies float error, turning 1e-8 into about 1e-4, and rounding to
    // hundredths removes it. The width then runs from 1.1 at the bottom to 0.9 at the top.
    vertex.position = glm::round(boxy * 100.f) / 100.f * Vec3(1 - 0.1f * at.y, 0.75f, 0.36f);
    vertex.shade = at.y < 0.1f && at.y > -0.6f ? 0.4f : 0;
  }
  bag.SmoothNormals();
  shape.Add(bag);
  shape.Add(Placed(Blob({0.2f, 0.2f, 0.1f}, 6, 4), {0, 0.05f, 0.38f}), shape["clasp"]);
  Pin(shape);
}

void Cushion(Shape& shape) {
  // Fewer than three points enclose no area.
  if (shape["edge"].Size() < 3) shape["edge"].Fail("expected three points or more");
  auto edge = shape["edge"].As<std::vector<Vec2>>();
  if (shape["round"].Or(false)) edge = CornersCut(edge);
  AddCushion(shape, edge, 0.35f);
}

void Star(Shape& shape) { AddCushion(shape, StarOutline(0.5f), 0.2f); }

void Heart(Shape& shape) {
  // The points run clockwise seen from the front, like the leaf's. The opposite order would turn
  // the surface inside out.
  AddCushion(shape,
             {{0, 0.45f},
              {0.3f, 0.85f},
              {0.75f, 0.8f},
              {1, 0.35f},
              {0.7f, -0.3f},
              {0, -0.95f},
              {-0.7f, -0.3f},
              {-1, 0.35f},
              {-0.75f, 0.8f},
              {-0.3f, 0.85f}},
             0.3f);
}

void Leaf(Shape& shape) {
  AddCushion(shape,
             {{0, 1}, {0.36f, 0.35f}, {0.34f, -0.35f}, {0, -1}, {-0.34f, -0.35f}, {-0.36f, 0.35f}},
             0.1f);
}

void Flower(Shape& shape) {
  constexpr int kCorners = 20;
  constexpr std::array kPetal = {1.f, 0.9f, 0.5f, 0.9f};
  shape.Add(Grid(kCorners, 2, [&](float u, float v) {
    // Twenty corners over a pattern of four give five petals, with their tips at corners 0, 4, 8,
    // 12 and 16.
    const float radius = kPetal[std::lround(u * kCorners) % kPetal.size()];
    // Only the middle row is the petals' rim. The others shrink to points, at z = -0.3 behind and
    // z = 0 in front, and the rim's z of up to 0.15 makes the flower a shallow cup.
    if (v != 0.5f) return Vertex{.position = kForward * (v * 0.3f - 0.3f), .shade = 0.7f};
    return Vertex{.position = Vec3(std::sin(u * kTau), std::cos(u * kTau), 0.15f) * radius,
                  .outline = 0.6f};
  }));
  // Takes the first primitive to be the petals, so it has to run before the centre is added.
  for (Vertex& vertex : shape.mesh.primitives.front().surface.vertices) {
    vertex.normal = glm::normalize(vertex.normal + kForward * 1.5f);
  }
  shape.Add(Placed(Blob({0.28f, 0.2f, 0.28f}, 6, 2), kForward * 0.1f, {90, 0, 0}), shape["centre"]);
  Pin(shape);
}

}  // namespace modara::bake
