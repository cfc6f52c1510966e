#pragma once

namespace modara {

/// Makes the component types and procedures of the modes and story scenes known to templates.
void AddModeComponents();

}  // namespace modara
