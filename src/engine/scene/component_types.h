#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace modara {

/// The component types that templates can name and `Instantiate` can copy. Content spells a type as
/// the code does. Adding a type again does nothing.
class ComponentTypes {
 public:
  template <std::derived_from<Component>... Types>
  static void Add() {
    (Add(typeid(Types), [] { return std::unique_ptr<Component>(new Types); }), ...);
  }

  /// Null for a name that is not known.
  static std::unique_ptr<Component> Make(std::string_view name);
  /// The names of the types added so far, in alphabetical order.
  static std::vector<std::string> Names();
  /// A new component of the same type. Throws when that type was never added.
  static std::unique_ptr<Component> MakeLike(const Component& component);

 private:
  using Factory = std::unique_ptr<Component> (*)();
  static void Add(const std::type_info& type, Factory factory);
};

}  // namespace modara
