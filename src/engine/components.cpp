#include "engine/components.h"

#include "engine/render/components.h"
#include "engine/ui/components.h"

namespace modara {

void AddEngineComponents() {
  AddRenderComponents();
  AddUiComponents();
}

}  // namespace modara
