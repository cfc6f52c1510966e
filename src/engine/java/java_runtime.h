#pragma once

#include <string_view>

#include "engine/java/java_object.h"

namespace modara {

/// What a runtime keeps behind a `JavaObject`: with JNI, a global reference.
class JavaPeer {
 public:
  virtual ~JavaPeer() = default;
};

/// The Java side, as the engine reaches it. A JNI binding or the desktop host implements it.
/// Every operation may be called from any thread, and reports failure by throwing `JavaError`.
class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;

  /// Makes `runtime` the one that `JavaObject` talks to; null takes it away. No Java call may be
  /// under way.
  static void Install(JavaRuntime* runtime);

  virtual JavaObject FindClass(std::string_view name) = 0;
  virtual JavaObject Construct(std::string_view className, JavaArguments arguments) = 0;
  virtual JavaObject MakeProxy(std::string_view interfaceName, JavaHandler handler) = 0;

  /// The overload is chosen by the types of `arguments` and by `result`.
  virtual JavaValue Call(const JavaObject& target, std::string_view method, JavaArguments arguments,
                         JavaType result) = 0;

  /// `target` is a class or any object of it.
  virtual JavaValue CallStatic(const JavaObject& target, std::string_view method,
                               JavaArguments arguments, JavaType result) = 0;
  virtual JavaValue StaticField(const JavaObject& target, std::string_view name, JavaType type) = 0;
};

}  // namespace modara
