/*
 * Reads the host's settings from JSON and changes them one key at a time. `Load` starts from the
 * defaults and hands each member of the file to `Set`, so a file and a later change accept the
 * same keys.
 */
#include "host/host_settings.h"

#include <algorithm>
#include <array>

#include "engine/base/error.h"

namespace modara {
namespace {

constexpr std::array<std::string_view, 5> kNamedSettings = {"gameServer", "incentiveServer",
                                                            "webSite", "supportMail", "testToken"};

std::map<std::string, std::string> ReadTexts(const JsonView& object) {
  std::map<std::string, std::string> texts;
  for (const auto& [name, text] : object.Members()) texts[name] = text.As<std::string>();
  return texts;
}

}  // namespace

HostSettings HostSettings::Load(const std::string& file) {
  HostSettings settings;
  for (const auto& [key, value] : JsonView::Load(file).Members()) settings.Set(key, value);
  return settings;
}

void HostSettings::Set(std::string_view key, const JsonView& value) {
  // A fresh object supplies the defaults, so they are written down only in the struct.
  const HostSettings defaults;
  const JsonView given = value.IsNull() ? JsonView() : value;
  if (key == "network") {
    network = given.Or(defaults.network);
  } else if (key == "login") {
    login = given.Or(defaults.login);
  } else if (key == "ads") {
    ads = given.Or(defaults.ads);
  } else if (key == "params") {
    // Replaces the whole map, so names missing from the new object are gone. The texts are all
    // read before the assignment, so a bad one leaves the old map.
    params = ReadTexts(given);
  } else if (key == "token") {
    token = given ? given.As<std::string>() : defaults.token;
  } else if (key == "language") {
    language = given.Or("");
  } else if (std::count(kNamedSettings.begin(), kNamedSettings.end(), key) > 0) {
    // The right side is evaluated first, so a value that doesn't fit throws before `named` gains
    // an entry.
    named[std::string(key)] = given.Or("");
  } else {
    throw ContentError("{}: \"{}\" is not a host setting", value.File(), key);
  }
}

}  // namespace modara
