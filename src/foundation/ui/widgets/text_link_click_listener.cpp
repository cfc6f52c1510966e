/*
 * Maps a click to the label's local space, looks up the link there and hands its id to the
 * callback from Init. Before Init has run, clicks have no effect beyond the log.
 */
#include "foundation/ui/widgets/text_link_click_listener.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "foundation/ui/ui_root.h"

namespace modara {

void TextLinkClickListener::Init(std::function<void(const std::string&)> action,
                                 Ref<Camera> camera) {
  mClickCallback = std::move(action);
  mCamera = camera;
}

void TextLinkClickListener::OnPointerClick(const PointerEvent& event) {
  const Ref<UIRoot> root = UIRoot::Instance();
  Log::Info("Link click under {}", root->Object().Name());
  const Ref<Camera> camera = mCamera ? mCamera : root->GetCanvas().GetCamera();
  const auto point = GetRect().ScreenToLocal(event.position, *camera);
  // A click that maps to no point counts as no link, so one check below covers both.
  const auto link = point ? Object().Get<Text>()->LinkAt(*point) : std::nullopt;
  if (link && mClickCallback) mClickCallback(*link);
}

}  // namespace modara
