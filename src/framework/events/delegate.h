#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <typeinfo>

#include "engine/base/ref.h"

namespace modara {

/// What makes two delegates the same: one owner, and one method or one lambda expression.
struct DelegateId {
  LifeId owner;
  const std::type_info* type = &typeid(void);
  std::array<char, 2 * sizeof(void*)> address{};

  friend bool operator==(const DelegateId& a, const DelegateId& b) {
    return a.owner == b.owner && *a.type == *b.type && a.address == b.address;
  }
};

/// A handler that ends with its owner and can be named again in order to remove it:
/// `{*this, &Shop::OnCoins}` or `{*this, [this] { Refresh(); }}`. It may leave out the argument.
template <class Argument>
class Delegate {
 public:
  Delegate() = default;

  template <std::derived_from<Tracked> Owner, class Function>
  Delegate(Owner& owner, Function function) : id{owner.Life(), &typeid(Function)} {
    if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>) {
      static_assert(sizeof(function) <= sizeof(id.address));
      std::memcpy(id.address.data(), &function, sizeof(function));
    } else if constexpr (requires { function.target_type(); }) {
      id.type = &function.target_type();
    }
    if constexpr (std::is_member_function_pointer_v<Function>) {
      call = [&owner, function]([[maybe_unused]] const Argument& argument) {
        if constexpr (std::is_invocable_v<Function, Owner&, const Argument&>) {
          (owner.*function)(argument);
        } else {
          (owner.*function)();
        }
      };
    } else {
      call = [function]([[maybe_unused]] const Argument& argument) {
        if constexpr (std::is_invocable_v<const Function&, const Argument&>) {
          function(argument);
        } else {
          function();
        }
      };
    }
  }

  /// The same handler for a list that knows only the base type; it must be given a `Derived`.
  template <std::derived_from<Argument> Derived>
  explicit Delegate(const Delegate<Derived>& narrow)
      : id(narrow.Id()), call([narrow](const Argument& argument) {
          narrow(static_cast<const Derived&>(argument));
        }) {}

  /// False for an empty delegate and for one whose owner is gone; calling those does nothing.
  explicit operator bool() const { return id.owner.IsAlive(); }

  void operator()(const Argument& argument) const {
    if (*this) call(argument);
  }

  const DelegateId& Id() const { return id; }
  friend bool operator==(const Delegate& a, const Delegate& b) { return a.id == b.id; }

 private:
  DelegateId id;
  std::function<void(const Argument&)> call;
};

}  // namespace modara
