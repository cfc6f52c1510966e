/*
 * Fills JSON answers from the running game: its progress and clock, its labels, its touchable
 * controls and the host's journal of calls. Each function sets its own keys on the caller's answer
 * and leaves the others alone. The lists are set to an empty array before they are filled, so a
 * reader finds an array even when there is nothing to list.
 */
#include "playtest/answers.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/time.h"
#include "engine/core/engine.h"
#include "host/host.h"
#include "playtest/sight.h"

namespace modara::playtest {
namespace {

// Keeps three decimals, so 1.23456 becomes 1.235.
double Thousandths(double value) { return std::round(value * 1000) / 1000; }

}  // namespace

void AnswerState(Json& answer) {
  const Progress progress = ReadProgress();
  answer["level"] = progress.level;
  answer["coins"] = progress.coins;
  answer["cash"] = progress.cash;
  answer["scene"] = progress.scene;
  answer["forms"] = OpenForms();
  answer["timeScale"] = Thousandths(Time::Scale());
  answer["time"] = Thousandths(Time::Real());
}

void AnswerTexts(Json& answer) {
  Json& texts = answer["texts"] = Json::array();
  for (const Label& label : Labels()) texts.push_back({{"form", label.form}, {"text", label.text}});
}

void AnswerControls(Json& answer) {
  const int screenHeight = Engine::Current().ScreenSize().y;
  Json& controls = answer["controls"] = Json::array();
  for (const Touchable& control : Touchables()) {
    // The position is the control's center, not a corner. Its y is measured from the opposite edge
    // to the game's: on a screen 1920 high, 1500 becomes 420.
    controls.push_back({{"form", control.form},
                        {"name", control.name},
                        {"x", std::lround(control.area.Center().x)},
                        {"y", screenHeight - std::lround(control.area.Center().y)},
                        {"width", std::lround(control.area.width)},
                        {"height", std::lround(control.area.height)}});
  }
}

void AnswerJournal(Host& host, Json& answer) {
  Json& calls = answer["calls"] = Json::array();
  for (const JournalEntry& call : host.TakeJournal()) {
    calls.push_back({{"time", Thousandths(call.time)},
                     {"thread", call.thread},
                     {"method", call.method},
                     {"args", call.args.Raw()}});
  }
}

}  // namespace modara::playtest
