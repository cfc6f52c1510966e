#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/java/instance.h"

namespace modara::host {

// Parameter types. Any other type is the name of a class or an interface.
inline constexpr std::string_view kBoolean = "boolean";
inline constexpr std::string_view kInt = "int";
inline constexpr std::string_view kLong = "long";
inline constexpr std::string_view kFloat = "float";
inline constexpr std::string_view kString = "java.lang.String";
inline constexpr std::string_view kObject = "java.lang.Object";

using Parameters = std::vector<std::string_view>;

/// The name of a value's type, as `Parameters` spell it.
std::string_view TypeName(const JavaValue& value);

/// One call, whose arguments have already been checked against the method's parameters.
struct Call {
  int Int(size_t index) const { return std::get<int32_t>(arguments[index]); }
  /// Null reads as empty.
  std::string Text(size_t index) const;
  JavaObject Object(size_t index) const;

  /// The object or class that was called.
  const JavaObject& self;
  JavaArguments arguments;
};

/// One overload of a method. Without a body it returns nothing and is only journalled.
struct Method {
  Method& Does(std::function<void(const Call&)> action);
  Method& Returns(JavaType type, std::function<JavaValue(const Call&)> answer);
  /// Returns the same object every time.
  Method& Returns(const JavaObject& object);
  /// Keeps the method out of the journal: it only prepares or carries another call.
  Method& Quiet();

  bool Accepts(JavaArguments arguments) const;

  std::string name;
  Parameters parameters;
  bool isStatic = false;
  bool journalled = true;
  JavaType result = JavaType::Void;
  std::function<JavaValue(const Call&)> body = {};
};

/// The members of a class or an interface of the desktop's Java side.
class JavaClass {
 public:
  static constexpr std::string_view kConstructor = "<init>";

  explicit JavaClass(std::string_view name) : name(name) {}

  Method& Define(std::string_view method, Parameters parameters = {});
  Method& DefineStatic(std::string_view method, Parameters parameters = {});
  /// `build` gives the new object's state.
  void DefineConstructor(Parameters parameters = {},
                         std::function<Instance::State(const Call&)> build = {});
  void DefineStaticField(std::string_view field, JavaValue value);

  /// Throws a `JavaError` that spells out the call when no overload fits it exactly.
  const Method& Find(bool isStatic, std::string_view method, JavaArguments arguments,
                     JavaType result) const;
  const JavaValue& StaticField(std::string_view field, JavaType type) const;

 private:
  std::string name;
  std::deque<Method> methods;
  std::map<std::string, JavaValue, std::less<>> fields;
};

}  // namespace modara::host
