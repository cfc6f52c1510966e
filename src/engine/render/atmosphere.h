#pragma once

#include <utility>

#include "engine/render/material.h"
#include "engine/render/passes/lighting.h"
#include "engine/scene/component.h"

namespace modara {

/// The sky and the fog that the cameras of its scene see. Of several, the one enabled last counts.
class Atmosphere : public Component {
 public:
  void Describe(Fields& fields) override;

  const Asset<Material>& Sky() const { return sky; }
  void SetSky(Asset<Material> material) { sky = std::move(material); }
  const Fog& GetFog() const { return fog; }
  /// The sky takes this colour at the horizon too.
  void SetFogColor(Color color) { fog.color = color; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Asset<Material> sky;
  Fog fog;
};

}  // namespace modara
