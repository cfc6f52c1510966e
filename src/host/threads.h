#pragma once

#include <array>
#include <map>
#include <mutex>

#include "host/worker.h"

namespace modara::host {

/// The phone's threads, and its timers. The timers follow the time that `Advance` gives them, so
/// they serve the virtual clock as well as the real one.
class Threads {
 public:
  explicit Threads(bool held);

  /// Posts `task` to `worker` once `seconds` have passed. Callable from any thread.
  void After(double seconds, Worker& worker, std::function<void()> task);

  /// Sets the time and posts the tasks that are due, earliest first.
  void Advance(double seconds);

  /// Waits for the workers, in a fixed order, until none has anything left to do.
  void Finish();

  void Stop();

  std::vector<std::exception_ptr> TakeFailures();

  Worker executor;
  Worker ui;
  /// Where the SDKs call the game back: with the outcome of a load, and with everything else.
  Worker loadCallbacks;
  Worker eventCallbacks;

 private:
  struct Timer {
    Worker* worker;
    std::function<void()> task;
  };

  std::array<Worker*, 4> All() { return {&executor, &ui, &loadCallbacks, &eventCallbacks}; }

  std::mutex mutex;
  double now = 0;
  std::multimap<double, Timer> timers;
};

}  // namespace modara::host
