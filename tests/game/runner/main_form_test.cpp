#include "flow/level_manager.h"
#include "foundation/ui/ui_form_type.h"
#include "game/support/game_test.h"
#include "runner/level/game_manager.h"

namespace modara {
namespace {

using testing::Contains;
using testing::Not;

class MainFormTest : public GameTest {};

TEST_F(MainFormTest, ABonusLevelIsCaptionedSoAndShowsNoThemePanel) {
  EnterAtLevel(3);
  EXPECT_THAT(Texts(UIFormType::UIMainForm), Contains("Beach Party"));
  LevelManager::Instance().SwitchRewardLevel(0);
  Until([] { return GameManager::Instance && GameManager::Instance->LevelType() == 2; }, 10,
        "the bonus level");
  Do("wait 1");
  EXPECT_THAT(Texts(UIFormType::UIMainForm), Contains("Bonus Level"));
  EXPECT_THAT(Texts(UIFormType::UIMainForm), Not(Contains("Level 3")));
  EXPECT_THAT(Texts(UIFormType::UIMainForm), Not(Contains("Beach Party")));
}

}  // namespace
}  // namespace modara
