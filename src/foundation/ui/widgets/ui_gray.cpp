/*
 * Passes a grey flag to the images below; SetIsGray remembers it, while SetGray applies it without
 * storing it.
 */
#include "foundation/ui/widgets/ui_gray.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"

namespace modara {

void UIGray::SetIsGray(bool gray) {
  if (std::exchange(isGray, gray) != gray) SetGray(gray);
}

void UIGray::SetGray(bool gray) {
  for (const Ref<UiImage>& image : Object().GetAllInChildren<UiImage>()) image->SetGray(gray);
}

}  // namespace modara
