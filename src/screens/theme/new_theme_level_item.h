#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace modara {

class LayoutItem;
class Text;
class UiImage;

enum class NewThemeLevelItemType { passed = 0, current = 1, future = 2 };

/// A dot of the theme bar: a passed level, the level to play with its number, or a later one; or,
/// at the end of the row, the icon of the next theme.
class NewThemeLevelItem final : public Component {
 public:
  static constexpr char PASSED_LEVEL_ICON[] = "levelPassed";
  static constexpr char CURRENT_LEVEL_ICON[] = "levelCurrent";
  static constexpr char FUTURE_LEVEL_ICON[] = "levelFuture";
  static constexpr float THEME_ICON_PREFERRED_WIDTH = 38;
  static constexpr float THEME_ICON_PREFERRED_HEIGHT = 40;

  void Describe(Fields& fields) override;

  void SetLevel(int level, NewThemeLevelItemType type);
  void SetThemeIcon(const std::string& imageName);

 private:
  Ref<Text> levelText;
  Ref<UiImage> iconImage;
  Ref<LayoutItem> layoutElement;
  Color currentTextColor;
  Color futureTextColor;
};

}  // namespace modara
