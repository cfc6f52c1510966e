#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "framework/config/config_service.h"
#include "framework/resources/packaged_data.h"

namespace modara {

/// Reads a configuration: rows of "note|note|name|value", or name and value pairs in bytes.
class CsvConfigHelper : public ConfigHelper {
 public:
  /// A row ends at any of these; "\r\n" is one break.
  static constexpr std::array<std::string_view, 3> RowSplitSeparator = {"\r\n", "\r", "\n"};
  static constexpr std::string_view ColumnSplitSeparator = "|";
  /// Names the binary form of a configuration.
  static constexpr std::string_view BytesAssetExtension = kBytesExtension;
  static constexpr size_t ColumnCount = 4;

  /// Hands each entry to `add`, which answers false for a name that is taken. That, and any other
  /// fault, throws a `ContentError`.
  static void ReadEntries(PackagedData configData,
                          const std::function<bool(std::string_view, std::string_view)>& add);

  /// The entries before a fault stay added.
  bool ParseConfig(PackagedData configData) override;

  /// Reads the value as each of the four types. False when the name is taken.
  bool AddConfig(std::string_view configName, std::string_view configValue);
  bool AddConfig(std::string_view configName, bool boolValue, int intValue, float floatValue,
                 std::string_view stringValue);
};

}  // namespace modara
