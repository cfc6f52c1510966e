/*
 * Reaches the host activity through the player class's static field and calls methods on it.
 */
#include "engine/java/activity.h"

namespace modara {

JavaObject CurrentActivity() {
  return JavaObject::Class(kJavaPlayerClass).StaticField<JavaObject>("currentActivity");
}

void RunOnActivity(std::function<void(const JavaObject& activity)> work) {
  // Read on the caller's thread, so a failure here reaches the caller; the copy in the lambda
  // keeps the activity alive until the work has run.
  const JavaObject activity = CurrentActivity();
  activity.Call("runOnUiThread",
                JavaObject::Runnable([activity, work = std::move(work)] { work(activity); }));
}

void RequestPermission(std::string_view permission) {
  CurrentActivity().Call("requestPermission", permission);
}

}  // namespace modara
