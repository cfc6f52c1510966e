// The column, the camera's start, the piece registry and what other parts ask the controller.

#include <algorithm>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_visual.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/data/tables/tables.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "runner/actors/player.h"
#include "runner/ending/level_helper.h"
#include "runner/input/easy_input.h"
#include "runner/level/game_manager.h"
#include "runner/level/level_confg.h"
#include "runner/level/move_helper.h"
#include "runner/level/player_camera_setting.h"
#include "runner/main_form/ui_main_form.h"
#include "runner/pieces/flat_clothes.h"
#include "runner/pieces/gate.h"
#include "runner/pieces/t_unit.h"
#include "runner/pools/prefab_pool_manager.h"

namespace modara {
namespace {

constexpr float kSpawnSpacing = 0.75f;
constexpr float kSpawnZ = -1;

/// The actor index of spawn entry i: 1 is the player's own girl, who leads a partner level.
int ActorIndex(int entry, bool partner) {
  // Four entries of an ordinary level get 2, 1, 3, 4, while the two entries of a partner level get
  // 1, 5. One of the first two entries is index 1 either way, and InitPlayers takes that one as
  // mainPlayer.
  if (entry == 0) return partner ? 1 : 2;
  if (entry == 1) return partner ? 5 : 1;
  return entry + 1;
}

}  // namespace

// Bones are reset while the players are still out of the pool, so a reused body does not come back
// in its last pose. The list is emptied by the exchange before the first Despawn, so nothing that
// runs during the despawns can reach a returned player through it.
void GameManager::ReturnPlayers() {
  for (const Ref<Player>& player : players) {
    if (player) player->ResetBonesPosition();
  }
  for (const Ref<Player>& player : std::exchange(players, {})) {
    if (player) PrefabPoolManager::Instance->Despawn(player);
  }
  mainPlayer = nullptr;
}

// Needs currentDRLevel to be set. The former column goes back to the pool first, so a second call
// replaces the girls instead of adding to them. The callback runs inside this call, after the
// column has been sorted and linked.
void GameManager::InitPlayers(const std::function<void()>& complete) {
  ReturnPlayers();
  const std::vector<int>& rows = currentDRLevel->Players;
  const bool partner = currentDRLevel->LevelType == static_cast<int>(LevelType::Parttner);
  const auto count = static_cast<int>(rows.size());
  for (int i = 0; i < count; ++i) {
    const DRPlayer& row = ProxyManager::UserProxy()->PlayerTable.Get(rows[i]);
    Player& player = PrefabPoolManager::Instance->Spawn<Player>(row.AssetId);
    player.Object().SetName(fmt::format("Player{}", i + 1));
    // Centres the row on x = 0, from +x to -x. With four girls and a spacing of 0.75 they stand at
    // 1.125, 0.375, -0.375 and -1.125.
    player.Object().SetPosition(
        {0.5f * kSpawnSpacing * (count - 1) - kSpawnSpacing * i, 0, kSpawnZ});
    const int index = ActorIndex(i, partner);
    player.Init(row, index, true, true);
    players.push_back(player);
    if (index == 1) mainPlayer = player;
  }
  SortPlayersByPosition();
  if (complete) complete();
}

void GameManager::SortPlayersByPosition() {
  // All stand on one line at first, so only the order of equals decides: a short column keeps its
  // spawn order, one of four is turned round so that the last girl leads.
  std::stable_sort(players.begin(), players.end(), [](const Ref<Player>& a, const Ref<Player>& b) {
    return a->Object().Position().z > b->Object().Position().z;
  });
  // Four girls spawned as 2, 1, 3, 4 end up as 4, 3, 1, 2 from front to back, while three stay 2,
  // 1, 3.
  if (players.size() >= 4) std::reverse(players.begin(), players.end());
  // front() and back() need at least one element, so an empty column leaves LevelHelper as it was.
  if (players.empty()) return;
  LevelHelper& helper = LevelHelper::Instance();
  helper.SetFirstPlayer(players.front());
  helper.lastPlayer = players.back();
  players.front()->SetRegister(true);
  const auto count = players.size();
  for (size_t i = 0; i < count; ++i) {
    // Each girl learns her neighbours from the final order, so the links must be set after the
    // sort and the reversal. The leader gets no front and the last girl no back.
    const Ref<Player> front = i > 0 ? players[i - 1] : nullptr;
    const Ref<Player> back = i + 1 < count ? players[i + 1] : nullptr;
    players[i]->ResetSquence(i == 0, front, back);
  }
}

void GameManager::InitCameraData() {
  const CameraData& start = cameraSetting->StartCamera;
  SceneObject& camera = mainCamera->Object();
  // The camera is moved along its own line of sight, so the view keeps its angle and only the
  // distance changes. The column must be filled before this, because CameraCloser counts the
  // players.
  camera.SetPosition(start.RelativePosition +
                     FromEuler(start.EularAngle) * kForward * CameraCloser());
  camera.SetLocalEuler(start.EularAngle);
  mlight->Object().SetLocalEuler(cameraSetting->lightStartSetting.EularAngle);
  // StartGame relies on the mover being here, unturned, when it stores the camera's position as an
  // offset.
  m_helper->Object().SetPosition(Vec3{0});
  m_helper->Object().SetRotation(kNoRotation);
}

// One unit for each girl missing from a full column. The size is cast to int first so that the
// difference is signed.
float GameManager::CameraCloser() const {
  return static_cast<float>(NUM_OF_PLAYERS - static_cast<int>(players.size()));
}

float GameManager::RunCameraCloser() const {
  const auto gaps = [](int girls) { return static_cast<float>(std::max(girls - 1, 0)); };
  // Compares the length of a full column at normal spacing with the length of this one at its own
  // spacing. If a full column is four and the spacing is d, a partner pair gives 3d - 2d = d. An
  // empty column counts as no gaps, and a column longer than the full one gives 0, so the camera
  // is not pushed back.
  const float shorter = gaps(NUM_OF_PLAYERS) * distanceBetweenPlayers -
                        gaps(static_cast<int>(players.size())) * DistancePlayers();
  return std::max(shorter, 0.f);
}

void GameManager::InitBgColors() {
  const DRLevelBgColor* colors = TableOf<DRLevelBgColor>().Find(currentDRLevel->LevelBGColorId);
  if (!colors) return;
  const Asset<Material> sky = UIExtension::LoadAssetSync<Material>(colors->SkyMat);
  const Asset<Material> water = UIExtension::LoadAssetSync<Material>(colors->WaterMat);
  const std::optional<Color> fog = Color::FromHex(colors->FogColor);
  // All three values are resolved before the first one is applied, so the look changes as a whole
  // or stays as it was.
  if (!fog || !sky || !water) return;
  atmosphere->SetFogColor(*fog);
  atmosphere->SetSky(sky);
  seaMeshRenderer->SetMaterial(water);
}

void GameManager::OnElementCreate(TUnit& unit) {
  m_allElements.push_back(unit);
  unit.OnRecycle.Listen(*this, [this](TUnit& recycled) { OnUnitRecycle(recycled); });
}

// Undoes OnElementCreate before the piece goes back to the pool, so searches no longer find it and
// its next creation adds a fresh listener.
void GameManager::OnUnitRecycle(TUnit& unit) {
  std::erase(m_allElements, Ref<TUnit>(unit));
  unit.OnRecycle.Forget(*this);
  PrefabPoolManager::Instance->Despawn(unit);
}

Ref<FlatClothes> GameManager::FindClothesByIndex(int index) const {
  for (const Ref<TUnit>& unit : m_allElements) {
    // The first piece with the index decides, whatever its kind, and later matches are not tried.
    // LayoutChecker::FirstWithIndex follows the same rule.
    if (unit && unit->Index() == index) return unit.As<FlatClothes>();
  }
  return nullptr;
}

Ref<Gate> GameManager::FindNearGate(const Gate& gate) const {
  Ref<Gate> nearest;
  float best = 0;
  const Vec3 from = gate.Object().Position();
  for (const Ref<TUnit>& unit : m_allElements) {
    const Ref<Gate> other = unit.As<Gate>();
    if (!other || other.Get() == &gate) continue;
    const Vec3 offset = other->Object().Position() - from;
    // The squared distance is enough for a comparison. On a tie the gate registered first stays,
    // and with no other gate the result is null.
    const float distance = glm::dot(offset, offset);
    if (!nearest || distance < best) {
      nearest = other;
      best = distance;
    }
  }
  return nearest;
}

const GameCameraData& GameManager::GetGameCameraData() const {
  const auto& cameras = cameraSetting->GameCameras;
  // Before a level is chosen, camera 0 is used.
  const int index = currentDRLevel ? currentDRLevel->UseCamera : 0;
  if (index < 0 || index >= static_cast<int>(cameras.size()))
    throw ContentError("{}: Level row {} asks for run camera {}, which is missing.",
                       PlayerCameraSetting::kPath, currentDRLevel ? currentDRLevel->Id : 0, index);
  return cameras[index];
}

Ref<UIMainForm> GameManager::GetUIMainForm() {
  // A lookup that finds no form is tried again on the next call.
  if (!mainForm) mainForm = UIExtension::GetUIForm(UIFormType::UIMainForm).As<UIMainForm>();
  return mainForm;
}

const DRLevel& GameManager::CurrentDRLevel() const {
  if (!currentDRLevel) throw Error("No runner level has been built.");
  return *currentDRLevel;
}

const LevelConfg& GameManager::GetLevelConfg() const { return *m_levelConfg; }

Ref<Player> GameManager::FirstPlayer() const { return LevelHelper::Instance().firstPlayer(); }

MoveHelper& GameManager::Helper() const { return *m_helper; }

float GameManager::DistancePlayers() const {
  // StartGame spaces the girls by this and RunCameraCloser measures the column by it, so both
  // follow the same doubling.
  const bool partner =
      currentDRLevel && currentDRLevel->LevelType == static_cast<int>(LevelType::Parttner);
  return partner ? distanceBetweenPlayers * 2 : distanceBetweenPlayers;
}

void GameManager::SetIsRegister(bool value) {
  m_register = value;
  if (value) {
    EasyInput::Instance().Register(Ref<InputListener>(this));
  } else {
    EasyInput::Instance().UnRegister(Ref<InputListener>(this));
  }
}

void GameManager::SetCameraRotateAngle(float degrees) {
  m_cameraRotateAngle = degrees;
  m_rotation = AngleAxis(degrees, kUp);
  // The direction is derived from the rotation, and both sides from the direction, so the order
  // matters and the fields must change together. RotatePlayer takes the axes of its arc from
  // m_rotation.
  m_direction = Normalized(m_rotation * NormalDirection);
  Left = AngleAxis(-90, kUp) * m_direction;
  Right = AngleAxis(90, kUp) * m_direction;
}

}  // namespace modara
