/*
 * Gathers successive draws that can share a call and issues them as one instanced draw. Add
 * flushes the waiting run when the next draw can't join it, which keeps the order of drawing. The
 * caller must finish with Flush, or the last run is never drawn.
 */
#include "engine/render/passes/mesh_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/render/gpu/context.h"
#include "engine/render/material.h"
#include "engine/render/passes/surface_shader.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"

namespace modara {
namespace {

constexpr float kShortestFog = 0.001f;
constexpr size_t kTrianglesPerFill = 10000;

// Lighting goes by vertex or by pixel as Quality says, and both stay off for a material that isn't
// Toon.
SurfaceFeatures FeaturesOf(const Material& material, bool blended) {
  const bool lit = material.shading == Shading::Toon;
  return {.litVertices = lit && !Quality::LightsEachPixel(),
          .litPixels = lit && Quality::LightsEachPixel(),
          .overlayTexture = material.texture && material.textureMode == TextureMode::Overlay,
          .multiplyTexture = material.texture && material.textureMode == TextureMode::Multiply,
          .blended = blended};
}

// Whole repeats are dropped in double precision, so that hours of play don't make it jitter.
Vec2 Scrolled(Vec2 speed) {
  return {std::fmod(speed.x * Time::Scaled(), 1.0), std::fmod(speed.y * Time::Scaled(), 1.0)};
}

// Depth times the scale plus the shift is 0 at `start` and 1 at `end`: for 15 and 150 the scale is
// 1/135 and the shift -1/9. The lower bound keeps an empty range from dividing by zero.
Vec2 FogScaleAndShift(const Fog& fog) {
  const float scale = 1 / std::max(fog.end - fog.start, kShortestFog);
  return {scale, -fog.start * scale};
}

}  // namespace

void MeshPass::Add(const MeshDraw& draw) {
  // The flush must come before `held` changes, since Flush takes the waiting run's geometry,
  // material and state from it.
  if (!instances.empty() && !CanShareDraw(held, draw)) Flush();
  held = draw;
  instances.emplace_back(draw.toWorld);
}

void MeshPass::Flush() {
  if (instances.empty()) return;
  const Material& material = *held.material;
  // A faded draw blends even if its material is opaque. Blended surfaces test depth without
  // writing it, so they don't hide what is drawn behind them later.
  const bool blended = material.blend != Blend::Opaque || held.faded;
  DrawState{.blend = blended,
            .depth = blended ? DepthUse::Test : DepthUse::TestAndWrite,
            .cull = material.twoSided ? Cull::None : Cull::Back,
            .mirrored = IsMirrored(held.toWorld)}
      .Apply();
  UseMaterial(material, blended);
  held.geometry->DrawInstances(held.firstIndex, held.indexCount, instances);
  // Counts up over several flushes: 20 copies of a 500-triangle mesh are enough to reach the 10000
  // that call StartFilling.
  unfilledTriangles += held.indexCount / 3 * instances.size();
  instances.clear();
  if (unfilledTriangles >= kTrianglesPerFill) {
    StartFilling();
    unfilledTriangles = 0;
  }
}

void MeshPass::UseMaterial(const Material& material, bool blended) const {
  Program& program = SurfaceProgram(FeaturesOf(material, blended));
  program.Use();
  program.Set("viewProjection", view.viewProjection);
  // The fourth number tells the cases apart: 0 marks a direction, since an orthographic view has
  // the same one everywhere, and 1 marks a position.
  program.Set("eyePoint", view.lens.orthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1));
  program.Set("towardsLight", lighting.towardsLight);
  program.Set("fogColor", lighting.fog.color.Rgb());
  // A scale and shift of 0 give 0 at any depth, so one program serves with and without fog.
  program.Set("fogScaleAndShift",
              lighting.hasFog && material.fog ? FogScaleAndShift(lighting.fog) : Vec2(0));
  const float alpha = material.blend == Blend::Opaque ? 1 : material.color.a;
  // The colour is multiplied by alpha beforehand: 0.8 at alpha 0.5 is passed as 0.4. An opaque
  // material counts as alpha 1 whatever its colour holds.
  program.Set("materialColor", Vec4(material.color.Rgb() * alpha, alpha));
  program.Set("coverage", material.blend == Blend::Additive ? 0.0f : 1.0f);
  if (material.texture) {
    program.Set("tilingAndOffset",
                Vec4(material.tiling, material.offset + Scrolled(material.scroll)));
    material.texture->Bind(0, {.repeat = !material.clamp, .mipmaps = true});
  }
}

}  // namespace modara
