/*
 * Prints messages to stderr and passes them to listeners. `Format` builds the text and hands it to
 * `Write`, which decides about printing and telling separately, while `Alert` prints regardless.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace modara {
namespace {

std::atomic<bool> logEnabled = true;
// Taken while statics are initialised, so it names the thread that does this. `Notify` drops
// messages from other threads, which also keeps its plain `notifying` flag to one thread.
const std::thread::id kMainThread = std::this_thread::get_id();
const bool kVerbose = std::getenv("MODARA_VERBOSE") != nullptr;

void Print(LogType type, std::string_view message) {
  std::fputs(fmt::format("[{}] {}\n", NameOf(type), message).c_str(), stderr);
}

void Notify(LogType type, std::string_view message) {
  if (std::this_thread::get_id() != kMainThread) return;
  // A listener that fails and logs its failure must not be called again for that.
  static bool notifying = false;
  if (std::exchange(notifying, true)) return;
  try {
    Log::Written().Emit(type, message);
  } catch (const std::exception& error) {
    // Calls `Print` directly, so a listener's failure reaches stderr whatever the settings.
    Print(LogType::Exception, error.what());
  }
  notifying = false;
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
  // With the log on and not verbose, a Warning isn't printed but still reaches the listeners.
  if (kVerbose || (logEnabled && type >= LogType::Error)) Print(type, message);
  if (logEnabled) Notify(type, message);
}

void Log::Alert(LogType type, std::string_view message) {
  Print(type, message);
  if (logEnabled) Notify(type, message);
}

void Log::SetEnabled(bool enabled) { logEnabled = enabled; }
bool Log::IsEnabled() { return logEnabled; }

Signal<LogType, std::string_view>& Log::Written() {
  // Never destroyed, because statics may log while the process ends.
  static auto* written = new Signal<LogType, std::string_view>;
  return *written;
}

void Log::Format(LogType type, fmt::string_view format, fmt::format_args args) {
  // Spares the formatting when `Write` would drop the text.
  if (logEnabled || kVerbose) Write(type, fmt::vformat(format, args));
}

}  // namespace modara
