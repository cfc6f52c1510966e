/*
 * Keeps a light in the render system's list while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"

namespace modara {

void Light::OnEnable() { Systems::Get<RenderSystem>().lights.Add(*this); }

void Light::OnDisable() { Systems::Get<RenderSystem>().lights.Remove(*this); }

}  // namespace modara
