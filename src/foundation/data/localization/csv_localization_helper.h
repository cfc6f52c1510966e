#pragma once

#include <functional>
#include <string>

#include "framework/localization/localization_service.h"

namespace modara {

/// Reads a dictionary: a header line, then lines of "key|text". Lines with no positive key are
/// skipped, and a backslash and an n stand for a line break.
class CsvLocalizationHelper : public DictionaryHelper {
 public:
  /// Hands each entry to `add`, which answers false for a key that is taken. That, and data that is
  /// no text, throws a `ContentError`.
  static void ReadEntries(PackagedData dictionaryData,
                          const std::function<bool(std::string, std::string)>& add);

  /// The entries before a fault stay added.
  bool ParseDictionary(PackagedData dictionaryData) override;
};

}  // namespace modara
