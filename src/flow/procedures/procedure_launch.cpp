/*
 * Applies the settings that need no loading and then hands over to the preload procedure within
 * the same call. The language is settled before that change because the preload builds its
 * dictionary name from the localization service's current language. Values come from the settings
 * store, and only a language outside the supported list causes a write back to it.
 */
#include "flow/procedures/procedure_launch.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "flow/builtin_data_component.h"
#include "flow/procedures/procedure_preload.h"
#include "foundation/constant.h"
#include "foundation/data/localization/localization_extension.h"
#include "foundation/game_entry.h"
#include "foundation/resources/sound_extension.h"
#include "framework/procedures/procedure_service.h"
#include "framework/root_service.h"
#include "framework/settings/setting_service.h"
#include "runner/input/input_manager.h"

namespace modara {
namespace {

constexpr const auto& supportLanguage = kSupportedLanguages;

}  // namespace

void ProcedureLaunch::OnEnter(ProcedureService& machine) {
  ProcedureBase::OnEnter(machine);
  GameEntry::BuiltinData->InitBuildInfo();
  InitLanguageSettings();
  InitQualitySettings();
  InitSoundSettings();
  InputManager::Init();
  // Nothing here waits, and a frame waited for would be one more before the launch page shows.
  ownerState->ChangeTo<ProcedurePreload>();
}

void ProcedureLaunch::InitLanguageSettings() {
  // A language fixed on the base component wins: the stored one is then neither read nor replaced.
  if (GameEntry::Base->FixedLanguage() != Language::Unspecified) return;

  SettingService& settings = *GameEntry::Setting;
  Language language = GameEntry::Localization->CurrentLanguage();
  if (settings.Has(Constant::Setting::Language)) {
    const std::string stored = settings.GetString(Constant::Setting::Language);
    // A stored name that matches no enumerator becomes Unspecified rather than keeping the current
    // language, so the check below judges the stored value and not the current one.
    language = EnumFromName<Language>(stored).value_or(Language::Unspecified);
  }
  if (std::ranges::count(supportLanguage, language) == 0) {
    language = Language::English;
    // The fallback is stored as well, so that the next launch reads English instead of the
    // rejected value.
    settings.SetString(Constant::Setting::Language, std::string(NameOf(language)));
    settings.Save();
  }
  GameEntry::Localization->SetCurrentLanguage(language);
}

void ProcedureLaunch::InitQualitySettings() {
  Engine::Current().SetQualityLevel(
      GameEntry::Setting->GetInt(Constant::Setting::QualityLevel, Engine::kBestQuality));
}

void ProcedureLaunch::InitSoundSettings() {
  // One switch governs both the effects and the UI's sounds.
  constexpr std::pair<std::string_view, std::string_view> kSwitchOfGroup[] = {
      {SoundExtension::kMusic, Constant::Setting::MusicMuted},
      {SoundExtension::kSound, Constant::Setting::SoundMuted},
      {SoundExtension::kUiSound, Constant::Setting::SoundMuted}};
  for (const auto& [group, mutedKey] : kSwitchOfGroup) {
    // Only the switches are read from the store. The volume is set to 1 whatever the switch says.
    SoundExtension::Mute(group, GameEntry::Setting->GetBool(mutedKey));
    SoundExtension::SetVolume(group, 1);
  }
}

}  // namespace modara
