#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/tween/ease.h"

namespace modara {

class Timeline;

/// For `Tween::Loop` and `Tween::Yoyo`.
inline constexpr int kForever = -1;

/// A handle to a change over time. The change plays by itself, in the frame's tween phase, whether
/// or not anybody keeps the handle and whether or not its object is active. It ends with its owner,
/// silently, so its callbacks may capture the owner's `this`. Every call on a handle that is empty
/// or has ended does nothing.
///
///     pulse = TweenScale(*label, 1.1f, 1.5f).Ease(Ease::InOutSine).Yoyo();
class Tween {
 public:
  Tween() = default;

  /// Out-quad unless set. On a sequence: the easing of those steps that name none.
  Tween Ease(modara::Ease ease, float overshoot = kUsualOvershoot) const;
  /// Waits once, before the first round.
  Tween Delay(float seconds) const;
  /// Plays `rounds` times in all, each from the start values that the first round read.
  Tween Loop(int rounds = kForever) const;
  /// Plays forwards and backwards in turn; 2 rounds are there and back. Not for a sequence.
  Tween Yoyo(int rounds = kForever) const;
  /// Follows the unscaled clock. A step of a sequence follows the sequence's clock.
  Tween Unscaled() const;
  /// Called in each frame in which the tween has played, the last one too.
  Tween OnUpdate(std::function<void()> callback) const;
  /// Called once the end value is set; the tween no longer counts as playing.
  Tween OnComplete(std::function<void()> callback) const;

  /// True from its making, through any delay, until it completes or is stopped.
  bool IsPlaying() const;
  /// Ends it where it is, with no callback.
  void Stop() const;
  /// Plays all that is left at once, callbacks included. An endless loop ends with its current
  /// round, an endless yoyo back at its start.
  void Complete() const;

 protected:
  explicit Tween(Ref<Timeline> timeline) : timeline(timeline) {}

  Ref<Timeline> timeline;

 private:
  friend class Sequence;
  friend Tween TweenProgress(const Tracked&, float, std::function<std::function<void(float)>()>);
};

/// Tweens, waits and calls, one after another or side by side. Build it in one go, and set a step's
/// options before adding it. A step whose own owner has gone is skipped but still takes its time.
///
///     Sequence(*this)
///         .Then(TweenScale(panel, 1.08f, 0.2f))
///         .With(TweenMove(panel, centre, 0.2f))
///         .Wait(1)
///         .OnComplete([this] { Close(); });
class Sequence : public Tween {
 public:
  explicit Sequence(const Tracked& owner);

  /// Plays `step` once everything added so far has ended. Throws when `step` is endless.
  Sequence Then(const Tween& step) const;
  /// Plays `step` from the moment at which the step added last begins.
  Sequence With(const Tween& step) const;
  Sequence Wait(float seconds) const;
  /// Calls once everything added so far has ended, in every round.
  Sequence Call(std::function<void()> callback) const;
};

/// Stops every tween of that owner, steps of sequences too.
void StopTweens(const Tracked& owner);

/// Shows a tween's progress: 0 at the start, 1 at the end, and beyond when the easing overshoots.
using ShowProgress = std::function<void(float)>;

/// What all tweens are made of. `begin` runs when the tween begins to play, which is the moment to
/// read start values.
Tween TweenProgress(const Tracked& owner, float seconds, std::function<ShowProgress()> begin);

/// Changes what `get()` reads and `set(value)` writes, from what it is when the tween begins to
/// play. For any type with +, - and * float.
template <class Get, class Set>
Tween TweenProperty(const Tracked& owner, Get get, Set set,
                    std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
  return TweenProgress(owner, seconds, [get, set, to]() -> ShowProgress {
    return [from = get(), set, to](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
  });
}

/// Hands `set` each value on the way from `from` to `to`.
template <class T, class Set>
Tween TweenValue(const Tracked& owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
  static_assert(!std::is_integral_v<T>, "tween a float, and round it in the setter");
  return TweenProperty(
      owner, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace modara
