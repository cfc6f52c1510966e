/*
 * Plays at random for a given time. Monkey keeps asking a Prankster for one more prank, and each
 * prank draws its kind, its place and the pause after it from the session's own random stream, so
 * the choices can be repeated from a seed. Taps and the start of a swipe are checked against the
 * controls that could end the process.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <array>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "foundation/ui/ui_form_type.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace modara::playtest {
namespace {

/// Refusing the agreement, the anti-addiction notice and clearing the data can all end the process.
bool Quits(const Touchable& control) {
  return control.Is(UIFormType::LaunchUI, "btnClose") || control.form == UIFormType::AntiAddict ||
         control.form == UIFormType::ClearUserData;
}

class Prankster {
 public:
  explicit Prankster(Session& playing) : session(playing), whims(playing.Whims()) {}

  void DoSomething() {
    // The roll is 0 to 99, and the bounds add up: 45 in 100 tap a control, 10 tap anywhere, 10 tap
    // twice, 27 swipe, 3 leave the game, 2 change the network and 3 the ads.
    const int roll = whims.Range(0, 100);
    if (roll < 55) {
      Touch(roll < 45 ? OnSomeControl() : Anywhere(), /*times=*/1);
    } else if (roll < 65) {
      Touch(OnSomeControl(), /*times=*/2);
    } else if (roll < 92) {
      Swipe();
    } else if (roll < 95) {
      LeaveAndReturn();
    } else if (roll < 97) {
      Set("network", whims.Range(0, 4) > 0 ? "true" : "false");
    } else {
      // "fill" stands twice so that ads are available in half of the draws.
      Set("ads", std::array{R"("fill")", R"("fill")", R"("none")", R"("fail-show")"}.at(
                     whims.Range(0, 4)));
    }
    if (Input::WantsTextEntry()) session.Type("<b>{0} é名}");
    // The product of two draws favours short pauses: 0.5 and 0.5 wait 0.25 s.
    session.Wait(whims.Value() * whims.Value());
  }

  void Set(std::string_view key, std::string_view json) {
    session.GetHost().Set(key, JsonView::Parse(json, "monkey"));
  }

 private:
  Vec2 Anywhere() {
    // Drawn in its own statement, since the order of two draws in one argument list is unspecified
    // and a seed must give the same point everywhere.
    const float x = whims.Value();
    return Vec2(x, whims.Value()) * Vec2(session.GetEngine().ScreenSize());
  }

  Vec2 OnSomeControl() {
    const std::vector<Touchable> controls = Touchables();
    if (controls.empty()) return Anywhere();
    return controls.at(whims.Range(0, static_cast<int>(controls.size()))).area.Center();
  }

  static bool IsSafe(Vec2 point) {
    // Controls take touches a little beyond their rectangles.
    static constexpr Vec2 kReach(40);
    // The controls are read afresh on each call. One that spans 100 to 200 rules out 60 to 240 on
    // that axis.
    return std::ranges::none_of(Touchables(), [point](const Touchable& control) {
      return Quits(control) &&
             Rect::FromCorners(control.area.Min() - kReach, control.area.Max() + kReach)
                 .Contains(point);
    });
  }

  void Touch(Vec2 point, int times) {
    // Tested again before the second tap, because the first may have opened a form with a quitting
    // control under the same point.
    for (int i = 0; i < times && IsSafe(point); ++i) session.Tap(point);
  }

  void Swipe() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    if (IsSafe(from)) session.Drag(from, to, whims.Range(0.05f, 0.8f));
  }

  void LeaveAndReturn() {
    session.GetEngine().SetPaused(true);
    session.Wait(whims.Range(0.1f, 8.f));
    session.GetEngine().SetPaused(false);
  }

  Session& session;
  RandomStream& whims;
};

}  // namespace

void Monkey(Session& session, double seconds) {
  Prankster prankster(session);
  for (const double end = Time::Real() + seconds; Time::Real() < end;) prankster.DoSomething();
  prankster.Set("network", "true");
  prankster.Set("ads", R"("fill")");
}

}  // namespace modara::playtest
