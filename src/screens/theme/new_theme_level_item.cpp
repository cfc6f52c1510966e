/*
 * Draws one item of the theme bar in one of two ways: SetLevel gives it a number and a state icon,
 * SetThemeIcon a picture and a fixed size. SetLevel does not restore the size, so an item that has
 * served as a theme icon keeps its 38 by 40.
 */
#include "screens/theme/new_theme_level_item.h"

#include "engine/scene/fields.h"
#include "engine/ui/layout/layout_item.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/ui/sprite_atlas_manager.h"

namespace modara {

void NewThemeLevelItem::Describe(Fields& fields) {
  fields.Required("levelText", levelText);
  fields.Required("iconImage", iconImage);
  fields.Required("layoutElement", layoutElement);
  fields.Required("currentTextColor", currentTextColor);
  fields.Required("futureTextColor", futureTextColor);
}

void NewThemeLevelItem::SetLevel(int level, NewThemeLevelItemType type) {
  levelText->SetText(std::to_string(level));
  // An earlier passed state may have hidden the number, so it is shown again before the switch
  // decides.
  levelText->Object().SetActive(true);
  // A value outside the enum leaves this null, and the old picture stays.
  const char* icon = nullptr;
  switch (type) {
    case NewThemeLevelItemType::future:
      levelText->SetColor(futureTextColor);
      icon = FUTURE_LEVEL_ICON;
      break;
    case NewThemeLevelItemType::current:
      levelText->SetColor(currentTextColor);
      icon = CURRENT_LEVEL_ICON;
      break;
    case NewThemeLevelItemType::passed:
      levelText->Object().SetActive(false);
      icon = PASSED_LEVEL_ICON;
      break;
  }
  if (icon) iconImage->SetSprite(SpriteAtlasManager::Instance().GetSprite(AtlasID::Theme, icon));
}

void NewThemeLevelItem::SetThemeIcon(const std::string& imageName) {
  iconImage->SetSprite(SpriteAtlasManager::Instance().GetSprite(AtlasID::Theme, imageName));
  levelText->Object().SetActive(false);
  iconImage->Object().SetActive(true);
  layoutElement->SetPreferredSize({THEME_ICON_PREFERRED_WIDTH, THEME_ICON_PREFERRED_HEIGHT});
}

}  // namespace modara
