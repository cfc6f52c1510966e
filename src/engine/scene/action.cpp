/*
 * Turns the spelling of a handler into a bound call. The search for the component happens once, in
 * `Bind`, so `Invoke` only has to check that the target is still there.
 */
#include "engine/scene/action.h"

#include "engine/base/error.h"
#include "engine/scene/fields.h"

namespace modara {

Action Action::Bind(const JsonView& text, const SceneObject& from) {
  Action action{.handler = text.As<std::string>()};
  if (const size_t open = action.handler.find('('); open != std::string::npos) {
    if (!action.handler.ends_with(')')) text.Fail("expected \"Handler\" or \"Handler(argument)\"");
    // For "OnPick(2)" `open` is 6 and the size is 9, so one character is taken from index 7: "2".
    action.argument = action.handler.substr(open + 1, action.handler.size() - open - 2);
    action.handler.resize(open);
  }
  for (const SceneObject* object = &from; object; object = object->Parent().Get()) {
    for (const Ref<Component>& component : object->GetAll<Component>()) {
      if (!Fields::Of(*component).HasHandler(action.handler)) continue;
      action.target = component;
      return action;
    }
  }
  text.Fail(fmt::format("no component here or above declares the handler '{}'", action.handler));
}

void Action::Invoke(std::string_view value) const {
  // Empty parentheses leave `argument` empty, so "OnPick()" passes `value` on just as "OnPick"
  // does.
  if (target) target->CallHandler(handler, argument.empty() ? value : argument);
}

}  // namespace modara
