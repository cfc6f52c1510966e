/*
 * Turns a line of text into an action on the running game and a JSON answer. Run splits the line
 * into words and hands them to Dispatch, which looks up the first word and lets its handler take
 * the rest in order. Handlers signal failure by throwing, and Run turns that into an answer. The
 * session and the bot live as long as the driver, so a line starts from whatever state the line
 * before it left, a lowered finger included.
 */
#include "playtest/driver.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/render/render_system.h"
#include "playtest/answers.h"
#include "playtest/bench.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"
#include "playtest/words.h"

namespace modara::playtest {
namespace {

constexpr double kDefaultPatience = 60;

}  // namespace

bool Driver::IsCommand(std::string_view line) { return !Words(line).AtEnd(); }

JsonView Driver::Run(std::string_view line) {
  Json answer = {{"ok", true}};
  try {
    Words words(line);
    Dispatch(words, answer);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so fields that a handler filled in before it threw are dropped.
    // What it already did to the game stays done.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  return {std::move(answer), std::string(line)};
}

void Driver::Dispatch(Words& words, Json& answer) {
  // Built anew for each line, because the handlers capture this call's `words` and `answer` by
  // reference.
  const std::map<std::string, std::function<void()>> commands = {
      {"wait", [&] { session.Wait(words.Seconds()); }},
      {"until", [&] { Until(words); }},
      {"state", [&] { AnswerState(answer); }},
      {"texts", [&] { AnswerTexts(answer); }},
      {"controls", [&] { AnswerControls(answer); }},
      {"tap", [&] { Tap(words); }},
      {"down", [&] { session.Down(Point(words)); }},
      {"move", [&] { session.Move(Point(words)); }},
      {"up", [&] { session.Up(); }},
      {"type", [&] { session.Type(words.Rest()); }},
      {"back", [&] { session.Back(); }},
      {"enter", [&] { bot.Enter(); }},
      {"play", [&] { Play(words); }},
      {"monkey", [&] { Monkey(session, words.Seconds()); }},
      {"set", [&] { Set(words); }},
      {"send", [&] { Send(words); }},
      {"pause", [&] { session.GetEngine().SetPaused(true); }},
      {"resume", [&] { session.GetEngine().SetPaused(false); }},
      {"journal", [&] { AnswerJournal(session.GetHost(), answer); }},
      {"shot", [&] { TakeScreenshot().SavePng(words.Word("a file name")); }},
      {"bench", [&] { Bench(session, bot, words.Seconds(), answer); }},
  };
  const std::string name = words.Word("a command");
  const auto command = commands.find(name);
  if (command == commands.end()) throw Error("there is no command '{}'", name);
  command->second();
  // Checked after the handler has run, so an error about leftover words comes when the command has
  // already taken effect.
  words.End();
}

void Driver::Until(Words& words) {
  const std::string state = words.Word("'open' or 'closed'");
  if (state != "open" && state != "closed")
    throw Error("expected 'open' or 'closed', found '{}'", state);
  const int form = words.Whole("a form id");
  const double limit = words.AtEnd() ? kDefaultPatience : words.Seconds();
  session.Until([&] { return IsOpen(form) == (state == "open"); }, limit,
                fmt::format("form {} to be {}", form, state));
}

void Driver::Tap(Words& words) {
  const int form = words.Whole("a form id");
  const std::string name = words.Word("a control's name");
  if (!IsOpen(form)) throw Error("form {} is not open", form);
  // Looked up when the command runs, so a control that is covered at this moment fails at once; a
  // script that expects it later has to wait first.
  const std::optional<Touchable> control = FindTouchable(form, name);
  if (!control) throw Error("no touch reaches a control '{}' of form {}", name, form);
  session.Tap(control->area.Center());
}

void Driver::Play(Words& words) {
  const int levels = words.Whole("a number of levels");
  if (words.AtEnd()) return bot.Play(levels, Taste::Best);
  const std::string taste = words.Word("'bad'");
  if (taste != "bad") throw Error("expected 'bad', found '{}'", taste);
  bot.Play(levels, Taste::Worst);
}

void Driver::Set(Words& words) {
  const std::string key = words.Word("a host setting");
  session.GetHost().Set(key, JsonView::Parse(words.Rest(), key));
}

void Driver::Send(Words& words) {
  // Words come off the line in order, so both names are read in statements of their own before
  // Rest takes what remains. Inside one argument list the order would be unspecified.
  std::string object = words.Word("an object's name");
  std::string method = words.Word("a method's name");
  session.GetHost().Send(std::move(object), std::move(method), words.Rest());
  session.Step();
}

Vec2 Driver::Point(Words& words) {
  const double x = words.Number("x");
  // Commands count y from the top and the engine from the bottom: on a screen 1920 high, y 100
  // becomes 1820.
  return {x, session.GetEngine().ScreenSize().y - words.Number("y")};
}

}  // namespace modara::playtest
