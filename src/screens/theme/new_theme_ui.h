#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace modara {

class NewThemeLevelItem;
class UiRect;
struct DRThemeLogic;

/// The theme bar of the start screen: a dot for each level of the current theme, passed ones
/// ticked, the level to play highlighted with its number, and the next theme's icon at the end.
class NewThemeUI final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Builds the bar for the stored level; without a theme it hides itself.
  void SetUpUI();
  /// The theme of the stored level, and sets `indexInCurrentTheme`; null for none.
  const DRThemeLogic* GetCurrentThemeLogic();

 private:
  static constexpr float kDotWidth = 42;

  Ref<NewThemeLevelItem> levelItemPrefab;
  Ref<SceneObject> layoutGroup;
  Ref<UiRect> lineRectTrans;
  Ref<NewThemeLevelItem> themeIcon;
  std::vector<Ref<NewThemeLevelItem>> levelItemPrefabList;
  int indexInCurrentTheme = 0;
  int levelCount = 0;
};

}  // namespace modara
