#pragma once

#include <string>
#include <typeinfo>

namespace modara {

/// The name of a type as the code spells it, without its namespace.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace modara
