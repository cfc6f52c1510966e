/*
 * Tracks whether the assets that a data module expects have arrived. `LoadConfig`, `LoadDataTable`
 * and `LoadDictionary` enter a path in `loadedFlag` as false, a success event turns it true, and
 * `IsPreloadReady` looks at all the flags. The events are heard only from `Preload` until `Load`,
 * so the loads must finish in between.
 */
#include "foundation/data/modules/data_base.h"

#include <algorithm>

#include "foundation/data/assets/asset_utility.h"
#include "foundation/game_entry.h"
#include "framework/config/config_service.h"
#include "framework/localization/localization_service.h"
#include "framework/tables/table_service.h"

namespace modara {
namespace {

/// A failed load needs no handler: its flag stays false.
std::array<int, 3> LoadedEvents() {
  return {NoticeId<ConfigLoaded>(), NoticeId<TableLoaded>(), NoticeId<DictionaryLoaded>()};
}

}  // namespace

void DataBase::Preload() {
  // Subscribing comes before `OnPreload`, so that a load started there is heard even if it
  // finishes at once.
  for (const int id : LoadedEvents()) {
    GameEntry::Event->Subscribe(id, {*this, &DataBase::OnAssetLoaded});
  }
  OnPreload();
}

void DataBase::Load() {
  for (const int id : LoadedEvents()) {
    GameEntry::Event->Unsubscribe(id, {*this, &DataBase::OnAssetLoaded});
  }
  OnLoad();
}

void DataBase::Unload() {
  if (eventSubscriber) eventSubscriber->UnSubscribeAll();
  ReferencePool::Release(std::move(eventSubscriber));
  OnUnload();
}

bool DataBase::IsPreloadReady() const {
  // With no expected assets this is true, so such a module is ready from the start.
  return std::all_of(loadedFlag.begin(), loadedFlag.end(),
                     [](const auto& flag) { return flag.second; });
}

void DataBase::Subscribe(int id, const NoticeHandler& handler) {
  if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(*this);
  eventSubscriber->Subscribe(id, handler);
}

void DataBase::UnSubscribe(int id, const NoticeHandler& handler) {
  if (eventSubscriber) eventSubscriber->UnSubscribe(id, handler);
}

void DataBase::LoadConfig(const std::string& configName) {
  Expect(AssetUtility::GetConfigAsset(configName, /*fromBytes=*/false));
}

void DataBase::LoadDataTable(const std::string& dataTableName) {
  // Tables are expected in their binary form, unlike configurations and dictionaries. Loading the
  // text form would report another path and leave this flag false.
  Expect(AssetUtility::GetDataTableAsset(dataTableName, /*fromBytes=*/true));
}

void DataBase::LoadDictionary(const std::string& dictionaryName) {
  Expect(AssetUtility::GetDictionaryAsset(dictionaryName, /*fromBytes=*/false));
}

void DataBase::Expect(const std::string& assetName) {
  // `emplace` leaves an existing entry alone, so a flag that is already true is not reset before
  // the throw.
  if (!loadedFlag.emplace(assetName, false).second)
    throw Error("'{}' is expected twice.", assetName);
}

void DataBase::OnAssetLoaded(const Notice& event) {
  // Loads made for other modules are dropped here. A path that was not expected is entered as
  // true, which does not hold up readiness, but a later `Expect` of it throws.
  if (event.IsFor(*this)) loadedFlag[static_cast<const LoadNotice&>(event).assetName] = true;
}

}  // namespace modara
