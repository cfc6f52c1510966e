#pragma once

namespace modara {

/// Makes the components that draw known to templates, and lets a model serve as a template.
void AddRenderComponents();

}  // namespace modara
