/*
 * Simulates the particles by a clock that starts at minus the delay and runs through rounds of the
 * recipe's duration. Advance moves and ages the living, removes the dead, then spawns as many as
 * TakeBirths finds due. Spawn works in the emitter's space and converts its result at the end if
 * the recipe is inWorld.
 */
#include "engine/render/particles/particle_swarm.h"

#include <algorithm>
#include <cmath>

namespace modara {

void ParticleSwarm::Start() {
  emitting = true;
  clock = -recipe.delay;
  burstDone = false;
  owedBirths = 0;
}

void ParticleSwarm::Advance(float seconds, const Mat4& toWorld) {
  // Moving comes first, so that newborns don't age by this step and the dead make room under the
  // limit. Births beyond the limit are dropped, not postponed.
  Move(seconds, toWorld);
  if (!emitting) return;
  for (int births = TakeBirths(seconds); births > 0 && particles.size() < kMostParticles;
       --births) {
    particles.push_back(Spawn(toWorld));
  }
}

void ParticleSwarm::Move(float seconds, const Mat4& toWorld) {
  // Particles in world space need the emitter's scale here; the others get it when they are drawn.
  const Vec3 pull = recipe.gravity * seconds * (recipe.inWorld ? UniformScaleOf(toWorld) : 1);
  // Exponential decay keeps the same share however the time is split: a drag of 1 leaves about 37%
  // after a second.
  const float kept = std::exp(-recipe.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

int ParticleSwarm::TakeBirths(float seconds) {
  const float before = std::max(clock, 0.0f);
  clock += seconds;
  if (clock < 0) return 0;
  // Fractions carry over: a rate of 10 in steps of 0.05 seconds owes 0.5 each time, so one
  // particle comes every second step. The delay doesn't count, nor, without a loop, does time past
  // the duration.
  owedBirths += recipe.rate * ((recipe.loop ? clock : std::min(clock, recipe.duration)) - before);
  int births = static_cast<int>(owedBirths);
  owedBirths -= births;
  if (!burstDone) births += recipe.burst;
  burstDone = true;
  if (clock >= recipe.duration) {
    emitting = recipe.loop;
    // A loop keeps the overshoot: with a duration of 1, a clock of 1.05 goes on from 0.05. A
    // duration of 0 must not reach fmod, which would give NaN.
    clock = recipe.duration > 0 ? std::fmod(clock, recipe.duration) : 0;
    burstDone = false;
  }
  return births;
}

Particle ParticleSwarm::Spawn(const Mat4& toWorld) {
  const Vec3 unitPoint = PointInShape();
  const Vec3 heading = Normalized(recipe.radial ? unitPoint : recipe.direction);
  Particle particle{
      .position = unitPoint * recipe.extent,
      .velocity = WithinCone(heading, recipe.spread),
      .age = 0,
      .life = From(recipe.life),
      .size = From(recipe.size),
      .angle = From(recipe.angle),
      .spin = From(recipe.spin),
      .flutter = From(recipe.flutter),
      .color = recipe.colors.empty()
                   ? kWhite
                   : recipe.colors[random.Range(0, static_cast<int>(recipe.colors.size()))],
      .cell = random.Range(0, static_cast<int>(recipe.cells.x * recipe.cells.y))};
  particle.velocity *= From(recipe.speed);
  if (recipe.inWorld) {
    particle.position = Vec3(toWorld * Vec4(particle.position, 1));
    particle.velocity = Mat3(toWorld) * particle.velocity;
    particle.size *= UniformScaleOf(toWorld);
  }
  return particle;
}

Vec3 ParticleSwarm::PointInShape() {
  if (recipe.shape == EmitterShape::Box) return {From({-1, 1}), From({-1, 1}), From({-1, 1})};
  if (recipe.shape == EmitterShape::Ball) {
    // The cube root fills the ball evenly, as volume grows with the cube of the radius; the disc
    // below takes the square root for its area.
    const float radius = std::cbrt(random.Value());
    return WithinCone(kUp, 180) * radius;
  }
  const float radius = recipe.shape == EmitterShape::Ring ? 1 : std::sqrt(random.Value());
  const float turn = From({0, 2 * kPi});
  return LookRotation(recipe.direction) * Vec3(std::cos(turn), std::sin(turn), 0) * radius;
}

// Picks a unit vector within `degrees` of `axis`. Drawing the height along the axis evenly spreads
// the results evenly over that cap of the sphere: 0 degrees gives the axis itself, 180 the whole
// sphere. The max keeps rounding from handing sqrt a negative number.
Vec3 ParticleSwarm::WithinCone(Vec3 axis, float degrees) {
  const float along = From({std::cos(Radians(degrees)), 1});
  const float across = std::sqrt(std::max(1 - along * along, 0.0f));
  const float turn = From({0, 2 * kPi});
  return LookRotation(axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

}  // namespace modara
