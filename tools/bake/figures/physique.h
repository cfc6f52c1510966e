#pragma once

#include <vector>

#include "bake/figures/skeleton.h"
#include "bake/modelling/curves.h"
#include "bake/modelling/surface.h"

namespace modara::bake {

/// Where tops and bottoms meet.
inline constexpr float kWaist = 1.09f;

// Skin and garments are cut along the same rows and columns and weighted alike, so they stay
// parallel in every pose and a few millimetres between them are enough.
inline constexpr int kTorsoSides = 20;
inline constexpr int kArmSides = 8;
inline constexpr int kLegSides = 10;
inline constexpr std::array kTorsoRows = {0.98f,  1.04f,  kWaist, 1.14f,  1.185f, 1.225f,
                                          1.265f, 1.305f, 1.333f, 1.352f, 1.376f, 1.41f};
inline constexpr std::array kArmRows = {0.9f,  0.97f,  1.035f, 1.075f, 1.115f,
                                        1.22f, 1.295f, 1.312f, 1.324f};
inline constexpr std::array kLegRows = {0.18f, 0.3f, 0.41f, 0.48f, 0.53f, 0.59f, 0.68f, 0.76f};
inline constexpr float kArmTop = 1.33f;

/// A figure's bare shape. Its points come weighted, `offset` outside the skin, at an angle in
/// radians from the front towards +x. The limbs are the right ones, at +x.
class Physique {
 public:
  explicit Physique(const JsonView& figure);

  Vertex OnTorso(float y, float angle, float offset = 0) const;
  Vertex OnArm(float y, float angle, float offset = 0) const;
  Vertex OnLeg(float y, float angle, float offset = 0) const;
  Vec3 TorsoNormal(float y, float angle) const;
  /// The point of the face that is seen at (x, y) from the front.
  Vec3 OnFace(Vec2 at, float offset) const;
  Vec3 Position(Joint joint) const { return skeleton[Index(joint)].position; }

  const Skeleton& skeleton;
  const RingTable torso, arm, leg, skull;
  const float bust;
  const float handSize;
};

Weights Rigid(Joint joint);
/// All `from` at share 0, all `to` at 1.
Weights Blend(Joint from, Joint to, float share);
Weights TorsoWeights(float y);
/// For the hips and what fits them; `right` is the right leg's share of what goes with the legs.
Weights HipWeights(float y, float right);
/// For a skirt that stands `clearance` off the hips.
Weights SkirtWeights(float y, float angle, float clearance);

/// The hair's own ellipsoid. Azimuth and elevation are in degrees; `lift` is above the scalp.
inline constexpr Vec3 kScalpCentre{0, 1.575f, -0.004f};
inline constexpr Vec3 kScalpRadii{0.127f, 0.134f, 0.127f};
Vec3 OnScalp(float azimuth, float elevation, float lift = 0);

}  // namespace modara::bake
