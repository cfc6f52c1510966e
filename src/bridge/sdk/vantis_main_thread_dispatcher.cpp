/*
 * Carries work from other threads to the main loop through one queue for the whole process.
 * Enqueue turns a plain action into a routine and pushes it under the lock, and the component's
 * OnFrame starts what it finds. The queue does not belong to the component, so work queued before
 * a dispatcher exists waits for its first frame.
 */
#include "bridge/sdk/vantis_main_thread_dispatcher.h"

#include <atomic>
#include <mutex>
#include <queue>

#include "engine/base/error.h"
#include "engine/scene/scenes.h"

namespace modara {
namespace {

// Recursive, because an action may queue another while the drain holds the lock.
std::recursive_mutex queueMutex;
std::queue<Routine> executionQueue;
std::atomic<VantisMainThreadDispatcher*> instance = nullptr;

}  // namespace

VantisMainThreadDispatcher& VantisMainThreadDispatcher::Instance() {
  VantisMainThreadDispatcher* dispatcher = instance;
  if (!dispatcher) {
    throw Error("The main-thread dispatcher object was not found; it must be added to the scene.");
  }
  return *dispatcher;
}

bool VantisMainThreadDispatcher::Exists() { return instance != nullptr; }

void VantisMainThreadDispatcher::Enqueue(Routine routine) {
  const std::lock_guard lock(queueMutex);
  executionQueue.push(std::move(routine));
}

void VantisMainThreadDispatcher::Enqueue(std::function<void()> action) {
  Enqueue(ActionWrapper(std::move(action)));
}

void VantisMainThreadDispatcher::OnCreate() {
  if (Exists()) return;
  instance = this;
  Scenes::MakePersistent(Object());
}

void VantisMainThreadDispatcher::OnFrame() {
  // Held for the whole drain, so another thread's Enqueue waits until the drain ends.
  const std::lock_guard lock(queueMutex);
  while (!executionQueue.empty()) {
    Routine routine = std::move(executionQueue.front());
    executionQueue.pop();
    StartRoutine(std::move(routine));
  }
}

void VantisMainThreadDispatcher::OnDestroy() { instance = nullptr; }

// Takes the action by value so that the coroutine frame owns it; a reference could outlive the
// caller's function object.
Routine VantisMainThreadDispatcher::ActionWrapper(std::function<void()> action) {
  action();
  co_return;
}

}  // namespace modara
