/*
 * Turns a theme number into a list index and repaints the image or label beside the widget. The
 * index is also a described field, so a widget has a theme to show at its start, before the
 * channel has announced one.
 */
#include "foundation/ui/theme/themed_widgets.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace modara {

void ThemedWidget::Describe(Fields& fields) { fields.Optional("index", index); }

void ThemedWidget::OnThemeChange(int themeId) {
  // Theme 1 takes entry 0. Theme 3 on a list of two gives index 2, which Pick answers with the
  // fallback.
  index = themeId - 1;
  CheckAndApply();
}

void ThemedWidget::OnStart() {
  CheckAndApply();
  ThemeManager::Instance().Register(ThemeName::Scene, this);
}

void ThemedWidget::OnDestroy() { ThemeManager::Instance().UnRegister(ThemeName::Scene, this); }

void ThemeImage::Describe(Fields& fields) {
  ThemedWidget::Describe(fields);
  fields.Optional("themes", themes);
  fields.Optional("defaultSprite", defaultSprite);
}

void ThemeImage::CheckAndApply() {
  Object().Get<UiImage>()->SetSprite(Pick(themes, defaultSprite));
}

void ThemeText::Describe(Fields& fields) {
  ThemedWidget::Describe(fields);
  fields.Optional("colors", colors);
  fields.Optional("outlineColors", outlineColors);
  fields.Optional("defaultColor", defaultColor);
  fields.Optional("defaultOutlineColor", defaultOutlineColor);
}

void ThemeText::CheckAndApply() {
  Text& text = *Object().Get<Text>();
  text.SetColor(Pick(colors, defaultColor));
  if (text.OutlineColor()) text.SetOutlineColor(Pick(outlineColors, defaultOutlineColor));
}

}  // namespace modara
