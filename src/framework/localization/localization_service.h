#pragma once

#include <fmt/core.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "framework/localization/language.h"
#include "framework/resources/packaged_data_service.h"

namespace modara {

struct DictionaryLoaded : LoadNotice {};
struct DictionaryFailed : LoadNotice {};

/// Parses a dictionary and adds its texts to the `LocalizationService`.
class DictionaryHelper : public PackagedDataHelper {
 public:
  virtual bool ParseDictionary(PackagedData dictionaryData) = 0;
};

/// The current language, and the UI texts that were loaded for it.
class LocalizationService : public PackagedDataService {
 public:
  void Describe(Fields& fields) override;

  /// Until it is set: the scene's fixed language, else the device's (`Unspecified` if unknown).
  Language CurrentLanguage() const;
  void SetCurrentLanguage(Language chosen) { language = chosen; }

  /// Labels that have a key show the new texts once they have loaded.
  void Load(const LoadRequest& request);
  /// False when the key is taken.
  bool Add(std::string key, std::string text);

  bool Has(std::string_view key) const { return texts.contains(key); }

  /// The text, with any arguments in place of "{0}", "{1}"... A missing key gives "<NoKey>" and the
  /// key, a text that doesn't fit its arguments "<Error>" and the details; an empty key throws.
  template <class... Args>
  std::string GetString(std::string_view key, const Args&... arguments) const {
    const std::array<std::string, sizeof...(Args)> printed{fmt::format("{}", arguments)...};
    return Lookup(key, printed);
  }

  template <class... Args>
  std::string GetString(int key, const Args&... arguments) const {
    return GetString(std::to_string(key), arguments...);
  }

 private:
  std::string Lookup(std::string_view key, std::span<const std::string> arguments) const;

  Ref<DictionaryHelper> helper;
  Language language = Language::Unspecified;
  std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace modara
