#pragma once

#include "engine/base/math.h"
#include "playtest/bot/skill.h"

namespace modara::playtest {

/// Plays a runner level: a drag starts it, and then the finger steers the leader across the road
/// towards the pick-ups and gates of its taste, and round whatever is in the way.
class RunnerSkill : public Skill {
 public:
  bool TryMove(Session& session, Taste taste) override;
  bool IsAtStart() const override;

 private:
  void Steer(Session& session, Taste taste);

  int lastPush = 0;
  int startMoves = 0;
  int movesUnheard = 0;
};

}  // namespace modara::playtest
