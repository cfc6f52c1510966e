#pragma once

#include "engine/base/ref.h"

namespace modara {

class Player;
struct DRLevel;

/// What the story scenes borrow from the runner level that they play over: its level row, its
/// camera and light, and a girl from its pool dressed like one of its actors.
///
/// The runner scene may be gone by the time a story scene ends (the next entry can be a mini-game),
/// so every call here copes with its absence.
class StoryStage {
 public:
  /// Whom the borrowed girl looks like.
  enum class Look {
    /// The first girl of the Player table, in the office outfit of the guide.
    Guide,
    /// The runner's own girl, in what she wears now; the guide's look without a runner level.
    MainPlayer,
  };

  static constexpr int kGirlAssetId = 20001;

  /// The runner's level row; null when no runner level is loaded.
  static const DRLevel* CurrentLevel();
  /// Switches the runner's camera and light; nothing when the runner scene is gone.
  static void CameraLightState(bool active);

  /// A girl of the pool, dressed and standing still; her parent is the pool's.
  static Ref<Player> SpawnGirl(Look look);
  /// Back to her pool; nothing for null.
  static void Despawn(Ref<Player> girl);
};

}  // namespace modara
