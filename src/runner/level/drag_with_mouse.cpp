/*
 * Finger moves set the manager's `m_DesireX`, and lifting the finger zeroes it. The `m_DesireX`
 * that `ResetDrag` and `SetDragPosition` write is this component's own, a separate value.
 */
#include "runner/level/drag_with_mouse.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "runner/actors/player.h"
#include "runner/level/game_manager.h"

namespace modara {

void DragWithMouse::Describe(Fields& fields) {
  fields.Optional("degree", degree);
  fields.Optional("defaultSmooth", defaultSmooth);
}

void DragWithMouse::OnCreate() { m_player = Object().Get<Player>(); }

void DragWithMouse::OnMouseUp() {
  if (const Ref<GameManager> manager = GameManager::Instance) manager->m_DesireX = 0;
}

void DragWithMouse::OnMouseMove(Vec2 delta) {
  const Ref<GameManager> manager = GameManager::Instance;
  if (!manager || !manager->CanMove() || !m_player || !m_player->CanMoveX()) return;
  // Set, not added up: it holds until the next move or release. A delta of -30 gives 0.5.
  manager->m_DesireX = delta.x / kCanvasPerUnit;
}

float DragWithMouse::smooth() {
  // -1 means not chosen yet, so the default is taken after `Describe` has read it.
  if (m_smooth == -1) m_smooth = defaultSmooth;
  return m_smooth;
}

void DragWithMouse::ResetDrag() {
  m_DesireX = m_player ? m_player->SlipX() : 0;
  m_VelocityX = 0;
}

void DragWithMouse::SetDragPosition(float position, float smoothing) {
  SetEnabled(true);
  m_DesireX = position;
  m_smooth = smoothing;
}

}  // namespace modara
