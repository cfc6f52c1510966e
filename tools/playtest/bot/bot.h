#pragma once

#include <functional>
#include <string_view>

#include "playtest/bot/skill.h"

namespace modara::playtest {

/// Plays the game by touches. When it gets stuck it throws an `Error` that says where.
class Bot {
 public:
  explicit Bot(Session& playing) : session(playing), skills(AllSkills()) {}

  /// Does what a new player does on the launch page, until the first scene shows.
  void Enter();
  /// Plays until the level has risen by `levels` and the next one waits for its start. With the
  /// worst taste it stops at the fail dialog; with the best, a lost level is an error.
  void Play(int levels, Taste taste);
  void PlayFor(double seconds);

 private:
  void Move(Taste taste);
  void MoveUntil(const std::function<bool()>& done, Taste taste, double limit,
                 std::string_view goal);
  bool IsAtStart() const;

  Session& session;
  std::vector<std::unique_ptr<Skill>> skills;
};

}  // namespace modara::playtest
