/*
 * Registers the engine's component types and then those of the game's layers, one call per layer,
 * so that scenes and templates can name them afterwards.
 */
#include "app/components.h"

#include "bridge/components.h"
#include "engine/components.h"
#include "flow/components.h"
#include "foundation/components.h"
#include "framework/components.h"
#include "modes/components.h"
#include "runner/components.h"
#include "screens/components.h"

namespace modara {

void AddAllComponents() {
  AddEngineComponents();
  AddFrameworkComponents();
  AddFoundationComponents();
  AddBridgeComponents();
  AddFlowComponents();
  AddRunnerComponents();
  AddModeComponents();
  AddScreenComponents();
}

}  // namespace modara
