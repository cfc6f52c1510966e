#pragma once

#include <any>
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

namespace modara {

/// A value of any copyable type, or none, handed through code that doesn't know the type.
/// It is read back as exactly the type that went in; a text literal goes in as a std::string.
class UserData {
 public:
  UserData() = default;
  UserData(const char* text) : value(std::string(text)) {}

  template <class T>
  requires(!std::same_as<T, UserData> && !std::is_pointer_v<T>) UserData(T content)
      : value(std::move(content)) {}

  bool IsEmpty() const { return !value.has_value(); }

  /// The value, or null when there is none or it has another type.
  template <class T>
  const T* Find() const {
    return std::any_cast<T>(&value);
  }

  template <class T>
  T Or(T fallback) const {
    const T* found = Find<T>();
    return found ? *found : std::move(fallback);
  }

 private:
  std::any value;
};

}  // namespace modara
