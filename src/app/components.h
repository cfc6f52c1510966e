#pragma once

namespace modara {

/// Makes every component type of every layer known to templates.
void AddAllComponents();

}  // namespace modara
