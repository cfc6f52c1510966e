#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace modara {

/// Reveals a text in the label beside it, one character at a time (a flag or a letter with its
/// marks is one). What is still to come is laid
/// out but see-through, so the lines never wrap anew. Tags in the text are shown, not read.
class Typewriter final : public Component {
 public:
  static constexpr float INTERVAL = 0.004f;

  /// Ends a reveal in progress, without its end action. `endAction` may be empty.
  void ShowText(const std::string& text, std::function<void()> endAction, bool animation);
  void ClearText() { Show(""); }

 private:
  Routine Reveal(std::u32string text, std::function<void()> endAction);
  void Show(std::string markup);
};

}  // namespace modara
