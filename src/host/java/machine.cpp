/*
 * Resolves calls from the game against the table of classes and runs them. Each entry point looks
 * its class up through `Named`, which throws for an unknown name; instance and static calls then
 * pick an overload and end in `Run`. Construction is a static call too.
 */
#include "host/java/machine.h"

#include "host/journal.h"

namespace modara::host {

JavaClass& Machine::Add(std::string_view name) {
  // Adding a name again returns the existing class. Map nodes don't move, so the reference, and
  // the `this` that constructors capture, stay valid as classes are added.
  return classes.try_emplace(std::string(name), name).first->second;
}

JavaObject Machine::FindClass(std::string_view name) {
  // Called only for its exception when the name is unknown.
  Named(name);
  return Instance::Make(name, Instance::ClassOnly());
}

JavaObject Machine::Construct(std::string_view className, JavaArguments arguments) {
  return std::get<JavaObject>(
      CallStatic(FindClass(className), JavaClass::kConstructor, arguments, JavaType::Object));
}

JavaObject Machine::MakeProxy(std::string_view interfaceName, JavaHandler handler) {
  Named(interfaceName);
  return Instance::Make(interfaceName, std::move(handler));
}

JavaValue Machine::Call(const JavaObject& target, std::string_view method, JavaArguments arguments,
                        JavaType result) {
  const Instance& instance = Instance::Of(target);
  if (std::holds_alternative<Instance::ClassOnly>(instance.state)) {
    throw JavaError("{}.{} needs an object", instance.className, method);
  }
  return Run(Named(instance.className).Find(false, method, arguments, result), target, arguments);
}

JavaValue Machine::CallStatic(const JavaObject& target, std::string_view method,
                              JavaArguments arguments, JavaType result) {
  // Only the class name is taken from the target, so an object of the class serves as well as its
  // class handle.
  const JavaClass& type = Named(Instance::Of(target).className);
  return Run(type.Find(true, method, arguments, result), target, arguments);
}

JavaValue Machine::StaticField(const JavaObject& target, std::string_view name, JavaType type) {
  return Named(Instance::Of(target).className).StaticField(name, type);
}

const JavaClass& Machine::Named(std::string_view name) const {
  const auto found = classes.find(name);
  if (found == classes.end()) throw JavaError("There is no Java class {}", name);
  return found->second;
}

JavaValue Machine::Run(const Method& method, const JavaObject& target, JavaArguments arguments) {
  // Journalled before the body runs, so the call precedes any that the body journals and is kept
  // even if the body throws.
  if (method.journalled) journal.Add(method.name, arguments);
  return method.body ? method.body({target, arguments}) : JavaValue();
}

}  // namespace modara::host
