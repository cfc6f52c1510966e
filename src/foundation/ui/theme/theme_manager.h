#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "foundation/util/singleton.h"

namespace modara {

/// Something that looks different in each theme. Themes are numbered from 1.
class ITheme {
 public:
  virtual void OnThemeChange(int themeId) = 0;

 protected:
  ~ITheme() = default;
};

/// The names of the theme channels.
struct ThemeName {
  static constexpr const char* Scene = "Scene";
};

/// Tells the listeners of a channel, in the order in which they came, of a new theme.
class ThemeManager : public Singleton<ThemeManager> {
 public:
  /// A listener is kept once for each channel.
  void Register(const std::string& paramName, Ref<ITheme> theme);
  void UnRegister(const std::string& paramName, Ref<ITheme> theme);
  void OnThemeChange(const std::string& paramName, int type);

 private:
  std::map<std::string, std::vector<Ref<ITheme>>> mThemeMap;
};

}  // namespace modara
