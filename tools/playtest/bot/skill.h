#pragma once

#include <memory>
#include <vector>

namespace modara::playtest {

class Session;

/// Which clothes the bot goes for.
enum class Taste { Best, Worst };

/// The way to play one kind of screen or level. A skill may read the game's state, as a player
/// reads the picture, but it acts by touches alone.
class Skill {
 public:
  virtual ~Skill() = default;

  /// Makes one move, which takes at least a frame; false when there is nothing for it to do now.
  virtual bool TryMove(Session& session, Taste taste) = 0;

  /// Whether a level of its kind stands ready and waits for the player's first touch.
  virtual bool IsAtStart() const { return false; }
};

/// Every skill, in the order in which they are tried.
std::vector<std::unique_ptr<Skill>> AllSkills();

}  // namespace modara::playtest
