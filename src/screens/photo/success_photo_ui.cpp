/*
 * Puts a new texture on one print and lays the print out afresh; size, anchored position and turn
 * are set outright on the component's own object, so repeated calls replace each other and do not
 * add up.
 */
#include "screens/photo/success_photo_ui.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace modara {

void SuccessPhotoUI::Describe(Fields& fields) { fields.Required("photo", photo); }

void SuccessPhotoUI::ChangePhoto(const Asset<Texture>& texture2D, float photoWidth,
                                 float photoHeight, float anchoredX, float anchoredY,
                                 float rotationZ) {
  photo->SetTexture(texture2D);
  UiRect& rect = UiRect::Of(Object());
  rect.SetSize({photoWidth, photoHeight});
  rect.SetAnchoredPosition({anchoredX, anchoredY});
  Object().SetLocalEuler({0, 0, rotationZ});
}

}  // namespace modara
