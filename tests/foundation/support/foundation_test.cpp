/*
 * Brings the framework up on the baked content and takes it down again, for tests that need the
 * game's services. Begin creates the components and fills the GameEntry slots; LoadGameData then
 * adds the tables, asset table, configuration and dictionary, and creates the proxies last because
 * they read from these.
 */
#include "foundation/support/foundation_test.h"

#include "foundation/components.h"
#include "foundation/data/assets/asset_table_xml_provider.h"
#include "foundation/data/config/config_extension.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/tables/data_table_extension.h"
#include "foundation/data/tables/table_list.h"
#include "foundation/util/event_manager.h"
#include "framework/components.h"
#include "framework/resources/resource_service.h"
#include "framework/resources/text_asset.h"
#include "framework/tables/table_service.h"

namespace modara {

FoundationTest::FoundationTest(Start start) : EngineTest(Content::Baked) {
  AddFrameworkComponents();
  AddFoundationComponents();
  Begin(start);
}

FoundationTest::~FoundationTest() { End(); }

void FoundationTest::Restart(Start start, std::optional<std::string> dataFolder) {
  // Copied before End destroys the engine that holds them.
  EngineOptions options = engine->Options();
  if (dataFolder) options.dataFolder = std::move(*dataFolder);
  End();
  engine.emplace(options);
  Begin(start);
}

void FoundationTest::Begin(Start start) {
  Instantiate(Templates::Load("Prefabs/Framework"));
  GameEntry::InitBuiltinComponents();
  if (start == Start::WithGameData) LoadGameData();
}

// The engine goes first, because components that shut down with it may still use the proxies and
// events. If a test has already reset it, the second reset does nothing.
void FoundationTest::End() {
  engine.reset();
  ProxyManager::DestroyInstance();
  EventManager::DestroyInstance();
}

void FoundationTest::LoadGameData(const TableTexts& replacements) {
  for (const auto& [name, rowType] : AllTables()) {
    // A replacement whose name is not among the tables is silently ignored.
    if (const auto text = replacements.find(name); text != replacements.end()) {
      GameEntry::DataTable->Add(rowType, "", PackagedData::Text(text->second));
    } else {
      DataTableExtension::LoadDataTable(*GameEntry::DataTable, name, /*fromBytes=*/true);
    }
  }
  const std::string assetTable = AssetUtility::GetAssetTable("AssetTable");
  AssetTableXMLProvider::Init(GameEntry::Resource->LoadAssetSync<TextAsset>(assetTable)->text);

  // Subscribed before the loads start, so neither event can be missed. The two loads finish in
  // later frames, which RunUntil lets pass.
  Tracked listener;
  int loaded = 0;
  GameEntry::Event->Subscribe<ConfigLoaded>(listener, [&] { ++loaded; });
  GameEntry::Event->Subscribe<DictionaryLoaded>(listener, [&] { ++loaded; });
  ConfigExtension::LoadConfig(*GameEntry::Config, "GlobalConfig", /*fromBytes=*/false);
  LocalizationService& localization = *GameEntry::Localization;
  LocalizationExtension::LoadDictionary(
      localization, LocalizationExtension::DictionaryName(localization.CurrentLanguage()),
      /*fromBytes=*/false);
  if (!RunUntil([&] { return loaded == 2; })) throw Error("The game's data did not load.");

  ProxyManager::InitProxy();
}

}  // namespace modara
