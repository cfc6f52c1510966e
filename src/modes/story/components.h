#pragma once

namespace modara {

void AddStoryComponents();

}  // namespace modara
