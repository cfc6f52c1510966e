#include "bridge/services/android/native_sample.h"

#include "engine/java/activity.h"

namespace modara {

void NativeSample::showNativeLoading() const {
  RunOnActivity([](const JavaObject& activity) { activity.Call("showLoading"); });
}

void NativeSample::dismissNativeLoading() const {
  RunOnActivity([](const JavaObject& activity) { activity.Call("hideLoading"); });
}

void NativeSample::showNativeToast(const std::string& msg) const {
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
