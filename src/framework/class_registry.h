#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/type_name.h"

namespace modara {

/// The subclasses of `Base` that content can name, as the code spells them.
template <class Base>
class ClassRegistry {
 public:
  template <std::derived_from<Base>... Classes>
  static void Add() {
    (factories.emplace(TypeName<Classes>(), [] { return std::unique_ptr<Base>(new Classes); }),
     ...);
  }

  /// Null for a name that is not known.
  static std::unique_ptr<Base> Make(std::string_view name) {
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
  }

 private:
  static inline std::map<std::string, std::unique_ptr<Base> (*)(), std::less<>> factories;
};

}  // namespace modara
