#pragma once

namespace modara {

void AddDebugComponents();

}  // namespace modara
