#pragma once

namespace modara {

/// Makes the reward modules' component types known to templates.
void AddRewardComponents();

}  // namespace modara
