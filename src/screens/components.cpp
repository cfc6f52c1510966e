#include "screens/components.h"

#include "engine/scene/component_types.h"

namespace modara {

void AddScreenComponents() {
  // One line for each folder.
}

}  // namespace modara
