#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/base/signal.h"

namespace modara {

enum class LogType { Log, Warning, Error, Exception };

constexpr auto NamesOf(LogType) {
  return std::to_array<EnumName<LogType>>({{LogType::Log, "Log"},
                                           {LogType::Warning, "Warning"},
                                           {LogType::Error, "Error"},
                                           {LogType::Exception, "Exception"}});
}

/// The engine log, which any thread may write. Errors go to stderr, and so does everything else
/// when the environment variable MODARA_VERBOSE is set.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Log, format, fmt::make_format_args(args...));
  }

  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Warning, format, fmt::make_format_args(args...));
  }

  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Error, format, fmt::make_format_args(args...));
  }

  static void Write(LogType type, std::string_view message);

  /// For what the person running the game must learn: reaches stderr even while the log is off.
  static void Alert(LogType type, std::string_view message);

  /// While the log is off nothing is written and no listener is told.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  /// Tells of each message written on the main thread.
  static Signal<LogType, std::string_view>& Written();

 private:
  static void Format(LogType type, fmt::string_view format, fmt::format_args args);
};

}  // namespace modara
