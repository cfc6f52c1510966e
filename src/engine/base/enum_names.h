#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace modara {

/// One value of an enumeration, and how content spells it.
template <class Enum>
struct EnumName {
  Enum value;
  std::string_view name;
};

/// An enumeration that can be read from content. It needs a function beside it that lists its
/// names:
///
///     constexpr auto NamesOf(Side) {
///       return std::to_array<EnumName<Side>>({{Side::Left, "left"}, {Side::Right, "right"}});
///     }
template <class Enum>
concept NamedEnum = requires(Enum value) {
  NamesOf(value);
};

template <NamedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  for (const auto& entry : NamesOf(Enum{})) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

/// The name of a value; empty for one that isn't listed.
template <NamedEnum Enum>
std::string_view NameOf(Enum value) {
  for (const auto& entry : NamesOf(value)) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

}  // namespace modara
