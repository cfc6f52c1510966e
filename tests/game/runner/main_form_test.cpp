/*
 * Starts a level and checks the texts on the main form, for a bonus level's caption and for a
 * player's unusual name.
 */
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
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

TEST_F(MainFormTest, AStoredNameOfAnyKindIsShownCutAndStaysStoredAsItWas) {
  std::string name = "Mia 🇫🇷🇩 \uFFFF\u202Ee";
  for (int i = 0; i < 300; ++i) name += "\u0301";
  std::string shown = name.substr(0, name.find("\u202E")) + name.substr(name.find('e'));
  for (int i = 0; i < 14; ++i) name += "🇫🇷";
  shown += "🇫🇷🇫🇷🇫🇷";
  StoreSettings(Json{{"Player1_Name", name}}.dump());
  EnterAtLevel(3);
  Do("wait 1");
  EXPECT_THAT(Texts(UIFormType::UIMainForm), Contains(shown));
  // The game quits before its settings file is read back.
  Quit();
  const Json stored = Json::parse(ReadFile(options.game.dataFolder + "/settings.json"));
  EXPECT_EQ(stored["Player1_Name"], name);
}

}  // namespace
}  // namespace modara
