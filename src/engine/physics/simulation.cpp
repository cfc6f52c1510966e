#include "engine/physics/simulation.h"

#include <utility>

#include "engine/base/time.h"

namespace modara {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};
/// The share of an overlap that one step undoes. Walkers are moved into slopes by code, and would
/// wade through them at Bullet's usual fifth.
constexpr float kOverlapRecovery = 0.8f;

/// Bullet reserves megabytes for thousands of contacts; beyond these it allocates one by one.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 256;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return pools;
}

}  // namespace

Simulation::Simulation() : configuration(SmallPools()) {
  world.setGravity(ToBullet(kGravity));
  world.setForceUpdateAllAabbs(false);
  btContactSolverInfo& settings = world.getSolverInfo();
  settings.m_erp2 = kOverlapRecovery;
  // Pushing a body out of another must never give it speed, however shallow the overlap.
  settings.m_splitImpulsePenetrationThreshold = 0;
}

void Simulation::Add(btRigidBody& body, bool gravity) {
  world.addRigidBody(&body);
  if (!gravity) body.setGravity(ToBullet(Vec3(0)));
  disturbed = true;
}

void Simulation::Remove(btRigidBody& body) {
  world.removeRigidBody(&body);
  disturbed = true;
}

void Simulation::NoteMoved(btRigidBody& body) {
  world.updateSingleAabb(&body);
  disturbed = true;
}

void Simulation::Step() {
  const btAlignedObjectArray<btRigidBody*>& moving = world.getNonStaticRigidBodies();
  if (moving.size() == 0) return;
  if (std::exchange(disturbed, false)) {
    for (int i = 0; i < moving.size(); ++i) moving[i]->activate();
  }
  world.stepSimulation(Time::kStep, 0);
}

}  // namespace modara
