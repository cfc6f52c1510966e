#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace modara::host {

/// One of the phone's threads. It runs the tasks posted to it one after another, in order.
class Worker {
 public:
  /// A `held` worker runs only while another thread waits in `Finish`.
  Worker(std::string_view name, bool held);
  ~Worker() { Stop(); }

  /// The name of the worker that calls; "main" on any other thread.
  static std::string_view CurrentName();

  /// Callable from any thread.
  void Post(std::function<void()> task);

  /// Waits until no task is left. False when there was none.
  bool Finish();

  /// Lets the running task end, and runs no other.
  void Stop();

  /// What tasks have thrown since the last call.
  std::vector<std::exception_ptr> TakeFailures();

 private:
  void Run(std::string_view name);

  const bool held;
  std::mutex mutex;
  std::condition_variable changed;
  /// The front task stays in the queue while it runs.
  std::deque<std::function<void()>> tasks;
  std::vector<std::exception_ptr> failures;
  bool released = false;
  bool stopping = false;
  std::thread thread;
};

}  // namespace modara::host
