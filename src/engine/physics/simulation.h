#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/base/math.h"

// For the physics' own source files only, since it brings in Bullet.

namespace modara {

// No sum that Bullet does depends on handedness, so values pass as they are.
inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// Bullet's world, which holds the solid colliders and whatever falls.
class Simulation {
 public:
  Simulation();

  void Add(btRigidBody& body, bool gravity);
  void Remove(btRigidBody& body);
  /// To be called after a body was put somewhere else.
  void NoteMoved(btRigidBody& body);
  void Step();

 private:
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  /// What a sleeping body rests on may have gone.
  bool disturbed = false;
};

}  // namespace modara
