#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"
#include "engine/time/routine.h"
#include "foundation/data/game_types.h"
#include "foundation/ui/payloads/photo_data.h"
#include "foundation/util/singleton.h"

namespace modara {

class Player;
class SceneObject;
struct DRCombinatePose;
struct DRPhotoRect;

/// Where an interstitial may come between two screens.
enum class InterstitialPos { Default = 0, Experiment1 = 1, Experiment2 = 2 };

/// Choreographs the column: the swap of the leader after a suit pick-up, and the end of a runner
/// level, from the line-up through the photos and the pose picker to the photo screen or the fail
/// dialog.
///
/// One instance serves the whole run. What a level end starts belongs to that end: the next
/// `PlayerLevelEnd` or a `CancelLevelEnd` stops what is left of it and puts the time scale back
/// to 1. Everything happens on the main loop, on the scaled clock.
class LevelHelper : public Singleton<LevelHelper> {
 public:
  /// The leader moves to the back and the girl behind her leads. With nobody behind her it does
  /// nothing. `isFront` says that the game camera looks at the column from the front.
  void ChangeFirstPlayer(ClothesCleanType cleanType, bool isFront);
  /// Takes the column over at the finish, and answers whether the level is won.
  bool PlayerLevelEnd(Vec3 centerPosition, const std::vector<Ref<Player>>& players,
                      int DiamondsInGame, Ref<SceneObject> flashEffect);
  /// The pose picker's choice: the girls walk into the group pose for the last photo.
  void SelectTeamPose(const DRCombinatePose& pose);
  /// The partner's finish of a won partner level.
  void AutoFinishLevel();
  /// Takes photo `index` `delay` seconds from now, unless it was asked for already. Runs on the
  /// level controller.
  Routine CapturePhoto(float delay, int index);
  /// Runs `callback` once: after the interstitial for `Experiment2`, at once for the others and
  /// when an interstitial is under way already, which then stands for this one.
  static void ShowInterstitialAD(InterstitialPos position, std::function<void()> callback);

  /// Stops whatever is left of the last level end, and puts the time scale back to 1. The
  /// controller calls it when it builds a level and when its scene is left.
  void CancelLevelEnd();
  /// Counts level ends and cancellations.
  int EndSerial() const { return endSerial; }

  Ref<Player> firstPlayer() const { return m_firstPlayer; }
  void SetFirstPlayer(Ref<Player> player) { m_firstPlayer = player; }
  Ref<Player> lastPlayer;

  /// The photos of the last level end, in the order taken. Each end makes a new list, which its
  /// photo screen shares.
  std::shared_ptr<PhotoData::PhotoList> photos = std::make_shared<PhotoData::PhotoList>();
  const DRPhotoRect* randomPhotoRect = nullptr;
  /// Every girl of the column at the finish, from the back to the front.
  std::vector<Ref<Player>> cleanPlayer;
  Vec3 centerPosition{0};
  int DiamondsInGame = 0;

  /// Told of each photo as it is taken, with its index.
  static inline std::function<void(int index, const Image& picture)> photoTaken;

  /// The spot of girl `i` of `n` in the line-up.
  static Vec3 LineUpSpot(Vec3 center, int i, int n, float y);
  /// Seconds from the level end, on the scaled clock.
  static constexpr float kLineUpSeconds = 1;
  static constexpr float kFinalSeconds = 8;
  static constexpr float kPoseRoundSeconds = 1.55f;
  static constexpr int kPoseRounds = 3;
  static constexpr float kHandOffSeconds = 4;
  static constexpr float kSpedUpTimeScale = 1.6f;

 private:
  /// What one photo takes of the photo camera's picture, from the bottom left.
  struct PhotoFrame {
    int renderWidth = 0;
    int renderHeight = 0;
    PixelRect area;
  };

  void StrikePose(const Ref<Player>& player, int n, bool partner);
  static void ShowDisgust(const Ref<Player>& player, int i);
  void HandOffSuccess();
  void StartPhoto(float delay, int index);
  PhotoFrame FramePhoto(int index) const;

  Ref<Player> m_firstPlayer;
  /// Owns the tweens and timers of the current level end; replaced to cancel them.
  std::unique_ptr<Tracked> endLife = std::make_unique<Tracked>();
  /// Counts level ends, so that a photo of a cancelled one is not taken.
  int endSerial = 0;
};

}  // namespace modara
