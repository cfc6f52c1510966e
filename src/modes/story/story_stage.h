#pragma once

#include "engine/base/ref.h"
#include "modes/story/plot_data.h"

namespace modara {

class SceneObject;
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
    /// The first girl of the Player table, in the guide's office outfit.
    Guide,
    /// The runner's own girl, in what she wears now.
    MainPlayer,
  };

  /// The runner's level row; null when no runner level is loaded.
  static const DRLevel* CurrentLevel();
  /// Switches the runner's camera and light; nothing when the runner scene is gone.
  static void CameraLightState(bool active);

  /// The girl of asset 20001, spawned, dressed and standing still.
  static Ref<SceneObject> SpawnGirl(Look look);
  /// Back to her pool; nothing for null.
  static void Despawn(Ref<SceneObject> girl);
  static void SetWalking(SceneObject& girl, bool walking);
  static void ChangeStateToPlot(SceneObject& girl, PlotMotion motion);
  static void UseGravity(SceneObject& girl, bool on);
  /// Whether the success form that is closing hands over to the new-clothes dialog.
  static bool SuccessUnlocksClothes();
  /// Whether the object is one of the girls.
  static bool IsGirl(const SceneObject& object);
};

}  // namespace modara
