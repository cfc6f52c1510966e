/*
 * Keeps one ordered list of listeners for each channel name and passes a theme number down the
 * list, skipping null entries.
 */
#include "foundation/ui/theme/theme_manager.h"

#include <algorithm>

namespace modara {

void ThemeManager::Register(const std::string& paramName, Ref<ITheme> theme) {
  auto& listeners = mThemeMap[paramName];
  if (std::count(listeners.begin(), listeners.end(), theme) == 0) listeners.push_back(theme);
}

void ThemeManager::UnRegister(const std::string& paramName, Ref<ITheme> theme) {
  std::erase(mThemeMap[paramName], theme);
}

void ThemeManager::OnThemeChange(const std::string& paramName, int type) {
  // A map reference outlives insertions, so it holds even when a listener registers on a new
  // channel.
  const auto& listeners = mThemeMap[paramName];
  // By index, since a listener may register another.
  for (size_t i = 0; i < listeners.size(); ++i) {
    if (const Ref<ITheme> listener = listeners[i]) listener->OnThemeChange(type);
  }
}

}  // namespace modara
