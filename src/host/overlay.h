#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "host/screen.h"

namespace modara {
class SceneObject;
}

namespace modara::host {

/// Draws the phone's views above the game, from the template "Prefabs/Host/Overlay". It costs
/// nothing while there is no view. Main loop only.
class Overlay {
 public:
  void Show(const Screen& screen);

 private:
  void PlaceNativeAd(const Screen::NativeAd& ad) const;
  SceneObject& View(std::string_view name) const;

  Ref<SceneObject> root;
};

}  // namespace modara::host
