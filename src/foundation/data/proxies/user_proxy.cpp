/*
 * Keeps the player's level, money and chosen poses, and indexes the tables for lookups. The
 * constructor loads or creates the model, and `OnRegister` fills the tables, lists and pick-up
 * maps, so lookups work only after registration. Changes to money and level go into the model, are
 * saved and raise an event. The player names live in the settings instead of the model.
 */
#include "foundation/data/proxies/user_proxy.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "foundation/data/proxies/saturating.h"
#include "foundation/data/tables/tables.h"
#include "foundation/util/event_manager.h"
#include "framework/config/config_service.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

constexpr int kFirstPoseOfTwo = 901;
constexpr int kFirstPoseOfThree = 911;
constexpr int kFirstPoseOfFour = 921;
/// Short of the largest double, which would round to infinity in the stored text.
constexpr double kMostCash = 1e308;

// The slots that `GetSuitByAssetIdWithClothesType` can search, each with the suit column that
// holds its pick-up. `OnRegister` builds one map for each row.
constexpr std::pair<ClothesType, int DRSuit::*> kPickUpColumns[] = {
    {ClothesType::Suit, &DRSuit::Suit_Asset_Id},
    {ClothesType::Hair, &DRSuit::Hair_Asset_Id},
    {ClothesType::Hat, &DRSuit::Hat_asset_Id},
    {ClothesType::Clothes, &DRSuit::Cloth_Asset_Id},
    {ClothesType::Pants, &DRSuit::Pants_Asste_Id},
    {ClothesType::Shoes, &DRSuit::Shoes_Asset_Id},
    {ClothesType::Decorations, &DRSuit::Prop_Asset_Id}};

bool IsOfType(const DRLevel& level, LevelType type) {
  return level.LevelType == static_cast<int>(type);
}

}  // namespace

UserProxy::UserProxy(std::string_view proxyName) : BaseProxy(proxyName) {
  isNewUser = !LoadModel(model);
  if (isNewUser) {
    model.Level = 1;
    model.Coin = GameEntry::Config->GetInt(Constant::Config::DefaultCoin);
  }
  // A stored model may hold 0 here too. It gets the first pose in memory, which reaches the store
  // with the next save.
  if (model.DoubleAniId == 0) model.DoubleAniId = kFirstPoseOfTwo;
  if (model.TribleAniId == 0) model.TribleAniId = kFirstPoseOfThree;
  if (model.FourAniId == 0) model.FourAniId = kFirstPoseOfFour;
  if (isNewUser) UserProxy::Save();
}

void UserProxy::OnRegister() {
  PlayerTable = TableOf<DRPlayer>();
  BodyPartsTable = TableOf<DRBodyParts>();
  SuitTable = TableOf<DRSuit>();
  TeamPoseTable = TableOf<DRTeamPose>();
  ThemeLogicTable = TableOf<DRThemeLogic>();
  SingleClothesTable = TableOf<DRSingleClothes>();
  DressLevelTable = TableOf<DRLevel>();
  DialogTables = TableOf<DRDialog>();

  SuitList = SuitTable.Where([](const DRSuit& suit) { return !suit.IsDirtyClothes; });
  levelsForNormal = DressLevelTable.Where([](const DRLevel& level) {
    return IsOfType(level, LevelType::Normal) || IsOfType(level, LevelType::Parttner);
  });
  levelsForReward = DressLevelTable.Where(
      [](const DRLevel& level) { return IsOfType(level, LevelType::Reward); });
  levelSequences = TableOf<DRLevelSequence>().All();
  photoRects = TableOf<DRPhotoRect>().All();
  TitleList = TableOf<DRTitle>().All();
  UserNameList = TableOf<DRFakeUserName>().All();

  for (const auto& [type, column] : kPickUpColumns) {
    auto& suits = suitMaps[type];
    // `emplace` keeps the earlier entry, so when two suits share an asset id the first in the
    // table wins. Dirty suits are indexed as well, though `SuitList` leaves them out.
    for (const DRSuit* suit : SuitTable.All()) suits.emplace(suit->*column, suit);
  }
}

void UserProxy::Save() {
  StoreModel(model);
  BaseProxy::Save();
}

void UserProxy::AddCoin(int coin) {
  // The new sum is worked out before the exchange, so `before` is the old amount. With 30 coins,
  // spending 50 sends 30 and -20.
  const int before = std::exchange(model.Coin, SaturatingSum(model.Coin, coin));
  Save();
  EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange,
                                       {std::vector<int>{before, model.Coin}});
}

void UserProxy::AddCash(double cash) {
  // NaN leaves the amount as it was, because `clamp` would pass it through and spoil every later
  // sum. The save and the event still follow.
  if (!std::isnan(cash)) model.Cash = std::clamp(model.Cash + cash, -kMostCash, kMostCash);
  Save();
  EventManager::Instance().NotifyEvent(Constant::Event::CurrencyChange, {ItemPropId::Cash});
}

void UserProxy::AddLevel(int level) {
  // Runs before the change, so it gets the level just finished: going from 4 to 5 reports 4.
  if (recordLevelSuccess) recordLevelSuccess(model.Level);
  SetLevel(SaturatingSum(model.Level, level));
}

void UserProxy::SetLevel(int level) {
  model.Level = level;
  // Raised before the save, unlike the currency events, but after the model holds the new level.
  EventManager::Instance().NotifyEvent(Constant::Event::LevelChange);
  Save();
}

int UserProxy::GetAniId(int people) const {
  return people == 3 ? model.TribleAniId : people == 4 ? model.FourAniId : model.DoubleAniId;
}

// Choosing 0 lasts for this run only, as the constructor turns a stored 0 into the first pose.
void UserProxy::SetSelectedAniId(int people, int aniId) {
  switch (people) {
    case 2: model.DoubleAniId = aniId; break;
    case 3: model.TribleAniId = aniId; break;
    case 4: model.FourAniId = aniId; break;
    default: return;
  }
  Save();
}

std::string UserProxy::UserName() {
  return GameEntry::Setting->GetString(Constant::Setting::UserNameKey, "Me");
}

void UserProxy::SetUserName(std::string name) {
  GameEntry::Setting->SetString(Constant::Setting::UserNameKey, std::move(name));
  // Written out at once, whereas `SetPlayer1Name` leaves that to a later save.
  GameEntry::Setting->Save();
}

// Only actor 1 can be renamed. An empty choice falls back to the configuration, where the others
// are read directly, such as `Player2` for index 2.
std::string UserProxy::GetPlayerName(int index) const {
  if (index == 1) {
    std::string chosen = GameEntry::Setting->GetString(Constant::Setting::Player1_Name);
    if (!chosen.empty()) return chosen;
  }
  return GameEntry::Config->GetString(fmt::format("Player{}", index));
}

void UserProxy::SetPlayer1Name(std::string name) {
  GameEntry::Setting->SetString(Constant::Setting::Player1_Name, std::move(name));
}

const DRPhotoRect& UserProxy::GetRandomPhotoRect() const {
  if (photoRects.empty()) throw ContentError("The PhotoRect table is empty.");
  // The upper end is excluded, so three rows give an index from 0 to 2.
  return *photoRects[Random::Range(0, static_cast<int>(photoRects.size()))];
}

const DRSuit* UserProxy::GetSuitByAssetIdWithClothesType(ClothesType type, int assetId) const {
  const auto suits = suitMaps.find(type);
  const bool isPickUpSlot = suits != suitMaps.end();
  if (isPickUpSlot && suits->second.contains(assetId)) return suits->second.at(assetId);

  std::string name(NameOf(type));
  if (name.empty()) name = std::to_string(static_cast<int>(type));
  // The leading number tells the cases apart: 11 when the slot has no map, 22 when its map lacks
  // the asset.
  Log::Info("{} 请检测配置 获取 DRSuit 失败， type={},assetId={}", isPickUpSlot ? 22 : 11, name,
            assetId);
  return nullptr;
}

}  // namespace modara
