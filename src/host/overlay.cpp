/*
 * Mirrors a Screen onto the objects of one template instance, which is created for the first view
 * and from then on only switched on and off.
 */
#include "host/overlay.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace modara::host {
namespace {

constexpr char kTemplate[] = "Prefabs/Host/Overlay";

}  // namespace

void Overlay::Show(const Screen& screen) {
  const bool anyView =
      screen.fullScreenAd || screen.nativeAd || screen.banner != Screen::Banner::None;
  if (!root) {
    // Without the template there is no root, and the next call with a view looks for it again.
    if (!anyView || !Templates::Exists(kTemplate)) return;
    root = Instantiate(Templates::Load(kTemplate));
    // The instance has to survive scene changes, because root is kept and used again.
    Scenes::MakePersistent(*root);
  }
  root->SetActive(anyView);
  if (!anyView) return;
  View("fullScreenAd").SetActive(screen.fullScreenAd);
  View("topBanner").SetActive(screen.banner == Screen::Banner::Top);
  View("bottomBanner").SetActive(screen.banner == Screen::Banner::Bottom);
  View("nativeAd").SetActive(screen.nativeAd.has_value());
  if (screen.nativeAd) PlaceNativeAd(*screen.nativeAd);
}

void Overlay::PlaceNativeAd(const Screen::NativeAd& ad) const {
  const float scale = root->GetInChildren<Canvas>()->ScaleFactor();
  const Vec2 corner = Vec2(ad.left, ad.top) / scale;
  const Vec2 bannerSize = UiRect::Of(View("topBanner")).Size();
  UiRect& rect = UiRect::Of(View("nativeAd"));
  // Screen pixels become canvas units, and y turns negative because it grows upwards here. At
  // scale 2, left 100 and top 300 give (50, -150); a negative width then fills the rest of the
  // banner's width, 360 - 50 = 310.
  rect.SetAnchoredPosition({corner.x, -corner.y});
  rect.SetSize({ad.width < 0 ? bannerSize.x - corner.x : ad.width / scale,
                ad.height < 0 ? bannerSize.y : ad.height / scale});
}

SceneObject& Overlay::View(std::string_view name) const { return *root->FindDescendant(name); }

}  // namespace modara::host
