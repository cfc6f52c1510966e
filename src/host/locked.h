#pragma once

#include <mutex>
#include <utility>

namespace modara::host {

/// A value that several threads share. It can only be reached under its lock.
template <class T>
class Locked {
 public:
  explicit Locked(T value = {}) : value(std::move(value)) {}

  /// Calls `use` with the value and returns a copy of its result.
  template <class Use>
  auto With(Use use) {
    const std::lock_guard lock(mutex);
    return use(value);
  }

  T Copy() {
    return With([](const T& current) { return current; });
  }

 private:
  std::mutex mutex;
  T value;
};

}  // namespace modara::host
