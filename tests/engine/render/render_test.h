#pragma once

#include "engine/base/json.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_visual.h"
#include "engine/render/render_system.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {

inline const Color32 kRedPixel{255, 0, 0, 255};
inline const Color32 kGreenPixel{0, 255, 0, 255};
inline const Color32 kBluePixel{0, 0, 255, 255};
inline const Color32 kWhitePixel{255, 255, 255, 255};
inline const Color32 kBlackPixel{0, 0, 0, 255};

MATCHER_P(IsAbout, expected, "") { return glm::distance(Vec4(arg), Vec4(expected)) < 4; }

/// A black screen of 100 x 100 pixels that shows x and y from -5 to 5, looking along +z.
class RenderTest : public EngineTest {
 protected:
  static constexpr int kSide = 100;

  RenderTest() { engine->SetScreenSize({kSide, kSide}); }

  static Asset<Material> MaterialOf(std::string_view json) {
    return Material::FromJson(JsonView::Parse(json, "test"));
  }

  /// A square of side 2 that faces the camera.
  static MeshData Square() {
    MeshData square{.indices = {0, 1, 2, 0, 2, 3}};
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      square.vertices.push_back({{2 * uv.x - 1, 1 - 2 * uv.y, 0}, -kForward, uv});
    }
    return square;
  }

  static MeshVisual& AddMesh(Vec3 position, std::string_view material, MeshData data = Square()) {
    MeshVisual& visual = SceneObject::Create("Mesh").Add<MeshVisual>();
    visual.Object().SetPosition(position);
    visual.SetMesh(std::make_shared<Mesh>(std::move(data)));
    visual.SetMaterial(MaterialOf(material));
    return visual;
  }

  /// Draws the screen, and returns the pixel that shows a point of the world.
  static Color32 PixelAt(float x, float y) {
    return TakeScreenshot().At(static_cast<int>(50 + x * 10), static_cast<int>(50 - y * 10));
  }

  Camera& camera =
      *Build(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}})")
           .Get<Camera>();
};

}  // namespace modara
