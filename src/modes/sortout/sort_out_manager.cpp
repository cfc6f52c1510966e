/*
 * Lays out a round of suitcases from the pools, deals clothing into their slots after a short
 * delay and lets a tap select one piece. SwitchLevel starts each round: it returns the previous
 * layout, places the cases and sets a timer, and WhenOpenSuitcast deals when that timer fires.
 * Taps select nothing until then, because m_gameStart is still false. GiveBack is the shared
 * teardown behind level switches, ClearRes and destruction.
 */
#include "modes/sortout/sort_out_manager.h"

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/ray_cast.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "flow/level_manager.h"
#include "foundation/ui/transform_utility.h"
#include "modes/other_game_ui.h"
#include "modes/sortout/suit_case.h"
#include "runner/input/easy_input.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr float kDealDelaySeconds = 0.5f;

// Picks one element and removes it, so repeated calls never return the same entry twice. The list
// must not be empty, because the index is used unchecked.
template <class T>
T TakeAtRandom(std::vector<T>& from) {
  const int index = Random::Range(0, static_cast<int>(from.size()));
  T taken = from[index];
  from.erase(from.begin() + index);
  return taken;
}

}  // namespace

void SortOutManager::Describe(Fields& fields) {
  fields.Required("SuitCastPos", SuitCastPos);
  fields.Required("Camera", Camera);
}

void SortOutManager::OnCreate() {
  Instance = this;
  LevelManager::Instance().mCurGameBaseManager = this;
  EasyInput::Instance().Register(this);
  TransformUtility::ScenceCamera = Camera;
  m_poolManager = PrefabPoolManager::Instance;
}

void SortOutManager::OnStart() { SwitchLevel(); }

void SortOutManager::OnDestroy() {
  // The scene may go without the procedure's notice, as at the end of the game.
  GiveBack();
  if (EasyInput::HasInstance()) EasyInput::Instance().UnRegister(this);
  if (Instance == this) Instance = nullptr;
}

void SortOutManager::SwitchLevel() {
  GameBaseManager::SwitchLevel();
  GiveBack();
  m_selectClothes = nullptr;
  // Each asset needs its own stand: with four ids and any other number of stands, nothing is laid
  // out and no deal is scheduled.
  if (SUIT_ASSETID.size() != SuitCastPos.size()) return;

  // Drawing from a copy leaves SuitCastPos whole for the next round.
  std::vector<Ref<SceneObject>> stands = SuitCastPos;
  for (const int assetId : SUIT_ASSETID) {
    SuitCase& suitCase = m_poolManager->Spawn<SuitCase>(assetId);
    suitCase.Object().SetParent(TakeAtRandom(stands), Keep::LocalPose);
    suitCase.Object().SetLocalPose({});
    for (const Ref<SuitcastPosition>& slot : suitCase.AllSuitcastPos())
      m_allClothesPos.push_back(slot);
    m_useSuitCases.push_back(suitCase);
  }
  dealing = After(kDealDelaySeconds, [this] { WhenOpenSuitcast(); });
}

void SortOutManager::WhenOpenSuitcast() {
  const int slotCount = static_cast<int>(m_allClothesPos.size());
  if (slotCount < kLeastPieces)
    throw Error("The suitcases of the sort-out scene hold {} pieces; they need at least {}.",
                slotCount, kLeastPieces);
  // The upper bound is exclusive, hence the plus one: 16 slots give 12 to 16 pieces, and exactly
  // 12 slots give 12.
  const int count = Random::Range(kLeastPieces, slotCount + 1);
  std::vector<Ref<SuitcastPosition>> free = m_allClothesPos;
  for (int i = 0; i < count; ++i) {
    SuitcastClothes& piece = m_poolManager->Spawn<SuitcastClothes>(kClothesAssetId);
    const Ref<SuitcastPosition> slot = TakeAtRandom(free);
    piece.Object().SetPosition(slot->Object().Position());
    piece.Object().SetRotation(slot->Object().Rotation());
    slot->Clothes = piece;
    piece.Parent = slot;
    m_allClothes.push_back(piece);
  }
  for (const Ref<SuitCase>& suitCase : m_useSuitCases) suitCase->OpenCase();
  m_gameStart = true;
}

void SortOutManager::ClearRes() {
  if (EasyInput::HasInstance()) EasyInput::Instance().UnRegister(this);
  GiveBack();
  if (Instance == this) Instance = nullptr;
}

void SortOutManager::GiveBack() {
  // A pending deal must be stopped first, or it would fire on a layout that has already been
  // returned.
  dealing.Cancel();
  m_gameStart = false;
  m_allClothesPos.clear();
  if (!m_poolManager) return;
  // Pieces go before cases, since a piece's OnDeSpawn reaches back into its slot, which belongs to
  // a case.
  for (const Ref<SuitcastClothes>& piece : m_allClothes) m_poolManager->Despawn(piece);
  m_allClothes.clear();
  for (const Ref<SuitCase>& suitCase : m_useSuitCases) m_poolManager->Despawn(suitCase);
  m_useSuitCases.clear();
}

void SortOutManager::OnMouseDown() {
  // A selection sticks: further taps are ignored until SwitchLevel clears it.
  if (!m_gameStart || m_selectClothes) return;
  const std::optional<RayHit> hit = CastRay(Camera->ScreenPointToRay(Input::PointerPosition()));
  if (!hit || hit->collider->Object().Tag() != SuitcastClothes::kTag) return;
  m_selectClothes = hit->collider->Object().GetInParents<SuitcastClothes>();
}

void SortOutManager::OnMouseUp() {
  if (OtherGameUI) OtherGameUI->StartGame();
}

}  // namespace modara
