#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace modara {

/// The state behind a `Tween` handle: a delay, then rounds of what a subclass shows. Its time only
/// moves forwards. Callbacks may stop or complete it at any point, but never destroy it.
class Timeline : public Tracked {
 public:
  struct Easing {
    Ease ease = Ease::OutQuad;
    float overshoot = kUsualOvershoot;
  };

  struct Options {
    std::optional<Easing> easing;
    float delay = 0;
    int rounds = 1;
    bool yoyo = false;
    bool unscaled = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };

  explicit Timeline(const Tracked& owner) : owner(owner.Life()) {}

  Options options;

  bool IsPlaying() const { return !stopped && !completed && owner.IsAlive(); }
  /// The seconds from its making to its end; infinite for an endless one.
  double Duration() const;

  void Advance(double seconds) { PlayTo(elapsed + seconds, Easing{}); }
  /// `fallback` serves when the options name no easing.
  void PlayTo(double time, const Easing& fallback);
  void Complete();
  void Stop() { stopped = true; }
  virtual void StopOwnedBy(LifeId life);
  /// Shows the start again and makes ready to play once more.
  void Rewind();

 protected:
  virtual double RoundLength() const = 0;
  virtual void Show(double timeInRound, const Easing& easing) = 0;
  virtual void ShowStart() = 0;

 private:
  void ShowInRound(double time, const Easing& easing);

  LifeId owner;
  double elapsed = 0;
  int round = 0;
  bool stopped = false;
  bool completing = false;
  bool completed = false;
};

/// A single change.
class ProgressTimeline final : public Timeline {
 public:
  ProgressTimeline(const Tracked& owner, float seconds, std::function<ShowProgress()> begin);

 private:
  double RoundLength() const override { return seconds; }
  void Show(double timeInRound, const Easing& easing) override;
  void ShowStart() override;

  float seconds;
  std::function<ShowProgress()> begin;
  ShowProgress show;
};

/// Steps, each with the moment at which it begins.
class SequenceTimeline final : public Timeline {
 public:
  using Timeline::Timeline;

  void Append(std::unique_ptr<Timeline> step);
  void Join(std::unique_ptr<Timeline> step);
  void StopOwnedBy(LifeId life) override;

 private:
  struct Step {
    double start;
    std::unique_ptr<Timeline> timeline;
  };

  void Add(double start, std::unique_ptr<Timeline> step);
  double RoundLength() const override { return length; }
  void Show(double timeInRound, const Easing& easing) override;
  void ShowStart() override;

  std::vector<Step> steps;
  double length = 0;
};

}  // namespace modara
