#pragma once

namespace modara {

/// Registers the runner level's controller, its data and its pieces.
void AddLevelComponents();

}  // namespace modara
