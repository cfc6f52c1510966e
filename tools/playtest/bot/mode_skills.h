#pragma once

#include "playtest/bot/skill.h"

namespace modara::playtest {

/// What the board modes' skills share: a glance at each new board, a pause after each move, and
/// one wrong move to try in each level.
class BoardSkill : public Skill {
 protected:
  /// False for a short while after `board` first shows, and after a move. A new level starts with
  /// its wrong move still to try.
  bool MayMove(const void* board);
  /// Starts the pause after a move.
  void Moved();

  bool wrongTried = false;

 private:
  const void* seen = nullptr;
  double seenAt = 0;
  double nextMove = 0;
  int levelSeen = 0;
};

/// Plays the pair mode: drags a garment onto the box by any part of it that shows, then its twin.
/// Once in each level it first drops two garments that don't match, as a player who hasn't looked
/// closely would, and it does so again whenever the twin lies hidden under the heap.
class PairSkill : public BoardSkill {
 public:
  bool TryMove(Session& session, Taste taste) override;
  bool IsAtStart() const override;
};

/// Plays the connect mode: draws a line from a picture to its partner. Once in each level it first
/// draws one to a picture that isn't.
class ConnectSkill : public BoardSkill {
 public:
  bool TryMove(Session& session, Taste taste) override;
  bool IsAtStart() const override;
};

}  // namespace modara::playtest
