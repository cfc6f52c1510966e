/*
 * Provides two kinds of debug button: one sends a fixed command text, the other shows a stored
 * flag through its label and colour. Both leave the action to the callback given to Init.
 */
#include "screens/debug/debug_buttons.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/game_entry.h"
#include "framework/settings/setting_service.h"

namespace modara {
namespace {

constexpr Color kOnColor{1, 0.92f, 0.48f, 1};

}  // namespace

void DebugButton::Describe(Fields& fields) {
  fields.Required("text", text);
  fields.Required("actionBtn", actionBtn);
}

void DebugButton::Init(const std::string& command, std::function<void(const std::string&)> onSend) {
  cmd = command;
  text->SetText(cmd);
  // The command is read from the member at the click, so the listener needs no copy of it.
  actionBtn->Clicked().Listen(*this, [this, onSend = std::move(onSend)] { onSend(cmd); });
}

void DebugStatusButton::Describe(Fields& fields) {
  fields.Required("groupText", groupText);
  fields.Required("btn", btn);
  fields.Required("btnImage", btnImage);
}

void DebugStatusButton::Init(DebugStatusData data,
                             std::function<void(const DebugStatusData&)> onClick) {
  statusData = std::move(data);
  // A click only runs the callback; the label and colour follow when Refresh is called.
  btn->Clicked().Listen(*this, [this, onClick = std::move(onClick)] { onClick(statusData); });
  // Has to come after statusData is set, because Refresh reads the flag's name from it.
  Refresh();
}

void DebugStatusButton::Refresh() {
  isSelected = GameEntry::Setting->GetBool(statusData.Flag);
  groupText->SetText(isSelected ? statusData.OnStatusDescription : statusData.OffStatusDescription);
  btnImage->SetColor(isSelected ? kOnColor : kWhite);
}

}  // namespace modara
