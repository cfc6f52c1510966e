/*
 * Moves the level sequence on after a win, through the between-levels form when one opens and
 * directly when none does, then may offer the rating dialog.
 */
#include "screens/success/next_level.h"

#include "flow/level_manager.h"
#include "screens/common/level_end.h"
#include "screens/rewards/ad_module_manager.h"
#include "screens/settings/score_guide_ui.h"

namespace modara {
namespace {

constexpr int kLastLevelWithoutRating = 3;

}  // namespace

void MoveToNextLevel() {
  const auto switchLevel = [] { LevelManager::Instance().SwitchLevel(); };
  if (!AdModuleManager::Instance().OpenBetweenLevelsForm(LevelEnd::StoredLevel() - 1,
                                                         switchLevel)) {
    // Without a form nothing else would call the switch.
    switchLevel();
  }
  if (LevelEnd::StoredLevel() > kLastLevelWithoutRating) ScoreGuideUI::Show();
}

}  // namespace modara
