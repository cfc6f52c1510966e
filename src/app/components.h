#pragma once

#include "bridge/components.h"
#include "engine/components.h"
#include "flow/components.h"
#include "foundation/components.h"
#include "framework/components.h"
#include "modes/components.h"
#include "runner/components.h"
#include "screens/components.h"

namespace modara {

/// Makes every component type of every layer known to templates. It lives in this header so that
/// a tool can know the game's types without linking the host.
inline void AddAllComponents() {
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
