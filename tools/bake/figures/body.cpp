/*
 * Builds the bare parts of a figure from a Physique: skin, neck and hands, head and eyebrows.
 * Small functions shape one surface each, and the Build functions gather them into a mesh with a
 * material. Limbs are made for the right side and mirrored, so whatever spans both sides must be
 * added after AddMirrorImage. Heights share one scale, so the pieces meet only if their limits
 * agree.
 */
#include "bake/figures/body.h"

#include <cmath>

#include "bake/figures/cutting.h"
#include "bake/figures/paint.h"
#include "bake/figures/shapes/kinds.h"

namespace modara::bake {
namespace {

constexpr float kSkinGloss = 0.12f;
constexpr float kNeckTop = 1.46f;

/// The square of the figure that a face's picture covers.
constexpr float kFaceSize = 0.256f;
// The picture reaches from height 1.656 down to 1.4.
constexpr float kFaceTop = 1.656f;

// Takes the surface by value, so setting the gloss leaves the caller's copy alone.
void AddSkin(ModelMesh& mesh, const Json& material, Surface surface) {
  for (Vertex& vertex : surface.vertices) vertex.gloss = kSkinGloss;
  mesh.Add(material, surface);
}

Json SkinMaterial(const std::string& color) { return {{"color", color}, {"outline", 1}}; }

Surface Trunk(const Physique& body, float low, float high) {
  return Wrapped(kTorsoSides, Rows(low, high, kTorsoRows), [&](float u, float y) {
    Vertex vertex = body.OnTorso(y, u * kTau);
    // Zero up to 1.375, a half at 1.3975, and one from 1.42 upwards.
    vertex.shade = SmoothStep(1.375f, 1.42f, y);
    return vertex;
  });
}

// Begins at 0.865; `high` decides how much of the arm is built.
Surface Arm(const Physique& body, float high) {
  return Wrapped(kArmSides, Rows(0.865f, high, kArmRows),
                 [&](float u, float y) { return body.OnArm(y, u * kTau); });
}

Surface Leg(const Physique& body) {
  const float ankle = body.Position(Joint::FootR).y;
  return Wrapped(kLegSides, Rows(ankle, 0.81f, kLegRows), [&](float u, float y) {
    // The top sinks in, to stay inside whatever covers the hips.
    Vertex vertex = body.OnLeg(y, u * kTau, y > kLegRows.back() ? -0.006f : 0);
    vertex.shade = 0.8f * SmoothStep(0.58f, 0.8f, y);
    return vertex;
  });
}

// Modelled around the origin at its natural size, then scaled by `handSize` and moved to the
// joint. The whole hand follows that one joint, so the fingers don't bend on their own.
Surface Hand(const Physique& body) {
  Surface hand = Sweep({{{0, 0.008f, 0}, {0, -0.02f, 0}, {0, -0.045f, 0}, {-0.001f, -0.066f, 0}},
                        {0.016f, 0.023f, 0.027f, 0.021f},
                        8,
                        3,
                        0.5f,
                        [](Vec3) { return kRight; }});
  // The fingers start at z = 0.018, 0.006, -0.006 and -0.018. Scaling z up to 1.55 times along
  // each one spreads them apart, and the final radius of 0 closes the tip. The first ends at y =
  // -0.058 - 0.053 = -0.111.
  float z = 0.018f;
  for (const float length : {0.053f, 0.059f, 0.054f, 0.043f}) {
    hand.Append(Sweep({{{0, -0.052f, z},
                        {-0.002f, -0.058f - length * 0.5f, z * 1.25f},
                        {-0.008f, -0.058f - length * 0.88f, z * 1.5f},
                        {-0.011f, -0.058f - length, z * 1.55f}},
                       {0.0088f, 0.0076f, 0.0066f, 0},
                       4,
                       3}));
    z -= 0.012f;
  }
  // The thumb leans out on the side of the first finger.
  hand.Append(Sweep({{{-0.002f, -0.014f, 0.01f},
                      {-0.007f, -0.038f, 0.031f},
                      {-0.01f, -0.058f, 0.04f},
                      {-0.01f, -0.066f, 0.043f}},
                     {0.012f, 0.009f, 0.0075f, 0},
                     4,
                     3}));
  for (Vertex& vertex : hand.vertices) vertex.outline = 0.6f;
  return Bound(Placed(hand, body.Position(Joint::HandR), Vec3(0), Vec3(body.handSize)),
               Rigid(Joint::HandR));
}

/// Turns the normals of the face forwards and up, so that no shadow crosses it.
Vec3 Softened(Vec3 normal, Vec3 position) {
  // Behind z = -0.02 the normal stays as it is, and from 0.07 on it gets the full push: (1, 0, 0)
  // turns into about (0.80, 0.20, 0.56).
  return glm::normalize(normal + Vec3(0, 0.25f, 0.7f) * SmoothStep(-0.02f, 0.07f, position.z));
}

Surface Skull(const Physique& body) {
  const std::vector<float>& rings = body.skull.Heights();
  const std::vector<float> rows =
      Rows(rings.front(), rings.back(), rings, std::array{1.478f, 1.525f, 1.625f});
  return Wrapped(24, rows, [&](float u, float y) {
    // The columns crowd towards the face.
    const float even = Lerp(-kPi, kPi, u);
    // Zero is the middle of the face. There the columns stand at 0.55 of the even spacing, at the
    // back at 1.45. An even angle of 1.571 becomes 1.121, while both ends stay at half a turn.
    const float angle = even - 0.45f * std::sin(even);
    const Vec3 point = body.skull.Point(y, angle);
    // The face is projected straight from the front: x = 0.064 gives 0.25 across, and so u = 0.25.
    // Past 1.75 radians x shrinks again and would repeat the face on the back of the head; the
    // angle itself is large enough to clamp u to an edge.
    const float across = std::abs(angle) < 1.75f ? point.x / kFaceSize : angle;
    return Vertex{.position = point,
                  .uv = {Clamp01(0.5f - across), (kFaceTop - y) / kFaceSize},
                  .shade = 0.7f * SmoothStep(1.59f, 1.65f, y)};
  });
}

/// Points it at a blank corner of the face's picture.
Surface Unpainted(Surface surface, Color tint, float outline) {
  for (Vertex& vertex : surface.vertices) {
    // The colour then comes from the tint, not from the painted face.
    vertex.uv = Vec2(0);
    vertex.color = tint;
    vertex.outline = outline;
  }
  return surface;
}

}  // namespace

ModelMesh BuildSkin(const Physique& body, const std::string& color, bool withFeet) {
  const Json material = SkinMaterial(color);
  ModelMesh mesh;
  for (const Surface& limb : {Arm(body, kArmTop), Hand(body), Leg(body)})
    AddSkin(mesh, material, limb);
  if (withFeet) AddSkin(mesh, material, BareFoot(body));
  // Only the limbs are mirrored. The trunk makes a full turn by itself and would be doubled if it
  // came before this.
  AddMirrorImage(mesh);
  // The two pieces leave the heights from 1.185 to 1.225 without skin.
  AddSkin(mesh, material, Trunk(body, kWaist, 1.185f));
  AddSkin(mesh, material, Trunk(body, 1.225f, kNeckTop));
  return mesh;
}

ModelMesh BuildNeckAndHands(const Physique& body, const std::string& color) {
  const Json material = SkinMaterial(color);
  ModelMesh mesh;
  // The arm stops at 0.97, and the trunk below starts at 1.352, so the rest of the body has no
  // skin in this mesh.
  for (const Surface& limb : {Arm(body, 0.97f), Hand(body)}) AddSkin(mesh, material, limb);
  AddMirrorImage(mesh);
  AddSkin(mesh, material, Trunk(body, 1.352f, kNeckTop));
  return mesh;
}

ModelMesh BuildHead(const Physique& body, const std::string& color, const std::string& face) {
  Surface head = Skull(body);
  const Surface nose =
      Placed(Blob({0.009f, 0.0095f, 0.011f}, 6, 4), body.OnFace({0, 1.492f}, -0.004f));
  head.Append(Unpainted(nose, {1, 0.965f, 0.95f}, 0));
  // Comes after the nose, which is softened along with the face, and before the ears, which keep
  // their own normals.
  for (Vertex& vertex : head.vertices) vertex.normal = Softened(vertex.normal, vertex.position);
  for (const float side : {1.f, -1.f}) {
    // The side flips both the position and the turn, so the ears mirror each other without
    // AddMirrorImage, which would double the skull.
    const Surface ear = Placed(Blob({0.011f, 0.025f, 0.016f}, 6, 4),
                               {0.113f * side, 1.515f, 0.004f}, Vec3(0, -25, -12) * side);
    head.Append(Unpainted(ear, kWhite, 1));
  }
  Json material = SkinMaterial(color);
  material.update({{"texture", "Textures/Faces/" + face}, {"clamp", true}});
  ModelMesh mesh;
  AddSkin(mesh, material, Bound(head, Rigid(Joint::Head)));
  return mesh;
}

ModelMesh BuildEyebrows(const Physique& body, const JsonView& points, const std::string& color,
                        float lift) {
  if (points.Size() < 2) points.Fail("an eyebrow needs two points or more");
  // The z of a point is half the brow's thickness, not a depth: y = 1.55 with z = 0.004 covers
  // 1.546 to 1.554. OnFace supplies the depth.
  const auto stroke = points.As<std::vector<Vec3>>();
  Surface brow = Grid(6, 1, [&](float u, float v) {
    const Vec3 at = Spline(stroke, u);
    return Vertex{.position = body.OnFace({at.x, at.y + Lerp(-at.z, at.z, v)}, lift),
                  .weights = Rigid(Joint::Head)};
  });
  brow.FaceTowards(kForward);
  ModelMesh mesh;
  // Added directly, not through AddSkin, so the brow doesn't get the skin's gloss.
  mesh.Add({{"color", color}}, brow);
  AddMirrorImage(mesh);
  return mesh;
}

}  // namespace modara::bake
