#pragma once

#include <array>

#include "foundation/constant.h"
#include "foundation/data/assets/asset_utility.h"
#include "foundation/game_entry.h"
#include "framework/localization/localization_service.h"

namespace modara {

/// The languages that every UI text is written in.
inline constexpr std::array kSupportedLanguages = {
    Language::English, Language::Japanese,   Language::German,  Language::PortuguesePortugal,
    Language::Spanish, Language::Indonesian, Language::Russian, Language::Thai,
    Language::Korean,  Language::French};

/// The UI text of a key, a number or its decimal text, with the arguments in place of "{0}"...
template <class Key, class... Args>
std::string UiText(const Key& key, const Args&... arguments) {
  return GameEntry::Localization->GetString(key, arguments...);
}

/// Loads a dictionary by its name.
struct LocalizationExtension {
  static std::string DictionaryName(Language language) {
    return fmt::format("uiText_{}", NameOf(language));
  }

  /// `DictionaryLoaded` or `DictionaryFailed` follows, unless the name is empty.
  static void LoadDictionary(LocalizationService& localizationComponent,
                             const std::string& dictionaryName, bool fromBytes,
                             UserData userData = {}) {
    if (dictionaryName.empty()) return;
    localizationComponent.Load({dictionaryName,
                                AssetUtility::GetDictionaryAsset(dictionaryName, fromBytes),
                                Constant::AssetPriority::DictionaryAsset, std::move(userData)});
  }
};

}  // namespace modara
