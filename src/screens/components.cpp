#include "screens/components.h"

#include "engine/scene/component_types.h"
#include "screens/rewards/components.h"

namespace modara {

void AddScreenComponents() {
  // One line for each folder.
  AddRewardComponents();
}

}  // namespace modara
