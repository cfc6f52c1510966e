/*
 * Runs token handlers on the raising thread and posts small requests to the Android activity. The
 * handler list, shared between threads, is touched only under its mutex, and a raise works on a
 * copy of it.
 */
#include "bridge/services/android/native_sample.h"

#include "engine/java/activity.h"

namespace modara {

int TokenEvent::Add(Handler handler) {
  const std::scoped_lock lock(mutex);
  // Keys count up from 1, and removing a handler doesn't free its key, so an old key can't hit a
  // newer handler.
  handlers.emplace_back(++lastKey, std::move(handler));
  return lastKey;
}

void TokenEvent::Remove(int key) {
  const std::scoped_lock lock(mutex);
  std::erase_if(handlers, [key](const auto& entry) { return entry.first == key; });
}

bool TokenEvent::HasHandlers() const {
  const std::scoped_lock lock(mutex);
  return !handlers.empty();
}

void TokenEvent::Raise(const std::string& token) const {
  std::vector<std::pair<int, Handler>> called;
  {
    // Outside the lock a handler may add or remove handlers itself.
    const std::scoped_lock lock(mutex);
    called = handlers;
  }
  for (const auto& [key, handler] : called) handler(token);
}

void NativeSample::showNativeLoading() const {
  RunOnActivity([](const JavaObject& activity) { activity.Call("showLoading"); });
}

void NativeSample::dismissNativeLoading() const {
  RunOnActivity([](const JavaObject& activity) { activity.Call("hideLoading"); });
}

void NativeSample::showNativeToast(const std::string& msg) const {
  // `msg` is captured by copy, because the caller's string may be gone when the posted lambda
  // runs.
  RunOnActivity([msg](const JavaObject& activity) {
    const JavaObject toast = JavaObject::Class("android.widget.Toast");
    toast.CallStatic<JavaObject>("makeText", activity, msg, toast.StaticField<int>("LENGTH_SHORT"))
        .Call("show");
  });
}

void NativeSample::Vibrate(int64_t milliseconds, int amplitude) {
  RunOnActivity(
      [=](const JavaObject& activity) { activity.Call("Vibrate", milliseconds, amplitude); });
}

}  // namespace modara
