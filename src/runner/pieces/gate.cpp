/*
 * Turns a gate record into an outfit for the whole column. SetClothes looks up the pick-ups that
 * the record lists and takes them over, then the leader's contact claims the gate, removes its
 * partner and calls ChangeClothes, at once or after an interstitial. ChangeClothes reads the list,
 * type and clean type that SetClothes left behind, so a spawned gate has to be filled before the
 * leader reaches it. OnDeSpawn empties the lists for the next use from the pool.
 */
#include "runner/pieces/gate.h"

#include <algorithm>

#include "bridge/ads/ad_manager.h"
#include "bridge/ads/ads_tu_key.h"
#include "bridge/services/ab_test_manager.h"
#include "bridge/services/tlog.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "flow/level_manager.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/rows/level_rows.h"
#include "runner/actors/effect_base.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"
#include "runner/pieces/flat_clothes.h"
#include "runner/pieces/unit_creator.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr int kChangeSparkle = 12005;
constexpr Vec3 kSparkleOffset{0, 1, 0};
constexpr float kShoesRaise = 0.25f;
constexpr float kOtherLower = 0.5f;
constexpr float kShownScale = 1.5f;
/// The receiver at this place of the column is the player's own girl.
constexpr size_t kMainPlayerPlace = 2;

// The clean type is cast from a record's value, so one that matches no case is logged as normal.
const char* ResultName(ClothesCleanType type) {
  switch (type) {
    case ClothesCleanType::Good: return "good";
    case ClothesCleanType::Normal: return "normal";
    case ClothesCleanType::Bad: return "bad";
  }
  return "normal";
}

}  // namespace

void Gate::Describe(Fields& fields) {
  TUnit::Describe(fields);
  fields.Required("label", m_textLabel);
}

void Gate::OnInit(PrefabPoolManager& ppm) {
  TUnit::OnInit(ppm);
  m_boxCollider = Object().Get<BoxCollider>();
}

void Gate::OnSpawn(PrefabPoolManager& ppm) {
  TUnit::OnSpawn(ppm);
  // A used gate comes back from the pool with its collider still off from OnTriggerEnter.
  SetColliderOn(true);
}

void Gate::OnDeSpawn(PrefabPoolManager& ppm) {
  TUnit::OnDeSpawn(ppm);
  if (m_Effect) PrefabPoolManager::Instance->Despawn(m_Effect);
  m_Effect = nullptr;
  // The gate's pick-ups leave with it; DoRecycle does nothing for one that has already reported.
  for (const Ref<FlatClothes>& clothes : m_containClothes) {
    if (clothes) clothes->DoRecycle();
  }
  m_containClothes.clear();
  m_clothesOfIndexs.clear();
}

bool Gate::ColliderOn() const { return m_boxCollider && m_boxCollider->IsEnabled(); }

void Gate::SetColliderOn(bool on) {
  if (m_boxCollider) m_boxCollider->SetEnabled(on);
}

void Gate::SetClothes(const GateData& gate) {
  m_gateData = gate;
  // This appends, so it relies on OnDeSpawn having emptied the list.
  m_clothesOfIndexs.insert(m_clothesOfIndexs.end(), gate.indexsOfClothes.begin(),
                           gate.indexsOfClothes.end());
  clothesCleanType = static_cast<ClothesCleanType>(gate.clothesCleanType);
  m_containClothes.clear();
  const Ref<GameManager> manager = GameManager::Instance;
  for (const int index : m_clothesOfIndexs) {
    const Ref<FlatClothes> clothes = manager ? manager->FindClothesByIndex(index) : nullptr;
    // An index without a pick-up is skipped, which can leave m_containClothes shorter than the
    // index list.
    if (!clothes) continue;
    clothes->SetEnableCollider(false);
    clothes->clothesCleanType = clothesCleanType;
    m_containClothes.push_back(clothes);
  }
  if (ABTestManager::GateClothes()) ShowOneOnTheGate();
  // The first pick-up found sets the type for the whole column; with none found, clothesType stays
  // as it was.
  if (!m_containClothes.empty()) clothesType = m_containClothes.front()->clothesType;
  m_textLabel->SetKey(gate.gateName);
}

void Gate::ShowOneOnTheGate() {
  const size_t count = m_containClothes.size();
  // Zero or two pick-ups show nothing. Hidden ones stay in m_containClothes and are still handed
  // out.
  if (count != 1 && count < 3) {
    for (const Ref<FlatClothes>& clothes : m_containClothes) clothes->Object().SetActive(false);
    return;
  }
  // With three or more, index 2 is shown because it matches kMainPlayerPlace, the item the
  // player's own girl normally gets.
  const size_t shown = count == 1 ? 0 : 2;
  for (size_t i = 0; i < count; ++i) {
    SceneObject& object = m_containClothes[i]->Object();
    if (i != shown) {
      object.SetActive(false);
      continue;
    }
    Vec3 at = object.Position();
    const Vec3 gate = Object().Position();
    // Only one axis is aligned with the gate: z when it is turned by more than 1 degree, x
    // otherwise. The other keeps the pick-up's own value.
    if (Object().Euler().y > 1) {
      at.z = gate.z;
    } else {
      at.x = gate.x;
    }
    at.y += m_containClothes[i]->clothesType == ClothesType::Shoes ? kShoesRaise : -kOtherLower;
    object.SetPosition(at);
    object.SetLocalScale(Vec3{kShownScale});
  }
}

void Gate::OnTriggerEnter(Collider& other) {
  const Ref<Player> leader = LeaderOf(other);
  const Ref<GameManager> manager = GameManager::Instance;
  if (!leader || !leader->CanOperate() || !ColliderOn() || !manager) return;
  // Switched off before anything else, so a second contact fails the ColliderOn test, even while
  // an ad holds back ChangeClothes.
  SetColliderOn(false);
  if (const Ref<Gate> partner = manager->FindNearGate(*this)) {
    partner->SetColliderOn(false);
    partner->DoRecycle();
  }
  manager->SetTriggerGateCount(manager->TriggerGateCount() + 1);
  // The count already includes this gate. The second gate taken at level 3 shows the ad; at level
  // 2 it dresses the column directly.
  if (manager->TriggerGateCount() == kGateWithAd &&
      ProxyManager::UserProxy()->Level() >= kFirstLevelWithAd) {
    Time::SetScale(0);
    const Ref<Gate> self = this;
    AdManager::Instance().showInterstitialAD(
        std::string(AdsTuKey::kindra_level_meddle_F),
        [self](const std::string&) {
          // The clock restarts before self is tested, so the run goes on even if the gate is gone.
          Time::SetScale(1);
          if (self) self->ChangeClothes();
        },
        true);
    return;
  }
  ChangeClothes();
}

void Gate::ChangeClothes() {
  const Ref<GameManager> manager = GameManager::Instance;
  if (!manager) return;
  std::vector<Ref<Player>> receivers;
  const Ref<Player> mine = manager->MainPlayer();
  for (const Ref<Player>& player : manager->Players()) {
    if (player && player != mine) receivers.push_back(player);
  }
  if (mine) {
    // Others A, B, C become A, B, mine, C; with A alone she goes to the end.
    const auto place = receivers.size() >= kMainPlayerPlace
                           ? receivers.begin() + static_cast<std::ptrdiff_t>(kMainPlayerPlace)
                           : receivers.end();
    receivers.insert(place, mine);
  }
  const auto boss = std::ranges::find_if(receivers, [](const Ref<Player>& p) { return p->IsBoss; });
  // Removed after the insertion, so those behind the boss move up: boss, A, mine becomes A, mine,
  // and she then takes item 1.
  if (boss != receivers.end()) receivers.erase(boss);

  const UserProxy& user = *ProxyManager::UserProxy();
  for (size_t i = 0; i < receivers.size(); ++i) {
    int item = kNoItem;
    if (!m_containClothes.empty()) {
      // Receivers beyond the last pick-up share it: three pick-ups and five receivers give items
      // 0, 1, 2, 2, 2.
      const Ref<FlatClothes>& clothes = m_containClothes[std::min(i, m_containClothes.size() - 1)];
      if (clothes) {
        const DRSuit* row = user.GetSuitByAssetIdWithClothesType(clothesType, clothes->AssetId);
        // Without a matching suit row the receiver still gets kNoItem.
        if (row) item = row->Id;
      }
    }
    Player& receiver = *receivers[i];
    receiver.ChangePart(item, clothesType);
    receiver.ShowClothesEffect(clothesCleanType);
    if (clothesCleanType != ClothesCleanType::Bad) {
      EffectBase& sparkle = UnitCreator::Instance().CreateEffect(kChangeSparkle, receiver.Object());
      sparkle.Object().SetLocalPosition(kSparkleOffset);
      sparkle.Play();
      receiver.ExitInitWalk();
      receiver.ChangeState(PlayerMotion::walk);
    } else {
      receiver.ChangeState(PlayerMotion::sadWalk);
    }
  }
  PlayCleanTypeSound(clothesCleanType);
  manager->PlayFace(nullptr, clothesCleanType, clothesType);
  // Kept until after the loop, since a listener that despawns the gate empties m_containClothes.
  // OnDeSpawn leaves clothesCleanType alone, so the log entry can still read it.
  DoRecycle();
  TLog::Add("pass_door", {{"level", LevelManager::Instance().mCurrentLevel().Id},
                          {"order", manager->TriggerGateCount()},
                          {"result", ResultName(clothesCleanType)}});
}

}  // namespace modara
