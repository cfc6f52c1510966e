#include "engine/components.h"

namespace modara {

void AddEngineComponents() {
  // Each folder of the engine lists its own types.
}

}  // namespace modara
