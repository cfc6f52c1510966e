/*
 * Registers the components that draw as component types, and `DescribeModel` as what handles the
 * model's file extension for templates, so that both can be used by name from there.
 */
#include "engine/render/components.h"

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_visual.h"
#include "engine/render/mesh_visual.h"
#include "engine/render/model/model.h"
#include "engine/render/model/model_template.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/component_types.h"
#include "engine/scene/template_source.h"

namespace modara {

void AddRenderComponents() {
  ComponentTypes::Add<Atmosphere, Camera, Light, LineVisual, MeshVisual, ParticleEmitter>();
  TemplateSource::AddKind(Model::kExtension, DescribeModel);
}

}  // namespace modara
