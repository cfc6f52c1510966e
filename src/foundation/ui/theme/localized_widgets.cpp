/*
 * Localizes images and labels in three ways. The image and the plain label are set once, as they
 * are created or started, and do not follow a later change of language. `LocalizationText` instead
 * asks the dictionary each time its text is read.
 */
#include "foundation/ui/theme/localized_widgets.h"

#include "engine/base/error.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "foundation/game_entry.h"
#include "framework/localization/localization_service.h"

namespace modara {

void UIImageLocalization::Describe(Fields& fields) {
  fields.Required("localizationKey", localizationKey);
}

void UIImageLocalization::OnCreate() try {
  const Ref<UiImage> image = Object().Get<UiImage>();
  if (!image) return;
  const Sprite sprite = Sprite::Find(fmt::format("LocalizationImage/{}/{}",
                                                 NameOf(GameEntry::Localization->CurrentLanguage()),
                                                 localizationKey));
  // An empty sprite is not set, so the image keeps the one it has.
  if (sprite) image->SetSprite(sprite);
} catch (const Error&) {
  // The template's own sprite serves for every language.
}

void LocalizationForUndeal::Describe(Fields& fields) {
  fields.Required("localizationKey", localizationKey);
}

void LocalizationForUndeal::OnStart() {
  if (const Ref<Text> text = Object().Get<Text>()) {
    text->SetText(GameEntry::Localization->GetString(localizationKey));
  }
}

void LocalizationText::Describe(Fields& fields) {
  Text::Describe(fields);
  fields.Optional("KeyString", KeyString);
  fields.Optional("IsOpenLocalize", IsOpenLocalize);
}

std::string LocalizationText::GetText() const {
  // Without a localization service the label falls back to its own text rather than going through
  // a null pointer.
  const bool isLocalized = IsOpenLocalize && !KeyString.empty() && GameEntry::Localization;
  return isLocalized ? GameEntry::Localization->GetString(KeyString) : Text::GetText();
}

}  // namespace modara
