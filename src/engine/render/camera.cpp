/*
 * Turns a camera's settings into a `View` and draws its scene with it. `RenderTo` gathers the
 * view, the light and atmosphere found for the object's scene, and what to clear, and hands them
 * to `RenderView`. While enabled, the camera is listed in the `RenderSystem`.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/render/passes/render_view.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/step_smoothing.h"

namespace modara {
namespace {

// Used when the scene has no light. Flattening `right` keeps the light's height the same however
// the camera tilts. With `right` along +x the direction is (-0.5, 0.6, -0.7) before normalising:
// above, behind and to the left.
Vec3 TowardsShoulderLight(const View& view) {
  const Vec3 right = Normalized(view.right * Vec3(1, 0, 1));
  const Vec3 back = glm::cross(kUp, right);
  return Normalized(back * 0.7f + kUp * 0.6f - right * 0.5f);
}

}  // namespace

void Camera::Describe(Fields& fields) {
  fields.Optional("fieldOfView", lens.fieldOfView);
  fields.Optional("orthographic", lens.orthographic);
  fields.Optional("halfHeight", lens.halfHeight);
  fields.Optional("nearClip", lens.nearClip);
  fields.Optional("farClip", lens.farClip);
  fields.Optional("order", order);
  fields.Optional("clear", clear);
  fields.Optional("background", background);
  fields.Optional("layers", layers);
}

void Camera::OnEnable() { Systems::Get<RenderSystem>().cameras.Add(*this); }

void Camera::OnDisable() { Systems::Get<RenderSystem>().cameras.Remove(*this); }

IVec2 Camera::PixelSize() const { return Engine::Current().ScreenSize(); }

View Camera::ViewOf(IVec2 pixels) const {
  return {lens, Object().Position(), Object().Rotation(), Vec2(pixels), layers};
}

// Takes the direction from the same point at two depths, so it holds for orthographic lenses too,
// whose rays are parallel.
Ray Camera::ScreenPointToRay(Vec2 point) const {
  const View view = GetView();
  const Vec3 origin = view.ScreenToWorld({point, lens.nearClip});
  return {origin, Normalized(view.ScreenToWorld({point, lens.farClip}) - origin)};
}

void Camera::RenderTo(RenderTexture& target) const {
  const StepSmoothing betweenSteps;
  const View view = ViewOf({target.Width(), target.Height()});
  const RenderSystem& system = Systems::Get<RenderSystem>();
  const Ref<Light> light = system.lights.LastInSceneOf(Object());
  const Ref<Atmosphere> air = system.atmospheres.LastInSceneOf(Object());

  const Lighting lighting{
      .towardsLight = light ? -light->Object().Forward() : TowardsShoulderLight(view),
      .hasFog = air && !lens.orthographic,
      .fog = air ? air->GetFog() : Fog()};
  Backdrop backdrop{.clearsDepth = clear != ClearMode::Nothing};
  // `Sky` without an atmosphere or a sky material falls back to the background colour; `Depth` and
  // `Nothing` set neither sky nor colour.
  if (clear == ClearMode::Sky && air && air->Sky()) {
    backdrop.sky = air->Sky().get();
  } else if (clear == ClearMode::Sky || clear == ClearMode::Color) {
    backdrop.color = background;
  }
  RenderView(view, lighting, backdrop, target);
}

}  // namespace modara
