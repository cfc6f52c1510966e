/*
 * Turns C++ values into Java objects. Box visits the variant, Boxer picks the Java class for the
 * alternative it holds, and a nested dictionary goes back through Dictionary2Map, so nesting of
 * any depth is converted.
 */
#include "bridge/sdk/utility.h"

#include "bridge/sdk/java_names.h"

namespace modara {
namespace {

template <class Number>
JavaValue BoxNumber(std::string_view boxClass, Number number) {
  // The number travels as text to the constructor that takes a String: 42 as an int32_t becomes
  // "42", which java.lang.Integer parses.
  return JavaObject::New(boxClass, fmt::format("{}", number));
}

struct Boxer {
  JavaValue operator()(std::nullptr_t) const { return nullptr; }
  JavaValue operator()(const std::string& text) const { return text; }
  JavaValue operator()(int32_t number) const { return BoxNumber("java.lang.Integer", number); }
  JavaValue operator()(int64_t number) const { return BoxNumber("java.lang.Long", number); }
  JavaValue operator()(float number) const { return BoxNumber("java.lang.Float", number); }
  JavaValue operator()(double number) const { return BoxNumber("java.lang.Double", number); }
  JavaValue operator()(bool flag) const {
    // Boolean's String constructor ignores case, so "True" gives true.
    return JavaObject::New("java.lang.Boolean", flag ? "True" : "False");
  }
  JavaValue operator()(const SdkDictionary& dict) const { return Utility::Dictionary2Map(dict); }
};

}  // namespace

JavaObject Utility::Dictionary2Map(const SdkDictionary& dict) {
  const JavaObject map = JavaObject::New("java.util.HashMap");
  // A key that occurs twice keeps its later value, because put replaces the earlier one.
  for (const auto& [key, value] : dict) map.Call<JavaObject>("put", key, Box(value));
  return map;
}

std::string Utility::GetChannelCode() {
  return JavaObject::New(kVordaClass).CallStatic<std::string>("getChannelCode");
}

JavaValue Utility::Box(const SdkValue& value) { return std::visit(Boxer(), value); }

}  // namespace modara
