#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/error.h"

namespace modara {

class JavaObject;
class JavaPeer;

/// A Java call that failed: no such class or method, arguments of the wrong types, or an exception
/// on the Java side.
class JavaError : public Error {
 public:
  using Error::Error;
};

/// What a Java method returns. The order is that of `JavaValue`'s alternatives.
enum class JavaType { Void, Boolean, Int, Long, Float, Double, String, Object };

/// An argument or a result. Numbers cross with their width and are never widened; `nullptr` is
/// Java's null.
using JavaValue =
    std::variant<std::nullptr_t, bool, int32_t, int64_t, float, double, std::string, JavaObject>;
using JavaArguments = std::span<const JavaValue>;

/// Answers the calls that Java makes on a proxy. It runs on whichever thread Java chooses.
using JavaHandler = std::function<JavaValue(std::string_view method, JavaArguments arguments)>;

/// A handle to a Java object or class, which keeps it alive. Handles may be copied and used on any
/// thread. Every call runs at once on the caller's thread and throws `JavaError` when it fails.
class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(std::shared_ptr<JavaPeer> peer) : peer(std::move(peer)) {}

  /// Opens a class by its dotted name, for its static members.
  static JavaObject Class(std::string_view name);

  template <class... Arguments>
  static JavaObject New(std::string_view className, const Arguments&... arguments) {
    return Construct(className, std::vector<JavaValue>{Cross(arguments)...});
  }

  /// An object that Java sees as an implementation of the named interface.
  static JavaObject Proxy(std::string_view interfaceName, JavaHandler handler);

  /// A `java.lang.Runnable` that runs `action`.
  static JavaObject Runnable(std::function<void()> action);

  /// Calls an instance method that returns `Result`. A null string reads as empty.
  template <class Result = void, class... Arguments>
  Result Call(std::string_view method, const Arguments&... arguments) const {
    return As<Result>(
        Invoke(false, method, std::vector<JavaValue>{Cross(arguments)...}, TypeOf<Result>()));
  }

  /// Calls a static method of this class, or of this object's class.
  template <class Result = void, class... Arguments>
  Result CallStatic(std::string_view method, const Arguments&... arguments) const {
    return As<Result>(
        Invoke(true, method, std::vector<JavaValue>{Cross(arguments)...}, TypeOf<Result>()));
  }

  template <class Result>
  Result StaticField(std::string_view name) const {
    return As<Result>(ReadField(name, TypeOf<Result>()));
  }

  explicit operator bool() const { return peer != nullptr; }

  /// For the runtime that made the handle.
  JavaPeer* Peer() const { return peer.get(); }

 private:
  template <class T>
  static JavaValue Cross(const T& value) {
    if constexpr (std::is_same_v<T, std::string_view>) {
      return std::string(value);
    } else {
      return value;
    }
  }

  template <class T>
  static constexpr JavaType TypeOf() {
    if constexpr (std::is_void_v<T>)
      return JavaType::Void;
    else if constexpr (std::is_same_v<T, bool>)
      return JavaType::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>)
      return JavaType::Int;
    else if constexpr (std::is_same_v<T, int64_t>)
      return JavaType::Long;
    else if constexpr (std::is_same_v<T, float>)
      return JavaType::Float;
    else if constexpr (std::is_same_v<T, double>)
      return JavaType::Double;
    else if constexpr (std::is_same_v<T, std::string>)
      return JavaType::String;
    else
      return JavaType::Object;
  }

  template <class T, class Value>
  static T As([[maybe_unused]] Value value) {
    if constexpr (!std::is_void_v<T>) {
      T* result = std::get_if<T>(&value);
      return result ? std::move(*result) : T{};
    }
  }

  static JavaObject Construct(std::string_view className, JavaArguments arguments);
  JavaValue Invoke(bool isStatic, std::string_view method, JavaArguments arguments,
                   JavaType result) const;
  JavaValue ReadField(std::string_view name, JavaType type) const;

  std::shared_ptr<JavaPeer> peer;
};

}  // namespace modara
