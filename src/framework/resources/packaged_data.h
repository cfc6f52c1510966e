#pragma once

#include <string_view>

namespace modara {

/// Names that end in this are loaded at once, and as bytes.
inline constexpr std::string_view kBytesExtension = ".bytes";

/// A loaded table, configuration or dictionary, or a stretch of one. It doesn't own its content.
struct PackagedData {
  enum class Kind { Text, Bytes };

  Kind kind = Kind::Text;
  std::string_view content;

  static PackagedData Text(std::string_view text) { return {Kind::Text, text}; }
  static PackagedData Bytes(std::string_view bytes) { return {Kind::Bytes, bytes}; }
  /// The content of an asset, of the kind that its name implies.
  static PackagedData OfAsset(std::string_view assetName, std::string_view content) {
    return assetName.ends_with(kBytesExtension) ? Bytes(content) : Text(content);
  }
};

}  // namespace modara
