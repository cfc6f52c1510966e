#pragma once

#include <memory>
#include <vector>

#include "modes/story/plot_data.h"

namespace modara {

class SpecialPlotManager;

/// One timed step of a plot, acted out against the scene of its manager, which owns it.
class PlotEvent {
 public:
  PlotEvent(SpecialPlotManager& manager, const PlotEventData& data)
      : manager(manager), m_trigger(data.Trigger), m_plotEvent(data.EventType) {}
  virtual ~PlotEvent() = default;

  float Trigger() const { return m_trigger; }
  PlotEventType Kind() const { return m_plotEvent; }
  virtual void DoEvent() = 0;

  /// The event for a record; null for a kind that does nothing.
  static std::unique_ptr<PlotEvent> Make(SpecialPlotManager& manager, const PlotEventData& data);

 protected:
  SpecialPlotManager& manager;

 private:
  float m_trigger;
  PlotEventType m_plotEvent;
};

/// Both actors to their start places.
class TransformEvent final : public PlotEvent {
 public:
  using PlotEvent::PlotEvent;
  void DoEvent() override;
};

/// A motion for each actor, and optionally a place for each.
class AnimationEvent final : public PlotEvent {
 public:
  /// How long the man rubs in the sunscreen before he puts the bottle down.
  static constexpr float kSunScreenSeconds = 3.7f;

  AnimationEvent(SpecialPlotManager& manager, const PlotEventData& data)
      : PlotEvent(manager, data), m_kindraMotion(data.Motion), m_postions(data.postions) {}
  void DoEvent() override;

 private:
  std::vector<PlotMotion> m_kindraMotion;
  std::vector<Vec3> m_postions;
};

/// The man sets off along the scene's path.
class TweenPathEvent final : public PlotEvent {
 public:
  using PlotEvent::PlotEvent;
  void DoEvent() override;
};

/// The plot is over: the continue button shows.
class PlotEndEvent final : public PlotEvent {
 public:
  using PlotEvent::PlotEvent;
  void DoEvent() override;
};

/// The scene's animated props glide to new places.
class SceneObjAniEvent final : public PlotEvent {
 public:
  static constexpr float kSeconds = 3;

  SceneObjAniEvent(SpecialPlotManager& manager, const PlotEventData& data)
      : PlotEvent(manager, data), m_positions(data.postions) {}
  void DoEvent() override;

 private:
  std::vector<Vec3> m_positions;
};

/// Both actors walk over to new places.
class TweenMoveEvent final : public PlotEvent {
 public:
  TweenMoveEvent(SpecialPlotManager& manager, const PlotEventData& data)
      : PlotEvent(manager, data), m_postions(data.postions) {}
  void DoEvent() override;

 private:
  std::vector<Vec3> m_postions;
  float m_during = 1;
};

}  // namespace modara
