#include "screens/success/next_level.h"

#include "flow/level_manager.h"

namespace modara {

void MoveToNextLevel() {
  // No reward module is ever offered between two levels, and the rate-us dialog is switched off
  // by its fixed configuration, so the road leads straight on.
  LevelManager::Instance().SwitchLevel();
}

}  // namespace modara
