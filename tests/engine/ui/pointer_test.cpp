/*
 * Checks which objects a finger reaches and which pointer calls they receive in what order. A
 * Recorder writes its calls into a string, so a whole gesture is compared at once, while HitsAt
 * lists what lies under a point from the front to the back. The later tests cover a click that
 * destroys its own target, and the survey of what a player can read and press.
 */
#include "engine/ui/input/pointer.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_survey.h"
#include "engine/ui/ui_test.h"

namespace modara {
namespace {

using testing::ElementsAre;

// Being a UiElement makes it something the pointer can hit, and being a PressListener gets it the
// calls. The order of the words is the order of the calls.
struct Recorder : UiElement, PressListener {
  void OnPointerEnter(const PointerEvent&) override { calls += "enter "; }
  void OnPointerExit(const PointerEvent&) override { calls += "exit "; }
  void OnPointerDown(const PointerEvent&) override { calls += "down "; }
  void OnPointerUp(const PointerEvent&) override { calls += "up "; }
  void OnPointerClick(const PointerEvent&) override { calls += "click "; }

  // Empties the record, so the next gesture is compared on its own.
  std::string Take() { return std::exchange(calls, {}); }
  std::string calls;
};

class PointerTest : public UiTest {
 protected:
  static std::string HitsAt(Vec2 point) {
    std::string names;
    for (const Ref<SceneObject>& hit : UiObjectsAt(Pixel(point))) names += hit->Name() + " ";
    return names;
  }
};

TEST_F(PointerTest, OnlyAPressAndAReleaseOnOneObjectClick) {
  Show(R"({"name": "pad", "components": {"UiRect": {"size": 50}}})");
  auto& pad = Named("pad").Add<Recorder>();
  // The pad reaches 25 from its centre, so a release at 20 is still on it and clicks, while one at
  // 60 comes after the exit and does not. A finger that slides in from outside enters without a
  // press.
  Swipe({0, 0}, {20, 0});
  EXPECT_EQ(pad.Take(), "enter down up click exit ");
  Swipe({0, 0}, {60, 0});
  EXPECT_EQ(pad.Take(), "enter down exit up ");
  Swipe({60, 0}, {0, 0});
  EXPECT_EQ(pad.Take(), "enter exit ");

  Finger(TouchPhase::Began, {0, 0});
  // A cancelled touch ends the press with "up" but without a click.
  Finger(TouchPhase::Canceled, {0, 0});
  EXPECT_EQ(pad.Take(), "enter down up exit ");
}

TEST_F(PointerTest, ADragAboveTakesThePressAway) {
  Show(R"({"components": {"ScrollView": {}}, "children": [
      {"name": "content", "components": {"UiRect": {"size": [100, 900]}}}]})");
  auto& row = Named("content").Add<Recorder>();
  // Five units are too short for a drag, so the row is clicked. With 50 the scroll view takes
  // over, and the row gets its "up" without a click.
  Swipe({0, 0}, {0, 5});
  EXPECT_EQ(row.Take(), "enter down up click exit ");
  Swipe({0, 0}, {0, 50});
  EXPECT_EQ(row.Take(), "enter down up exit ");
}

TEST_F(PointerTest, HitsFollowSortingMasksAndGroups) {
  Show(R"({"name": "raised", "components": {"UiRect": {"size": 20}, "TouchBlocker": {},
                                            "Canvas": {"sortingOrder": 5}}},
    {"name": "group", "components": {"CanvasGroup": {"alpha": 0}, "TouchBlocker": {}}, "children": [
      {"components": {"UiRect": {"size": 60}, "Mask": {}}, "rotation": [0, 0, 45], "children": [
        {"name": "masked", "components": {"UiRect": {"size": 300}, "TouchBlocker": {}}}]}]},
    {"name": "picture", "components": {"UiImage": {}}},
    {"name": "collapsed", "scale": 0, "components": {"TouchBlocker": {}}})");
  // "group" is fully faded but still blocks touches. "picture" has no touch component, and
  // "collapsed" has no area at its scale of 0, so neither is hit.
  EXPECT_EQ(HitsAt({0, 0}), "raised masked group ");
  // The turned mask reaches 30 * sqrt(2), about 42, along the axes, so 40 is inside. At (28, 28)
  // the sum of 56 exceeds 42, so the masked object is cut away there too.
  EXPECT_EQ(HitsAt({40, 0}), "masked group ");
  EXPECT_EQ(HitsAt({28, 28}), "group ");

  On<Canvas>("raised").SetSortingOrder(-1);
  EXPECT_EQ(HitsAt({0, 0}), "masked group raised ");
  // Takes out the group together with all it contains.
  On<CanvasGroup>("group").SetBlocksTouches(false);
  EXPECT_EQ(HitsAt({0, 0}), "raised ");
}

TEST_F(PointerTest, AButtonMayDestroyItsOwnCanvas) {
  Show(R"({"name": "form", "components": {"Canvas": {}}, "children": [
      {"name": "close", "components": {"Button": {}}}]})");
  // Listens on behalf of the canvas, which outlives the form that the handler destroys while its
  // own click is being delivered.
  On<Button>("close").Clicked().Listen(*canvas, [this] {
    Named("form").SetActive(false);
    Named("form").Destroy();
  });
  Tap({0, 0});
  EXPECT_FALSE(canvas->FindDescendant("form"));
  // The last touch still counts as having been over the UI although its target is gone. A new
  // touch finds nothing there.
  EXPECT_TRUE(IsFingerOverUi());
  Finger(TouchPhase::Began, {0, 0});
  EXPECT_FALSE(IsFingerOverUi());
}

TEST_F(PointerTest, TheSurveyListsOnlyWhatCanBeReadAndReached) {
  Show(R"({"name": "covered", "components": {"Button": {}, "Text": {"text": "<b>Under</b>"}}},
    {"components": {"UiRect": {"size": 50}, "TouchBlocker": {}}},
    {"name": "edge", "components": {"UiRect": {"anchor": "bottomLeft", "size": 100}, "Button": {}}},
    {"components": {"UiRect": {"pos": [0, 100], "size": 50}, "Button": {"interactable": false}}},
    {"components": {"UiRect": {"pos": [0, 300]}, "Button": {}, "Text": {"text": "Off screen"}}},
    {"components": {"CanvasGroup": {"alpha": 0}, "Text": {"text": "Faded"}}},
    {"components": {"UiRect": {}, "Mask": {}}, "children": [{"components": {"Text": {"text": "Cut"}}}]},
    {"components": {"Text": {}}})");
  // Tags are stripped from the label, and a touch blocker in front does not hide it. Text that is
  // off screen, faded, cut by a mask or empty is left out.
  EXPECT_THAT(VisibleLabels(), ElementsAre(testing::Field(&SeenLabel::text, "Under")));
  const std::vector<SeenControl> controls = ReachableControls();
  // The blocker keeps "covered" out, the next button is not interactable, and the one at y = 300
  // lies beyond the canvas's half height of 200.
  ASSERT_EQ(controls.size(), 1);
  EXPECT_EQ(controls[0].object->Name(), "edge");
  // The area counts from the bottom left corner of the canvas, unlike the points that the tests
  // tap.
  EXPECT_THAT(controls[0].area, IsRect(Rect{0, 0, 100, 100}));
}

}  // namespace
}  // namespace modara
