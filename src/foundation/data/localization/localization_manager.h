#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace modara {

/// The look of a newly made localized label.
struct LocalizationManager {
  static constexpr std::string_view kUILayerName = "UI";

  static void InitValue(Text& txt) {
    constexpr float kDarkGrey = 50.0f / 255;
    txt.SetColor({kDarkGrey, kDarkGrey, kDarkGrey, 1});
    txt.GetRect().SetSizeDelta({160, 30});
    txt.Object().SetLayer(Layer::Named(kUILayerName));
  }
};

}  // namespace modara
