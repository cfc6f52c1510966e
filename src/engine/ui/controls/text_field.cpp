#include "engine/ui/controls/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/text/unicode.h"
#include "engine/ui/ui_image.h"

namespace modara {
namespace {

constexpr double kBlinkSeconds = 1;
/// In ems.
constexpr Vec2 kCaretSize{0.09f, 1.1f};

Ref<TextField> editing;

}  // namespace

void TextField::Describe(Fields& fields) {
  Control::Describe(fields);
  fields.Optional("text", text);
  fields.Required("label", label);
  fields.Optional("placeholder", placeholder);
  fields.Optional("maxLength", maxLength);
  fields.Optional("onChange", onChange);
  fields.Optional("onEndEdit", onEndEdit);
}

void TextField::OnFieldsSet() {
  Control::OnFieldsSet();
  label->SetRich(false);
  Show();
}

std::string TextField::GetText() const { return text; }

void TextField::SetText(const std::string& value) {
  Replace(0, std::u32string::npos, DecodeUtf8(value));
}

void TextField::Replace(size_t position, size_t count, std::u32string inserted) {
  std::u32string characters = DecodeUtf8(text).erase(position, count);
  std::erase_if(inserted, IsControl);
  if (maxLength > 0) {
    const auto room = std::max(0, maxLength - static_cast<int>(characters.size()));
    inserted.resize(std::min(inserted.size(), static_cast<size_t>(room)));
  }
  caretIndex = position + inserted.size();
  blinkStart = Time::Unscaled();
  const std::string value = EncodeUtf8(characters.insert(position, inserted));
  if (std::exchange(text, value) == value) return;
  Show();
  onChange.Invoke(value);
  changed.Emit(value);
}

void TextField::Show() {
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty());
}

void TextField::BeginEdit() {
  if (IsEditing() || !IsActiveAndEnabled()) return;
  if (editing) editing->EndEdit();
  editing = this;
  SceneObject& caretObject = SceneObject::Create("caret", label->Object());
  caretObject.Add<UiRect>();
  caret = caretObject.Add<UiImage>();
  caretIndex = DecodeUtf8(text).size();
  blinkStart = Time::Unscaled();
  Input::SetTextEntry(true);
  ShowCaret();
}

void TextField::EndEdit() {
  if (!IsEditing()) return;
  std::exchange(caret, {})->Object().Destroy();
  editing = nullptr;
  Input::SetTextEntry(false);
  const std::string value = text;
  onEndEdit.Invoke(value);
}

std::string TextField::BoundHandler() const {
  return onEndEdit ? onEndEdit.handler : onChange.handler;
}

void TextField::OnPointerClick(const PointerEvent&) {
  if (Responds()) BeginEdit();
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEdit();
}

void TextField::OnFrame() {
  if (!IsEditing()) return;
  if (!Input::TypedText().empty()) Replace(caretIndex, 0, DecodeUtf8(Input::TypedText()));
  ReadKeys();
  if (const auto& finger = Input::Finger(); finger && finger->phase == TouchPhase::Began) {
    const std::vector<Ref<SceneObject>> hits = UiObjectsAt(finger->position);
    if (hits.empty() || hits.front().Get() != &Object()) EndEdit();
  }
  if (IsEditing()) ShowCaret();
}

void TextField::ReadKeys() {
  if (Input::KeyPressed(Key::Backspace) && caretIndex > 0) Replace(caretIndex - 1, 1, {});
  if (Input::KeyPressed(Key::Delete)) Replace(caretIndex, 1, {});
  if (Input::KeyPressed(Key::Left) && caretIndex > 0) --caretIndex;
  if (Input::KeyPressed(Key::Right) && caretIndex < DecodeUtf8(text).size()) ++caretIndex;
  if (Input::KeyPressed(Key::Enter)) EndEdit();
}

void TextField::ShowCaret() {
  const Vec2 middle = label->CaretPoint(static_cast<int>(caretIndex));
  const Vec2 half = kCaretSize * label->FontSize() / 2.f;
  const bool lit = std::fmod(Time::Unscaled() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
  caret->GetRect().SetAreaInParent(Rect::FromCorners(middle - half, middle + half));
  caret->SetColor(lit ? label->GetColor() : kTransparent);
}

}  // namespace modara
