#pragma once

namespace modara {

void AddFoundationComponents();

}  // namespace modara
