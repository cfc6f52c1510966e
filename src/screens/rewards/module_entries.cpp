/*
 * Handles taps on the main screen's tiles and the slots that hold the tiles. A tap first hides the
 * main form's native ad, then opens a form or switches to the dressing room. A slot adopts a tile
 * by becoming its parent, and lets it go by hiding it.
 */
#include "screens/rewards/module_entries.h"

#include "bridge/services/tlog.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "flow/procedures/procedure_base.h"
#include "foundation/constant.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/resources/sound_extension.h"
#include "foundation/ui/ui_extension.h"
#include "runner/main_form/ui_main_form.h"

namespace modara {
namespace {

constexpr int kEntrySound = 3005;
constexpr int kFirstLevelWithShop = 2;

}  // namespace

void ModuleEntry::HideMainFormAd() {
  // Without an open main form there is no ad to hide, and the tap goes on as usual.
  if (const auto mainForm = UIExtension::GetUIForm<UIMainForm>(UIFormType::UIMainForm)) {
    mainForm->HideNativeAd();
  }
}

void LocalModuleEntry::Describe(Fields& fields) {
  ModuleEntry::Describe(fields);
  fields.Optional("FormType", FormType);
  fields.Optional("EntryType", EntryType);
  fields.Required("LocalPositionIndex", LocalPositionIndex);
}

bool LocalModuleEntry::Show() const {
  return EntryType != LocalEntryType::Shop ||
         ProxyManager::UserProxy()->Level() >= kFirstLevelWithShop;
}

void LocalModuleEntry::OnPointerClick(const PointerEvent& /*event*/) {
  // The same test that decides placement also guards the tap, so a shop tile below level 2 does
  // nothing.
  if (!Show()) return;
  HideMainFormAd();
  // A form type takes precedence over the entry type: a shop entry that also names a form opens
  // the form and doesn't switch scenes.
  if (FormType != 0) {
    UIExtension::OpenUIForm(FormType, {}, true);
  } else if (EntryType == LocalEntryType::Shop) {
    TLog::Add("main_dressingroom_btn_click");
    const auto& user = *ProxyManager::UserProxy();
    TLog::dressing_entrance(user.Level(), "click", user.Coin());
    ProcedureBase::Current().SwitchScene(Constant::Config::SceneDressingRoom, false);
  }
  SoundExtension::PlaySound(kEntrySound);
}

void AdModuleEntry::Describe(Fields& fields) {
  ModuleEntry::Describe(fields);
  fields.Required("ModuleType", ModuleType);
}

void AdModuleEntry::OnPointerClick(const PointerEvent& /*event*/) {
  const DRAdModule* row = dRAdModule();
  if (!row) return;
  HideMainFormAd();
  UIExtension::OpenUIForm(row->UIFormType, {}, true);
  // Only the log depends on the kind; a module without a case here still opens its form.
  switch (ModuleType) {
    case AdModuleEnum::OpenChest: TLog::Add("main_luckychest_btn_click"); break;
    case AdModuleEnum::Scratch: TLog::Add("main_scratch_btn_click"); break;
    case AdModuleEnum::LuckySpin: TLog::Add("main_luckywheel_btn_click"); break;
    default: break;
  }
}

void AdModulePosition::Describe(Fields& fields) {
  UiElement::Describe(fields);
  fields.Required("PositionIndex", PositionIndex);
}

void AdModulePosition::SetEntry(ModuleEntry& entry) {
  m_entry = Ref<ModuleEntry>(&entry);
  // The tile keeps its local pose under the new parent, so its anchored position has to be zeroed
  // afterwards to centre it.
  entry.Object().SetParent(Ref<SceneObject>(&Object()), Keep::LocalPose);
  entry.RectTransform().SetAnchoredPosition({0, 0});
  entry.Object().SetActive(true);
}

void AdModulePosition::Clear() {
  if (!m_entry) return;
  // Hiding doesn't undo the parenting: the tile remains a child of this slot until another
  // `SetEntry` moves it.
  m_entry->Object().SetActive(false);
  m_entry = nullptr;
}

}  // namespace modara
