/*
 * Runs the pair mini-game, in which the player drags garments from a heap into a box, two at a
 * time. InitLevel picks the level and must come before InitPairs, which drops two copies of each
 * garment. A press picks a copy by ray, moves carry it along the drag surfaces, and a release
 * either lets it fall or puts it into a slot. CheckPairCorrect judges two filled slots, and the
 * last match hands the win to MiniGameWin. Players who haven't seen the guide wait for it before
 * they can touch anything.
 */
#include "modes/pair/pair_manager.h"

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/app_rows.h"
#include "foundation/data/tables/tables.h"
#include "foundation/game_entry.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/transform_utility.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/c_utility.h"
#include "framework/settings/setting_service.h"
#include "modes/mini_game_win.h"
#include "modes/mode_kit.h"
#include "modes/other_game_ui.h"
#include "modes/pair/pair_clothes.h"
#include "runner/input/easy_input.h"

namespace modara {
namespace {

constexpr float kGuideDelaySeconds = 2;
constexpr float kParticleDelaySeconds = 0.1f;
// Longer than the 1.5 seconds of the box's animation, so the last pair is gone before the win
// moves on.
constexpr float kWinDelaySeconds = 2;
constexpr float kThrowBackSeconds = 0.5f;
constexpr float kDragReach = 20;
/// The tray's walls stand between the camera and the heap; the finger reaches through them.
const LayerMask kTouchable = LayerMask::All().Without(Layer::Named("Tray"));

}  // namespace

void PairManager::Describe(Fields& fields) {
  fields.Required("mainCamera", mainCamera);
  fields.Required("spwanArea", spwanArea);
  fields.Required("dragArea", dragArea);
  fields.Required("pairArea", pairArea);
  fields.Required("pairRoot", pairRoot);
  fields.Required("pairBox", pairBox);
  fields.Required("leftPairPoint", leftPairPoint);
  fields.Required("rightPairPoint", rightPairPoint);
  fields.Required("boxTopPoint", boxTopPoint);
  fields.Required("correctParticle", correctParticle);
}

void PairManager::OnCreate() {
  // Set on creation, because ProcedurePair finds the manager through it when the heads-up form
  // opens.
  Instance = this;
  LevelManager::Instance().mCurGameBaseManager = this;
}

void PairManager::OnStart() {
  EasyInput::Instance().Register(this);
  TransformUtility::ScenceCamera = mainCamera;
  InitLevel();
  InitPairs();
}

void PairManager::OnDestroy() {
  // The input singleton may be gone first when the app shuts down.
  if (EasyInput::HasInstance()) EasyInput::Instance().UnRegister(this);
  // Another manager may have taken the place already, and its entry must stay.
  if (Instance == this) Instance = nullptr;
}

void PairManager::SwitchLevel() {
  ClearLevel();
  InitLevel();
  InitPairs();
  // Comes last and puts the title, bar, start panel and hand back to their opening state.
  if (otherGameUI) otherGameUI->InitUI();
}

void PairManager::ClearLevel() {
  StopGuide();
  // Without this the old level's timer would start the guide over the new one.
  guideDelay.Cancel();
  // Ends a swallow that is still running before its garments are destroyed.
  StopTweens(*pairBox);
  for (const Ref<PairClothes>& copy : pairs) {
    if (copy) copy->Object().Destroy();
  }
  pairs.clear();
  selectingPairClothes = leftPair = rightPair = nullptr;
  dragArea->SetActive(false);
  pairArea->SetActive(false);
  correctParticle->SetActive(false);
}

void PairManager::InitLevel() {
  correctCount = 0;
  canPair = false;
  curPairLevel = &LevelManager::Instance().CurrentModeRow<DRPairLevel>(SceneType::Pair);
  // True only until the guide has been shown once; while it holds, OnMouseDown picks nothing up.
  // Later levels can be played at once.
  fallingClothes = !GameEntry::Setting->GetBool(kPAIR_GUIDE_SHOWN);
  if (!fallingClothes) return;
  guideDelay = After(kGuideDelaySeconds, [this] {
    fallingClothes = false;
    ShowGuide();
  });
}

void PairManager::InitPairs() {
  spwanArea->SetActive(false);
  // The area's scale is read as its size: centred on x 0 with a scale of 4, it gives places from
  // -2 to 2.
  const Vec3 centre = spwanArea->Position(), half = spwanArea->LocalScale() * 0.5f;
  spawnMin = centre - half;
  spawnMax = centre + half;

  const std::vector<int>& cells = curPairLevel->PairClothes;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    const Ref<SceneObject> original = UIExtension::LoadAssetSync<SceneObject>(cells[i]);
    if (!original)
      throw Error("Pair level {} names the asset {}, which doesn't exist.", curPairLevel->Id,
                  cells[i]);
    // The copies of garment i land at 2i and 2i + 1 in pairs; ShowGuide relies on the first two
    // belonging together.
    for (const bool first : {true, false}) {
      PairClothes& copy = CUtility::Mono::Instantiate(original, pairRoot)->Add<PairClothes>();
      copy.SetAsPairClothes(first, i);
      // Staggers the heights so that the heap falls in bit by bit: garment 4 starts 4 above the
      // centre, its mirrored copy 2 above. This replaces the random height, which only ThrowBack
      // uses.
      const float rise = first ? static_cast<float>(i) : 0.5f * static_cast<float>(i);
      Vec3 at = RandomSpawnPoint();
      at.y = centre.y + rise;
      copy.Object().SetPosition(at);
      copy.Object().SetRotation(ModeKit::RandomRotation());
      pairs.push_back(copy);
    }
  }
}

Vec3 PairManager::RandomSpawnPoint() const {
  return {Random::Range(spawnMin.x, spawnMax.x), Random::Range(spawnMin.y, spawnMax.y),
          Random::Range(spawnMin.z, spawnMax.z)};
}

Ray PairManager::TouchRay() const { return mainCamera->ScreenPointToRay(Input::PointerPosition()); }

int PairManager::PairCount() const {
  return curPairLevel ? static_cast<int>(curPairLevel->PairClothes.size()) : 0;
}

Vec3 PairManager::BoxTop() const { return boxTopPoint->Position(); }

void PairManager::OnMouseDown() {
  // The press that ends the guide goes on to pick a garment as well.
  if (guideSequence.IsPlaying()) {
    StopGuide();
  }
  if (fallingClothes) return;
  const std::optional<RayHit> hit = CastRay(TouchRay(), kTouchable);
  // The tag sits on the child with the collider, while PairClothes is on the root, hence the
  // search through the parents. A copy in a slot has its collider off and can't be picked again.
  if (!hit || hit->collider->Object().Tag() != SingleClothes::kTag) return;
  const Ref<PairClothes> copy = hit->collider->Object().GetInParents<PairClothes>();
  if (!copy) return;
  selectingPairClothes = copy;
  copy->SetAsSelected(true);
  // These surfaces catch the ray while a garment is dragged; OnMouseUp switches them off so that
  // they don't stay in front of the heap.
  dragArea->SetActive(true);
  pairArea->SetActive(true);
}

void PairManager::OnMouseMove(Vec2 /*delta*/) {
  const std::optional<RayHit> hit =
      CastRay(TouchRay(), LayerMask::Of(Layer::Named("Default")), kDragReach);
  // When the ray hits nothing, the garment and canPair keep their state from the last hit.
  if (!hit || !selectingPairClothes) return;
  selectingPairClothes->ClothesObject().SetPosition(hit->point);
  // Only a last hit on the pair area makes the release count as a drop into the box.
  canPair = &hit->collider->Object() == pairArea.Get();
  if (otherGameUI) otherGameUI->StartGame();
}

void PairManager::OnMouseUp() {
  if (!selectingPairClothes) return;
  if (canPair) {
    // The first garment goes left and the second right, whichever copy it is. Both slots are
    // emptied after each check, so an empty left slot means that a new try begins.
    const bool toLeft = !leftPair;
    selectingPairClothes->SetToPairPoint((toLeft ? leftPairPoint : rightPairPoint)->Position());
    (toLeft ? leftPair : rightPair) = selectingPairClothes;
    CheckPairCorrect();
    canPair = false;
  } else {
    // Physics takes over again, and the garment falls from where it was let go.
    selectingPairClothes->SetAsSelected(false);
  }
  selectingPairClothes = nullptr;
  dragArea->SetActive(false);
  pairArea->SetActive(false);
}

void PairManager::CheckPairCorrect() {
  if (!leftPair || !rightPair) return;
  if (leftPair->pairId() == rightPair->pairId()) {
    // The particles come on 0.1 seconds after the match and go off when the box has finished.
    pairBox->DoPairCorrectAni(*leftPair, *rightPair,
                              [particle = correctParticle] { particle->SetActive(false); });
    ++correctCount;
    ModeKit::PlayRight();
    After(kParticleDelaySeconds, [this] { correctParticle->SetActive(true); });
  } else {
    // Both copies stay kinematic during the flight, so physics doesn't pull against the tweens and
    // they can't be picked until they arrive.
    Sequence throwing(*this);
    ThrowBack(*leftPair, throwing);
    ThrowBack(*rightPair, throwing);
    throwing.OnComplete([first = leftPair, second = rightPair] {
      if (first) first->SetAsSelected(false);
      if (second) second->SetAsSelected(false);
    });
    ModeKit::PlayWrong();
  }
  // The callbacks above hold references of their own, so the slots can be freed while the
  // animations run.
  leftPair = rightPair = nullptr;

  const int pairCount = static_cast<int>(curPairLevel->PairClothes.size());
  if (otherGameUI) otherGameUI->SetProgress(static_cast<float>(correctCount) / pairCount);
  // A mismatch leaves the count as it was; with four pairs, the fourth match is the one that gets
  // past this line.
  if (correctCount < pairCount) return;
  MiniGameWin::AdvanceThenHandOn(kWinDelaySeconds);
}

void PairManager::ThrowBack(PairClothes& copy, Sequence& throwing) const {
  // Both copies fly at once, each to a place of its own, and fall again when they get there.
  throwing.With(TweenMove(copy.Object(), RandomSpawnPoint(), kThrowBackSeconds))
      .With(TweenRotate(copy.Object(), ModeKit::RandomRotation(), kThrowBackSeconds));
}

void PairManager::StopGuide() {
  // Also called when no guide is running, as ClearLevel and ShowGuide do.
  guideSequence.Stop();
  guideSequence = {};
  if (otherGameUI) otherGameUI->GuideHand()->Object().SetActive(false);
}

void PairManager::ShowGuide() {
  StopGuide();
  // Saved before the animation starts, so a player who leaves during the guide doesn't get it
  // again.
  GameEntry::Setting->SetBool(kPAIR_GUIDE_SHOWN, true);
  GameEntry::Setting->Save();
  if (!otherGameUI || pairs.size() < 2) return;
  UiImage& hand = *otherGameUI->GuideHand();
  hand.Object().SetActive(true);
  const UiRect& area = *otherGameUI->Object().Get<UiRect>();
  // Goes from world to screen to the form's own space, with the form's origin as the fallback.
  const auto inForm = [&](Vec3 world) {
    return TransformUtility::ScreenPointToLocalPointInRectangle(
               area, TransformUtility::WorldToScreenPoint(world))
        .value_or(Vec2(0));
  };
  // The points are taken once and don't follow the garments, which have had two seconds to settle
  // by now.
  const Vec2 boxTop = inForm(boxTopPoint->Position()), first = inForm(pairs[0]->guidePoint()),
             second = inForm(pairs[1]->guidePoint());
  const Ref<UiRect> handRect = hand.Object().Get<UiRect>();
  hand.SetColor({1, 1, 1, 0});
  handRect->SetAnchoredPosition(first);

  // One round takes 4.3 seconds: the hand fades in at the first copy, moves to the box, jumps to
  // the second copy, moves again and fades out. It repeats until StopGuide.
  guideSequence = Sequence(hand)
                      .Then(TweenAlpha(hand, 1, 0.5f))
                      .Then(TweenAnchoredMove(*handRect, boxTop, 1))
                      .Call([handRect, second] { handRect->SetAnchoredPosition(second); })
                      .Wait(0.3f)
                      .Then(TweenAnchoredMove(*handRect, boxTop, 1))
                      .Then(TweenAlpha(hand, 0, 0.5f))
                      .Wait(1)
                      .Ease(Ease::Linear)
                      .Loop();
}

}  // namespace modara
