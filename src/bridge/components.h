#pragma once

namespace modara {

/// Adds the bridge's component types to those that templates can name.
void AddBridgeComponents();

}  // namespace modara
