/*
 * Builds a fresh list with one object per skill, form handling first, so that an open form is
 * dealt with before a level gets a move.
 */
#include "playtest/bot/mode_skills.h"
#include "playtest/bot/runner_skill.h"
#include "playtest/bot/screen_skill.h"
#include "playtest/bot/skill.h"

namespace modara::playtest {

std::vector<std::unique_ptr<Skill>> AllSkills() {
  std::vector<std::unique_ptr<Skill>> skills;
  skills.push_back(std::make_unique<ScreenSkill>());
  skills.push_back(std::make_unique<RunnerSkill>());
  skills.push_back(std::make_unique<PairSkill>());
  skills.push_back(std::make_unique<ConnectSkill>());
  return skills;
}

}  // namespace modara::playtest
