#pragma once

#include <functional>
#include <string_view>

#include "engine/java/java_object.h"

namespace modara {

/// The Java class that runs the engine. Its static field "currentActivity" is the host activity.
inline constexpr std::string_view kJavaPlayerClass = "com.modara.engine.Player";

/// The activity that hosts the engine, read anew at each call.
JavaObject CurrentActivity();

/// Posts `work` to the activity's UI thread and returns at once. Posted work runs in order; a
/// failure stays on that thread. Callable from any thread.
void RunOnActivity(std::function<void(const JavaObject& activity)> work);

/// Asks the player for a runtime permission, such as "android.permission.CAMERA".
void RequestPermission(std::string_view permission);

}  // namespace modara
