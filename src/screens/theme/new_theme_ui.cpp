/*
 * Builds a row of dots with a closing icon from the theme that holds the stored level. SetUpUI
 * first calls GetCurrentThemeLogic, which also fills in indexInCurrentTheme and levelCount, and
 * then sizes the line, adds missing dots and labels them. Items made by an earlier call are
 * reused.
 */
#include "screens/theme/new_theme_ui.h"

#include "engine/scene/fields.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_rect.h"
#include "foundation/data/proxies/user_proxy.h"
#include "screens/theme/new_theme_level_item.h"
#include "screens/theme/theme_lookup.h"

namespace modara {

void NewThemeUI::Describe(Fields& fields) {
  fields.Required("levelItemPrefab", levelItemPrefab);
  fields.Required("layoutGroup", layoutGroup);
  fields.Required("lineRectTrans", lineRectTrans);
}

const DRThemeLogic* NewThemeUI::GetCurrentThemeLogic() {
  const UserProxy& user = *ProxyManager::UserProxy();
  const std::optional<ThemePlace> place =
      FindCurrentTheme(user.ThemeLogicTable.All(), user.Level());
  // Without a theme the two members keep their earlier values, so callers must test the result
  // first.
  if (!place) return nullptr;
  indexInCurrentTheme = place->index;
  levelCount = place->levelCount;
  return place->row;
}

void NewThemeUI::SetUpUI() {
  const DRThemeLogic* row = GetCurrentThemeLogic();
  if (!row) {
    Object().SetActive(false);
    return;
  }
  const int storedLevel = ProxyManager::UserProxy()->Level();

  lineRectTrans->SetSizeDelta(
      {static_cast<float>(levelCount) * kDotWidth, lineRectTrans->SizeDelta().y});
  levelItemPrefab->Object().SetActive(false);
  while (std::ssize(levelItemPrefabList) < levelCount) {
    NewThemeLevelItem& dot = Instantiate(*levelItemPrefab, layoutGroup);
    dot.Object().SetActive(true);
    levelItemPrefabList.push_back(Ref<NewThemeLevelItem>(&dot));
  }
  for (int i = 0; i < std::ssize(levelItemPrefabList); ++i) {
    const NewThemeLevelItemType type = i == indexInCurrentTheme  ? NewThemeLevelItemType::current
                                       : i < indexInCurrentTheme ? NewThemeLevelItemType::passed
                                                                 : NewThemeLevelItemType::future;
    // Counts back from the stored level: at level 8 with index 2 the dots start at 6.
    levelItemPrefabList[i]->SetLevel(storedLevel + i - indexInCurrentTheme, type);
  }

  if (!themeIcon) {
    NewThemeLevelItem& icon = Instantiate(*levelItemPrefab, layoutGroup);
    icon.Object().SetActive(true);
    themeIcon = Ref<NewThemeLevelItem>(&icon);
  }
  themeIcon->SetThemeIcon(row->NextThemeIcon);
  // Dots added by a later call are created after the icon, so it is moved back to the end each
  // time.
  themeIcon->Object().SetSiblingIndex(layoutGroup->ChildCount() - 1);
}

}  // namespace modara
