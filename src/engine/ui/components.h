#pragma once

namespace modara {

void AddUiComponents();

}  // namespace modara
