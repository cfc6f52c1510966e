#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/action.h"
#include "engine/ui/controls/control.h"

namespace modara {

class Text;
class UiImage;

/// One line of text that the player types. A tap begins the edit; the enter key, a press elsewhere
/// or hiding the field ends it. `Input::WantsTextEntry` is true while a field is being edited.
class TextField : public Control {
 public:
  TextField() { feedback = false; }

  void Describe(Fields& fields) override;
  void OnFieldsSet() override;

  std::string GetText() const;
  /// Drops what can't be typed (see `IsTypeable`) and what is over the length limit. A change calls
  /// `onChange` and the listeners of `Changed`, just as typing does.
  void SetText(const std::string& value);

  bool IsEditing() const { return static_cast<bool>(caret); }
  void BeginEdit();
  void EndEdit();

  Signal<const std::string&>& Changed() { return changed; }

  std::string BoundHandler() const override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void OnFrame() override;
  void ReadKeys();
  /// Puts `inserted` in the place of the characters [begin, end), and the caret behind it.
  void Replace(size_t begin, size_t end, std::u32string inserted);
  void Show();
  void ShowCaret();

  std::string text;
  Ref<Text> label;
  /// Active while the field is empty.
  Ref<SceneObject> placeholder;
  /// In clusters, so that a flag or an accented letter counts once; 0 for no limit.
  int maxLength = 0;
  Action onChange;
  Action onEndEdit;
  Signal<const std::string&> changed;

  Ref<UiImage> caret;
  size_t caretIndex = 0;  ///< In characters, on a cluster boundary.
  double blinkStart = 0;
};

}  // namespace modara
