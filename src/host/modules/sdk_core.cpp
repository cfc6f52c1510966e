/*
 * Defines the entry points of the business SDK. Static methods hand out instances of further
 * classes, so a call chain such as modules, then morvane, leads to the ad module, whose methods
 * AdModule defines. The token and the A/B parameters come from the phone's settings at the time of
 * each call, so a changed setting applies from the next call on.
 */
#include "host/modules/modules.h"
#include "host/phone.h"

namespace modara::host {
namespace {

/// The one test that the stand-in's server enrols every device in, unless the settings say
/// otherwise: outside it, all themes lie under the same sky.
constexpr std::string_view kEnrolledTest = "div_level_bg_color";

constexpr std::string_view kModulesClass = "com.veltra.business.Modules";
constexpr std::string_view kUsageClass = "com.veltra.business.func.usage.UsageManager";
constexpr std::string_view kAbTestClass = "com.veltra.business.func.qvorint.ABTestManager";

void AddAbTests(Phone& phone) {
  JavaClass& tests = phone.machine.Add(kAbTestClass);
  tests.Define("triggerDiversion", {kString});
  tests.Define("getParamStringValue", {kString, kString})
      .Returns(JavaType::String, [&phone](const Call& call) {
        // The lookup runs under the settings' lock, and With returns a copy, so the text stays
        // valid after the lock is released.
        return phone.settings.With([&call](const HostSettings& settings) {
          // A value in the settings wins, then the enrolled test's "1", then the caller's default.
          // With no settings, asking for the enrolled test with default "0" gives "1" and another
          // test gives "0".
          const auto found = settings.params.find(call.Text(0));
          if (found != settings.params.end()) return found->second;
          return call.Text(0) == kEnrolledTest ? std::string("1") : call.Text(1);
        });
      });
}

}  // namespace

void AddSdkCore(Phone& phone) {
  Machine& machine = phone.machine;

  JavaClass& core = machine.Add("com.veltra.business.VordaCore");
  // The instance is made from the class name alone, before that class is added below.
  core.DefineStatic("modules").Returns(Instance::Make(kModulesClass));
  core.DefineStatic("getToken").Returns(JavaType::String, [&phone](const Call&) {
    // Without a token in the settings the game gets an empty string, not null.
    return phone.settings.Copy().token.value_or("");
  });

  JavaClass& modules = machine.Add(kModulesClass);
  modules.DefineStatic("usage").Returns(Instance::Make(kUsageClass));
  modules.DefineStatic("morvane").Returns(Instance::Make(kAdModuleClass));

  // The journal is all that becomes of a record: nothing leaves the machine.
  JavaClass& usage = machine.Add(kUsageClass);
  usage.Define("record", {kString, kMapClass});
  usage.Define("send");

  JavaClass& facade = machine.Add("com.veltra.business.vorda");
  facade.DefineConstructor();
  facade.DefineStatic("qvorint").Returns(Instance::Make(kAbTestClass));
  facade.DefineStatic("getChannelCode").Returns(JavaType::String, [](const Call&) {
    return "desktop";
  });
  facade.DefineStatic("setPrivacyPolicyState", {kBoolean});

  JavaClass& extension = machine.Add("com.veltra.business.vorda$Ext");
  extension.DefineConstructor();
  extension.DefineStatic("initAfterPrivacyPolicyAccepted");

  machine.Add("com.veltra.business.func.teko.ulma.TokenProvider").DefineConstructor();
  AddAbTests(phone);
}

}  // namespace modara::host
