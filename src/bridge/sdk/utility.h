#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/java/java_object.h"

namespace modara {

struct SdkValue;

/// Keys and values for the Java side, in the order they were added.
using SdkDictionary = std::vector<std::pair<std::string, SdkValue>>;

/// A value in a collection for the Java side.
struct SdkValue : std::variant<std::nullptr_t, std::string, int32_t, int64_t, float, double, bool,
                               SdkDictionary> {
  using variant::variant;
};

/// Conversions into Java collections, and the channel code.
class Utility {
 public:
  /// A `java.util.HashMap`. Numbers and booleans are boxed, and dictionaries become maps.
  static JavaObject Dictionary2Map(const SdkDictionary& dict);

  /// A `java.util.ArrayList`, boxed in the same way.
  template <class T>
  static JavaObject ToJavaAnyList(const std::vector<T>& list) {
    const JavaObject javaList = JavaObject::New("java.util.ArrayList");
    for (const T& element : list) javaList.Call<bool>("add", Box(element));
    return javaList;
  }

  /// The code of the store or channel that distributes this build.
  static std::string GetChannelCode();

 private:
  static JavaValue Box(const SdkValue& value);
};

}  // namespace modara
