/*
 * Drives the real game through a playtest driver and turns what goes wrong into test failures or
 * thrown errors. Settings go into the data folder first, a launch then builds the driver from
 * `options`, and commands, taps and waits pass through that driver, so they need a launch before
 * them. The scratch folder lives as long as the fixture, which lets a second run find what the
 * first one stored.
 */
#include "game/support/game_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "bridge/support/analytics_events.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/guard.h"
#include "framework/text.h"

namespace modara {
namespace {

void FailOnEscapedExceptions() {
  for (const std::string& message : TakeEscapedExceptions()) {
    ADD_FAILURE() << "An exception escaped: " << message;
  }
}

// Members already in the file stay unless `values` has the same key, so several calls before a
// launch add up.
void AddToStore(const std::string& file, const Json& values) {
  Json store = FileExists(file) ? Json::parse(ReadFile(file)) : Json::object();
  store.update(values);
  WriteFile(file, store.dump());
}

}  // namespace

GameTest::GameTest() {
  options.game.assetsFolder = GameOptions::DefaultAssetsFolder();
  options.game.dataFolder = scratch / "data";
  options.game.host.language = "English";
  options.game.host.token = "test-token";
}

GameTest::~GameTest() {
  // Quitting comes first so that an exception escaping during shutdown is reported too.
  Quit();
  FailOnEscapedExceptions();
}

void GameTest::Launch() { driver.emplace(options); }

void GameTest::StoreSettings(std::string_view json) const {
  AddToStore(options.game.dataFolder + "/settings.json", Json::parse(json));
}

void GameTest::EnterAtLevel(int level, int coins) {
  const Json model = {{"Level", level}, {"Coin", coins}};
  // UserProxy holds JSON as text inside the JSON file, hence the inner `dump`.
  StoreSettings(Json{{"EULA", true}, {"UserProxy", model.dump()}}.dump());
  Launch();
  Do("enter");
}

void GameTest::InEarlierRun(const std::function<void()>& play) {
  const pid_t child = fork();
  if (child == 0) {
    Guarded(play);
    Quit();
    FailOnEscapedExceptions();
    // `_exit` skips the exit handlers inherited from the parent and does not flush stdio, so the
    // child's messages are flushed by hand.
    std::fflush(nullptr);
    _exit(HasFailure() ? 1 : 0);
  }
  // Stays -1 if `waitpid` fails, which then counts as a failed run as well.
  int status = -1;
  waitpid(child, &status, 0);
  if (status != 0) throw Error("The earlier run failed.");
}

JsonView GameTest::Do(std::string_view commands) {
  JsonView answer;
  for (const std::string_view line : Lines(commands)) {
    if (!playtest::Driver::IsCommand(line)) continue;
    answer = driver->Run(line);
    if (!answer["ok"].As<bool>())
      throw Error("{}: {}", Trimmed(line), answer["error"].As<std::string>());
  }
  return answer;
}

void GameTest::Tap(int form, std::string_view control, double limit) {
  const auto reachable = [&] {
    return !Player().GetHost().IsShowingAd() && playtest::FindTouchable(form, control);
  };
  Until(reachable, limit, fmt::format("the control '{}' of form {}", control, form));
  Player().Tap(playtest::FindTouchable(form, control)->area.Center());
}

void GameTest::Until(const std::function<bool()>& condition, double limit, std::string_view what) {
  Player().Until(condition, limit, what);
}

std::vector<std::string> GameTest::Texts(int form) {
  std::vector<std::string> texts;
  for (const playtest::Label& label : playtest::Labels()) {
    if (label.form == form) texts.push_back(label.text);
  }
  return texts;
}

std::vector<std::string> GameTest::TakeEvents() {
  return EventsIn(Player().GetHost().TakeJournal());
}

}  // namespace modara
