/*
 * Draws one tiny throwaway picture for each entry of two tables, so that the driver meets each
 * combination of shading, blending and texture use before a real frame does. `Step` takes one
 * entry a call, first the materials' table and then the UI's, and `next` is the only state kept
 * between calls. Each drawing goes into its own small render texture, with textures made in
 * memory, so no file is read and nothing reaches the screen.
 */
#include "engine/render/shader_warm_up.h"

#include <iterator>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/sky_pass.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/ui_batcher.h"
#include "engine/ui/drawing/ui_mesh.h"

namespace modara {
namespace {

// `None` draws with no texture at all; the other two share one texture and differ only in the
// material's `clamp`.
enum class Pattern { None, Repeated, Clamped };

/// A software renderer compiles the sampling and the blending into the shader.
struct Look {
  Shading shading;
  Blend blend = Blend::Opaque;
  Pattern pattern = Pattern::None;
  TextureMode textureMode = TextureMode::Overlay;
};

// Each entry costs one `Step`, and `IsDone` counts the entries, so a row can be added here without
// other changes.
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

/// The UI's shaders, as its canvases draw them: on the screen, or into the world.
struct UiLook {
  UiShading shading;
  bool shaped = false;
  DepthUse depth = DepthUse::None;
};

constexpr UiLook kUiLooks[] = {
    {UiShading::Solid},
    {UiShading::Solid, true},
    {UiShading::Picture},
    {UiShading::Picture, true},
    {UiShading::Gray},
    {UiShading::Gray, true},
    {UiShading::Glyphs},
    {UiShading::Glyphs, true},
    {UiShading::Solid, false, DepthUse::Test},
    {UiShading::Picture, false, DepthUse::Test},
    {UiShading::Glyphs, false, DepthUse::Test},
};

// Small, since the shader has to be used but its picture is never looked at.
constexpr int kSide = 8;
constexpr Rect kWhole{0, 0, 1, 1};
/// The sprites' atlases are seldom a power of two wide or high, which a software renderer compiles
/// for apart from the textures of models.
constexpr int kAtlasSide = 6;

void DrawUi(const UiLook& look) {
  UiMesh mesh{.shading = look.shading};
  if (look.shading != UiShading::Solid) {
    // Glyphs get a one-channel texture, pictures a four-channel one. `Solid` keeps none.
    mesh.texture = look.shading == UiShading::Glyphs
                       ? std::make_shared<Texture>(kSide, kSide, Texture::Format::Red)
                       : std::make_shared<Texture>(kAtlasSide, kAtlasSide);
  }
  mesh.AddQuad(kWhole, kWhole, kWhite, 0.5f);
  UiClip clip;
  // A shaped clip is itself a textured mesh, so it needs a picture even where the look is `Solid`.
  if (look.shaped) {
    UiMesh shape{.shading = UiShading::Picture,
                 .texture = std::make_shared<Texture>(kAtlasSide, kAtlasSide)};
    shape.AddQuad(kWhole, kWhole, kWhite);
    clip = UiClip().Shaped(shape, Placement());
  }
  RenderTexture target(kSide, kSide);
  target.Begin(kBlack, true);
  UiBatcher batcher;
  batcher.Clear(Mat4(1), Vec2(kSide));
  batcher.Add(mesh, Placement(), {kWhite}, clip);
  batcher.Draw(look.depth);
}

}  // namespace

// With 10 looks and 11 UI looks, this turns true once `next` is 21.
bool ShaderWarmUp::IsDone() const { return next == std::size(kLooks) + std::size(kUiLooks); }

void ShaderWarmUp::Step() {
  if (IsDone()) return;
  // `next` runs on through both tables: at 10 it picks `kUiLooks[0]`, at 20 the last one,
  // `kUiLooks[10]`.
  if (next >= std::size(kLooks)) return DrawUi(kUiLooks[next++ - std::size(kLooks)]);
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
  // The sky has a pass of its own and takes no mesh.
  if (look.shading == Shading::Sky) {
    DrawSky(view, material, kWhite);
    return;
  }
  const Mesh triangle({.vertices = {{Vec3(0)}, {kUp}, {kRight}}, .indices = {0, 1, 2}});
  const Lighting lighting;
  MeshPass pass(view, lighting);
  // The pass is handed pointers to the geometry and the material, so both have to live until
  // `Flush`.
  pass.Add({&triangle.Geometry(), 0, triangle.Data().indices.size(), &material});
  pass.Flush();
}

}  // namespace modara
