/*
 * Saves a list as one text in the prefs and splits it again on reading, with a marker for the
 * empty list so that it stays distinct from a missing key.
 */
#include "bridge/services/images/user_prefs.h"

#include "engine/storage/prefs.h"
#include "foundation/util/string_utils.h"

namespace modara {

bool UserPrefs::HasKey(std::string_view key) { return Prefs().Has(key); }

std::vector<std::string> UserPrefs::GetCollectionAsList(
    std::string_view key, std::vector<std::string> defaultCollection) {
  // The default is for a missing key only; a stored empty list comes back empty.
  if (!HasKey(key)) return defaultCollection;
  const std::string text = Prefs().GetString(key);
  if (text == EmptyCollectionValue) return {};
  return StringUtils::CommaDelimitedListToStringList(text);
}

std::list<std::string> UserPrefs::GetCollectionAsLinkedList(
    std::string_view key, std::list<std::string> defaultCollection) {
  if (!HasKey(key)) return defaultCollection;
  // The key exists here, so the inner call's own default isn't used.
  const std::vector<std::string> items = GetCollectionAsList(key);
  return {items.begin(), items.end()};
}

void UserPrefs::SetCollection(std::string_view key, const std::vector<std::string>& collection) {
  Prefs().SetString(key, collection.empty()
                             ? std::string(EmptyCollectionValue)
                             : StringUtils::CollectionToCommaDelimitedString(collection));
}

}  // namespace modara
