/*
 * Edits a string in place while one field at a time holds the input. Typed text, the deleting keys
 * and SetText all go through Replace, which filters, limits, stores, shows and announces the
 * change. The text is kept as UTF-8, but the caret and the edited ranges count decoded characters,
 * so each edit decodes the text and encodes it again. The caret image exists only between
 * BeginEdit and EndEdit, and its presence is what marks the field as being edited.
 */
#include "engine/ui/controls/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/text/breaks.h"
#include "engine/ui/text/unicode.h"
#include "engine/ui/ui_image.h"

namespace modara {
namespace {

constexpr double kBlinkSeconds = 1;
/// In ems.
constexpr Vec2 kCaretSize{0.09f, 1.1f};

// The field being edited, shared by all fields so that beginning one edit can end another.
Ref<TextField> editing;

/// Cuts what was just put at [begin, end) of `characters` after as many of its clusters as keep
/// the whole within `limit` clusters, and gives the end of what is kept. Joined to what stands
/// around it, the new text may form other clusters than it does alone, so each cut is counted.
size_t KeepWithin(std::u32string& characters, size_t begin, size_t end, int limit) {
  const auto fits = [limit](std::u32string_view text) {
    return static_cast<int>(ClusterBoundaries(text).size()) - 1 <= limit;
  };
  if (fits(characters)) return end;
  // With a limit of 5, "xyz" put into the middle of "abcd" keeps only the "x": "abxcd" fits and
  // "abxycd" doesn't. If even one cluster is too much, the insertion goes entirely; the text
  // around it is never cut.
  size_t kept = begin;
  for (const size_t boundary : ClusterBoundaries(characters)) {
    if (boundary <= begin) continue;
    if (boundary > end || !fits(std::u32string(characters).erase(boundary, end - boundary))) break;
    kept = boundary;
  }
  characters.erase(kept, end - kept);
  return kept;
}

/// The nearest cluster boundary before `index`, or 0.
size_t PreviousBoundary(std::u32string_view text, size_t index) {
  const std::vector<size_t> boundaries = ClusterBoundaries(text);
  // The first boundary at or after the index, so the one before it is strictly smaller: among 0, 2
  // and 3, index 2 gives 0.
  const auto after = std::lower_bound(boundaries.begin(), boundaries.end(), index);
  return after == boundaries.begin() ? 0 : *std::prev(after);
}

/// The nearest cluster boundary after `index`, or the end.
size_t NextBoundary(std::u32string_view text, size_t index) {
  const std::vector<size_t> boundaries = ClusterBoundaries(text);
  const auto after = std::upper_bound(boundaries.begin(), boundaries.end(), index);
  return after == boundaries.end() ? text.size() : *after;
}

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

void TextField::Replace(size_t begin, size_t end, std::u32string inserted) {
  std::u32string characters = DecodeUtf8(text);
  begin = std::min(begin, characters.size());
  // An end of npos becomes the length of the text, which is how SetText replaces everything.
  end = std::clamp(end, begin, characters.size());
  std::erase_if(inserted, [](char32_t c) { return !IsTypeable(c); });
  characters.replace(begin, end - begin, inserted);
  caretIndex = begin + inserted.size();
  if (maxLength > 0) caretIndex = KeepWithin(characters, begin, caretIndex, maxLength);
  // Starts the blink anew, so the caret is lit right after an edit.
  blinkStart = Time::Unscaled();
  // A copy, so that a handler that sets the text again doesn't change the value the listeners are
  // given.
  const std::string value = EncodeUtf8(characters);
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
  // Comes before the rest because ending the other edit turns text entry off, which would undo the
  // call below.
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
  // Clears `caret` before anything else, so an EndEdit reached from the handler, say by hiding the
  // field, returns at once. The handler runs last and may begin the edit of another field.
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
  if (!Input::TypedText().empty()) Replace(caretIndex, caretIndex, DecodeUtf8(Input::TypedText()));
  ReadKeys();
  if (const auto& finger = Input::Finger(); finger && finger->phase == TouchPhase::Began) {
    const std::vector<Ref<SceneObject>> hits = UiObjectsAt(finger->position);
    // Only a press whose topmost object is the field's own keeps the edit; one on a child on top
    // of it ends it.
    if (hits.empty() || hits.front().Get() != &Object()) EndEdit();
  }
  if (IsEditing()) ShowCaret();
}

void TextField::ReadKeys() {
  // Each key may change the text that the next one works on.
  const auto characters = [this] { return DecodeUtf8(text); };
  if (Input::KeyPressed(Key::Backspace) && caretIndex > 0) {
    // Removes a whole cluster, so a letter and its combining accent go with one press.
    Replace(PreviousBoundary(characters(), caretIndex), caretIndex, {});
  }
  if (Input::KeyPressed(Key::Delete))
    Replace(caretIndex, NextBoundary(characters(), caretIndex), {});
  if (Input::KeyPressed(Key::Left)) caretIndex = PreviousBoundary(characters(), caretIndex);
  if (Input::KeyPressed(Key::Right)) caretIndex = NextBoundary(characters(), caretIndex);
  // Last, so that the end handler gets the text with this frame's other keys applied.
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
