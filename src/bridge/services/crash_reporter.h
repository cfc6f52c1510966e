#pragma once

#include <string_view>

namespace modara {

/// The client of the phone's crash-report service.
class CrashReporter {
 public:
  /// Switches on the service's handler for exceptions that nothing catches.
  static void EnableExceptionHandler();

  static void ReportException(std::string_view name, std::string_view message,
                              std::string_view stackTrace);
};

}  // namespace modara
