#pragma once

namespace modara {

void AddPhysicsComponents();

}  // namespace modara
