/*
 * Gives callers handles to timelines that `TweenSystem` holds. The setters write to the timeline's
 * options and return the handle, so calls can be chained; on an empty handle they do nothing. A
 * step added to a sequence moves from the system to the sequence, which plays it from then on.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/tween/tween_system.h"

namespace modara {
namespace {

TweenSystem& Tweens() { return Systems::Get<TweenSystem>(); }

}  // namespace

Tween Tween::Ease(modara::Ease ease, float overshoot) const {
  if (timeline) timeline->options.easing = {ease, overshoot};
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (timeline) timeline->options.delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::Loop(int rounds) const {
  // `kForever` is tested first, so that the lower limit of 1 can't alter it.
  if (timeline) timeline->options.rounds = rounds == kForever ? kForever : std::max(rounds, 1);
  return *this;
}

Tween Tween::Yoyo(int rounds) const {
  // Steps that have completed ignore an earlier time, so a sequence can't be shown in reverse.
  if (timeline.As<SequenceTimeline>()) throw Error("a sequence can't play backwards");
  if (timeline) timeline->options.yoyo = true;
  return Loop(rounds);
}

Tween Tween::Unscaled() const {
  if (timeline) timeline->options.unscaled = true;
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (timeline) timeline->options.onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (timeline) timeline->options.onComplete = std::move(callback);
  return *this;
}

bool Tween::IsPlaying() const { return timeline && timeline->IsPlaying(); }

void Tween::Stop() const {
  if (timeline) timeline->Stop();
}

void Tween::Complete() const {
  if (timeline) timeline->Complete();
}

Sequence::Sequence(const Tracked& owner)
    : Tween(Tweens().Add(std::make_unique<SequenceTimeline>(owner))) {}

Sequence Sequence::Then(const Tween& step) const {
  const Ref<SequenceTimeline> steps = timeline.As<SequenceTimeline>();
  // `Take` hands over ownership, so the step now lives and plays within the sequence.
  if (steps && step.timeline) steps->Append(Tweens().Take(*step.timeline));
  return *this;
}

Sequence Sequence::With(const Tween& step) const {
  const Ref<SequenceTimeline> steps = timeline.As<SequenceTimeline>();
  if (steps && step.timeline) steps->Join(Tweens().Take(*step.timeline));
  return *this;
}

Sequence Sequence::Wait(float seconds) const {
  // A tween without a begin function shows nothing and merely fills time. The sequence's own
  // timeline is its owner.
  return timeline ? Then(TweenProgress(*timeline, seconds, nullptr)) : *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
  // A step of no length completes as soon as the sequence reaches it, and again in each further
  // round.
  return timeline ? Then(TweenProgress(*timeline, 0, nullptr).OnComplete(std::move(callback)))
                  : *this;
}

void StopTweens(const Tracked& owner) {
  // Without a tween system there is nothing to stop.
  if (TweenSystem* tweens = Systems::Find<TweenSystem>()) tweens->StopOwnedBy(owner);
}

Tween TweenProgress(const Tracked& owner, float seconds, std::function<ShowProgress()> begin) {
  return Tween(Tweens().Add(std::make_unique<ProgressTimeline>(owner, seconds, std::move(begin))));
}

}  // namespace modara
