/*
 * Binds the ad place's parts by field name and switches its frame and background: both start
 * hidden, and showing an ad brings back the frame alone.
 */
#include "bridge/ads/ad_info_flow.h"

#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace modara {

void AdInfoFlow::Describe(Fields& fields) {
  fields.Required("goAdRect", goAdRect);
  fields.Required("imgAdBackground", imgAdBackground);
  fields.Required("adBorderVew", adBorderVew);
}

UiRect& AdInfoFlow::rtAdRect() const { return UiRect::Of(*goAdRect); }

void AdInfoFlow::OnAdShown() { adBorderVew->SetActive(true); }

void AdInfoFlow::OnAdClose() {
  imgAdBackground->SetEnabled(false);
  adBorderVew->SetActive(false);
}

}  // namespace modara
