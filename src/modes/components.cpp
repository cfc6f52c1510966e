#include "modes/components.h"

#include "engine/scene/component_types.h"

namespace modara {

void AddModeComponents() {
  // One line for each folder.
}

}  // namespace modara
