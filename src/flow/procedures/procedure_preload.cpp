/*
 * Starts the preload on entry, notes the dictionary, the configuration, the tables and the asset
 * table in m_LoadedFlag, and polls that map on each update. An entry is false before its load is
 * requested and turns true through an event or, for the asset table, through its own callback. The
 * first level is entered when all entries are true and LoadingFinish has set m_Agree, in whichever
 * order the two happen.
 */
#include "flow/procedures/procedure_preload.h"

#include <algorithm>

#include "bridge/ads/ad_manager.h"
#include "bridge/services/android/native_sample.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "flow/launch_page.h"
#include "flow/level_manager.h"
#include "foundation/constant.h"
#include "foundation/data/assets/asset_table_xml_provider.h"
#include "foundation/data/config/config_extension.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/tables/data_table_extension.h"
#include "foundation/data/tables/table_list.h"
#include "foundation/resources/resource_extension.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/ui/ui_form_type.h"
#include "framework/resources/text_asset.h"
#include "framework/root_service.h"
#include "framework/settings/setting_service.h"
#include "framework/tables/table_service.h"
#include "framework/ui/ui_component.h"
#include "runner/pools/prefab_pool_manager.h"
#include "screens/debug/debug_handler.h"
#include "screens/rewards/ad_module_manager.h"

namespace modara {
namespace {

constexpr int kFrameRate = 45;
constexpr int kOpeningMusic = 1001;
constexpr int kAssetTablePriority = 50;
constexpr int kMainFormPriority = 100;
constexpr float kProgressPerRequest = 0.1f;
constexpr float kProgressOfAssetTable = 0.2f;

}  // namespace

void ProcedurePreload::OnEnter(ProcedureService& machine) {
  ProcedureBase::OnEnter(machine);
  // Flags of an earlier entry would otherwise count as loads that have already succeeded.
  m_LoadedFlag.clear();
  GameEntry::Setting->Save();
  // The page is what the player waits for: loads finish in the order asked, one in each frame, so
  // its texts and its template go first, and its pictures are read while the rest loads.
  LoadDictionary();
  OpenLaunchPage();
  PreloadResources();
  PrefabPoolManager::Instance->Init();
  ListenToLoads();
  m_process = 0;
  AdManager::Instance().Init();
  GameEntry::Base->SetFrameRate(kFrameRate);
}

void ProcedurePreload::LoadDictionary() {
  LocalizationService& localization = *GameEntry::Localization;
  const std::string dictionary =
      LocalizationExtension::DictionaryName(localization.CurrentLanguage());
  // The key must be spelled as the DictionaryLoaded handler joins it, prefix and then name. A
  // mismatch would leave this entry false, and OnUpdate would never switch the scene.
  m_LoadedFlag["Dictionary." + dictionary] = false;
  LocalizationExtension::LoadDictionary(localization, dictionary, /*fromBytes=*/false, Ref(this));
  AddProgress(kProgressPerRequest);
}

void ProcedurePreload::OpenLaunchPage() {
  const std::string page = AssetUtility::GetUIPrefab("UILaunchPage#10003");
  // Loaded now, it is also what the form's own load finds.
  if (const Ref<SceneObject> original = GameEntry::Resource->LoadAssetSync<SceneObject>(page)) {
    Texture::ReadAhead(LaunchPage::FirstPictures(*original));
  }
  GameEntry::UI->OpenUIForm(page, "Loading-0", Constant::AssetPriority::UIFormAsset,
                            /*pauseCoveredUIForm=*/false, Ref(this), UIFormType::LaunchUI);
}

void ProcedurePreload::PreloadResources() {
  const UserData self = Ref(this);
  m_LoadedFlag["Config.GlobalConfig"] = false;
  ConfigExtension::LoadConfig(*GameEntry::Config, "GlobalConfig", /*fromBytes=*/false, self);
  AddProgress(kProgressPerRequest);

  // Binary tables load inside the call, so all are there when the configuration arrives.
  for (const TableEntry& table : AllTables()) {
    // One entry for each table, so a single table that fails holds back both the proxies and the
    // scene switch.
    m_LoadedFlag[fmt::format("DataTable.{}", table.name)] = false;
    DataTableExtension::LoadDataTable(*GameEntry::DataTable, table.name, /*fromBytes=*/true, self);
    AddProgress(kProgressPerRequest);
  }

  LoadAssetTable("AssetTable");
}

void ProcedurePreload::LoadAssetTable(const std::string& tableName) {
  // The callback captures its own copy of the key, since it may run after this function has
  // returned.
  const std::string key = "AssetTable." + tableName;
  m_LoadedFlag[key] = false;
  const auto onLoaded = [self = Ref(this), key](const LoadSuccess& loaded) {
    // The table has to be initialised before the main form is requested below, because that
    // request names the form by its id and an id is resolved through the asset table.
    AssetTableXMLProvider::Init(loaded.As<TextAsset>()->text);
    self->m_LoadedFlag[key] = true;
    self->AddProgress(kProgressOfAssetTable);
    // Its pictures are read behind the launch page, so that the first scene's first frame
    // needn't wait for them.
    const auto readPictures = [](const LoadSuccess& mainForm) {
      if (const Ref<SceneObject> root = mainForm.As<SceneObject>()) {
        Texture::ReadAhead(TexturesShownUnder(*root));
      }
    };
    // This load has no entry in m_LoadedFlag, so the procedure neither waits for it nor is held up
    // when it fails. Its only use here is to start reading the pictures early.
    ResourceExtension::LoadAsset(*GameEntry::Resource, UIFormType::UIMainForm,
                                 {.success = readPictures}, {kMainFormPriority});
  };
  GameEntry::Resource->LoadAsset(AssetUtility::GetAssetTable(tableName), {.success = onLoaded},
                                 {kAssetTablePriority});
}

void ProcedurePreload::ListenToLoads() {
  EventService& events = *GameEntry::Event;
  events.Subscribe<ConfigLoaded>(*this, [this](const ConfigLoaded& config) {
    // The loads were started with this procedure as their user data. The check drops events of
    // loads that others have requested.
    if (!config.IsFor(*this)) return;
    // Comes before the flag is set, so OnUpdate can't find all loads finished while the proxies
    // are still to be initialised.
    InitProxys();
    m_LoadedFlag["Config." + config.name] = true;
  });
  events.Subscribe<TableLoaded>(*this, [this](const TableLoaded& table) {
    if (table.IsFor(*this)) m_LoadedFlag["DataTable." + table.name] = true;
  });
  events.Subscribe<DictionaryLoaded>(*this, [this](const DictionaryLoaded& dictionary) {
    if (dictionary.IsFor(*this)) m_LoadedFlag["Dictionary." + dictionary.name] = true;
  });
  events.Subscribe<FormOpened>(*this, [this](const FormOpened& opened) {
    if (!opened.form) return;
    // The launch page is recognised by the type of its logic and kept so that OnLeave can close
    // it. Other forms that open meanwhile leave the reference as it is.
    if (const auto page = opened.form->Logic().As<LaunchPage>()) m_loadingForm = page;
  });
}

void ProcedurePreload::AddProgress(float share) {
  m_process += share;
  // Listeners receive the running sum and not the single share: on a first entry the dictionary's
  // request sends 0.1 and the configuration's then sends 0.2.
  EventManager::Instance().NotifyEvent(Constant::Event::LoadingProcess, {m_process});
}

void ProcedurePreload::InitProxys() {
  // With a table missing the game never starts, and state built without it must not be saved.
  const auto isMissingTable = [](const auto& load) {
    return load.first.starts_with("DataTable.") && !load.second;
  };
  // The order of the two tests matters. With a table missing, the first one ends the expression
  // and m_IsInitProxy stays false, so the proxies don't count as initialised. Otherwise the
  // exchange sets the flag and returns its old value, which lets only one call through.
  if (std::ranges::any_of(m_LoadedFlag, isMissingTable) || std::exchange(m_IsInitProxy, true))
    return;
  ProxyManager::InitProxy();
  AdModuleManager::Instance().Init();
}

void ProcedurePreload::LoadingFinish() {
  // Only records that the bar is full. The scene changes in OnUpdate, so a bar that fills before
  // the last load has arrived does no harm.
  m_Agree = true;
  NativeSample::Instance().recordIfNotificationIsOn();
}

void ProcedurePreload::OnUpdate(float, float) {
  const auto succeeded = [](const auto& load) { return load.second; };
  // The test for an empty map is needed because all_of is true for an empty range, which would
  // pass for finished loading.
  if (m_LoadedFlag.empty() || !std::ranges::all_of(m_LoadedFlag, succeeded) || !m_Agree) return;
  // Cleared before the switch, so that further updates before this procedure is left don't start
  // it a second time.
  m_Agree = false;
  SwitchScene(LevelManager::Instance().InitLevel());
  SoundExtension::PlayMusic(kOpeningMusic);
}

void ProcedurePreload::OnLeave(bool isShutdown) {
  AdModuleManager::Instance().RequestConfig();
  GameEntry::Event->UnsubscribeAll(*this);
  m_Agree = false;
  // The reference is null when the preload is left before the page has opened. On shutdown the
  // page isn't closed from here.
  if (m_loadingForm && !isShutdown) UIExtension::CloseUIForm(*m_loadingForm);
  if (!isShutdown) DebugHandler::Instance().RequestConfig();
  ProcedureBase::OnLeave(isShutdown);
}

}  // namespace modara
