/*
 * Draws meshes and lines on a small screen and judges materials, textures, batches, toon light,
 * outlines, sorting and copying by the colour of single pixels. A test builds its objects through
 * the fixture, changes them and calls PixelAt, which draws the screen anew at each call. Ten
 * pixels make one world unit, so the square of side 2 covers 20 pixels and a point half a unit
 * from both its axes lies mid-quarter. The tests of held textures also count rounds, which end at
 * Assets::UnloadUnused.
 */
#include <fmt/format.h>

#include <array>

#include "engine/render/draw_queue.h"
#include "engine/render/light.h"
#include "engine/render/line_visual.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"
#include "render_test.h"

namespace modara {
namespace {

using MeshVisualTest = RenderTest;
using testing::HasSubstr;

/// A ball of radius 3.
MeshData Ball() {
  constexpr uint32_t kSteps = 24;
  MeshData ball;
  // There are 25 by 25 vertices for 24 by 24 cells, because the last column repeats the places of
  // the first at 360 degrees.
  for (uint32_t i = 0; i < (kSteps + 1) * (kSteps + 1); ++i) {
    const uint32_t row = i / (kSteps + 1), column = i % (kSteps + 1), below = i + kSteps + 1;
    const Vec3 normal = FromEuler({180.0f * row / kSteps, 360.0f * column / kSteps, 0}) * kUp;
    ball.vertices.push_back({normal * 3.0f, normal});
    // The last row and column have no neighbour below or beside them, so they add vertices but
    // start no cell.
    if (row == kSteps || column == kSteps) continue;
    ball.indices.insert(ball.indices.end(), {i, below, i + 1, i + 1, below, below + 1});
  }
  return ball;
}

TEST_F(MeshVisualTest, MaterialsCombineColourTextureAndWhatLiesBehind) {
  Image pattern(8, 8, {0, 255, 0, 128});
  pattern.Paste(Image(4, 4, kBluePixel), 0, 0);
  WriteAsset("Pattern.png", pattern.EncodePng());
  WriteAsset("Red.mat", R"({"shading": "unlit", "color": "#f00", "texture": "Pattern"})");
  camera.SetBackground({0, 0, 0.4f, 1});
  // By default the texture lies over the colour by its own alpha: green at 128 over red leaves 127
  // of red and adds 128 of green, while the opaque blue hides the red. A tiling of 0.3 moves the
  // lower sample from 0.75 to 0.225, still inside the blue quarter. The background's blue is 0.4 *
  // 255 = 102, of which alpha blending at one half keeps 51 and additive blending keeps all; blue
  // multiplied by yellow is black and adds nothing.
  const struct {
    std::string keys;
    Color32 topLeft, bottomRight;
  } cases[] = {
      {R"("clamp": true)", kBluePixel, {127, 128, 0, 255}},
      {R"("offset": [0.5, 0.5])", {127, 128, 0, 255}, kBluePixel},
      {R"("scroll": [0.5, 0.5])", {127, 128, 0, 255}, kBluePixel},
      {R"("tiling": 0.3)", kBluePixel, kBluePixel},
      {R"("textureMode": "multiply", "color": "#fff", "blend": "alpha")",
       kBluePixel,
       {0, 128, 51, 255}},
      {R"("textureMode": "multiply", "color": "#ff0", "blend": "additive")",
       {0, 0, 102, 255},
       {0, 128, 102, 255}},
  };
  MeshVisual& square = AddMesh({0, 0, 0}, "{}");
  // Scrolling needs time to pass: 0.5 a second for one second shifts the picture by half, as the
  // offset of 0.5 does.
  RunSeconds(1);
  for (const auto& [keys, topLeft, bottomRight] : cases) {
    square.SetMaterial(MaterialOf(R"({"base": "Red", )" + keys + "}"));
    EXPECT_THAT(PixelAt(-0.5f, 0.5f), IsAbout(topLeft)) << keys;
    EXPECT_THAT(PixelAt(0.5f, -0.5f), IsAbout(bottomRight)) << keys;
  }
}

TEST_F(MeshVisualTest, BadMaterialsNameTheFileAndKey) {
  // The three files fail for different reasons: a base that leads back to itself, a key that is
  // not known, and a texture whose file does not exist.
  WriteAsset("Loop.mat", R"({"base": "Loop"})");
  WriteAsset("Typo.mat", R"({"colour": "#fff"})");
  WriteAsset("Bare.mat", R"({"texture": "Nowhere"})");
  EXPECT_THAT(ErrorOf([] { Material::Load("Loop"); }), HasSubstr("builds on itself"));
  EXPECT_THAT(ErrorOf([] { Material::Load("Typo"); }), HasSubstr("Typo.mat: colour"));
  EXPECT_THAT(ErrorOf([] { Material::Load("Bare"); }), HasSubstr("Nowhere.png"));
}

TEST_F(MeshVisualTest, TextureUpdatesShowBeforeAndAfterTheFirstDraw) {
  const auto texture = std::make_shared<Texture>(8, 8);
  // This update comes before any draw and fills the top left quarter; the one at (4, 4) comes
  // after a draw and must leave these texels as they are.
  texture->Update(Image(4, 4, kRedPixel), 0, 0);
  AddMesh({0, 0, 0}, R"({"shading": "unlit"})").EditMaterial().texture = texture;
  EXPECT_EQ(PixelAt(0.5f, -0.5f), kWhitePixel);
  texture->Update(Image(4, 4, kGreenPixel), 4, 4);
  EXPECT_EQ(PixelAt(0.5f, -0.5f), kGreenPixel);
  EXPECT_EQ(PixelAt(-0.5f, 0.5f), kRedPixel);
  // Columns 5 to 8 would be written, but the last column of eight is 7.
  EXPECT_THAT(ErrorOf([&] { texture->Update(Image(4, 4), 5, 0); }), HasSubstr("do not fit"));
}

TEST_F(MeshVisualTest, TexturesUndrawnThroughASceneGiveTheirPixelsBackUntilDrawnAgain) {
  WriteAsset("Red.png", Image(4, 4, kRedPixel).EncodePng());
  WriteAsset("Green.png", Image(4, 4, kGreenPixel).EncodePng());
  // These pointers keep the textures themselves alive through UnloadUnused, so a lower count can
  // only mean that pixels were given back.
  const auto red = Texture::Load("Red");
  const auto green = Texture::Load("Green");
  const auto made = std::make_shared<const Texture>(Image(4, 4, kBluePixel));
  MeshVisual& square = AddMesh({0, 0, 0}, R"({"shading": "unlit"})");
  const auto show = [&](const Asset<Texture>& texture) {
    square.EditMaterial().texture = texture;
    return PixelAt(0, 0);
  };
  EXPECT_EQ(show(made), kBluePixel);
  EXPECT_EQ(show(red), kRedPixel);
  EXPECT_EQ(show(green), kGreenPixel);
  // The counts that follow are compared with this one, so textures held for other reasons do not
  // matter.
  const int all = Texture::HeldForDrawing().count;

  // Each keeps its pixels through the round in which it was drawn.
  Assets::UnloadUnused();
  EXPECT_EQ(Texture::HeldForDrawing().count, all);
  EXPECT_EQ(PixelAt(0, 0), kGreenPixel);
  // Red went a whole round undrawn; the blue one has no file to be read from again.
  Assets::UnloadUnused();
  EXPECT_EQ(Texture::HeldForDrawing().count, all - 1);
  EXPECT_EQ(show(red), kRedPixel);
  EXPECT_EQ(Texture::HeldForDrawing().count, all);
  EXPECT_EQ(show(made), kBluePixel);
}

TEST_F(MeshVisualTest, APictureDrawnSmallShowsItsMipLevelsHoweverItReachedTheGpu) {
  Image checks(64, 64, kRedPixel);
  for (int y = 0; y < 64; ++y) {
    // Green falls where x + y is odd, so each 2 by 2 block holds two texels of each colour and
    // averages to half red, half green.
    for (int x = (y + 1) % 2; x < 64; x += 2) checks.At(x, y) = kGreenPixel;
  }
  WriteAsset("Checks.png", checks.EncodePng());
  const auto texture = Texture::Load("Checks");
  // Twenty pixels of screen for sixty-four of picture: only the smaller levels are even.
  const Color32 mean(128, 128, 0, 255);
  AddMesh({0, 0, 0}, R"({"shading": "unlit"})").EditMaterial().texture = texture;
  const std::array<const Texture*, 1> ahead = {texture.get()};
  // The picture is decoded before its first draw here, while after the unloading below the draw
  // itself has to bring it back; both ways must supply the smaller levels.
  Texture::DecodeAhead(ahead);
  EXPECT_THAT(PixelAt(0.3f, 0.3f), IsAbout(mean)) << "read ahead";
  EXPECT_THAT(PixelAt(-0.6f, -0.2f), IsAbout(mean)) << "read ahead";
  EXPECT_FALSE(Texture::IsReadingAhead());
  // Given back after a round in which it went undrawn, and read again.
  Assets::UnloadUnused();
  Assets::UnloadUnused();
  EXPECT_THAT(PixelAt(0.3f, 0.3f), IsAbout(mean)) << "read again";
}

TEST_F(MeshVisualTest, AFrameOfManyBatchesOfTrianglesShowsThemAll) {
  // Each square is drawn as thousands of copies of its two triangles, so that the frame is cut
  // into more batches than the renderer is let run ahead by.
  constexpr int kCopies = 5100;
  const struct {
    const char* hex;
    Color32 pixel;
  } colours[] = {{"#f00", kRedPixel},
                 {"#0f0", kGreenPixel},
                 {"#00f", kBluePixel},
                 {"#ff0", {255, 255, 0, 255}}};
  for (int i = 0; const auto& colour : colours) {
    MeshData square = Square();
    // Counting starts at 1 because Square() already holds the first copy. Each square ends with
    // 5100 * 6 = 30600 indices over the same four vertices.
    for (int copy = 1; copy < kCopies; ++copy) {
      square.indices.insert(square.indices.end(), {0, 1, 2, 0, 2, 3});
    }
    AddMesh({-4 + 2 * i++, 0, 0},
            fmt::format(R"({{"shading": "unlit", "color": "{}"}})", colour.hex), square);
  }
  // The second pass checks that later frames show all squares as well.
  for (int frame = 0; frame < 2; ++frame) {
    for (int i = 0; const auto& colour : colours) {
      EXPECT_EQ(PixelAt(-4.0f + 2 * i++, 0), colour.pixel) << colour.hex << " " << frame;
    }
  }
}

TEST_F(MeshVisualTest, ToonLightComesFromTheLightAndSurvivesMirroring) {
  // With no light in the scene the upper left of the ball is lit and the lower right is in shadow.
  const Color32 lit(212, 212, 212, 255), shadow(163, 141, 163, 255);
  MeshVisual& ball = AddMesh({0, 0, 0}, R"({"color": "#ccc", "cull": "back"})", Ball());
  for (int quality : {0, Engine::kBestQuality}) {
    engine->SetQualityLevel(quality);
    // A scale of -1 turns the winding of the triangles round. With back faces culled, the near
    // half would vanish or be lit wrongly if drawing did not allow for that.
    for (float scale : {1.0f, -1.0f}) {
      ball.Object().SetLocalScale({scale, 1, 1});
      EXPECT_THAT(PixelAt(-1.4f, 1.7f), IsAbout(lit)) << quality << " " << scale;
      EXPECT_THAT(PixelAt(1.5f, -1.7f), IsAbout(shadow)) << quality << " " << scale;
    }
  }
  SceneObject& sun = SceneObject::Create("Sun");
  sun.Add<Light>();
  // The light points up, left and away from the camera, so it strikes the lower right of the ball,
  // which was in shadow until now.
  sun.SetRotation(LookRotation({-1.5f, 1.7f, 2}));
  EXPECT_THAT(PixelAt(1.5f, -1.7f), IsAbout(lit));
  sun.SetActive(false);
  EXPECT_THAT(PixelAt(1.5f, -1.7f), IsAbout(shadow));
}

TEST_F(MeshVisualTest, AnOutlineRingsTheWholeSilhouetteExceptAtLowQuality) {
  // Half a height of 0.25 instead of 5 magnifies 20 times, which undoes the scale of 0.05 below:
  // the ball still reaches 3 in PixelAt's units, though its object is tiny.
  camera.SetLens({.orthographic = true, .halfHeight = 0.25f});
  MeshVisual& ball = AddMesh({0, 0, 0}, R"({"shading": "unlit", "outline": 4})", Ball());
  for (float mirror : {1.0f, -1.0f}) {
    ball.Object().SetLocalScale(Vec3(mirror, 1, 1) * 0.05f);
    ball.Object().SetEuler({30, 20, 0});
    for (int degrees = 0; degrees < 360; degrees += 15) {
      // The sample lies 31.8 pixels from the centre, just beyond the ball's 30, and goes round in
      // 24 steps to find gaps in the ring.
      const Vec3 outside = AngleAxis(degrees, kForward) * kUp * 3.18f;
      EXPECT_THAT(PixelAt(outside.x, outside.y), IsAbout(Color32(161, 128, 148, 255))) << degrees;
    }
    EXPECT_EQ(PixelAt(2.8f, 0), kWhitePixel);
  }
  engine->SetQualityLevel(0);
  EXPECT_EQ(PixelAt(3.18f, 0), kBlackPixel);
}

TEST_F(MeshVisualTest, SortingOrderComesBeforeDistanceForMeshesAndOtherDraws) {
  // Clears the whole screen to white at its turn in sorting order 5, so only what is drawn after
  // it stays visible.
  struct Wipe : DrawSource {
    Wipe() { SetShown(true); }
    void Submit(DrawQueue& queue) override {
      queue.AddSorted(5, Vec3(0),
                      [] { Systems::Get<RenderSystem>().Screen().Begin(kWhite, false); });
    }
  };
  // Both colours are opaque in alpha, so the square drawn last hides the other. At equal order the
  // farther one goes first, which leaves the nearer red on top.
  AddMesh({0, 0, 0}, R"({"shading": "unlit", "blend": "alpha", "color": "#f00"})");
  MeshVisual& far =
      AddMesh({0, 0, 1}, R"({"shading": "unlit", "blend": "alpha", "color": "#0f0"})");
  EXPECT_EQ(PixelAt(0, 0), kRedPixel);
  far.SetSortingOrder(4);
  EXPECT_EQ(PixelAt(0, 0), kGreenPixel);
  const Wipe wipe;
  EXPECT_EQ(PixelAt(0, 0), kWhitePixel);
  far.SetSortingOrder(6);
  EXPECT_EQ(PixelAt(0, 0), kGreenPixel);
}

TEST_F(MeshVisualTest, EditsToACopyLeaveTheOriginalAlone) {
  const MeshVisual& original = AddMesh({0, 0, 0}, R"({"shading": "unlit", "color": "#f00"})");
  MeshVisual& copy = Instantiate(original);
  copy.Object().SetPosition({3, 0, 0});
  // The copy shares its look with the original until it is edited; EditMaterial and EditMesh must
  // give it its own before the change.
  copy.EditMaterial().color = {0, 1, 0, 1};
  EXPECT_EQ(PixelAt(3, 0), kGreenPixel);
  // One colour for each of the square's four vertices; half alpha over the black screen turns
  // green 255 into 128.
  copy.EditMesh().SetColors(std::vector(4, kWhite.WithAlpha(0.5f)));
  EXPECT_THAT(PixelAt(3, 0), IsAbout(Color32(0, 128, 0, 255))) << "an opaque material fades too";
  EXPECT_EQ(PixelAt(0, 0), kRedPixel);
}

TEST_F(MeshVisualTest, ALineHasItsWidthAndRoundEndsAndItsCopyStays) {
  LineVisual& line = *Build(R"({"components": {"LineVisual": {
      "width": 1, "material": {"shading": "unlit", "cull": "back"}}}})")
                          .Get<LineVisual>();
  line.SetPoints({{-3, 0, 0}, {3, 0, 0}});
  Instantiate(line);
  // Emptying the original leaves the copy alone to be seen, which proves that it has its own
  // points.
  line.SetPoints({});
  EXPECT_EQ(PixelAt(0, 0.4f), kWhitePixel);
  EXPECT_EQ(PixelAt(0, 0.7f), kBlackPixel);
  EXPECT_EQ(PixelAt(3.35f, 0), kWhitePixel);
  // This point is about 0.64 from the line's end at (3, 0), outside the round cap of radius 0.5,
  // though a square cap would cover it.
  EXPECT_EQ(PixelAt(3.45f, 0.45f), kBlackPixel);
}

}  // namespace
}  // namespace modara
