/*
 * Turns elapsed time into a delay, a round and a moment within that round, which the subclasses
 * then show. A sequence drives its steps through the same `PlayTo`, with the time shifted by each
 * step's start. Callbacks run in the midst of this and may stop the timeline, so `IsPlaying` is
 * asked again after them.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/guard.h"

namespace modara {
namespace {

/// Frame times are rounded, so their sum may fall just short of an end that is due.
constexpr double kSlack = 1e-5;

/// Takes a copy, since a callback may replace itself.
void Notify(std::function<void()> callback) {
  if (callback) Guarded(callback);
}

}  // namespace

double Timeline::Duration() const {
  if (options.rounds == kForever) return std::numeric_limits<double>::infinity();
  return options.delay + RoundLength() * options.rounds;
}

void Timeline::PlayTo(double time, const Easing& fallback) {
  elapsed = time;
  if (!IsPlaying() || time + kSlack < options.delay) return;

  const Easing easing = options.easing.value_or(fallback);
  const double length = RoundLength();
  const bool atEnd = time + kSlack >= Duration();
  const double played = std::max(0.0, time - options.delay);
  // With a delay of 1 and 3 rounds of 2 seconds, time 6 has played 5 seconds: round 2, 1 second
  // in. At the end the last round is kept, so that its end is shown and not the start of one more.
  const int dueRound = atEnd        ? options.rounds - 1
                       : length > 0 ? static_cast<int>(played / length)
                                    : 0;
  while (round < dueRound) {
    // A long frame may pass whole rounds. Each is shown to its end, so that the steps of a
    // sequence still finish and call back.
    ShowInRound(length, easing);
    if (!IsPlaying()) return;
    ++round;
    if (!options.yoyo) ShowStart();
  }
  ShowInRound(atEnd ? length : played - round * length, easing);

  if (IsPlaying()) Notify(options.onUpdate);
  if (!atEnd || !IsPlaying()) return;
  // Set before the callback, which therefore finds the timeline no longer playing.
  completed = true;
  Notify(options.onComplete);
}

void Timeline::ShowInRound(double time, const Easing& easing) {
  // Rounds count from 0, so the odd ones run backwards: 0.5 seconds into a round of 2 shows the
  // moment 1.5.
  const bool backwards = options.yoyo && round % 2 == 1;
  if (!Guarded([&] { Show(backwards ? RoundLength() - time : time, easing); })) Stop();
}

void Timeline::Complete() {
  // An endless timeline needs a finite end to play to. A yoyo finishes its backwards round and so
  // rests at its start: in round 2 or 3, it gets 4 rounds.
  if (options.rounds == kForever) options.rounds = options.yoyo ? round / 2 * 2 + 2 : round + 1;
  // A callback on the way may ask for the same again.
  if (std::exchange(completing, true)) return;
  PlayTo(Duration(), Easing{});
  completing = false;
}

void Timeline::StopOwnedBy(LifeId life) {
  if (owner == life) Stop();
}

void Timeline::Rewind() {
  elapsed = 0;
  round = 0;
  // `stopped` is kept, so a stopped step stays out of later rounds.
  completed = false;
  if (IsPlaying()) ShowStart();
}

ProgressTimeline::ProgressTimeline(const Tracked& owner, float seconds,
                                   std::function<ShowProgress()> begin)
    : Timeline(owner), seconds(std::max(seconds, 0.0f)), begin(std::move(begin)) {}

void ProgressTimeline::Show(double timeInRound, const Easing& easing) {
  // Emptied as it is called, so later rounds reuse the start captured in the first.
  if (begin) show = std::exchange(begin, nullptr)();
  const float t = seconds > 0 ? static_cast<float>(timeInRound / seconds) : 1;
  if (show) show(Eased(easing.ease, t, easing.overshoot));
}

void ProgressTimeline::ShowStart() {
  if (show && !Guarded([&] { show(0); })) Stop();
}

void SequenceTimeline::Append(std::unique_ptr<Timeline> step) { Add(length, std::move(step)); }

void SequenceTimeline::Join(std::unique_ptr<Timeline> step) {
  Add(steps.empty() ? 0 : steps.back().start, std::move(step));
}

void SequenceTimeline::Add(double start, std::unique_ptr<Timeline> step) {
  if (std::isinf(step->Duration())) throw Error("an endless tween can't be a step of a sequence");
  // A joined step may outlast the one before: 2 seconds joined by 3 make a length of 3, where the
  // next appended step begins.
  length = std::max(length, start + step->Duration());
  steps.push_back({start, std::move(step)});
}

void SequenceTimeline::StopOwnedBy(LifeId life) {
  Timeline::StopOwnedBy(life);
  for (const Step& step : steps) step.timeline->StopOwnedBy(life);
}

void SequenceTimeline::Show(double timeInRound, const Easing& easing) {
  for (size_t i = 0; i < steps.size() && IsPlaying(); ++i) {
    // A step that is yet to begin gets a negative time and does nothing. The sequence's easing
    // serves steps that name none.
    steps[i].timeline->PlayTo(timeInRound - steps[i].start, easing);
  }
}

void SequenceTimeline::ShowStart() {
  // Last first, so that of two steps on one value the earlier has the last word.
  for (size_t i = steps.size(); i-- > 0;) steps[i].timeline->Rewind();
}

}  // namespace modara
