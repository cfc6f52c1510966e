/*
 * Reads JSON from servers and stored records strictly, turning unsuitable input into an absent
 * value instead of an exception.
 */
#include "bridge/services/servers/server_reply.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/json.h"

namespace modara {

JsonView ParseServerReply(std::string_view body) {
  try {
    const JsonView reply = JsonView::Parse(body, "the reply");
    return reply.IsObject() ? reply : JsonView();
  } catch (const ContentError&) {
    return {};
  }
}

bool IsInteger(const JsonView& value, int expected) {
  // For 2000, the number 2000 passes; "2000" and 2000.0 do not.
  return value && value.Raw().is_number_integer() && value.Raw() == expected;
}

std::optional<int64_t> WholeNumber(const JsonView& value) {
  if (!value || !value.Raw().is_number_integer()) return std::nullopt;
  const Json& number = value.Raw();
  // Without this test, 9223372036854775808 would turn negative in the conversion below.
  if (number.is_number_unsigned() && number.get<uint64_t>() > std::numeric_limits<int64_t>::max())
    return std::nullopt;
  return number.get<int64_t>();
}

}  // namespace modara
