#include "modes/story/components.h"

#include "engine/scene/component_types.h"
#include "modes/story/dialog_node.h"

namespace modara {

void AddStoryComponents() { ComponentTypes::Add<DialogNode>(); }

}  // namespace modara
