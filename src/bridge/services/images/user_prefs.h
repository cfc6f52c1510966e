#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace modara {

/// Lists of texts in the prefs, joined by commas.
struct UserPrefs {
  /// What is stored for an empty list, since the empty text reads as one empty item.
  static constexpr std::string_view EmptyCollectionValue = "<empty collection>";

  static bool HasKey(std::string_view key);

  static std::vector<std::string> GetCollectionAsList(
      std::string_view key, std::vector<std::string> defaultCollection = {});
  static std::list<std::string> GetCollectionAsLinkedList(
      std::string_view key, std::list<std::string> defaultCollection = {});
  static void SetCollection(std::string_view key, const std::vector<std::string>& collection);
};

}  // namespace modara
