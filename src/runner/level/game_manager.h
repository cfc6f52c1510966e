#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "flow/game_base_manager.h"
#include "foundation/data/game_types.h"
#include "runner/input/input_listener.h"

namespace modara {

class Atmosphere;
class Camera;
class FlatClothes;
class Gate;
class LevelConfg;
class LevelHelper;
class Light;
class MeshVisual;
class MoveHelper;
class Player;
class PlayerCameraSetting;
class PrefabPoolManager;
class Road;
class TUnit;
class UIMainForm;
class UnitCreator;
struct DRLevel;
struct DRSuit;
struct DiamondData;
struct GameCameraData;

/// The runner scene's controller: builds one level at a time from its row and its layout, spawns
/// the column, runs it in the physics step and hands the finish to `LevelHelper`.
///
/// `Instance` is set while the controller exists. Pieces read the counters and the travel frame;
/// `Player` and `LevelHelper` read the column. Everything happens on the main loop.
class GameManager final : public GameBaseManager, public InputListener {
 public:
  static inline Ref<GameManager> Instance;
  /// The world's forward axis, from which the travel direction turns.
  static constexpr Vec3 NormalDirection{0, 0, 1};
  /// The longest column; shorter ones bring the cameras closer by the difference.
  static constexpr int NUM_OF_PLAYERS = 4;
  /// The random trash placeholder becomes one of the templates from this id on.
  static constexpr int kTrashFirst = 26001;
  static constexpr int kTrashCount = 3;

  void Describe(Fields& fields) override;

  // Set-up
  /// The runner procedure calls this once the main form is open.
  void DoStart();
  /// The next level is played in this scene: unused assets go first, then a normal level is built,
  /// or the bonus level that `LevelManager` was asked for.
  void SwitchLevel() override;
  /// Builds a level of that `LevelType` (1 normal, 2 reward) for the current sequence entry, or for
  /// the chosen reward row. A missing row or layout is a `ContentError` that names it.
  void DoSwitchLevel(int levelType);
  void InitPlayers(const std::function<void()>& complete = nullptr);

  // The piece registry
  void OnElementCreate(TUnit& unit);
  void OnUnitRecycle(TUnit& unit);
  /// The first piece made with that index, if it is a clothes pick-up.
  Ref<FlatClothes> FindClothesByIndex(int index) const;
  /// The nearest other gate: the partner of a pair.
  Ref<Gate> FindNearGate(const Gate& gate) const;

  // The run
  void StartGame();
  /// The first level's dialogue is over.
  void ChangeDrLevel();
  /// Story scenes hide the level's camera and light while they show.
  void CameraLightState(bool active);
  /// Turns the leader around a road's corner; the road has set `Rotate`.
  Routine RotatePlayer(Ref<Road> road, std::function<void()> callBack);
  /// Face bubbles over every actor but `actor` (all for null), and the good or bad count.
  void PlayFace(Ref<Player> actor, ClothesCleanType cleanType, ClothesType clothesType);
  /// A suit pick-up passes the lead on.
  void ChangeFirstPlayer(ClothesCleanType cleanType);
  /// The leader hit trash or a peel.
  void AllBecomeDirty();
  /// The finish. A second call does nothing.
  void LevelEnd(Vec3 centerPosition);
  void PlayBGM(int id);
  void DoGC();
  /// Slows the stored turn speed for a second; no movement reads it.
  Routine ChangeSpeed();
  /// Places the run camera behind the leader, taking its x from `xFrom` and its z from `zFrom`;
  /// its height eases towards the leader's. The mover's turn uses it too.
  void PlaceRunCamera(Vec3 xFrom, Vec3 zFrom);

  /// The toasts of the ad facade; attached once for the process, they need no live controller.
  static void OnAdFailedToast();
  static void NetworkInvalidToast();

  // InputListener
  void OnMouseDown() override {}
  void OnMouseUp() override;
  void OnMouseClick() override {}
  void OnMouseMove(Vec2 delta) override;

  // Queries
  const GameCameraData& GetGameCameraData() const;
  Ref<UIMainForm> GetUIMainForm();
  void SetUIMainForm(Ref<UIMainForm> form) { mainForm = form; }
  const DRLevel& CurrentDRLevel() const;
  const LevelConfg& GetLevelConfg() const;
  int LevelType() const { return m_levelType; }
  const std::vector<Ref<Player>>& Players() const { return players; }
  Ref<Player> MainPlayer() const { return mainPlayer; }
  /// The current leader.
  Ref<Player> FirstPlayer() const;
  MoveHelper& Helper() const;
  float DistancePlayers() const;
  int GoodCount() const { return goodCount; }
  int BadCount() const { return badCount; }
  int TriggerGateCount() const { return m_triggerGateCount; }
  void SetTriggerGateCount(int count) { m_triggerGateCount = count; }
  int DiamondsInGame() const { return diamondsInGame; }
  void AddDiamonds(int count) { diamondsInGame += count; }
  Ref<Camera> BGCamera() const { return bgCamera; }
  Ref<Camera> MainCamera() const { return mainCamera; }
  Ref<Camera> SuccessPhotoCamera() const { return mainCamera; }
  Ref<SceneObject> FlashEffect() const { return flashEffect; }
  const std::vector<Ref<TUnit>>& AllElements() const { return m_allElements; }

  bool IsRegister() const { return m_register; }
  void SetIsRegister(bool value);
  bool IsGameStarted() const { return isGameStarted; }
  bool IsGameEnd() const { return isGameEnd; }
  bool IsGamePrepare() const { return isGamePrepare; }
  /// Started, not ended, and no road corner turning the leader.
  bool CanMove() const { return isGameStarted && isGamePrepare && !isGameEnd && !Rotate; }

  // The travel frame
  float CameraRotateAngle() const { return m_cameraRotateAngle; }
  void SetCameraRotateAngle(float degrees);
  Vec3 Direction() const { return m_direction; }
  const Quat& Rotation() const { return m_rotation; }
  Vec3 Speed() const { return m_direction * SpeedRate; }
  Vec3 ChangeAxisWithDirection(Vec3 v) const { return m_rotation * v; }

  static constexpr float kDefaultSpeed = 5;
  /// World units a second.
  float SpeedRate = kDefaultSpeed;
  Vec3 Left{-1, 0, 0};
  Vec3 Right{1, 0, 0};
  /// The sideways shift asked of the leader in each physics step.
  float m_DesireX = 0;
  /// A road corner is turning the leader.
  bool Rotate = false;
  float distanceBetweenPlayers = 1;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnPhysicsStep() override;
  static void AttachToasts();
  void InitData();
  void ClearScene();
  void InitLevelConfig();
  void InitRoad();
  void CreateDiamondGroup(const DiamondData& placeholder);
  void SortPlayersByPosition();
  void InitCameraData();
  void InitBgColors();
  void ReturnPlayers();
  void FollowCamera();
  /// How much nearer than a column of four's the start camera stands, in units along its view.
  float CameraCloser() const;
  /// The same for the run camera: by how much shorter the column is than one of four, which a
  /// partner level's wider spacing makes longer.
  float RunCameraCloser() const;

  Vec3 m_direction = NormalDirection;
  Quat m_rotation = kNoRotation;
  float m_cameraRotateAngle = 0;
  Ref<MoveHelper> m_helper;
  Ref<Camera> bgCamera;
  Ref<Camera> mainCamera;
  Ref<Light> mlight;
  Ref<SceneObject> flashEffect;
  Ref<SceneObject> bgMountains;
  Ref<MeshVisual> seaMeshRenderer;
  Ref<Atmosphere> atmosphere;
  std::vector<Ref<Player>> players;
  Ref<PlayerCameraSetting> cameraSetting;
  bool isGameStarted = false;
  bool isGameEnd = false;
  bool isGamePrepare = false;
  Ref<SceneObject> m_LevelRoot;
  Ref<LevelConfg> m_levelConfg;
  std::vector<Ref<TUnit>> m_allElements;
  int diamondsInGame = 0;
  Ref<UIMainForm> mainForm;
  const DRLevel* currentDRLevel = nullptr;
  int m_levelType = 1;
  std::vector<const DRSuit*> suits;
  bool m_register = false;
  int m_triggerGateCount = 0;
  Ref<Player> mainPlayer;
  int goodCount = 0;
  int badCount = 0;
  float m_rotateSpeed = kTurnSpeed;
  /// The camera glides from its start placement into the run's: the share done, and where it
  /// started, relative to the mover.
  float m_cameraGlide = 1;
  Vec3 m_glideOffset{0};
  Vec3 m_glideEuler{0};

  static constexpr float kTurnSpeed = 5;
  static constexpr float kSlowTurnSpeed = 3;
};

}  // namespace modara
