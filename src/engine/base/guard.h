#pragma once

#include <string>
#include <vector>

namespace modara {

/// Records the exception being handled as one that escaped game code: it goes to the log and to
/// stderr, and counts against the test or the driver run that saw it.
void ReportEscapedException() noexcept;

/// The messages of the exceptions that have escaped since the last call.
std::vector<std::string> TakeEscapedExceptions();

/// Runs a hook or callback, so that an exception ends that call and nothing else.
/// Returns whether it ran to its end.
template <class Function>
bool Guarded(Function&& function) noexcept {
  try {
    function();
    return true;
  } catch (...) {
    ReportEscapedException();
    return false;
  }
}

}  // namespace modara
