#include "bridge/services/servers/server_reply.h"

#include <nlohmann/json.hpp>

namespace modara {
namespace {

/// Copying a JSON value recurses, so a reply of nothing but brackets could use up the stack.
constexpr int kMaxDepth = 64;

}  // namespace

JsonView ParseServerReply(std::string_view body) {
  bool tooDeep = false;
  const auto keep = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > kMaxDepth;
    return !tooDeep;
  };
  Json json = Json::parse(body, keep, /*allow_exceptions=*/false);
  return json.is_object() && !tooDeep ? JsonView(std::move(json), "the reply") : JsonView();
}

bool IsInteger(const JsonView& value, int expected) {
  return value && value.Raw().is_number_integer() && value.Raw() == expected;
}

}  // namespace modara
