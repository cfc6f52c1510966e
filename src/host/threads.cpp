/*
 * Keeps timers ordered by due time and hands each due task to its worker; tasks run on the
 * workers, not in Advance.
 */
#include "host/threads.h"

namespace modara::host {

Threads::Threads(bool held)
    : executor("executor", held),
      ui("ui", held),
      loadCallbacks("callback", held),
      eventCallbacks("callback", held) {}

void Threads::After(double seconds, Worker& worker, std::function<void()> task) {
  const std::lock_guard lock(mutex);
  // With the time at 10, a delay of 0.25 is due at 10.25: Advance(10.2) leaves it and
  // Advance(10.3) posts it. Timers due at the same time keep their order.
  timers.emplace(now + seconds, Timer{&worker, std::move(task)});
}

void Threads::Advance(double seconds) {
  const std::lock_guard lock(mutex);
  now = seconds;
  while (!timers.empty() && timers.begin()->first <= now) {
    Timer& timer = timers.begin()->second;
    timer.worker->Post(std::move(timer.task));
    timers.erase(timers.begin());
  }
}

void Threads::Finish() {
  // A task may post to a worker that was already finished in this pass, so passes repeat until one
  // finds no work.
  for (bool worked = true; worked;) {
    worked = false;
    for (Worker* worker : All()) worked |= worker->Finish();
  }
}

void Threads::Stop() {
  for (Worker* worker : All()) worker->Stop();
}

std::vector<std::exception_ptr> Threads::TakeFailures() {
  std::vector<std::exception_ptr> all;
  for (Worker* worker : All()) {
    for (std::exception_ptr& failure : worker->TakeFailures()) all.push_back(std::move(failure));
  }
  return all;
}

}  // namespace modara::host
