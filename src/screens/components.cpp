#include "screens/components.h"

#include "engine/scene/component_types.h"
#include "screens/debug/components.h"
#include "screens/settings/components.h"

namespace modara {

void AddScreenComponents() {
  // One line for each folder.
  AddDebugComponents();
  AddSettingsComponents();
}

}  // namespace modara
