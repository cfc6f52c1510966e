#include "engine/ui/ui_survey.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/input/listeners.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace modara {
namespace {

constexpr float kFaintestLegibleAlpha = 0.02f;

/// The pixels around what shows of a rectangle in the node's local space.
Rect ShownPixels(const Canvas& canvas, const CanvasNode& node, const Rect& local) {
  UiMesh mesh;
  mesh.AddQuad(local, {}, kWhite);
  for (UiVertex& vertex : mesh.vertices) vertex.position = node.restingPlacement(vertex.position);
  std::vector<UiVertex> shown;
  ClipQuads(mesh.vertices, node.clip.area, shown);
  if (shown.empty()) return {};

  const View view = canvas.GetCamera()->GetView();
  Bounds pixels;
  for (const UiVertex& vertex : shown) {
    pixels.Add(view.WorldToScreen(canvas.Top().Object().LocalToWorld({vertex.position, 0})));
  }
  return Rect::FromCorners(pixels.min, pixels.max)
      .Intersection(Rect::FromCorners(Vec2(0), view.pixelSize));
}

Rect AroundLines(const TextBlock& block) {
  Bounds bounds;
  for (const TextLine& line : block.lines) {
    bounds.Add(Vec3(line.box.Min(), 0));
    bounds.Add(Vec3(line.box.Max(), 0));
  }
  return Rect::FromCorners(bounds.min, bounds.max);
}

template <class Visitor>
void WalkScreen(Visitor visit) {
  for (const Ref<Canvas>& canvas : Systems::Get<UiSystem>().CanvasesInOrder()) {
    if (!canvas->GetCamera()) continue;
    WalkCanvas(*canvas, [&](const CanvasNode& node) {
      visit(*canvas, node);
      return true;
    });
  }
}

}  // namespace

std::vector<SeenLabel> VisibleLabels() {
  std::vector<SeenLabel> labels;
  WalkScreen([&](const Canvas& canvas, const CanvasNode& node) {
    const Ref<Text> label = node.object.Get<Text>();
    if (!label || !label->IsShown() || label->Alpha() * node.tint.a < kFaintestLegibleAlpha) return;
    std::string text = label->VisibleText();
    if (text.empty()) return;
    const Rect area = ShownPixels(canvas, node, AroundLines(label->Block()));
    if (!area.IsEmpty()) labels.push_back({node.object, std::move(text), area});
  });
  return labels;
}

std::vector<SeenControl> ReachableControls() {
  std::vector<SeenControl> controls;
  WalkScreen([&](const Canvas& canvas, const CanvasNode& node) {
    for (const Ref<PointerListener>& listener : ListenersOf<PointerListener>(node.object)) {
      if (!listener->Responds()) continue;
      controls.push_back({node.object, listener->BoundHandler(),
                          ShownPixels(canvas, node, UiRect::Of(node.object).Area())});
      break;
    }
  });
  std::erase_if(controls, [](const SeenControl& control) {
    if (control.area.IsEmpty()) return true;
    const std::vector<Ref<SceneObject>> hits = UiObjectsAt(control.area.Center());
    if (hits.empty()) return true;
    const bool getsDrag = hits.front()->IsWithin(*control.object) &&
                          !ListenersOf<DragListener>(control.object).empty();
    return hits.front() != control.object && !getsDrag;
  });
  return controls;
}

}  // namespace modara
