/*
 * Lays garment pictures out on a board and lets the player join partners with a line. InitLevel
 * fills the places and ShowGuide may then demonstrate a first join. A press stores startClothes,
 * each move updates endClothes and the second line point, and the release judges the two and
 * clears the line. Correct joins leave a copy of the line behind and count towards the win.
 */
#include "modes/connect/connect_manager.h"

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/render/line_visual.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/templates.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/app_rows.h"
#include "foundation/data/tables/tables.h"
#include "foundation/game_entry.h"
#include "foundation/ui/transform_utility.h"
#include "foundation/util/c_utility.h"
#include "framework/settings/setting_service.h"
#include "modes/connect/connect_clothes.h"
#include "modes/mini_game_win.h"
#include "modes/other_game_ui.h"
#include "runner/input/easy_input.h"

namespace modara {
namespace {

/// A line that ends on a picture stops this far in front of it, so that the picture can't hide it.
constexpr float kLineLift = 0.01f;
constexpr float kGuideFadeSeconds = 0.5f;
constexpr float kGuideMoveSeconds = 0.5f;
/// The guide leads from the first picture to this one, its partner on a board of six places.
constexpr size_t kGuideTarget = 3;
constexpr float kGuideLift = 0.08f;

}  // namespace

void ConnectManager::Describe(Fields& fields) {
  fields.Required("mainCamera", mainCamera);
  fields.Required("lineRenderer", lineRenderer);
  fields.Required("ClothesPositions", ClothesPositions);
  fields.Required("connectClothesPrefab", connectClothesPrefab);
  fields.Required("correctLineMaterial", correctLineMaterial);
  fields.Required("wrongLineMaterial", wrongLineMaterial);
  fields.Required("guideHand", guideHand);
}

void ConnectManager::OnCreate() {
  Instance = this;
  LevelManager::Instance().mCurGameBaseManager = this;
}

void ConnectManager::OnStart() {
  EasyInput::Instance().Register(this);
  TransformUtility::ScenceCamera = mainCamera;
  InitLine();
  InitLevel();
}

void ConnectManager::OnDestroy() {
  if (EasyInput::HasInstance()) EasyInput::Instance().UnRegister(this);
  // Another manager may have put itself into Instance by now, and its entry must survive.
  if (Instance == this) Instance = nullptr;
}

void ConnectManager::InitLine() { lineRenderer->SetPoints({}); }

// Draws without putting back: each picked value leaves the list, so none comes twice. From 3, 4, 5
// an index of 1 picks 4 and leaves 3, 5. If length exceeds the range, the result is just shorter.
std::vector<int> ConnectManager::GetRandomValue(int min, int max, int length) {
  std::vector<int> left;
  for (int value = min; value < max; ++value) left.push_back(value);
  std::vector<int> picked;
  for (int i = 0; i < length && !left.empty(); ++i) {
    const int index = Random::Range(0, static_cast<int>(left.size()));
    picked.push_back(left[index]);
    left.erase(left.begin() + index);
  }
  return picked;
}

void ConnectManager::InitLevel() {
  correctCount = 0;
  currentLevel = &LevelManager::Instance().CurrentModeRow<DRConnectLevel>(SceneType::Connect);
  const std::vector<int>& lefts = currentLevel->ConnectClothesLeft;
  const std::vector<int>& rights = currentLevel->ConnectClothesRight;
  // The loop below reads rights at each index of lefts, so the right list must be at least as
  // long.
  if (rights.size() < lefts.size())
    throw Error("Connect level {} has fewer partners than pictures.", currentLevel->Id);

  // Six places give h = 3: the left garments share places 0 to 2, the right ones places 3 to 5.
  const int n = static_cast<int>(ClothesPositions.size()), h = n / 2;
  std::vector<const DRBodyParts*> firstHalf, secondHalf;
  const auto parts = ProxyManager::UserProxy()->BodyPartsTable.All();
  for (size_t i = 0; i < lefts.size(); ++i) {
    for (const DRBodyParts* row : parts) {
      // Two separate tests, so a row that is named on both sides goes into both halves.
      if (row->Id == lefts[i]) firstHalf.push_back(row);
      if (row->Id == rights[i]) secondHalf.push_back(row);
      if (firstHalf.size() > i && secondHalf.size() > i) break;
    }
  }
  // The layout reads h rows from each half. A level may name more pairs than that; the surplus is
  // not shown.
  if (static_cast<int>(firstHalf.size()) < h || static_cast<int>(secondHalf.size()) < h)
    throw Error("Connect level {} names fewer than {} pairs of known garments.", currentLevel->Id,
                h);

  const std::vector<int> firstOrder = GetRandomValue(0, h, h);
  const std::vector<int> secondOrder = GetRandomValue(h, n, h);
  // Only the places are shuffled. The list keeps pair order, first half before second, so entries
  // k and k + h are partners: with h = 3, entry 0 belongs to entry 3, which is what kGuideTarget
  // relies on.
  for (const auto& [order, rows] :
       {std::pair{&firstOrder, &firstHalf}, {&secondOrder, &secondHalf}}) {
    for (int k = 0; k < h; ++k) {
      const Ref<ConnectClothes> picture =
          CUtility::Mono::Instantiate(connectClothesPrefab, ClothesPositions[(*order)[k]]);
      // The pair id is the index k, not the garment's Id, so both partners get the same number.
      picture->SetUpUI(k, (*rows)[k]->ImageName);
      connectClothesList.push_back(picture);
    }
  }
  ShowGuide();
}

// The guide and the current line go first, because they refer to pictures that are destroyed next.
// The kept lines are separate objects and must be destroyed one by one.
void ConnectManager::SwitchLevel() {
  StopGuide();
  ClearLine();
  CUtility::Mono::DestoryCollectionMono(connectClothesList);
  for (const Ref<SceneObject>& line : keptLines) {
    if (line) line->Destroy();
  }
  keptLines.clear();
  InitLevel();
  if (otherGameUI) otherGameUI->InitUI();
}

// Plays the guide only as long as the setting says that it has not been shown, and only if the
// board has a picture at kGuideTarget.
void ConnectManager::ShowGuide() {
  if (GameEntry::Setting->GetBool(kCONNECT_GUIDE_SHOWN) ||
      connectClothesList.size() <= kGuideTarget)
    return;
  StopGuide();
  SceneObject& hand = guideHand->Object();
  hand.SetActive(true);
  guideHand->SetColor({1, 1, 1, 0});
  // The hand floats a little in front of the pictures, so that they can't hide it.
  const Vec3 lift = kGuideLift * glm::normalize(mainCamera->Object().Position() -
                                                connectClothesList.front()->Object().Position());
  hand.SetPosition(connectClothesList.front()->Object().Position() + lift);
  const Vec3 target = connectClothesList[kGuideTarget]->Object().Position() + lift;
  // One round takes 0.5 seconds each to fade in, move and fade out, 1.5 in all. It starts at alpha
  // 0, so the jump back to the first picture is not seen.
  guideSequence = Sequence(hand)
                      .Then(TweenAlpha(*guideHand, 1, kGuideFadeSeconds))
                      .Then(TweenMove(hand, target, kGuideMoveSeconds))
                      .Then(TweenAlpha(*guideHand, 0, kGuideFadeSeconds))
                      .Loop();
  // Saved as the guide starts, not when it ends, so leaving the level early still counts as shown.
  GameEntry::Setting->SetBool(kCONNECT_GUIDE_SHOWN, true);
  GameEntry::Setting->Save();
}

// Also called when no guide is running, by ShowGuide and SwitchLevel, to bring the hand to a known
// hidden state.
void ConnectManager::StopGuide() {
  guideSequence.Stop();
  guideSequence = {};
  guideHand->Object().SetActive(false);
}

std::optional<RayHit> ConnectManager::TouchHit() const {
  return CastRay(mainCamera->ScreenPointToRay(Input::PointerPosition()));
}

// The line snaps to the picture's own position, wherever on the picture the ray hit; the hit only
// gives the direction to the camera.
Vec3 ConnectManager::EndPoint(const ConnectClothes& picture, const RayHit& hit) const {
  const Vec3 towardsCamera = glm::normalize(mainCamera->Object().Position() - hit.point);
  return picture.Object().Position() + kLineLift * towardsCamera;
}

// pointCount may be 2 at most, the size of linePos.
void ConnectManager::ShowLine(int pointCount) {
  lineRenderer->SetPoints({linePos.begin(), linePos.begin() + pointCount});
}

void ConnectManager::OnMouseDown() {
  if (guideSequence.IsPlaying()) StopGuide();
  const std::optional<RayHit> hit = TouchHit();
  if (!hit || hit->collider->Object().Tag() != ConnectClothes::kTag) return;
  const Ref<ConnectClothes> picture = hit->collider->Object().Get<ConnectClothes>();
  // A joined picture can't start another line.
  if (!picture || picture->isChecked) return;
  linePos[0] = EndPoint(*picture, *hit);
  // Only the start is known yet; OnMouseMove adds the second point.
  ShowLine(1);
  startClothes = picture;
  if (otherGameUI) otherGameUI->StartGame();
}

void ConnectManager::OnMouseMove(Vec2 /*delta*/) {
  const std::optional<RayHit> hit = TouchHit();
  // Off every collider the line disappears but startClothes stays, so the line returns when the
  // pointer is over something again.
  if (!hit || !startClothes) {
    endClothes = nullptr;
    lineRenderer->SetPoints({});
    lineRenderer->SetMaterial(wrongLineMaterial);
    return;
  }
  SceneObject& over = hit->collider->Object();
  const Ref<ConnectClothes> picture = over.Get<ConnectClothes>();
  // Only another picture that is still free can be an end; the start itself and joined pictures
  // count as background.
  if (over.Tag() == ConnectClothes::kTag && &over != &startClothes->Object() && picture &&
      !picture->isChecked) {
    linePos[1] = EndPoint(*picture, *hit);
    endClothes = picture;
    // The material already tells during the drag whether a release here would be right.
    lineRenderer->SetMaterial(picture->CheckConnect(*startClothes) ? correctLineMaterial
                                                                   : wrongLineMaterial);
  } else {
    linePos[1] = hit->point;
    endClothes = nullptr;
    lineRenderer->SetMaterial(wrongLineMaterial);
  }
  ShowLine(2);
}

// Judges by the endClothes of the last move and casts no ray of its own. Without an end picture
// the line is just dropped.
void ConnectManager::OnMouseUp() {
  if (startClothes && endClothes && startClothes->CheckConnect(*endClothes)) {
    ++correctCount;
    startClothes->MakeRightConnect(*endClothes);
    // The copy has to be taken before ClearLine empties the line that it is made from.
    keptLines.push_back(Instantiate(lineRenderer->Object(), lineRenderer->Object().Parent()));
    CheckSuccess();
  } else if (startClothes && endClothes) {
    startClothes->MakeWrongConnect(*endClothes);
  }
  ClearLine();
}

void ConnectManager::ClearLine() {
  lineRenderer->SetPoints({});
  startClothes = endClothes = nullptr;
}

// Runs after correctCount has gone up. Six pictures make three pairs, so the first join reports a
// progress of 1/3 and the third hands over to the win.
void ConnectManager::CheckSuccess() {
  const int pairCount = static_cast<int>(connectClothesList.size()) / 2;
  if (otherGameUI)
    otherGameUI->SetProgress(static_cast<float>(correctCount) /
                             (static_cast<float>(connectClothesList.size()) / 2));
  if (correctCount < pairCount) return;
  MiniGameWin::HandOn();
}

}  // namespace modara
