#pragma once

namespace modara {

void AddMainFormComponents();

}  // namespace modara
