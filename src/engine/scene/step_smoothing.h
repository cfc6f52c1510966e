#pragma once

namespace modara {

class SceneObject;

/// Makes what moves in physics steps look smooth at any frame rate. While one of these exists,
/// every object that the last step moved stands between its poses before and after that step, as
/// far along as the frame is. The game itself only ever sees the true poses.
class StepSmoothing {
 public:
  StepSmoothing();
  ~StepSmoothing();
  StepSmoothing(const StepSmoothing&) = delete;
  StepSmoothing& operator=(const StepSmoothing&) = delete;

  static void BeginStep();
  /// Called just before an object's position or rotation changes.
  static void NoteMove(SceneObject& object);
  /// Shows the object at its true pose until the next step: it has jumped, or has just appeared.
  static void Exempt(SceneObject& object);
};

}  // namespace modara
