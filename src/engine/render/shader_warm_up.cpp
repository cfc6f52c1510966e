#include "engine/render/shader_warm_up.h"

#include <iterator>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace modara {
namespace {

enum class Pattern { None, Repeated, Clamped };

/// A software renderer compiles the sampling and the blending into the shader.
struct Look {
  Shading shading;
  Blend blend = Blend::Opaque;
  Pattern pattern = Pattern::None;
  TextureMode textureMode = TextureMode::Overlay;
};

constexpr Look kLooks[] = {
    {Shading::Sky},
    {Shading::Toon},
    {Shading::Toon, Blend::Opaque, Pattern::Repeated},
    {Shading::Toon, Blend::Opaque, Pattern::Clamped},
    {Shading::Toon, Blend::Alpha},
    {Shading::Unlit},
    {Shading::Unlit, Blend::Opaque, Pattern::Repeated},
    {Shading::Unlit, Blend::Alpha},
    {Shading::Unlit, Blend::Alpha, Pattern::Clamped, TextureMode::Multiply},
    {Shading::Unlit, Blend::Alpha, Pattern::Repeated, TextureMode::Multiply},
};

constexpr int kSide = 8;

}  // namespace

bool ShaderWarmUp::IsDone() const { return next == std::size(kLooks); }

void ShaderWarmUp::Step() {
  if (IsDone()) return;
  const Look& look = kLooks[next++];
  const Material material{
      .shading = look.shading,
      .texture = look.pattern == Pattern::None ? nullptr : std::make_shared<Texture>(kSide, kSide),
      .textureMode = look.textureMode,
      .clamp = look.pattern == Pattern::Clamped,
      .blend = look.blend};
  const View view({}, -kForward, kNoRotation, Vec2(kSide));
  RenderTexture target(kSide, kSide);
  target.Begin(kBlack, true);
  if (look.shading == Shading::Sky) {
    DrawSky(view, material, kWhite);
    return;
  }
  const Mesh triangle({.vertices = {{Vec3(0)}, {kUp}, {kRight}}, .indices = {0, 1, 2}});
  const Lighting lighting;
  MeshPass pass(view, lighting);
  pass.Add({&triangle.Geometry(), 0, triangle.Data().indices.size(), &material});
  pass.Flush();
}

}  // namespace modara
