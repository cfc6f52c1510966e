#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "runner/input/input_listener.h"

namespace modara {

class Player;

/// Turns the finger's sideways movement into the leader's steering request. It sits on every
/// actor; the one that leads when the column is set up registers it, and it stays registered
/// while she is out of the pool, writing the request for whoever leads.
class DragWithMouse final : public Component, public InputListener {
 public:
  /// Canvas units of finger movement for one unit of sideways shift in a physics step; negative
  /// because a move to the right comes as a negative delta.
  static constexpr float kCanvasPerUnit = -60;

  void Describe(Fields& fields) override;

  void OnMouseUp() override;
  void OnMouseMove(Vec2 delta) override;

  float smooth();
  void SetSmooth(float value) { m_smooth = value; }
  void ResetSmoothValue() { m_smooth = defaultSmooth; }
  void ResetDrag();
  void SetDragPosition(float position, float smoothing);
  void SetEnable(bool enable) { SetEnabled(enable); }

  float degree = 0.5f;
  float defaultSmooth = 0.1f;

 protected:
  void OnCreate() override;

 private:
  Ref<Player> m_player;
  float m_smooth = -1;
  float m_DesireX = 0;
  float m_VelocityX = 0;
};

}  // namespace modara
