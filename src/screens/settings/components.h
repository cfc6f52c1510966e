#pragma once

namespace modara {

void AddSettingsComponents();

}  // namespace modara
