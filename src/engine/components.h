#pragma once

namespace modara {

/// Makes the engine's component types known to templates.
void AddEngineComponents();

}  // namespace modara
