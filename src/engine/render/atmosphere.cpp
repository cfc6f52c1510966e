/*
 * Binds the sky and the fog to named fields, and lists the component in the `RenderSystem` while
 * it is enabled, where `Camera::RenderTo` looks it up by scene.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/render_system.h"
#include "engine/scene/fields.h"

namespace modara {

void Atmosphere::Describe(Fields& fields) {
  fields.Optional("sky", sky);
  fields.Optional("fogColor", fog.color);
  fields.Optional("fogStart", fog.start);
  fields.Optional("fogEnd", fog.end);
}

void Atmosphere::OnEnable() { Systems::Get<RenderSystem>().atmospheres.Add(*this); }

void Atmosphere::OnDisable() { Systems::Get<RenderSystem>().atmospheres.Remove(*this); }

}  // namespace modara
