/*
 * Chooses the language and serves UI texts by key from a map that a helper fills. Loading a
 * dictionary also sets the language for text and line breaking and makes this service the source
 * for labels. A failed lookup gives a visible marker instead of an exception, except for an empty
 * key.
 */
#include "framework/localization/localization_service.h"

#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/text/breaks.h"
#include "engine/ui/text/fonts.h"
#include "framework/root_service.h"
#include "framework/text.h"

namespace modara {

void LocalizationService::Describe(Fields& fields) { fields.Required("helper", helper); }

Language LocalizationService::CurrentLanguage() const {
  if (language != Language::Unspecified) return language;
  const Language fixed = Services::Get<RootService>().FixedLanguage();
  if (fixed != Language::Unspecified) return fixed;
  return EnumFromName<Language>(Device::Facts().language).value_or(Language::Unspecified);
}

void LocalizationService::Load(const LoadRequest& request) {
  Fetch<DictionaryLoaded, DictionaryFailed>(request, [this](PackagedData data) {
    if (!helper->ParseDictionary(data)) throw ContentError(helper->Problem());
    // Reached once parsing has succeeded; the throw above leaves the text system's language and
    // dictionary as they were.
    SetTextLanguage(TagOf(CurrentLanguage()));
    SetBreakLanguage(TagOf(CurrentLanguage()));
    // Labels ask without arguments, so a text with "{0}" shows it as written.
    Text::SetDictionary(
        [self = Ref(*this)](const std::string& key) { return self->GetString(key); });
  });
}

bool LocalizationService::Add(std::string key, std::string text) {
  // The first text for a key wins; a later duplicate is dropped.
  return texts.emplace(std::move(key), std::move(text)).second;
}

std::string LocalizationService::Lookup(std::string_view key,
                                        std::span<const std::string> arguments) const {
  if (key.empty()) throw Error("A UI text was asked for with an empty key.");
  const auto found = texts.find(key);
  if (found == texts.end()) return fmt::format("<NoKey>{}", key);
  // Without arguments the text skips FillIn, so braces in it need not form valid placeholders.
  if (arguments.empty()) return found->second;
  try {
    return FillIn(found->second, arguments);
  } catch (const Error& error) {
    // If "{0} of {1}" under the key "coins" fails to fill in with the one argument 5, the result
    // is "<Error>coins,{0} of {1},5," and then the error's message.
    std::string report = fmt::format("<Error>{},{},", key, found->second);
    for (const std::string& argument : arguments) report += argument + ",";
    return report + error.what();
  }
}

}  // namespace modara
