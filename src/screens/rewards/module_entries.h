#pragma once

#include "engine/ui/controls/control.h"
#include "screens/rewards/ad_module_manager.h"

namespace modara {

class UiRect;

/// The fixed entries' kinds; `Shop` is the dressing room's.
enum class LocalEntryType { None = 0, Shop = 1 };
constexpr auto NamesOf(LocalEntryType) {
  return std::to_array<EnumName<LocalEntryType>>(
      {{LocalEntryType::None, "None"}, {LocalEntryType::Shop, "Shop"}});
}

/// A tile of the main screen that opens something when tapped.
class ModuleEntry : public Control {
 public:
  UiRect& RectTransform() const { return GetRect(); }

  void OnPointerClick(const PointerEvent& /*event*/) override {}

 protected:
  /// Hides the main form's native ad, which would cover what the entry opens.
  static void HideMainFormAd();
};

/// An entry that the main screen always offers, at a slot of its own: a form, or the dressing
/// room.
class LocalModuleEntry final : public ModuleEntry {
 public:
  void Describe(Fields& fields) override;

  /// The dressing room is offered from level 2 on, everything else always.
  bool Show() const;
  void OnPointerClick(const PointerEvent& event) override;

  int FormType = 0;
  LocalEntryType EntryType = LocalEntryType::None;
  int LocalPositionIndex = 0;
};

/// The entry of one reward module, which opens the module's form.
class AdModuleEntry final : public ModuleEntry {
 public:
  void Describe(Fields& fields) override;

  /// Null when the module has no row; such an entry ignores taps.
  const DRAdModule* dRAdModule() const {
    return AdModuleManager::Instance().GetAdModule(ModuleType);
  }
  void OnPointerClick(const PointerEvent& event) override;

  AdModuleEnum ModuleType = AdModuleEnum::None;
};

/// A numbered place on the main screen that holds at most one entry.
class AdModulePosition final : public UiElement {
 public:
  void Describe(Fields& fields) override;

  /// Takes the entry: it moves here, to the middle, and shows.
  void SetEntry(ModuleEntry& entry);
  bool HasElement() const { return static_cast<bool>(m_entry); }
  /// Hides the entry that it holds, and forgets it.
  void Clear();

  int PositionIndex = 0;

 private:
  Ref<ModuleEntry> m_entry;
};

}  // namespace modara
