/*
 * Acts out the timed records of a plot on the manager's actors, props, path and form. Make turns a
 * record into the class for its kind, and the manager calls DoEvent once on each event and then
 * drops it. The events keep copies of their lists but reach the actors through the manager, which
 * must have spawned both before the first DoEvent.
 */
#include "modes/story/plot_events.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/path_tween.h"
#include "modes/story/boss.h"
#include "modes/story/special_plot_manager.h"
#include "modes/story/special_plot_ui.h"
#include "runner/actors/player.h"

namespace modara {
namespace {

void Place(SceneObject& actor, const PlotTransform& place) {
  // Local values, since both actors hang under the manager's environment root.
  actor.SetLocalPosition(place.WorldPos);
  actor.SetLocalEuler(place.WorldRotation);
}

}  // namespace

std::unique_ptr<PlotEvent> PlotEvent::Make(SpecialPlotManager& manager, const PlotEventData& data) {
  switch (data.EventType) {
    case PlotEventType::InitState: return std::make_unique<TransformEvent>(manager, data);
    case PlotEventType::Animation: return std::make_unique<AnimationEvent>(manager, data);
    case PlotEventType::TweenPath: return std::make_unique<TweenPathEvent>(manager, data);
    case PlotEventType::PlotEnd: return std::make_unique<PlotEndEvent>(manager, data);
    case PlotEventType::SceneObjAni: return std::make_unique<SceneObjAniEvent>(manager, data);
    case PlotEventType::TweenMove: return std::make_unique<TweenMoveEvent>(manager, data);
    case PlotEventType::BossChangeSkin: break;
  }
  return nullptr;
}

void TransformEvent::DoEvent() {
  const SpecialPlotData& plot = *manager.PlotData;
  Place(manager.Girl()->Object(), plot.KindraTrans);
  Place(manager.BossObject(), plot.BossTrans);
}

void AnimationEvent::DoEvent() {
  // Index 0 is the girl and 1 the man; ReadEvent has made sure that both are there.
  if (m_kindraMotion[0] != PlotMotion::None)
    manager.Girl()->ChangeStateToPlot(static_cast<int>(m_kindraMotion[0]));
  if (m_kindraMotion[1] != PlotMotion::None)
    manager.BossActor()->ChangeStateToPlot(m_kindraMotion[1]);
  if (m_kindraMotion[1] == PlotMotion::SunScreen) {
    // The event is destroyed soon after DoEvent returns, so the callback holds the manager instead
    // of `this`, and the timer is the manager's own.
    SpecialPlotManager& scene = manager;
    scene.After(kSunScreenSeconds, [&scene] {
      scene.BossActor()->Sunscreen->SetActive(false);
      if (!scene.AniTrans.empty()) scene.AniTrans[0]->SetActive(true);
    });
  }
  if (m_postions.size() == 2) {
    manager.Girl()->Object().SetLocalPosition(m_postions[0]);
    manager.BossObject().SetLocalPosition(m_postions[1]);
  }
}

void TweenPathEvent::DoEvent() {
  if (manager.TweenPath) manager.TweenPath->Play();
}

void PlotEndEvent::DoEvent() {
  if (const Ref<SpecialPlotUI> form = manager.SpecialPlot) form->ShowContinue();
}

void SceneObjAniEvent::DoEvent() {
  const auto& props = manager.AniTrans;
  // One place for each prop, or nothing moves: three props with two places all stay where they
  // are.
  if (m_positions.empty() || m_positions.size() != props.size()) return;
  for (size_t i = 0; i < props.size(); ++i) TweenLocalMove(*props[i], m_positions[i], kSeconds);
}

void TweenMoveEvent::DoEvent() {
  // Both actors get the same duration, so the one with further to go covers the ground faster.
  TweenLocalMove(manager.Girl()->Object(), m_postions[0], m_during);
  TweenLocalMove(manager.BossObject(), m_postions[1], m_during);
}

}  // namespace modara
