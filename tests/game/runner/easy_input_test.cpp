/*
 * Checks which events EasyInput passes to a listener for a touch. The fixture is itself the
 * listener: Swipe pushes a whole touch into Input, runs a few frames, and hands over what the
 * callbacks wrote to `heard`.
 */
#include "runner/input/easy_input.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "foundation/support/foundation_test.h"
#include "framework/ui/ui_component.h"
#include "runner/components.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class EasyInputTest : public FoundationTest, public Tracked, public InputListener {
 protected:
  EasyInputTest() {
    AddRunnerComponents();
    EasyInput::Instance().Register(this);
    // Registering twice is deliberate: each event is still expected once.
    EasyInput::Instance().Register(this);
    // Time passes so that the first swipe doesn't count as following another too soon.
    RunSeconds(1);
  }

  void OnMouseDown() override { heard.emplace_back("down"); }
  void OnMouseUp() override { heard.emplace_back("up"); }
  void OnMouseClick() override { heard.emplace_back("click"); }
  void OnMouseMove(Vec2 delta) override { heard.push_back(fmt::format("move {:.0f}", delta.x)); }

  /// Presses, moves 20 canvas units to the right, and ends in the given way.
  std::vector<std::string> Swipe(TouchPhase ending) {
    const Vec2 from(200, 600);
    // Touches are given in screen units, so 20 canvas units are scaled up. They are reported as
    // -20, with the sign turned round.
    const Vec2 to = from + Vec2(20 * GameEntry::UI->MainCanvas().front()->ScaleFactor(), 0);
    Input::PushTouch(Began, from);
    Input::PushTouch(Moved, to);
    Input::PushTouch(ending, to);
    RunFrames(4);
    // Empties the list, so the next swipe starts from nothing.
    return std::exchange(heard, {});
  }

  std::vector<std::string> heard;
};

TEST_F(EasyInputTest, ReportsATouchButNotOneThatFollowsTooSoonAndNoClickForACancelledOne) {
  EXPECT_THAT(Swipe(Ended), ElementsAre("down", "move -20", "click", "up"));
  // Only four frames have passed since the last touch, so all but the release is dropped.
  EXPECT_THAT(Swipe(Ended), ElementsAre("up"));
  RunSeconds(0.3);
  EXPECT_THAT(Swipe(Canceled), ElementsAre("down", "move -20", "up"));
}

TEST_F(EasyInputTest, TheUiKeepsATouchUnlessItIsMarkedToLetItThrough) {
  SceneObject& cover = Build(R"({"layer": "UI", "components": {"TouchBlocker": {}}})",
                             GameEntry::UI->InstanceRoots().front());
  RunFrames(1);
  EXPECT_THAT(Swipe(Ended), ElementsAre("up"));
  cover.Add<UIIgnoreRaycase>();
  RunSeconds(0.3);
  EXPECT_THAT(Swipe(Ended), ElementsAre("down", "move -20", "click", "up"));
}

}  // namespace
}  // namespace modara
