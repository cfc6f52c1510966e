#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/collider.h"

// For the physics' own source files only, since it brings in Bullet.

namespace modara {

/// Bullet's version of a shape, around the shape's centre. The scale is built in, since Bullet's
/// own scaling can't mirror.
std::unique_ptr<btConvexShape> MakeConvexShape(const ColliderShape& shape, Vec3 scale);

}  // namespace modara
