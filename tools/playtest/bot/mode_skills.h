#pragma once

#include "playtest/bot/skill.h"

namespace modara::playtest {

/// Waits until a player would have taken in a newly laid out board.
class BoardGlance {
 public:
  /// False for a short while after `board` first shows.
  bool HasLooked(const void* board);

 private:
  const void* seen = nullptr;
  double seenAt = 0;
};

/// Plays the pair mode: drags a garment onto the box by any part of it that shows, then its twin.
/// Once in each level it first drops two garments that don't match, as a player who hasn't looked
/// closely would, and it does so again whenever the twin lies hidden under the heap.
class PairSkill : public Skill {
 public:
  bool TryMove(Session& session, Taste taste) override;
  bool IsAtStart() const override;

 private:
  double nextMove = 0;
  int levelSeen = 0;
  bool wrongTried = false;
  BoardGlance glance;
};

/// Plays the connect mode: draws a line from a picture to its partner. Once in each level it first
/// draws one to a picture that isn't.
class ConnectSkill : public Skill {
 public:
  bool TryMove(Session& session, Taste taste) override;
  bool IsAtStart() const override;

 private:
  double nextMove = 0;
  int levelSeen = 0;
  bool wrongTried = false;
  BoardGlance glance;
};

}  // namespace modara::playtest
