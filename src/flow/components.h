#pragma once

namespace modara {

/// Makes the game flow's component types and procedures known to templates.
void AddFlowComponents();

}  // namespace modara
