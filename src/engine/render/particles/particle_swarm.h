#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/particles/particle_recipe.h"

namespace modara {

/// One particle, in the world or in its emitter's space as its recipe says.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age;
  float life;
  float size;
  float angle;
  float spin;
  float flutter;
  Color color;
  int cell;
};

/// The births, motion and deaths of one emitter's particles; it knows nothing of drawing.
class ParticleSwarm {
 public:
  static constexpr size_t kMostParticles = 1000;

  /// `recipe` must outlive the swarm.
  ParticleSwarm(const ParticleRecipe& recipe, RandomStream random)
      : recipe(recipe), random(random) {}

  /// Begins to emit from the recipe's start; living particles stay.
  void Start();
  void StopEmitting() { emitting = false; }
  void Clear() { particles.clear(); }

  /// Lets `seconds` pass for an emitter placed by `toWorld`.
  void Advance(float seconds, const Mat4& toWorld);

  bool IsEmitting() const { return emitting; }
  const std::vector<Particle>& Particles() const { return particles; }

 private:
  void Move(float seconds, const Mat4& toWorld);
  /// How many particles are due in the next `seconds`.
  int TakeBirths(float seconds);
  Particle Spawn(const Mat4& toWorld);
  Vec3 PointInShape();
  Vec3 WithinCone(Vec3 axis, float degrees);
  float From(Vec2 range) { return LerpUnclamped(range.x, range.y, random.Value()); }

  const ParticleRecipe& recipe;
  RandomStream random;
  std::vector<Particle> particles;
  bool emitting = false;
  /// Seconds into the current round; negative during the delay.
  float clock = 0;
  bool burstDone = false;
  float owedBirths = 0;
};

/// One number for the size of what `matrix` places.
inline float UniformScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[1])); }

}  // namespace modara
