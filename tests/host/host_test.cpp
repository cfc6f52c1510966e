/*
 * Checks the host that stands in for the phone: which Java calls it refuses, when posted work
 * runs, what the app hears on returning to the foreground, and how settings are changed and
 * loaded. The fixture runs the host in lockstep, so work falls on predictable frames and times.
 * Most tests act through the engine's Java or device interface and then look at the journal, the
 * escaped exceptions or the device's answers.
 */
#include "host/host.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/guard.h"
#include "engine/java/activity.h"
#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace modara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class HostTest : public EngineTest {
 protected:
  Host& host = Host::Start({}, {.lockstep = true, .journal = true});
};

TEST_F(HostTest, ACallThatThePhoneWouldRefuseIsAnError) {
  const JavaObject activity = CurrentActivity();
  // The misspelt names are deliberate. Overloads are told apart by the C++ argument types, so
  // `int64_t{1}` asks for a `long` and finds no `vibrate(long, int)`, and the message must show
  // the signature that was looked for.
  const struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[] { JavaObject::Class("java.util.Hashmap"); }, "java.util.Hashmap"},
      {[] { JavaObject::Proxy("java.lang.Runable", {}); }, "java.lang.Runable"},
      {[] { JavaObject::New("java.lang.Integer", 7); }, "<init>(int)"},
      {[] { JavaObject::New("java.lang.Integer", "7.5"); }, "7.5"},
      {[&] { activity.Call("vibrate", int64_t{1}, 1); }, "vibrate(long, int)"},
      {[&] { activity.Call("Vibrate", 1, 1); }, "Vibrate(int, int)"},
      {[&] { activity.Call("Vibrate", nullptr, 1); }, "Vibrate(null, int)"},
      {[&] { activity.Call("runOnUiThread", activity); }, "runOnUiThread(com.modara"},
      {[&] { activity.Call<int>("getPackageName"); }, "int getPackageName()"},
      {[&] { activity.CallStatic("showLoading"); }, "static void showLoading()"},
      {[&] { activity.StaticField<int>("LENGTH_SHORT"); }, "LENGTH_SHORT"},
      {[] { JavaObject().Call("send"); }, "null"},
  };
  for (const auto& [call, message] : cases) {
    EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(message)));
  }
  // A refused call must leave no trace in the journal.
  EXPECT_THAT(host.TakeJournal(), testing::IsEmpty());
}

TEST_F(HostTest, PostedWorkRunsAtTheNextFrameAndItsFailureIsNotLost) {
  RunOnActivity([](const JavaObject& activity) { activity.Call("showLoadnig"); });
  RunOnActivity([](const JavaObject& activity) { activity.Call("hideLoading"); });
  RequestPermission("android.permission.CAMERA");
  Device::OpenUrl("https://example.test/");
  RunFrames(1);

  std::vector<std::string> calls;
  for (const JournalEntry& call : host.TakeJournal()) {
    calls.push_back(
        fmt::format("{:.3f} {} {}{}", call.time, call.thread, call.method, call.args.Dump()));
  }
  // The permission and the link were asked for last but come first, because they are recorded at
  // once while posted work waits for the frame. The misspelt call fails inside that frame without
  // keeping the `hideLoading` behind it from running.
  EXPECT_THAT(calls, ElementsAre(R"(0.000 main requestPermission["android.permission.CAMERA"])",
                                 R"(0.000 main openUrl["https://example.test/"])",
                                 "0.022 ui hideLoading[]"));
  EXPECT_THAT(TakeEscapedExceptions(), ElementsAre(HasSubstr("showLoadnig")));
}

TEST_F(HostTest, ReturningToTheForegroundSaysHowLongTheAppWasAway) {
  struct Receiver : Component {
    void Describe(Fields& fields) override { fields.Handler("OnAppForeground", &Receiver::Hear); }
    void Hear(const std::string& text) { heard.push_back(text); }
    std::vector<std::string> heard;
  };
  const Receiver& receiver = SceneObject::Create("AdManager").Add<Receiver>();
  engine->SetPaused(true);
  // Time goes on while the game is paused, and these 5 seconds are the duration reported on
  // return.
  RunSeconds(5);
  engine->SetPaused(false);
  RunFrames(1);
  EXPECT_THAT(receiver.heard, ElementsAre(R"({"isForeground":false,"duration":0})",
                                          R"({"isForeground":true,"duration":5})"));
}

TEST_F(HostTest, SettingsReachTheDeviceAndNullRestoresTheDefault) {
  const auto set = [this](const char* key, const char* json) {
    host.Set(key, JsonView::Parse(json, "set"));
  };
  set("network", "false");
  set("language", R"("Thai")");
  set("gameServer", R"("https://example.test")");
  // A value of the wrong type is refused, and the `false` set before stays in force, as the next
  // check shows.
  EXPECT_THROW(set("network", "1"), ContentError);
  EXPECT_FALSE(Device::HasNetwork());
  EXPECT_EQ(Device::Facts().language, "Thai");
  EXPECT_EQ(Device::Setting("gameServer"), "https://example.test");

  for (const char* key : {"network", "language", "gameServer"}) set(key, "null");
  EXPECT_TRUE(Device::HasNetwork());
  EXPECT_EQ(Device::Facts().language, "English");
  EXPECT_EQ(Device::Setting("gameServer"), "");
}

TEST_F(HostTest, ABadSettingsFileIsNamedWithItsKey) {
  // Each text is paired with a word that the error must contain besides the file's path. The
  // unclosed brace has no key to name, so its word is just the file name. The last text is well
  // formed but nests a million arrays, which has to end in an ordinary error and not in an
  // exhausted stack.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"netwrok": false})", "netwrok"},
      {R"({"ads": "some"})", "fail-show"},
      {R"({"params": {"BIDDING_IF": 1}})", "BIDDING_IF"},
      {"[1]", "object"},
      {"{", "host.json"},
      {R"({"params":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}", "deep"},
  };
  const std::string file = scratch / "host.json";
  for (const auto& [text, word] : cases) {
    WriteFile(file, text);
    EXPECT_THAT([&] { HostSettings::Load(file); },
                ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(file), HasSubstr(word))));
  }
}

}  // namespace
}  // namespace modara
