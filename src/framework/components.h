#pragma once

namespace modara {

void AddFrameworkComponents();

}  // namespace modara
