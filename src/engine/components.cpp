#include "engine/components.h"

#include "engine/render/components.h"

namespace modara {

void AddEngineComponents() { AddRenderComponents(); }

}  // namespace modara
