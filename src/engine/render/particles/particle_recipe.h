#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"

namespace modara {

enum class EmitterShape { Ball, Disc, Ring, Box };
enum class ParticleFacing { Camera, Motion, Ground };

constexpr auto NamesOf(EmitterShape) {
  using enum EmitterShape;
  return std::to_array<EnumName<EmitterShape>>(
      {{Ball, "ball"}, {Disc, "disc"}, {Ring, "ring"}, {Box, "box"}});
}

constexpr auto NamesOf(ParticleFacing) {
  using enum ParticleFacing;
  return std::to_array<EnumName<ParticleFacing>>(
      {{Camera, "camera"}, {Motion, "motion"}, {Ground, "ground"}});
}

/// When particles are born and how they live; docs/formats/effects.md explains the members. A
/// `Vec2` is a range from which each particle draws its value.
struct ParticleRecipe {
  float delay = 0;
  float duration = 1;
  bool loop = false;
  int burst = 0;
  float rate = 0;

  EmitterShape shape = EmitterShape::Ball;
  Vec3 extent{0};
  Vec3 direction = kUp;
  float spread = 0;
  bool radial = false;
  bool inWorld = false;

  Vec2 life{1};
  Vec2 speed{0};
  Vec3 gravity{0};
  float drag = 0;

  Vec2 size{1};
  float aspect = 1;
  Vec2 angle{0};
  Vec2 spin{0};
  Vec2 flutter{0};
  ParticleFacing facing = ParticleFacing::Camera;
  Vec2 cells{1};
  std::vector<Color> colors;
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;
};

}  // namespace modara
