#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace modara {

class Component;
class JsonView;
class SceneObject;

/// A call that content binds to a control: "OnClickNext", or with a fixed argument "OnPick(2)".
/// It goes to the nearest component, on the control's object or above it, that declares the
/// handler.
struct Action {
  Ref<Component> target;
  std::string handler;
  std::string argument;

  /// Fails, naming the key, when nothing at or above `from` declares the handler.
  static Action Bind(const JsonView& text, const SceneObject& from);

  explicit operator bool() const { return static_cast<bool>(target); }

  /// Calls the handler, if one is bound, with the fixed argument or else with `value`.
  void Invoke(std::string_view value = {}) const;
};

}  // namespace modara
