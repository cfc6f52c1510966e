/*
 * Pushes raw touches and checks which phase each frame then shows, since a frame shows one phase
 * while several events may arrive before it. PhasesOver runs the frames and skips those without a
 * finger.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"
#include "support/matchers.h"

namespace modara {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class InputTest : public EngineTest {
 protected:
  std::vector<TouchPhase> PhasesOver(int frames) {
    std::vector<TouchPhase> phases;
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      if (Input::Finger()) phases.push_back(Input::Finger()->phase);
    }
    return phases;
  }
};

TEST_F(InputTest, AFlickWithinOneFrameLosesNoPhase) {
  // No touch has begun yet, so this move must leave no trace.
  Input::PushTouch(Moved, {1, 1});
  Input::PushTouch(Began, {10, 10});
  Input::PushTouch(Moved, {15, 10});
  Input::PushTouch(Moved, {30, 10});
  Input::PushTouch(Ended, {30, 10});
  EXPECT_THAT(PhasesOver(2), ElementsAre(Began, Moved));
  // Both moves fall into one frame: 30 - 10 = 20.
  EXPECT_EQ(Input::Finger()->delta, Vec2(20, 0));
  EXPECT_THAT(PhasesOver(3), ElementsAre(Ended));
}

TEST_F(InputTest, LosingTheFocusCancelsTheTouch) {
  Input::PushTouch(Began, {10, 10});
  EXPECT_THAT(PhasesOver(2), ElementsAre(Began, Stationary));
  engine->SetFocused(false);
  // The touch is already canceled, so this adds no phase.
  Input::PushTouch(Ended, {10, 10});
  EXPECT_THAT(PhasesOver(3), ElementsAre(Canceled));
}

}  // namespace
}  // namespace modara
