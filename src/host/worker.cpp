/*
 * Runs a queue of tasks on one thread, with a single condition variable for new work, release, an
 * emptied queue and stopping.
 */
#include "host/worker.h"

#include <utility>

namespace modara::host {
namespace {

thread_local std::string_view currentName = "main";

}  // namespace

// The thread is the last member, so the mutex, queue and flags exist before Run uses them.
Worker::Worker(std::string_view name, bool held) : held(held), thread(&Worker::Run, this, name) {}

std::string_view Worker::CurrentName() { return currentName; }

void Worker::Post(std::function<void()> task) {
  const std::lock_guard lock(mutex);
  tasks.push_back(std::move(task));
  if (!held) changed.notify_all();
}

bool Worker::Finish() {
  std::unique_lock lock(mutex);
  if (tasks.empty() || stopping) return false;
  released = true;
  changed.notify_all();
  changed.wait(lock, [this] { return tasks.empty(); });
  released = false;
  return true;
}

void Worker::Stop() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
    changed.notify_all();
  }
  if (thread.joinable()) thread.join();
}

std::vector<std::exception_ptr> Worker::TakeFailures() {
  const std::lock_guard lock(mutex);
  return std::exchange(failures, {});
}

void Worker::Run(std::string_view name) {
  currentName = name;
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return stopping || (!tasks.empty() && (released || !held)); });
    if (stopping) return;
    std::function<void()> task = std::move(tasks.front());
    // Tasks run unlocked, so they can post to their own worker.
    lock.unlock();
    std::exception_ptr failure;
    try {
      task();
    } catch (...) {
      failure = std::current_exception();
    }
    // Destroys what the task captured before the lock is taken again, as a destructor may post
    // too.
    task = nullptr;
    lock.lock();
    if (failure) failures.push_back(std::move(failure));
    // Removed only now, so that Finish also waits for the running task and its failure is stored
    // by then.
    tasks.pop_front();
    if (tasks.empty()) changed.notify_all();
  }
}

}  // namespace modara::host
