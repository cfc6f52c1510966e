#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/sprites/sprite.h"
#include "foundation/ui/theme/theme_manager.h"

namespace modara {

/// The base of components that follow the "Scene" channel from their start on.
class ThemedWidget : public Component, public ITheme {
 public:
  void Describe(Fields& fields) override;
  void OnThemeChange(int themeId) override;
  /// Shows the current theme.
  virtual void CheckAndApply() = 0;

 protected:
  void OnStart() override;
  void OnDestroy() override;

  /// The current theme's entry, or `fallback` when the list has none for it.
  template <class T>
  T Pick(const std::vector<T>& choices, T fallback) const {
    return index >= 0 && index < std::ssize(choices) ? choices[index] : fallback;
  }

 private:
  int index = 0;
};

/// Gives the image beside it the theme's sprite.
class ThemeImage final : public ThemedWidget {
 public:
  void Describe(Fields& fields) override;
  void CheckAndApply() override;

 private:
  std::vector<Sprite> themes;
  Sprite defaultSprite;
};

/// Gives the label beside it, and its outline if it has one, the theme's colours.
class ThemeText final : public ThemedWidget {
 public:
  void Describe(Fields& fields) override;
  void CheckAndApply() override;

 private:
  std::vector<Color> colors;
  std::vector<Color> outlineColors;
  Color defaultColor = kWhite;
  Color defaultOutlineColor = kBlack;
};

}  // namespace modara
