#include "engine/components.h"

#include "engine/render/components.h"
#include "engine/tween/components.h"
#include "engine/ui/components.h"

namespace modara {

void AddEngineComponents() {
  AddTweenComponents();
  AddRenderComponents();
  AddUiComponents();
}

}  // namespace modara
