/*
 * Builds the benchmark's scene from generated meshes and textures, so that only the layout of the
 * images comes from a description, and that is written in the code. `Grid` makes the triangles of
 * every mesh here, bent into a turned shape or laid flat by the function it is given. Two small
 * components keep the figures and props moving from frame to frame. The world and the images have
 * a camera each, kept apart by the UI layer.
 */
#include "reference_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/base/time.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_visual.h"
#include "engine/render/texture.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace modara::bench {
namespace {

constexpr int kFigures = 4;
constexpr int kJoints = 20;
constexpr int kProps = 100;
constexpr int kImages = 40;
constexpr float kFigureHeight = 1.8f;

/// Sways the joints of a figure.
class Sway : public Component {
 public:
  explicit Sway(float phase) : phase(phase) {}

 private:
  void OnFrame() override {
    for (int i = 0; i < Object().ChildCount(); ++i) {
      // Each joint lags the one before by 0.2 radians, so the 20 joints of a figure span 3.8
      // radians, a little over half a wave, and the body bends instead of tilting stiffly. Every
      // child of the object is turned, so a figure may have no children but its joints.
      const float wave = std::sin(static_cast<float>(Time::Scaled()) * 8 + i * 0.2f + phase);
      Object().Child(i).SetLocalRotation(AngleAxis(6 * wave, kForward));
    }
  }

  float phase;
};

/// Moves the props past the camera, one row a second.
class Conveyor : public Component {
  // The offset falls from 1 to 0 and jumps back. Rows of props stand exactly 1 unit apart, so
  // after the jump each row stands where its neighbour was and the movement looks endless.
  void OnFrame() override { Object().SetPosition(kForward * Wrap(-Time::Scaled(), 1)); }
};

// Makes (columns + 1) * (rows + 1) vertices, row by row, and two triangles per cell. `vertexAt`
// gets a position from 0 to 1 on both axes, so neither count may be zero. A 1 by 1 grid has 4
// vertices and the indices 0, 1, 2, 2, 1, 3.
MeshData Grid(uint32_t columns, uint32_t rows, const std::function<MeshVertex(Vec2)>& vertexAt) {
  MeshData grid;
  for (uint32_t row = 0; row <= rows; ++row) {
    for (uint32_t column = 0; column <= columns; ++column) {
      const uint32_t here = grid.vertices.size();
      const uint32_t above = here + columns + 1;
      grid.vertices.push_back(vertexAt(Vec2(column, row) / Vec2(columns, rows)));
      // The last column and the last row only close the cells before them; a cell begun there
      // would point at vertices that don't exist.
      if (column == columns || row == rows) continue;
      grid.indices.insert(grid.indices.end(), {here, here + 1, above, above, here + 1, above + 1});
    }
  }
  return grid;
}

// Turns a profile around the upright axis. The first and last columns lie at the same place but
// keep their own `uv`, 0 and 1, so the texture closes at the seam. The normals ignore the profile:
// they lean 45 degrees down at the bottom, are level halfway and lean 45 degrees up at the top.
MeshData Turned(uint32_t sides, uint32_t rings, float height, float (*radiusAt)(float)) {
  return Grid(sides, rings, [=](Vec2 uv) {
    const Vec3 outward = AngleAxis(360 * uv.x, kUp) * kForward;
    return MeshVertex{.position = outward * radiusAt(uv.y) + kUp * height * uv.y,
                      .normal = Normalized(outward + kUp * (2 * uv.y - 1)),
                      .uv = uv};
  });
}

Asset<Mesh> FigureMesh() {
  MeshData figure = Turned(50, 80, kFigureHeight, [](float v) {
    // Two bulges, a body and a head, that meet where v * v is 0.5, at about 1.27 of the 1.8
    // height. The 0.02 keeps the rings there and at both ends from shrinking to a point.
    return 0.02f + 0.35f * std::sqrt(std::abs(std::sin(2 * kPi * v * v)));
  });
  // Identity fits because the joints are created at the figure's origin, without a turn. They all
  // rotate about the feet.
  figure.inverseBindMatrices.assign(kJoints, Mat4(1));
  for (const MeshVertex& vertex : figure.vertices) {
    // Four neighbouring joints share a vertex equally. At half height, 0.5 * 17 gives joints 8 to
    // 11; at the very top 17 is cut to 16, so that the last joint is 19 and stays within
    // `kJoints`.
    const int first = std::min(static_cast<int>(vertex.uv.y * (kJoints - 3)), kJoints - 4);
    JointWeights& weights = figure.jointWeights.emplace_back();
    for (int i = 0; i < 4; ++i) weights.joints[i] = first + i;
    weights.weights.fill(0.25f);
  }
  return std::make_shared<Mesh>(std::move(figure));
}

Asset<Mesh> GroundMesh(float width, float height) {
  return std::make_shared<Mesh>(Grid(1, 1, [=](Vec2 uv) {
    // x runs from plus to minus so that the triangles wind upwards, as the one-sided material
    // needs.
    const Vec3 position((0.5f - uv.x) * width, height, uv.y * 208 - 8);
    return MeshVertex{.position = position, .uv = Vec2(position.x, position.z) / 5.0f};
  }));
}

Asset<Texture> Checks(Color32 even, Color32 odd, int size = 256) {
  Image image(size, size);
  for (int y = 0; y < size; ++y) {
    // Four squares a side: at size 256 each is 64 pixels wide, and pixel (70, 10) gives 1 + 0, an
    // odd square.
    for (int x = 0; x < size; ++x) image.At(x, y) = (x * 4 / size + y * 4 / size) % 2 ? odd : even;
  }
  return std::make_shared<Texture>(image);
}

Asset<Material> Closed(Material material) {
  material.twoSided = false;
  return std::make_shared<Material>(std::move(material));
}

MeshVisual& AddMesh(Ref<SceneObject> parent, Vec3 position, Asset<Mesh> mesh,
                    Asset<Material> material) {
  SceneObject& object = SceneObject::Create("Mesh", parent);
  object.SetLocalPosition(position);
  MeshVisual& visual = object.Add<MeshVisual>();
  visual.SetMesh(std::move(mesh));
  visual.SetMaterial(std::move(material));
  return visual;
}

void AddFigures(float outline) {
  const Asset<Mesh> mesh = FigureMesh();
  const Asset<Material> cloth =
      Closed({.texture = Checks({240, 80, 60, 255}, {255, 220, 170, 255}), .outline = outline});
  for (int i = 0; i < kFigures; ++i) {
    MeshVisual& figure = AddMesh(nullptr, {i * 0.8f - 1.2f, 0, i % 2 * 2}, mesh, cloth);
    for (int joint = 0; joint < kJoints; ++joint) SceneObject::Create("Joint", figure.Object());
    // The joints must exist by now, and their order as children is the order that the mesh's joint
    // numbers refer to.
    figure.SetJoints(figure.Object().Children());
    figure.Object().Add<Sway>(i);
  }
}

void AddScenery() {
  const Asset<Mesh> bush = std::make_shared<Mesh>(
      Turned(10, 10, 0.8f, [](float v) { return 0.02f + 1.3f * v * (1 - v); }));
  const Asset<Material> leaves =
      Closed({.texture = Checks({60, 180, 70, 255}, {250, 210, 40, 255})});
  SceneObject& props = SceneObject::Create("Props");
  props.Add<Conveyor>();
  // Two props a row, at x -2 and 2, in 50 rows from z 4 to 53.
  for (int i = 0; i < kProps; ++i) AddMesh(props, {i % 2 * 4 - 2, 0, 4 + i / 2}, bush, leaves);

  const auto ground = [](Color32 even, Color32 odd) {
    return Closed({.shading = Shading::Unlit, .texture = Checks(even, odd), .scroll = {0, 1}});
  };
  AddMesh(nullptr, Vec3(0), GroundMesh(5, 0), ground({150, 140, 130, 255}, {190, 180, 165, 255}));
  // The sea lies half a unit below the road, so the two surfaces don't compete for the same depth.
  AddMesh(nullptr, Vec3(0), GroundMesh(200, -0.5f),
          ground({20, 110, 200, 255}, {40, 150, 225, 255}));
}

void AddCamera() {
  SceneObject& eye = SceneObject::Create("Camera");
  eye.SetPosition({0, 4, -7});
  eye.LookAt({0, 1, 6});
  Camera& camera = eye.Add<Camera>();
  camera.SetLens({.nearClip = 0.5f, .farClip = 300});
  // Leaves the images to the second camera, which draws after this one and clears only the depth,
  // so the world stays visible behind them.
  camera.SetLayers(LayerMask::All().Without(Layer::Ui()));
  Atmosphere& air = eye.Add<Atmosphere>();
  air.SetFogColor({0.8f, 0.9f, 1});
  air.SetSky(
      std::make_shared<Material>(Material{.shading = Shading::Sky, .color = {0.2f, 0.5f, 1}}));
}

void AddImages() {
  const JsonView description = JsonView::Parse(R"({"layer": "UI", "children": [
    {"name": "eye", "position": [0, 1000, 0], "components": {"Camera": {
      "orthographic": true, "order": 1, "clear": "depth", "layers": ["UI"]}}},
    {"name": "canvas", "components": {"Canvas": {"camera": "eye"}, "CanvasScaler": {}}, "children": [
      {"name": "image", "components": {"UiRect": {"anchor": "bottomLeft", "size": 44}, "UiImage": {}}}]}
  ]})",
                                               "the reference scene");
  SceneObject& canvas = *Instantiate(ObjectBuilder::BuildTemplate(description)).Find("canvas");
  const Asset<Texture> glass = Checks({255, 255, 255, 200}, {120, 40, 200, 110}, 64);
  for (int i = 0; i < kImages; ++i) {
    SceneObject& image = i == 0 ? canvas.Child(0) : Instantiate(canvas.Child(0), canvas);
    // The first 16 images fill rows 0 and 1, the other 24 rows 14 to 16. Image 16 is in cell (0,
    // 14), at (25, 676). A step of 46.5 leaves 2.5 between images of size 44.
    const Vec2 cell(i % 8, i / 8 + (i < 16 ? 0 : 12));
    image.Get<UiImage>()->SetTexture(glass);
    image.Get<UiRect>()->SetAnchoredPosition(cell * 46.5f + 25.0f);
  }
}

}  // namespace

// Component types must be registered before this, since the description in `AddImages` names them
// as text.
void BuildReferenceScene(float outline) {
  AddCamera();
  AddFigures(outline);
  AddScenery();
  AddImages();
}

}  // namespace modara::bench
