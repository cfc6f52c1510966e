#include "modes/components.h"

#include "modes/story/components.h"

namespace modara {

void AddModeComponents() { AddStoryComponents(); }

}  // namespace modara
