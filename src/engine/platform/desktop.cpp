/*
 * Answers questions about the desktop session from uname, the environment and SDL, keeping no
 * state of its own.
 */
#include "engine/platform/desktop.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace modara {
namespace {

utsname SystemNames() {
  // Zeroed, so that the names read as empty strings if uname fails.
  utsname names{};
  uname(&names);
  return names;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable comes back as null, from which no string may be built; callers see it as
  // empty.
  return value ? value : "";
}

}  // namespace

std::string Desktop::MachineName() { return fmt::format("Desktop {}", SystemNames().machine); }

std::string Desktop::OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

std::string Desktop::DataFolderFor(const std::string& appName) {
  // A relative path is passed over as if unset. With "/data" and the app "game" the result is
  // "/data/game".
  if (const std::string data = Environment("XDG_DATA_HOME"); data.starts_with('/')) {
    return data + "/" + appName;
  }
  const std::string home = Environment("HOME");
  if (home.empty())
    throw Error("Neither XDG_DATA_HOME nor HOME is set; name a folder with --data.");
  return home + "/.local/share/" + appName;
}

void Desktop::OpenUrl(const std::string& url) {
  // SDL's error text may repeat the link, which can hold the user's token.
  if (SDL_OpenURL(url.c_str()) != 0) Log::Alert(LogType::Warning, "No program opened the link.");
}

}  // namespace modara
