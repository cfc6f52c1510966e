#pragma once

#include <memory>

namespace modara {

/// The base of a class with one instance, made on first use. Main loop only.
template <class T>
class Singleton {
 public:
  static T& Instance() {
    CreateInstance();
    return *s_instance;
  }

  static void CreateInstance() {
    if (!s_instance) s_instance = std::make_unique<T>();
  }

  /// The next `Instance` makes a new one.
  static void DestroyInstance() { s_instance.reset(); }
  static bool HasInstance() { return s_instance != nullptr; }

 private:
  static inline std::unique_ptr<T> s_instance;
};

}  // namespace modara
