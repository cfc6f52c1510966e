#pragma once

namespace modara {

/// Makes the runner level's component types known to templates.
void AddRunnerComponents();

}  // namespace modara
