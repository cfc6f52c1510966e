/*
 * Checks how anchors, pivot, size and margins turn into an area, and how that area holds up under
 * moves, copies, new parents, tweens and a resized screen. Objects come from JSON and sit on a
 * canvas of 200 x 400 units with its origin in the centre, so x runs from -100 to 100 and y from
 * -200 to 200. Most tests let Show run one frame of layout before they read a result.
 */
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/ui_tweens.h"

namespace modara {
namespace {

using testing::HasSubstr;
using UiRectTest = UiTest;

TEST_F(UiRectTest, ContentPlacesRectangles) {
  // Expected areas are the lower left corner and the size. In the second case the anchor is (100,
  // 200), the offset makes the centre (70, 160), and half of 20 off each axis gives (60, 150).
  // Margins count left, top, right, bottom: 1 and 3 leave a width of 196, while the bottom 4 puts
  // y at -196.
  const std::pair<const char*, Rect> cases[] = {
      {R"({"size": [20, 10]})", {-10, -5, 20, 10}},
      {R"({"anchor": "topRight", "pos": [-30, -40], "size": 20})", {60, 150, 20, 20}},
      {R"({"anchor": "left", "pivot": [0, 1], "size": [20, 10]})", {-100, -10, 20, 10}},
      {R"({"anchor": "fill", "margin": [1, 2, 3, 4]})", {-99, -196, 196, 394}},
      {R"({"anchor": "fillTop", "size": [0, 60], "pos": [0, -5], "margin": [14, 9]})",
       {-86, 135, 172, 60}},
      {R"({"anchor": "fill", "pivot": [0, 1], "margin": [1, 2, 3, 4]})", {-99, -196, 196, 394}},
      {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.25]})", {0, -200, 100, 100}}};
  for (const auto& [json, expected] : cases) {
    const auto& object = Build(std::string(R"({"components": {"UiRect": )") + json + "}}", canvas);
    EXPECT_THAT(object.Get<UiRect>()->AreaInParent(), IsRect(expected)) << json;
  }
  EXPECT_THAT(ErrorOf([] { Build(R"({"components": {"UiRect": {"anchor": "up"}}})"); }),
              HasSubstr("UiRect.anchor"));
}

TEST_F(UiRectTest, ObjectsWithoutOneFillTheirParent) {
  Show(R"({"name": "group", "children": [
      {"name": "image", "components": {"UiImage": {}}},
      {"name": "corner", "components": {"UiRect": {"anchor": "bottomLeft", "size": 10}}}]})");
  // Neither the group nor the image has a UiRect, so the full canvas area passes through both.
  EXPECT_THAT(AreaOf("image"), IsRect(Rect{-100, -200, 200, 400}));
  EXPECT_THAT(AreaOf("corner"), IsRect(Rect{-105, -205, 10, 10}));
}

TEST_F(UiRectTest, WorldMovesAndAnchoredMovesShareOnePosition) {
  Show(R"({"name": "icon", "active": false, "components": {"UiRect": {"anchor": "top"}}})");
  UiRect& icon = On<UiRect>("icon");
  icon.SetAnchoredPosition({40, -100});
  // The anchor is the top edge at y 200, so the icon sits at (40, 100) units. 400 units span 10
  // world units, hence a division by 40.
  EXPECT_THAT(Vec2(icon.Object().Position()), IsNear(Vec2(1, 2.5f)));  // the screen is 10 high

  icon.Object().SetPosition(icon.Object().Position() - kUp);
  EXPECT_THAT(icon.AnchoredPosition(), IsNear(Vec2(40, -140)));

  // Width still allows a scale of 2 and height would allow 2.5; the smaller wins, so the canvas
  // grows to 500 units high. The icon keeps its distance from the top: 250 - 140 = 110 units, or
  // pixel 500 + 220 = 720.
  engine->SetScreenSize({400, 1000});
  RunFrames(1);
  EXPECT_THAT(canvas->Get<UiRect>()->Size(), IsNear(Vec2(200, 500)));
  EXPECT_EQ(canvas->Get<Canvas>()->ScaleFactor(), 2);
  EXPECT_THAT(icon.AnchoredPosition(), IsNear(Vec2(40, -140)));
  EXPECT_THAT(icon.ScreenArea().Center(), IsNear(Vec2(280, 720), 0.01f));
}

TEST_F(UiRectTest, CopiesAndNewParentsKeepWhatTheyPromise) {
  Show(R"({"name": "box", "components": {"UiRect": {"pos": [10, 0], "size": 50}}},
          {"name": "icon", "components": {"UiRect": {"anchor": "top", "pos": [3, -4]}}})");
  UiRect& icon = On<UiRect>("icon");
  // The copy is anchored to its new parent: the top of the box is 25 above its centre, and 25 - 4
  // = 21.
  EXPECT_THAT(Instantiate(icon, Named("box")).Object().LocalPosition(), IsNear(Vec3(3, 21, 0)));

  const Vec3 world = icon.Object().Position();
  icon.Object().SetParent(Named("box"), Keep::WorldPose);
  EXPECT_THAT(icon.Object().Position(), IsNear(world));
  EXPECT_THAT(icon.AnchoredPosition(), IsNear(Vec2(-7, 171)));

  // For a rectangle, keeping the local pose means keeping the anchored position, not the raw local
  // one, which would give y -4 here.
  icon.Object().SetParent(canvas, Keep::LocalPose);
  EXPECT_THAT(icon.AnchoredPosition(), IsNear(Vec2(-7, 171)));
}

TEST_F(UiRectTest, TweensOfThePivotAndOfOneAxisRunSideBySide) {
  Show(
      R"({"name": "title", "components": {"UiRect": {"anchor": "top", "pos": [7, 0], "size": 20}}})");
  TweenAnchoredMove(On<UiRect>("title"), Axis::Y, -50, 0.3f);
  TweenPivot(On<UiRect>("title"), {0, 1}, 0.2f);
  RunSeconds(0.4);
  // The pivot ends at (7, 150) as the top left corner. An x other than 7 would mean that the
  // tweens overwrite each other's values.
  EXPECT_THAT(AreaOf("title"), IsRect(Rect{7, 130, 20, 20}));
}

TEST_F(UiRectTest, ScreenPointsReachATurnedRectangle) {
  Show(R"({"name": "card", "rotation": [0, 0, 90], "scale": 2,
           "components": {"UiRect": {"pos": [10, 20]}}})");
  // The point lies 30 units above the card's centre. Undoing the quarter turn makes that (30, 0),
  // and undoing the scale gives (15, 0).
  EXPECT_THAT(*On<UiRect>("card").ScreenToLocal(Pixel({10, 50})), IsNear(Vec2(15, 0), 0.01f));

  const auto& away = Build(R"({"position": [0, 0, 500], "components": {"Camera": {}}})");
  // Without a hit the result is empty, so callers must test it before they dereference it.
  EXPECT_FALSE(On<UiRect>("card").ScreenToLocal(Pixel({0, 0}), *away.Get<Camera>()));
}

}  // namespace
}  // namespace modara
