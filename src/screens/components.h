#pragma once

namespace modara {

/// Makes the component types of the screens known to templates.
void AddScreenComponents();

}  // namespace modara
