#pragma once

#include "foundation/ui/ugui_form.h"

namespace modara {

/// An empty layer above the game's forms, for face bubbles and flying icons. It takes no touches.
class UIFloatForm final : public UGuiForm {};

}  // namespace modara
