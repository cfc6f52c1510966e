#include "framework/shallow_json.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"

namespace modara {

JsonView ParseShallowJson(std::string_view text, std::string file) {
  // A value beyond the limit is dropped as soon as it opens, so the deep part is never built.
  bool tooDeep = false;
  const auto keep = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > kMaxJsonDepth;
    return !tooDeep;
  };
  Json root;
  try {
    root = Json::parse(text, keep, /*allow_exceptions=*/true, /*ignore_comments=*/false);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    throw ContentError("{}: {}", file, message.substr(message.find("] ") + 2));
  }
  if (tooDeep) throw ContentError("{}: it is nested more than {} deep", file, kMaxJsonDepth);
  return {std::move(root), std::move(file)};
}

}  // namespace modara
