/*
 * Draws small scenes and reads the pixels back from screenshots, to check sprites, masks,
 * batching, canvases, labels and the texture memory that drawing holds. The fixture writes atlases
 * whose colours tell the parts of a sprite apart, and ColorsAt turns chosen points into a string
 * of letters. The canvas is 200 by 400 units at two pixels to a unit, so the middle of a
 * screenshot is pixel (200, 400). Memory is compared with what was held before the scene, since
 * textures are counted together. Taking a screenshot also draws, which the tests that wait for a
 * texture depend on.
 */
#include <array>

#include "engine/render/camera.h"
#include "engine/render/gpu/draw_statistics.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprites/atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_test.h"

namespace modara {
namespace {

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};

class UiDrawingTest : public UiTest {
 protected:
  /// "Test/frame" is 20 units of green inside 10 of red, with 5 of blue padding below; "Test/half"
  /// is see-through in its upper half.
  UiDrawingTest() {
    // The atlas has a scale of 3, so 120 pixels of red are 40 units, the green begins 30 pixels or
    // 10 units in, and the 15 rows of blue are the 5 units of padding. The last red covers just
    // the lower 30 rows of "half".
    Image page(256, 256);
    page.Paste(Image(120, 120, kRed), 0, 0);
    page.Paste(Image(60, 60, kGreen), 30, 30);
    page.Paste(Image(120, 15, kBlue), 0, 120);
    page.Paste(Image(60, 30, kRed), 150, 30);
    WriteAsset("Atlases/Test#7.0.png", page.EncodePng());
    WriteAsset("Atlases/Test#7.atlas", R"({"scale": 3, "pages": ["Test#7.0.png"], "sprites": {
        "half": {"page": 0, "rect": [150, 0, 60, 60]},
        "frame": {"page": 0, "rect": [0, 0, 120, 135], "padding": [0, 0, 0, 5], "border": 10}}})");
  }

  /// "Checks/checks", 64 pixels square, is checks of single red and green pixels: every mip level
  /// but the first is their mean.
  void WriteCheckedAtlas() {
    Image checks(64, 64, kRed);
    for (int y = 0; y < 64; ++y) {
      // Starts odd rows one pixel later, so that equal colours touch at corners alone and each
      // block of two by two pixels averages to the same mean.
      for (int x = y % 2; x < 64; x += 2) checks.At(x, y) = kGreen;
    }
    WriteAsset("Atlases/Checks#8.0.png", checks.EncodePng());
    WriteAsset("Atlases/Checks#8.atlas", R"({"scale": 3, "pages": ["Checks#8.0.png"],
        "sprites": {"checks": {"page": 0, "rect": [0, 0, 64, 64]}}})");
  }

  // Draws anew at each call, so a caller can repeat it to let a texture arrive.
  static Vec4 Centre() {
    const Image shot = TakeScreenshot();
    return Vec4(shot.At(shot.Width() / 2, shot.Height() / 2));
  }

  // Tests for exact equality: a blend of red and green, as a coarser mip level gives, is neither.
  static bool IsChecked(Vec4 pixel) { return pixel == Vec4(kRed) || pixel == Vec4(kGreen); }

  /// The bytes of a square RGBA picture with all of its mip levels.
  static size_t LevelsFrom(int side) { return size_t{4} * side * side * 4 / 3; }

  /// One letter for the colour at each point: r, g, b, w for white, k for black, else "?".
  static std::string ColorsAt(std::initializer_list<Vec2> points) {
    // Taken once, so all the letters describe the same picture.
    const Image shot = TakeScreenshot();
    std::string letters;
    for (const Vec2 point : points) {
      const IVec2 pixel = Pixel(point);
      // Points count upwards and picture rows downwards, so the row is turned over.
      const Color32 c = shot.At(pixel.x, shot.Height() - 1 - pixel.y);
      // Red adds 1, green 2 and blue 4 to the index: green alone picks "g" at 2, red with green
      // picks "?" at 3, and all three pick "w" at 7.
      letters += "krg?b??w"[(c.r > 127) + 2 * (c.g > 127) + 4 * (c.b > 127)];
    }
    return letters;
  }
};

TEST_F(UiDrawingTest, SpritesAreFoundByShortAndFullNames) {
  const Sprite frame = Sprite::Find("Test/frame");
  // The rect is 120 by 135 pixels, or 40 by 45 units; the padding of 5 is not counted in the size.
  EXPECT_EQ(frame.size, Vec2(40));
  EXPECT_EQ(Sprite::Find("Atlases/Test#7/frame"), frame);
  EXPECT_EQ(Assets::Load<Atlas>("Atlases/Test#7")->Find("frame"), frame);
  // A page can itself be used as a sprite by its full name, while a sprite's name without its
  // atlas finds nothing.
  EXPECT_TRUE(Sprite::Find("Atlases/Test#7.0"));
  EXPECT_FALSE(Sprite::Find("frame"));
  EXPECT_THAT(ErrorOf([&] { Show(R"({"components": {"UiImage": {"sprite": "Test/no"}}})"); }),
              testing::HasSubstr("UiImage.sprite: there is no sprite 'Test/no'"));
}

TEST_F(UiDrawingTest, AnAtlasThatIsKeptLetsAPageGoWhileNoSpriteOfItIsHeld) {
  const Asset<Atlas> atlas = Assets::Load<Atlas>("Atlases/Test#7");
  const size_t before = Texture::HeldForDrawing().bytes;
  // Given its sprite by code, as a template would keep the one that it names.
  const auto show = [&] {
    Show(R"({"name": "image", "components": {"UiRect": {"size": 40}, "UiImage": {}}})");
    On<UiImage>("image").SetSprite(atlas->Find("frame"));
    // The centre is green, and 15 units up lies in the border, which runs from 10 to 20.
    return ColorsAt({{0, 0}, {0, 15}});
  };
  EXPECT_EQ(show(), "gr");
  // Weak, so that the test itself does not keep the page alive.
  const std::weak_ptr<const Texture> page = atlas->Find("frame").texture;
  EXPECT_GT(Texture::HeldForDrawing().bytes, before);

  // The image has to be gone, and a picture drawn without it, before the page can be unloaded. The
  // atlas stays held and still finds its sprites.
  Named("image").Destroy();
  RunFrames(1);
  EXPECT_EQ(ColorsAt({{0, 0}}), "k");
  Assets::UnloadUnused();
  EXPECT_TRUE(page.expired());
  EXPECT_EQ(Texture::HeldForDrawing().bytes, before);
  EXPECT_EQ(show(), "gr") << "read again";
}

TEST_F(UiDrawingTest, APictureKeepsOnTheGpuOnlyTheMipLevelsThatItsDrawingsRead) {
  WriteCheckedAtlas();
  const auto held = [] { return Texture::HeldForDrawing().bytes; };
  const size_t before = held();

  // Drawn at 28 pixels, it is read from its second level.
  Show(R"({"name": "image", "components": {"UiRect": {"size": 14}, "UiImage":
      {"sprite": "Checks/checks"}}})");
  EXPECT_LT(glm::distance(Centre(), Vec4(128, 128, 0, 255)), 4);
  // 64 pixels of picture on 28 of screen is more than two to one, so the level of 32 pixels
  // serves: 4 * 32 * 32 * 4 / 3 = 5461 bytes.
  EXPECT_EQ(held() - before, LevelsFrom(32));

  // Drawn a pixel for a pixel, it is read again with every level, and drawn as it was meanwhile;
  // drawn small again, it keeps them.
  On<UiRect>("image").SetSize({32, 32});
  RunFrames(1);
  EXPECT_LT(glm::distance(Centre(), Vec4(128, 128, 0, 255)), 4);
  // Each try draws a frame, and the wait ends once no texture is being read.
  ASSERT_TRUE(RunUntil([&] {
    Centre();
    return !Texture::IsReadingAhead();
  }));
  EXPECT_TRUE(IsChecked(Centre()));
  EXPECT_EQ(held() - before, LevelsFrom(64));
  // Twenty pixels need a coarser level again, but the levels already read stay, so the memory
  // remains that of 64.
  On<UiRect>("image").SetSize({10, 10});
  RunFrames(1);
  EXPECT_LT(glm::distance(Centre(), Vec4(128, 128, 0, 255)), 4);
  EXPECT_EQ(held() - before, LevelsFrom(64));
}

TEST_F(UiDrawingTest, APictureReadAheadCoarserThanItIsDrawnIsReadAgainForTheFinerLevels) {
  WriteCheckedAtlas();
  const Asset<Texture> page = Assets::Load<Texture>("Atlases/Checks#8.0");
  // Levels count from 0, so 2 asks for the picture at 16 pixels a side.
  page->DrawnAtLevel(2);
  const std::array<const Texture*, 1> ahead = {page.get()};
  Texture::DecodeAhead(ahead);
  // What was read for the third level no longer serves once the second is asked for.
  page->DrawnAtLevel(1);
  const size_t before = Texture::HeldForDrawing().bytes;
  // A frame sends what was read ahead before it draws.
  Show(R"({"name": "image", "components": {"UiRect": {"size": 32}, "UiImage":
      {"sprite": "Checks/checks"}}})");
  // At 32 units the picture is drawn pixel for pixel and wants level 0. Until that is read, the
  // level of 32 pixels asked for last stands in, and its colour is the mean.
  EXPECT_LT(glm::distance(Centre(), Vec4(128, 128, 0, 255)), 4);
  EXPECT_EQ(Texture::HeldForDrawing().bytes - before, LevelsFrom(32));
  ASSERT_TRUE(RunUntil([&] {
    Centre();
    return !Texture::IsReadingAhead();
  }));
  EXPECT_TRUE(IsChecked(Centre()));
  EXPECT_EQ(Texture::HeldForDrawing().bytes - before, LevelsFrom(64));
}

TEST_F(UiDrawingTest, TheStretchedMiddleOfASlicedSpriteLeavesTheMipLevelToItsBorders) {
  const size_t before = Texture::HeldForDrawing().bytes;
  // Its borders at three pixels of the picture to one of the screen, its middle at a seventh.
  Show(R"({"name": "image", "components": {"UiRect": {"size": [160, 200]}, "UiImage":
      {"sprite": "Test/frame", "sliceScale": 0.5}}})");
  // At half scale the 10 units of border become 5, so they lie from 75 to 80 across and from 95 to
  // 100 up.
  EXPECT_EQ(ColorsAt({{0, 0}, {77, 0}, {0, 97}}), "grr");
  // A border of 30 picture pixels falls on 10 of the screen, so the 256-pixel page is held from
  // its level of 128. Had the enlarged middle decided, all levels would be held.
  EXPECT_EQ(Texture::HeldForDrawing().bytes - before, size_t{4} * 128 * 128 * 4 / 3);
}

TEST_F(UiDrawingTest, SlicingKeepsBordersAndPutsPaddingOutside) {
  Show(R"({"name": "image", "components": {"UiRect": {}, "UiImage": {"sprite": "Test/frame"}}})");
  // An empty rect takes the size of its sprite.
  EXPECT_EQ(AreaOf("image").Size(), Vec2(40));
  On<UiRect>("image").SetSize({160, 200});
  // Half the size is 80 by 100. Across, 68 is middle, 72 border and 82 outside. Below, -102 lies
  // in the padding, which reaches from -100 to -105, so the padding is drawn beyond the rect.
  EXPECT_EQ(ColorsAt({{68, 0}, {72, 0}, {82, 0}, {0, 98}, {0, 102}, {0, -102}, {0, -107}}),
            "grkrkbk");
  // Ten units cannot hold two borders of 10, so these shrink to meet in the middle and nothing
  // spills out at 7.
  On<UiRect>("image").SetSize({160, 10});
  EXPECT_EQ(ColorsAt({{0, 3}, {0, -3}, {0, 7}}), "rrk");
}

TEST_F(UiDrawingTest, ImagesFillInEachDirection) {
  const std::pair<std::string, const char*> cases[] = {
      {"right", "kwww"}, {"left", "wwkw"},      {"up", "wwwk"},
      {"down", "wkww"},  {"clockwise", "wwkk"}, {"counterClockwise", "kwww"}};
  for (const auto& [direction, expected] : cases) {
    SceneObject& image = Build(R"({"components": {"UiRect": {"size": 100}, "UiImage":
        {"fillAmount": 0.7, "fill": ")" +
                                   direction + R"("}}})",
                               canvas);
    // Filling to the right stops at -50 + 70 = 20, so the point at 40 stays black. Clockwise, 0.7
    // is 252 degrees from the top, which leaves out the points at about 277 and 353 degrees.
    EXPECT_EQ(ColorsAt({{40, 5}, {-5, -40}, {-40, 5}, {-5, 40}}), expected) << direction;
    // Hidden so that it does not show through where the next direction leaves a gap.
    image.SetActive(false);
  }
}

TEST_F(UiDrawingTest, ASlicedBarKeepsItsEndAsItFills) {
  Show(R"({"components": {"UiRect": {"size": [160, 40]},
           "UiImage": {"sprite": "Test/frame", "fillAmount": 0.5}}})");
  // Half of 160 fills from -80 to 0. The sprite is sliced to that width instead of being cut off,
  // so its red border stands at -5, just before the end.
  EXPECT_EQ(ColorsAt({{-75, 0}, {-15, 0}, {-5, 0}, {5, 0}}), "rgrk");
}

TEST_F(UiDrawingTest, MasksCutByRectangleAndByShape) {
  Show(R"({"rotation": [0, 0, 45], "components": {"UiRect": {"size": 60}, "Mask": {}}, "children": [
      {"rotation": [0, 0, -45], "components": {"UiRect": {"size": 200}, "Mask": {"shape": "Test/half"}},
       "children": [{"components": {"UiImage": {"color": "#00f"}}}]}]})");
  // The turned square reaches 30 * sqrt(2), about 42, along the axes, so it shows (0, -38) and
  // cuts off (26, -26), which its unturned bounds would let through. The point (0, 20) is inside
  // it but in the clear half of the shape.
  EXPECT_EQ(ColorsAt({{0, -38}, {26, -26}, {0, 20}}), "bkk");
}

TEST_F(UiDrawingTest, BatchingJoinsDrawsButNeverChangesWhatIsInFront) {
  std::string tiles;
  for (const char* x : {"-60", "0", "60"}) {
    tiles += std::string(R"({"components": {"UiRect": {"pos": [)") + x + R"(, 0]},
        "UiImage": {"sprite": "Test/frame"}}, "children": [
        {"components": {"UiRect": {"size": 10}, "UiImage": {"color": "#00f"}}}]},)";
  }
  Show(tiles +
       R"({"components": {"UiRect": {"pos": [60, 0]}, "UiImage": {"sprite": "Test/frame"}}})");
  EXPECT_EQ(ColorsAt({{-60, 0}, {0, 0}, {60, 0}}), "bbg");
  // The three tiles do not overlap and join into one draw, their blue squares into a second. The
  // last tile shares the first one's sprite but must cover a blue square, so it needs a third.
  EXPECT_EQ(FrameStatistics().drawCalls, 3);
}

TEST_F(UiDrawingTest, InnerCanvasesSortByOrderAndInheritTheirFade) {
  Show(R"({"components": {"CanvasGroup": {"alpha": 0.6}}, "children": [
      {"name": "inner", "components": {"Canvas": {"sortingOrder": 1}, "UiImage": {"color": "#f00"}}}]},
    {"components": {"UiImage": {"color": "#0f0"}}})");
  // The inner canvas has the higher order and lies over its later sibling. It takes on the group's
  // fade of 0.6: red 0.6 * 255 = 153 and green 0.4 * 255 = 102.
  const Color32 pixel = TakeScreenshot().At(200, 400);
  EXPECT_THAT(Vec3(pixel), IsNear(Vec3(153, 102, 0), 2.f));
  // Below the opaque green picture it no longer shows at all.
  On<Canvas>("inner").SetSortingOrder(-1);
  EXPECT_EQ(ColorsAt({{0, 0}}), "g");
}

TEST_F(UiDrawingTest, AWorldCoverKeepsTheCamerasBelowStillUntilItLifts) {
  Camera& ui = *canvas->Parent()->FindDescendant("camera")->Get<Camera>();
  // Clearing depth alone keeps the world's colours under the canvas, and the higher order draws
  // the UI after the world.
  ui.SetClearMode(ClearMode::Depth);
  ui.SetOrder(1);
  Camera& world =
      *Build(
           R"({"components": {"Camera": {"clear": "color", "background": "#f00", "layers": ["Default"]}}})")
           .Get<Camera>();
  Show(R"({"name": "dim", "components": {"UiRect": {"anchor": "fill", "margin": -10},
      "UiImage": {"color": "#0000ffF2"}, "WorldCover": {}}})");
  // The cover's opacity is F2, or 242 of 255, so about 13 of the world's full red comes through,
  // enough to pass 5. A green world leaves no red.
  const auto redBehind = [] { return TakeScreenshot().At(200, 400).r > 5; };
  EXPECT_TRUE(redBehind());

  // Under the cover the world's last picture stands, however the world changes.
  world.SetBackground(Color{0, 1, 0, 1});
  RunFrames(1);
  EXPECT_TRUE(redBehind());

  // A cover faded below the limit, or short of an edge, hides nothing.
  On<UiImage>("dim").SetAlpha(0.5f);
  RunFrames(1);
  EXPECT_FALSE(redBehind());
  Named("dim").SetActive(false);
  Show(R"({"components": {"UiRect": {"size": [190, 400]}, "UiImage": {"color": "#0000ffF2"},
      "WorldCover": {}}})");
  // The cover is now 190 of 200 units wide, so the world must be drawn at each change: red
  // appears, then goes.
  world.SetBackground(Color{1, 0, 0, 1});
  EXPECT_TRUE(redBehind());
  world.SetBackground(Color{0, 1, 0, 1});
  RunFrames(1);
  EXPECT_FALSE(redBehind());
}

TEST_F(UiDrawingTest, ALabelHasAFillAnOutlineAndADropCopy) {
  Show(R"({"components": {"UiRect": {}, "Text": {"text": "I", "size": 100, "outline": "#f00"}}})");
  // The letter runs from -36 to 37, its outline 10.5 further, and the copy is 8 lower.
  EXPECT_EQ(ColorsAt({{0, 35}, {0, 39}, {0, 46}, {0, 49}, {0, -34}, {0, -53}, {0, -57}}),
            "wrrkwrk");
}

TEST_F(UiDrawingTest, AMeshIsRebuiltOnlyAfterAChange) {
  struct Counter : MeshEffect {
    // Runs once for each build of the mesh, which makes it a counter of builds.
    void Modify(UiMesh&) override { ++builds; }
    int builds = 0;
  };
  Show(R"({"name": "label", "components": {"Text": {"text": "a"}}})");
  const auto& counter = Named("label").Add<Counter>();
  Text& label = On<Text>("label");
  label.Mesh();
  // Neither the same text again, nor a move, nor frames going by may build the mesh again; a new
  // alpha does.
  label.SetText("a");
  label.GetRect().SetAnchoredPosition({5, 5});
  RunFrames(2);
  label.Mesh();
  EXPECT_EQ(counter.builds, 1);
  label.SetAlpha(0.5f);
  label.Mesh();
  EXPECT_EQ(counter.builds, 2);
}

TEST_F(UiDrawingTest, ScratchingUncoversWhatIsBelow) {
  Show(R"({"components": {"UiRect": {"size": 100}, "ScratchLayer": {"color": "#f00"}}})");
  Tap({25, 25});
  // Checking both mirrored points shows that the erased spot is not turned over on either axis.
  EXPECT_EQ(ColorsAt({{25, 25}, {25, -25}, {-25, 25}}), "krr");
}

TEST_F(UiDrawingTest, AWorldCanvasIsSeenInPerspectiveAndFadesIntoTheFog) {
  Build(R"({"components": {"Atmosphere": {"fogStart": 20, "fogEnd": 30}, "Camera":
      {"order": 1, "clear": "color", "fieldOfView": 90, "layers": ["Default"]}}})");
  SceneObject& sign = Build(R"({"position": [0, 0, 10], "scale": 0.01, "components": {"Canvas": {},
      "UiRect": {"size": 400}, "UiImage": {"sprite": "Test/half"}}})");
  // The sign is 400 * 0.01 = 4 wide. At a distance of 10 a view of 90 degrees reaches 10 up, which
  // is 200 canvas units, so half the sign is 40: 35 hits it and 45 misses.
  EXPECT_EQ(ColorsAt({{35, -35}, {45, -35}, {0, 20}}), "rkk");
  // Half the sign is now 2 / 29 * 200, about 14 units, so (0, -5) still lies on it. It is the fog,
  // nine tenths of the way from 20 to 30, that makes it dark.
  sign.SetPosition({0, 0, 29});
  EXPECT_EQ(ColorsAt({{0, -5}}), "k");
}

}  // namespace
}  // namespace modara
