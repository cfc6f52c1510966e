#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/json.h"

namespace modara {

/// The JSON object in a server's reply; absent when the body is anything else.
JsonView ParseServerReply(std::string_view body);

/// Whether the value is that integer, and not merely a text or a fraction that looks like it.
bool IsInteger(const JsonView& value, int expected);

/// The value when it is a whole number that fits 64 bits; nothing for any other value.
std::optional<int64_t> WholeNumber(const JsonView& value);

}  // namespace modara
