/*
 * Builds an intent for the settings page step by step and starts it on the calling thread, but
 * leaves the store page to a method of the activity itself, which is posted to it.
 */
#include "bridge/services/android/android_util.h"

#include "engine/java/activity.h"

namespace modara {
namespace {

constexpr int kFlagActivityNewTask = 0x10000000;

}  // namespace

void AndroidUtil::OpenSystemAppSetting() {
  const JavaObject activity = CurrentActivity();
  const std::string package = activity.Call<std::string>("getPackageName");
  // The URI is `package:` and the package name, which tells the page whose details to show; the
  // null means no fragment.
  const JavaObject uri = JavaObject::Class("android.net.Uri")
                             .CallStatic<JavaObject>("fromParts", "package", package, nullptr);
  const JavaObject intent =
      JavaObject::New("android.content.Intent", "android.settings.SETTINGS", uri);
  const JavaObject component =
      JavaObject::New("android.content.ComponentName", "com.android.settings",
                      "com.android.settings.applications.InstalledAppDetails");
  intent.Call<JavaObject>("addCategory", "android.intent.category.DEFAULT");
  intent.Call<JavaObject>("setFlags", kFlagActivityNewTask);
  intent.Call<JavaObject>("setComponent", component);
  activity.Call("startActivity", intent);
}

void AndroidUtil::JumpToGPStore() {
  RunOnActivity([](const JavaObject& activity) { activity.Call("JumpToGPStore"); });
}

}  // namespace modara
