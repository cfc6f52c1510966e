/*
 * Renders small scenes and checks single pixels, whole pictures or draw counts. The fixture's
 * camera is orthographic at z -10 and shows ten units across 100 pixels, so expected places can be
 * worked out by hand. Several tests change the camera or a material step by step and take a new
 * picture after each change, so the order of their lines matters.
 */
#include "engine/render/atmosphere.h"
#include "engine/render/gpu/draw_statistics.h"
#include "engine/render/shader_warm_up.h"
#include "engine/scene/scenes.h"
#include "render_test.h"

namespace modara {
namespace {

using CameraTest = RenderTest;

constexpr std::string_view kRed = R"({"shading": "unlit", "color": "#f00"})";
constexpr std::string_view kGreen = R"({"shading": "unlit", "color": "#0f0"})";

TEST_F(CameraTest, ProjectsAsWorkedOutByHandAndDrawsThere) {
  camera.SetLens({.fieldOfView = 90, .nearClip = 1});
  camera.Object().SetPosition({0, 0, 0});
  camera.Object().SetEuler({0, 90, 0});
  // Looking along +x, -z is to the right.
  const Vec3 point(10, 5, -2);
  // At depth 10 a view of 90 degrees is 20 units high, or 5 pixels per unit: 2 to the right gives
  // 50 + 10 = 60, and 5 up gives 50 + 25 = 75.
  EXPECT_THAT(camera.WorldToScreen(point), IsNear(Vec3(60, 75, 10)));
  EXPECT_THAT(camera.ScreenToWorld({60, 75, 10}), IsNear(point));
  const Ray ray = camera.ScreenPointToRay({60, 75});
  EXPECT_THAT(ray.origin, IsNear(point / 10.0f));
  EXPECT_THAT(ray.direction, IsNear(Normalized(point)));

  AddMesh(point, kRed).Object().SetEuler({0, 90, 0});
  const Image picture = TakeScreenshot();
  // Images count rows from the top, so screen height 75 is row 25.
  EXPECT_EQ(picture.At(60, 25), kRedPixel);
  EXPECT_EQ(picture.At(40, 25), kBlackPixel);
  EXPECT_EQ(picture.At(60, 75), kBlackPixel);
}

TEST_F(CameraTest, OrthographicRaysAreParallel) {
  const Ray ray = camera.ScreenPointToRay({100, 0});
  // The bottom right corner is 5 units from the centre both ways, and the ray starts at the near
  // plane, 0.3 in front of the camera.
  EXPECT_THAT(ray.origin, IsNear(Vec3(5, -5, -9.7f)));
  EXPECT_THAT(ray.direction, IsNear(kForward));
}

TEST_F(CameraTest, LaterCamerasDrawTheirOwnLayersOverEarlierOnes) {
  camera.SetLayers(LayerMask::All().Without(Layer::Ui()));
  AddMesh({0, 0, 0}, kRed);
  AddMesh({1, 0, 5}, kGreen).Object().SetLayer(Layer::Ui());
  Camera& overlay = *Build(R"({"position": [0, 0, -10], "components": {"Camera": {
      "orthographic": true, "order": 1, "clear": "depth", "layers": ["UI"]}}})")
                         .Get<Camera>();
  // The green square lies behind the red one here and shows because the overlay clears the depth
  // first.
  EXPECT_EQ(PixelAt(0.5f, 0), kGreenPixel);
  EXPECT_EQ(PixelAt(-0.5f, 0), kRedPixel);

  // With the depth kept, the nearer red square hides the green one again.
  overlay.SetClearMode(ClearMode::Nothing);
  EXPECT_EQ(PixelAt(0.5f, 0), kRedPixel);
  overlay.SetOrder(-1);
  // Now the overlay draws first, and the main camera's clear wipes its square away.
  EXPECT_EQ(PixelAt(1.5f, 0), kBlackPixel);
  camera.Object().SetActive(false);
  EXPECT_EQ(PixelAt(-0.5f, 0), kBlackPixel) << "the last frame must not show through";
}

TEST_F(CameraTest, APhotoIsSmoothWiderThanTheScreenAndReadFromTheBottomLeft) {
  AddMesh({7, 3, 0}, kRed).Object().SetEuler({0, 0, 30});
  camera.Object().SetActive(false);
  RenderTexture target(200, 100);
  camera.RenderTo(target);
  const Image photo = target.Read({150, 60, 50, 50});
  // Column 170 and height 79 of the target are 7 right of and 3 above its centre, in the middle of
  // the square.
  EXPECT_EQ(photo.At(20, 30), kRedPixel);
  EXPECT_EQ(photo.At(20, 0), kBlackPixel) << "rows past the edge repeat it";
  RenderTexture cropped(200, 100, PixelRect{150, 60, 50, 50});
  camera.RenderTo(cropped);
  EXPECT_TRUE(cropped.Read({150, 60, 50, 50}).Pixels() == photo.Pixels());
  // Partly red pixels along the tilted edges show the smoothing.
  EXPECT_TRUE(std::ranges::any_of(photo.Pixels(), [](Color32 p) { return p.r > 40 && p.r < 215; }));
}

TEST_F(CameraTest, SkyAndFogAreThoseOfItsOwnSceneAndCanBeRecoloured) {
  camera.SetLens({});
  WriteAsset("Other.vantis", R"({"children": [{"components": {"Atmosphere": {}}}]})");
  Atmosphere& air = *Build(R"({"components": {"Atmosphere": {
      "sky": {"shading": "sky", "color": "#00f"}, "fogStart": 12, "fogEnd": 14}}})")
                         .Get<Atmosphere>();
  // The other scene's default atmosphere must not replace this one.
  Scenes::Load("Other");
  air.SetFogColor({0, 1, 0, 1});
  MeshVisual& square = AddMesh({0, 0, 0}, kRed);
  EXPECT_EQ(PixelAt(0, 4.9f), kBluePixel);
  EXPECT_EQ(PixelAt(0, -4), kGreenPixel);
  EXPECT_EQ(PixelAt(0, 0), kRedPixel);
  square.Object().SetPosition({0, 0, 3});
  // The square is now 13 away, halfway from fogStart 12 to fogEnd 14, so red and green mix
  // equally.
  EXPECT_THAT(PixelAt(0, 0), IsAbout(Color32(128, 128, 0, 255)));
  square.EditMaterial().fog = false;
  EXPECT_EQ(PixelAt(0, 0), kRedPixel);
}

TEST_F(CameraTest, DrawsCopiesTogetherAndNothingOutOfSight) {
  const MeshVisual& first = AddMesh({0, 0, 0}, kRed);
  for (Vec3 position : {Vec3(3, 0, 2), Vec3(5.9f, 0, 1), Vec3(6.1f, 0, 0), Vec3(0, 0, -11)}) {
    MeshVisual& copy = AddMesh(position, kRed);
    // Copies share one draw call because they share both mesh and materials.
    copy.SetMesh(first.SharedMesh());
    copy.SetMaterials(first.Materials());
  }
  AddMesh({0, 3, 0.5f}, kGreen);
  EXPECT_EQ(PixelAt(3, 0), kRedPixel);
  // The view ends at x 5, so the square at 5.9 still reaches in and the one at 6.1 does not. Three
  // red squares in one call and a green one make 2 calls and 4 * 2 = 8 triangles.
  EXPECT_EQ(FrameStatistics().drawCalls, 2);
  EXPECT_EQ(FrameStatistics().triangles, 8);
}

TEST_F(CameraTest, WarmingTheShadersUpLeavesThePictureAlone) {
  AddMesh({0, 0, 0}, kRed);
  const Image before = TakeScreenshot();
  for (ShaderWarmUp warmUp; !warmUp.IsDone();) warmUp.Step();
  // Reads the screen before another frame is drawn, which would cover up anything the warm-up left
  // there.
  EXPECT_TRUE(Systems::Get<RenderSystem>().Screen().Read().Pixels() == before.Pixels());
  EXPECT_TRUE(TakeScreenshot().Pixels() == before.Pixels());
}

}  // namespace
}  // namespace modara
