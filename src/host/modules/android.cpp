/*
 * Defines the Android classes that the game calls: its activity, toasts, intents and the crash
 * reporter. Most methods only need to exist with the right signature. Those with an effect post
 * work to the phone's workers, or build small values that later calls pass on.
 */
#include "engine/java/activity.h"
#include "engine/java/java_messages.h"
#include "host/modules/modules.h"
#include "host/phone.h"

namespace modara::host {
namespace {

constexpr std::string_view kToastClass = "android.widget.Toast";
constexpr std::string_view kUriClass = "android.net.Uri";
constexpr std::string_view kIntentClass = "android.content.Intent";
constexpr std::string_view kComponentClass = "android.content.ComponentName";
constexpr double kLoginSeconds = 0.2;

void AddStoreGlue(Phone& phone, JavaClass& activity) {
  activity.Define("initYSDK_U2A");
  activity.Define("logoutYSDK_U2A");
  activity.Define("onExecuteInstructionFinish_U2A");
  activity.Define("JumpToGPStore");
  // The result goes to the engine as a message and not to a listener. The login setting is read
  // when the timer fires, not when the game asks, and travels as the text "true" or "false".
  activity.Define("loginYSDK_U2A").Does([&phone](const Call&) {
    phone.threads.After(kLoginSeconds, phone.threads.eventCallbacks, [&phone] {
      PostJavaMessage("YSDKWrapper", "OnLoginResultNotify_A2U",
                      phone.settings.Copy().login ? "true" : "false");
    });
  });
}

void AddActivity(Phone& phone) {
  phone.machine.Add(kJavaPlayerClass)
      .DefineStaticField("currentActivity", Instance::Make(kActivityClass));

  JavaClass& activity = phone.machine.Add(kActivityClass);
  // The runnable is queued even when the caller is on the ui worker already, so it starts after
  // the running task ends. The task keeps its own reference, as the call may be over by then.
  activity.Define("runOnUiThread", {kRunnableClass}).Quiet().Does([&phone](const Call& call) {
    phone.threads.ui.Post([runnable = call.Object(0)] { CallProxy(runnable, "run"); });
  });
  activity.Define("getPackageName").Returns(JavaType::String, [](const Call&) {
    return "com.modara.game";
  });
  activity.Define("startActivity", {kIntentClass});
  activity.Define("requestPermission", {kString});
  activity.Define("showLoading");
  activity.Define("hideLoading");
  activity.Define("Vibrate", {kLong, kInt});
  AddStoreGlue(phone, activity);
}

void AddToast(Machine& machine) {
  JavaClass& toast = machine.Add(kToastClass);
  toast.DefineStaticField("LENGTH_SHORT", 0);
  toast.DefineStatic("makeText", {kActivityClass, kString, kInt})
      .Returns(Instance::Make(kToastClass));
  toast.Define("show");
}

void AddIntent(Machine& machine) {
  machine.Add(kUriClass)
      .DefineStatic("fromParts", {kString, kString, kString})
      .Quiet()
      .Returns(JavaType::Object, [](const Call& call) {
        // Joins scheme and specific part: "package" and "a.b" give "package:a.b". The third
        // argument, the fragment, is left out.
        return Instance::Make(kUriClass, JavaValue(call.Text(0) + ":" + call.Text(1)));
      });
  machine.Add(kComponentClass).DefineConstructor({kString, kString}, [](const Call& call) {
    return JavaValue(call.Text(0) + "/" + call.Text(1));
  });

  JavaClass& intent = machine.Add(kIntentClass);
  // An intent's state is a list of named entries. The constructor gives it action and data, and
  // each setter below puts one more under its own key.
  intent.DefineConstructor({kString, kUriClass}, [](const Call& call) {
    return Instance::Entries{{"action", call.arguments[0]}, {"data", call.arguments[1]}};
  });
  // The handler outlives this function, so it captures the key, which points to a literal, and not
  // the reference to the intent class. It returns the intent itself so that calls can be chained,
  // as on Android.
  const auto defineSetter = [&intent](const char* method, std::string_view type, const char* key) {
    intent.Define(method, {type}).Quiet().Returns(JavaType::Object, [key](const Call& call) {
      Instance::Of(call.self).Put(key, call.arguments[0]);
      return call.self;
    });
  };
  defineSetter("addCategory", kString, "category");
  defineSetter("setFlags", kInt, "flags");
  defineSetter("setComponent", kComponentClass, "component");
}

}  // namespace

void AddAndroid(Phone& phone) {
  AddActivity(phone);
  AddToast(phone.machine);
  AddIntent(phone.machine);

  JavaClass& crashReporter = phone.machine.Add("com.modara.game.CrashReporter");
  crashReporter.DefineStatic("enableExceptionHandler");
  crashReporter.DefineStatic("reportException", {kString, kString, kString});
}

}  // namespace modara::host
