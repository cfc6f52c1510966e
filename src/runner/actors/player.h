#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "foundation/data/game_types.h"
#include "runner/actors/player_motion.h"
#include "runner/pools/pool_prefab_base.h"

namespace modara {

class Animator;
class InputListener;
class Collider;
class EffectBase;
class EventArgs;
class PlayerNameHud;
class RigidBody;
struct DRBodyParts;
struct DRPlayer;

/// A girl of the runner's column, and the actor of the story scenes.
///
/// She is dressed from the Player, Suit and BodyParts tables by switching the children of her
/// "Player" model on and off, and remembers every piece she was given (`UseParts`) so that another
/// actor can be dressed alike. Every motion and trigger goes to all of her animators. The column
/// links (`FrontPlayer`, `BackPlayer`) are set by the level controller and the end of the level;
/// `VerticalMove` and `SetDragPosition` move her once per physics step. Everything happens on the
/// main loop.
class Player : public ActivatablePoolPrefabBase {
 public:
  /// A piece that was put on, as `ChangePart` was given it.
  struct PlayerSavePart {
    int itemId = 0;
    int clothesType = 0;  ///< a ClothesType, Suit included
    bool operator==(const PlayerSavePart&) const = default;
  };

  // The parameters of the animation controllers.
  static constexpr std::string_view PlayerAnimatorName = "MotionType";
  static constexpr std::string_view GoodClothesAnimatorName = "GoodClothesType";
  static constexpr std::string_view ChangePoseAnimatorName = "ChangePose";
  static constexpr std::string_view ResetAnimationAnimatorName = "ResetAnimation";
  static constexpr std::string_view ZuhePoseIdAnimatorName = "ZuhePoseId";
  static constexpr std::string_view ZuhePoseIndexAnimatorName = "ZuhePoseIndex";
  static constexpr std::string_view SlipTriggerAnimatorName = "Slip";
  static constexpr std::string_view PlotTypeAnimationName = "PlotType";
  static constexpr std::string_view TriggerInitStateName = "TriggerInitState";
  static constexpr std::string_view ExitInitWalkName = "ExitInitWalk";
  /// The number of random poses.
  static constexpr int max_pose = 18;
  /// Half the width of the road, in local x.
  static constexpr float kHalfRoad = 1.3f;

  void Describe(Fields& fields) override;

  void OnInit(PrefabPoolManager& ppm) override;
  void OnSpawn(PrefabPoolManager& ppm) override;
  void OnDeSpawn(PrefabPoolManager& ppm) override;

  /// Dresses her from the row and starts her animation. With `needHud` she gets a name tag for
  /// player slot `playerIdx`; with `randomPose` she starts as the current level row says.
  void Init(const DRPlayer& dRPlayer, int playerIdx, bool needHud, bool randomPose);

  // Dressing
  /// Puts on every piece of a suit. The same suit twice in a row changes nothing.
  void ChangeSuit(int itemId);
  /// Records the piece and puts it on; `Suit` puts on the whole suit.
  void ChangePart(int itemId, ClothesType clothesType);
  void ChangePart(int itemId, int clothesType) {
    ChangePart(itemId, static_cast<ClothesType>(clothesType));
  }
  void ChangeBody(int bodyPartsId);
  /// The colour of a skin row; -1 leaves the skin as it is. The body must be on already.
  void ChangeSkin(int bodyPartsId);
  /// -1 leaves the eyebrows as they are.
  void ChangeEyebrowShape(int bodyPartsId);

  // Motions
  /// Sends a motion that she is not in already; a pose picks a new random pose first.
  void ChangeState(PlayerMotion motion);
  /// A random pose other than the last one.
  void RandomPose();
  /// Waits `delay`, then strikes a new pose `time` times, `delay` apart, then runs `finish`.
  void ChangePoseAfter(int time, float delay, std::function<void()> finish);
  void ChangeStateToZuhePose(int index, int randomIndex);
  void ChangeStateToPlot(int plotMotion);
  void ResetBonesPosition();
  void ExitInitWalk();
  void Slip();
  /// Passes a slip on to the girl behind.
  void SlipDown();
  void Stand() { isSlip = false; }
  /// The cloud of bad clothes, or none; also sets `IsDirty`.
  void ShowClothesEffect(ClothesCleanType clothesCleanType);

  // The column
  void ResetSquence(bool isFirst, Ref<Player> front, Ref<Player> back);
  void SetHorizonOffset(Vec2 moveDelta) { xDelta = moveDelta.x; }
  void VerticalMove();
  /// Only the leader: shifts her sideways by `slipx`, within her range.
  void SetDragPosition(float slipx);
  /// A wall beside her narrows her range to her own side of the road.
  void OnWall(bool enter);
  void AdjustSlipX();
  void ResetRange();
  /// Mirrors `SlipX` when the road turns right (2).
  void FixedSlipX(int type);
  void freezeRotation();
  void unfreezeRotation();

  void CancelPlayerName();
  void PlayerNameRefresh(const EventArgs& args);

  // Properties
  const DRPlayer* GetDRPlayer() const { return m_DRPlayer; }
  bool IsFirstPlayer() const { return isFirstPlayer; }
  void SetIsFirstPlayer(bool value) { isFirstPlayer = value; }
  Ref<Player> FrontPlayer() const { return frontPlayer; }
  void SetFrontPlayer(Ref<Player> value) { frontPlayer = value; }
  Ref<Player> BackPlayer() const { return backPlayer; }
  void SetBackPlayer(Ref<Player> value) { backPlayer = value; }
  bool CanOperate() const { return canOperate; }
  void SetCanOperate(bool value) { canOperate = value; }
  bool IsDirty() const { return isDirty; }
  void SetIsDirty(bool value) { isDirty = value; }
  bool IsSlip() const { return isSlip; }
  float SlipX() const { return m_slipX; }
  void SetSlipX(float value);
  bool Register() const { return m_register; }
  void SetRegister(bool value);
  bool UseGravity() const;
  void SetUseGravity(bool value);
  bool CanMoveX() const { return canOperate && !isSlip; }
  float RangeHorize() const { return m_slipX + kHalfRoad + 0.5f; }
  PlayerMotion CurrentMotion() const { return currentMotion; }
  int CurrentSuitId() const { return currentSuitId; }
  int LastGoodPoseId() const { return lastGoodPoseId; }
  bool HasPants() const { return hasPants; }
  Vec2 MaxWidthCanGo() const { return maxWidthCanGo; }
  /// A narrowed stretch of road sets her range until `ResetRange`.
  void SetMaxWidthCanGo(Vec2 range) { maxWidthCanGo = range; }
  int GetPlayerIndex() const { return PlayerIndex; }
  Ref<PlayerNameHud> NameHud() const { return m_playerNameHud; }
  Ref<EffectBase> ClothesEffect() const { return clothesEffect; }
  /// The drag listener on her object, if it has one.
  Ref<InputListener> DragListener() const { return dragWithMouse; }
  /// The child shown for each slot.
  const std::map<ClothesType, Ref<SceneObject>>& ActiveClothes() const { return activeClothes; }

  /// Every piece put on through `ChangePart` since she was spawned, in order.
  std::vector<PlayerSavePart> UseParts;
  /// The partner of a partner level; only templates set it.
  bool IsBoss = false;
  Vec3 badClothesOffset{0, 0.8f, 0};

 private:
  void Change(const DRBodyParts& row);
  void ApplyRow(int bodyPartsId);
  void ApplyPart(const DRBodyParts& row);
  Ref<SceneObject> Part(std::string_view path) const;
  /// How many girls walk ahead of her.
  int PlaceInColumn() const;
  void SetIntegers(std::string_view name, int value);
  void SetTriggers(std::string_view name);
  Routine CoChangePoseAfter(int time, float delay, std::function<void()> finish);

  const DRPlayer* m_DRPlayer = nullptr;
  PlayerMotion currentMotion = PlayerMotion::idle;
  Vec2 maxWidthCanGo{-kHalfRoad, kHalfRoad};
  Vec2 ConstInitMaxWidthCanGo{-kHalfRoad, kHalfRoad};
  float xDelta = 0;
  bool isFirstPlayer = false;
  Ref<Player> frontPlayer;
  Ref<Player> backPlayer;
  int currentSuitId = 0;
  std::map<ClothesType, Ref<SceneObject>> activeClothes;
  std::vector<Ref<Animator>> animators;
  Ref<EffectBase> clothesEffect;
  bool canOperate = true;
  bool isDirty = true;
  bool isSlip = false;
  int lastGoodPoseId = -1;
  bool hasPants = false;
  int defaultPantsId = 0;
  Ref<PlayerNameHud> m_playerNameHud;
  int PlayerIndex = 0;
  Ref<RigidBody> m_rigibody;
  Ref<Collider> m_collider;
  bool m_register = false;
  float m_slipX = 0;
  Ref<InputListener> dragWithMouse;
};

}  // namespace modara
