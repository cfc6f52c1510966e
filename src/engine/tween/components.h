#pragma once

namespace modara {

void AddTweenComponents();

}  // namespace modara
