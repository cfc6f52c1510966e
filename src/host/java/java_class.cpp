/*
 * Holds Java classes as tables of overloads and finds the one that a call means. A definition adds
 * a `Method`, which the caller completes by chaining `Does`, `Returns` or `Quiet`; `Find` later
 * matches a call against name, kind, result and argument types. Types are compared by name, and no
 * class hierarchy is known.
 */
#include "host/java/java_class.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace modara::host {
namespace {

constexpr std::string_view kNull = "null";

std::string_view TypeName(JavaType type) {
  // Indexed by `JavaType`, so the order has to follow that enum.
  static constexpr std::array<std::string_view, 8> kNames = {"void", kBoolean, kInt,    kLong,
                                                             kFloat, "double", kString, kObject};
  return kNames[static_cast<size_t>(type)];
}

// Class names carry a package and so a dot, as in "java.lang.String"; primitive names such as
// "int" have none.
bool IsReference(std::string_view type) { return type.find('.') != std::string_view::npos; }

// Nothing is converted or boxed: a string fits "java.lang.String" and "java.lang.Object", while an
// int fits neither "long" nor "java.lang.Object". Null fits any reference type.
bool Fits(const JavaValue& argument, std::string_view parameter) {
  // Qualified, because the `JavaType` overload in this unnamed namespace hides the one that takes
  // a value.
  const std::string_view type = host::TypeName(argument);
  if (type == kNull) return IsReference(parameter);
  return type == parameter || (parameter == kObject && IsReference(type));
}

}  // namespace

std::string_view TypeName(const JavaValue& value) {
  if (std::holds_alternative<std::nullptr_t>(value)) return kNull;
  if (const auto* object = std::get_if<JavaObject>(&value)) {
    return *object ? Instance::Of(*object).className : kNull;
  }
  return TypeName(static_cast<JavaType>(value.index()));
}

std::string Call::Text(size_t index) const {
  const auto* text = std::get_if<std::string>(&arguments[index]);
  return text ? *text : std::string();
}

// Anything but an object handle, such as a string passed for "java.lang.Object", gives a null
// handle.
JavaObject Call::Object(size_t index) const {
  const auto* object = std::get_if<JavaObject>(&arguments[index]);
  return object ? *object : JavaObject();
}

Method& Method::Does(std::function<void(const Call&)> action) {
  return Returns(JavaType::Void, [action = std::move(action)](const Call& call) {
    action(call);
    return JavaValue();
  });
}

Method& Method::Returns(JavaType type, std::function<JavaValue(const Call&)> answer) {
  result = type;
  body = std::move(answer);
  return *this;
}

Method& Method::Returns(const JavaObject& object) {
  return Returns(JavaType::Object, [object](const Call&) { return object; });
}

Method& Method::Quiet() {
  journalled = false;
  return *this;
}

bool Method::Accepts(JavaArguments arguments) const {
  // Both ranges are given with their ends, so a different number of arguments is a mismatch too.
  return std::equal(arguments.begin(), arguments.end(), parameters.begin(), parameters.end(), Fits);
}

Method& JavaClass::Define(std::string_view method, Parameters parameters) {
  // A deque keeps references to its elements valid as more are added at the end, so a caller may
  // hold on to the returned method.
  return methods.emplace_back(
      Method{.name = std::string(method), .parameters = std::move(parameters)});
}

Method& JavaClass::DefineStatic(std::string_view method, Parameters parameters) {
  Method& defined = Define(method, std::move(parameters));
  defined.isStatic = true;
  return defined;
}

void JavaClass::DefineConstructor(Parameters parameters,
                                  std::function<Instance::State(const Call&)> build) {
  // A constructor is a static method with a reserved name, which lets `Find` treat it like any
  // other. The body captures `this`, so the class must stay at its address once a constructor is
  // defined.
  DefineStatic(kConstructor, std::move(parameters))
      .Quiet()
      .Returns(JavaType::Object, [this, build = std::move(build)](const Call& call) {
        return Instance::Make(name, build ? build(call) : Instance::State());
      });
}

void JavaClass::DefineStaticField(std::string_view field, JavaValue value) {
  // A field that is defined twice keeps its first value.
  fields.emplace(field, std::move(value));
}

const Method& JavaClass::Find(bool isStatic, std::string_view method, JavaArguments arguments,
                              JavaType result) const {
  // The first fit in order of definition wins. If overloads for "java.lang.String" and
  // "java.lang.Object" have the same result type, a string or a null goes to whichever was defined
  // first.
  for (const Method& candidate : methods) {
    if (candidate.name == method && candidate.isStatic == isStatic && candidate.result == result &&
        candidate.Accepts(arguments)) {
      return candidate;
    }
  }
  std::string types;
  for (const JavaValue& argument : arguments) {
    types += fmt::format("{}{}", types.empty() ? "" : ", ", TypeName(argument));
  }
  throw JavaError("{} has no method {}{} {}({})", name, isStatic ? "static " : "", TypeName(result),
                  method, types);
}

const JavaValue& JavaClass::StaticField(std::string_view field, JavaType type) const {
  const auto found = fields.find(field);
  if (found == fields.end() || static_cast<JavaType>(found->second.index()) != type) {
    throw JavaError("{} has no static field {} {}", name, TypeName(type), field);
  }
  return found->second;
}

}  // namespace modara::host
