#pragma once

namespace modara {

void AddAnimationComponents();

}  // namespace modara
