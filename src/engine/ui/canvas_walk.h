#pragma once

#include <functional>

#include "engine/ui/drawing/ui_clip.h"

namespace modara {

class Canvas;
class SceneObject;

/// An object of a canvas, with all that the objects above it do to it.
struct CanvasNode {
  SceneObject& object;
  /// Into the plane of the top canvas.
  Placement placement;
  /// The same without the passing effects of a press, so that a control holds still under a finger.
  Placement restingPlacement;
  const UiClip& clip;
  Color tint;
  bool gray;
  bool blocksTouches;
};

/// Visits the active objects of a canvas from back to front, leaving out inner canvases and what is
/// scaled to nothing. `visit` says whether to go on to the object's children, and must not change
/// the hierarchy. Drawing, touches and queries all see the UI through this one walk.
void WalkCanvas(const Canvas& canvas, const std::function<bool(const CanvasNode&)>& visit);

}  // namespace modara
