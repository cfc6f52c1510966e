#pragma once

#include "playtest/bot/skill.h"

namespace modara::playtest {

/// Gets through forms by tapping the control that leads on, never one that shows a rewarded ad.
class ScreenSkill : public Skill {
 public:
  bool TryMove(Session& session, Taste taste) override;

 private:
  double nextLook = 0;
};

}  // namespace modara::playtest
