#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "flow/game_base_manager.h"
#include "runner/input/input_listener.h"

namespace modara {

class Camera;
class OtherGameUI;
class PairBox;
class PairClothes;
struct DRPairLevel;

/// The pair mode: two copies of every garment of the level, one mirrored, tumble into a walled
/// tray. The player drags copies onto the two slots of the box; two copies of one garment are a
/// pair, which the box swallows, and the level is won when every pair is found.
class PairManager final : public GameBaseManager, public InputListener {
 public:
  static inline Ref<PairManager> Instance;
  static constexpr const char* kPAIR_GUIDE_SHOWN = "kPAIR_GUIDE_SHOWN";

  void Describe(Fields& fields) override;

  /// The next pair level, in the same scene: the old heap goes, and the new one falls.
  void SwitchLevel() override;

  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseMove(Vec2 delta) override;

  void InitLevel();
  void InitPairs();
  void CheckPairCorrect();
  void ShowGuide();

  /// Set by the procedure once form 10100 has opened.
  Ref<OtherGameUI> otherGameUI;

  const std::vector<Ref<PairClothes>>& Pairs() const { return pairs; }
  int CorrectCount() const { return correctCount; }
  int PairCount() const;
  Ref<PairClothes> LeftSlot() const { return leftPair; }
  Vec3 BoxTop() const;
  Ref<Camera> MainCamera() const { return mainCamera; }
  /// Whether touches are taken.
  bool IsReady() const { return !fallingClothes; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ClearLevel();
  void StopGuide();
  void ThrowBack(PairClothes& copy, Sequence& throwing) const;
  Vec3 RandomSpawnPoint() const;
  Ray TouchRay() const;

  Ref<Camera> mainCamera;
  Ref<SceneObject> spwanArea;
  Ref<SceneObject> dragArea;
  Ref<SceneObject> pairArea;
  Ref<SceneObject> pairRoot;
  Ref<PairBox> pairBox;
  Ref<SceneObject> leftPairPoint;
  Ref<SceneObject> rightPairPoint;
  Ref<SceneObject> boxTopPoint;
  Ref<SceneObject> correctParticle;

  Tween guideSequence;
  const DRPairLevel* curPairLevel = nullptr;
  std::vector<Ref<PairClothes>> pairs;
  Ref<PairClothes> selectingPairClothes;
  Ref<PairClothes> leftPair;
  Ref<PairClothes> rightPair;
  bool canPair = false;
  int correctCount = 0;
  Vec3 spawnMin{0};
  Vec3 spawnMax{0};
  bool fallingClothes = false;
  Timer guideDelay;
};

}  // namespace modara
