/*
 * Passes each operation on a `JavaObject` to the installed runtime, and throws a `JavaError` when
 * there is none or when the handle is null.
 */
#include "engine/java/java_object.h"

#include "engine/java/java_runtime.h"

namespace modara {
namespace {

// Not owned: whoever installs a runtime keeps it alive until it is taken away.
JavaRuntime* installed = nullptr;

// `wanted` serves only the error text.
JavaRuntime& Runtime(std::string_view wanted) {
  if (!installed) throw JavaError("There is no Java side to ask for {}", wanted);
  return *installed;
}

}  // namespace

void JavaRuntime::Install(JavaRuntime* runtime) { installed = runtime; }

JavaObject JavaObject::Class(std::string_view name) { return Runtime(name).FindClass(name); }

JavaObject JavaObject::Construct(std::string_view className, JavaArguments arguments) {
  return Runtime(className).Construct(className, arguments);
}

JavaObject JavaObject::Proxy(std::string_view interfaceName, JavaHandler handler) {
  return Runtime(interfaceName).MakeProxy(interfaceName, std::move(handler));
}

JavaObject JavaObject::Runnable(std::function<void()> action) {
  // The method name is ignored, so any call on the proxy runs the action. The empty `JavaValue`
  // holds its first alternative, `nullptr`, which is Java's null.
  return Proxy("java.lang.Runnable", [action = std::move(action)](std::string_view, JavaArguments) {
    action();
    return JavaValue();
  });
}

JavaValue JavaObject::Invoke(bool isStatic, std::string_view method, JavaArguments arguments,
                             JavaType result) const {
  // Checked before the runtime is looked up, so a null handle gives this error even with no
  // runtime installed.
  if (!peer) throw JavaError("{} was called on a null Java object", method);
  JavaRuntime& runtime = Runtime(method);
  return isStatic ? runtime.CallStatic(*this, method, arguments, result)
                  : runtime.Call(*this, method, arguments, result);
}

JavaValue JavaObject::ReadField(std::string_view name, JavaType type) const {
  if (!peer) throw JavaError("{} was read from a null Java object", name);
  return Runtime(name).StaticField(*this, name, type);
}

}  // namespace modara
