#include "engine/base/guard.h"

#include <exception>
#include <mutex>
#include <utility>

#include "engine/base/log.h"

namespace modara {
namespace {

/// A hook that throws on every frame must not fill the memory or the terminal.
constexpr size_t kMostKept = 100;

std::mutex mutex;
std::vector<std::string> escaped;

std::string CurrentMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void ReportEscapedException() noexcept {
  const std::string message = CurrentMessage();
  {
    const std::scoped_lock lock(mutex);
    if (escaped.size() >= kMostKept) return;
    escaped.push_back(message);
  }
  Log::Alert(LogType::Exception, message);
}

std::vector<std::string> TakeEscapedExceptions() {
  const std::scoped_lock lock(mutex);
  return std::exchange(escaped, {});
}

}  // namespace modara
