#include "host/host_settings.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace modara {
namespace {

constexpr std::array<std::string_view, 5> kNamedSettings = {"gameServer", "incentiveServer",
                                                            "webSite", "supportMail", "testToken"};

/// Settings are a few levels deep; a value nested deeper is dropped as it opens, since copying one
/// recurses for each level.
constexpr int kMaxDepth = 16;

JsonView ReadSettings(const std::string& file) {
  bool tooDeep = false;
  const auto keep = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep |= depth > kMaxDepth;
    return !tooDeep;
  };
  Json root;
  try {
    root = Json::parse(ReadFile(file), keep, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    throw ContentError("{}: {}", file, message.substr(message.find("] ") + 2));
  }
  if (tooDeep) throw ContentError("{}: it is nested more than {} deep", file, kMaxDepth);
  return {std::move(root), file};
}

std::map<std::string, std::string> ReadTexts(const JsonView& object) {
  std::map<std::string, std::string> texts;
  for (const auto& [name, text] : object.Members()) texts[name] = text.As<std::string>();
  return texts;
}

}  // namespace

HostSettings HostSettings::Load(const std::string& file) {
  HostSettings settings;
  for (const auto& [key, value] : ReadSettings(file).Members()) settings.Set(key, value);
  return settings;
}

void HostSettings::Set(std::string_view key, const JsonView& value) {
  const HostSettings defaults;
  const JsonView given = value.IsNull() ? JsonView() : value;
  if (key == "network") {
    network = given.Or(defaults.network);
  } else if (key == "login") {
    login = given.Or(defaults.login);
  } else if (key == "ads") {
    ads = given.Or(defaults.ads);
  } else if (key == "params") {
    params = ReadTexts(given);
  } else if (key == "token") {
    token = given ? given.As<std::string>() : defaults.token;
  } else if (key == "language") {
    language = given.Or("");
  } else if (std::count(kNamedSettings.begin(), kNamedSettings.end(), key) > 0) {
    named[std::string(key)] = given.Or("");
  } else {
    throw ContentError("{}: \"{}\" is not a host setting", value.File(), key);
  }
}

}  // namespace modara
