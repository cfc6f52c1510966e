/*
 * Plays by offering each turn to the skills in their order: the first one that moves ends the
 * turn, and if none does, the session steps once. Longer aims are conditions tested between turns,
 * with a time limit that turns a stuck game into an error. Entering and playing levels both work
 * this way, while playing for a time just repeats turns until the clock runs out.
 */
#include "playtest/bot/bot.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/time.h"
#include "foundation/ui/ui_form_type.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace modara::playtest {
namespace {

constexpr double kLongestLaunch = 30;
/// A level with its story scenes and all its screens.
constexpr double kLongestLevel = 300;

}  // namespace

void Bot::Enter() {
  const auto inFirstScene = [] {
    return ReadProgress().scene != 0 && !IsOpen(UIFormType::LaunchUI) && OpenForms().size() > 1;
  };
  MoveUntil(inFirstScene, Taste::Best, kLongestLaunch, "the first scene");
}

void Bot::Play(int levels, Taste taste) {
  if (ReadProgress().scene == 0) Enter();
  // A fail dialog that is open already is one more screen to get through.
  MoveUntil([] { return !IsOpen(UIFormType::FailDialog); }, taste, kLongestLevel, "another try");

  // Read after the fail dialog has gone. From level 4 with 2 to play, the goal is 6.
  const int goal = ReadProgress().level + levels;
  const auto done = [&] {
    // The fail dialog ends the wait for either taste, and the check after the wait makes it an
    // error for the best one. The level number alone isn't enough, as the next board must also be
    // waiting.
    return IsOpen(UIFormType::FailDialog) || (ReadProgress().level >= goal && IsAtStart());
  };
  // Allows one level's time more than was asked for: 2 levels get 900 s.
  MoveUntil(done, taste, kLongestLevel * (levels + 1), fmt::format("the start of level {}", goal));
  if (taste == Taste::Best && IsOpen(UIFormType::FailDialog))
    throw Error("the bot lost level {}", ReadProgress().level);
}

void Bot::PlayFor(double seconds) {
  // The clock is read between moves, so a move that has begun is finished even if it runs over.
  for (const double end = Time::Real() + seconds; Time::Real() < end;) Move(Taste::Best);
}

void Bot::Move(Taste taste) {
  const auto tryMove = [&](const auto& skill) { return skill->TryMove(session, taste); };
  // During an ad no skill is asked, and the step lets the game run on.
  if (session.GetHost().IsShowingAd() || !std::ranges::any_of(skills, tryMove)) session.Step();
}

void Bot::MoveUntil(const std::function<bool()>& done, Taste taste, double limit,
                    std::string_view goal) {
  if (session.GetEngine().IsPaused()) throw Error("the app is in the background");
  // The goal is tested before the clock, so reaching it with a late last move still counts.
  for (const double end = Time::Real() + limit; !done(); Move(taste)) {
    if (Time::Real() < end) continue;
    const Progress progress = ReadProgress();
    throw Error(
        "the bot didn't reach {} in {} s: it is at level {}, in scene {}, with the forms {} open",
        goal, limit, progress.level, progress.scene, fmt::to_string(fmt::join(OpenForms(), ", ")));
  }
  // The last move may have left the finger down, which would run into the next touch.
  if (session.Finger()) session.Up();
}

bool Bot::IsAtStart() const {
  // One skill that sees its board untouched is enough.
  return !session.GetHost().IsShowingAd() && std::ranges::any_of(skills, &Skill::IsAtStart);
}

}  // namespace modara::playtest
