/*
 * Wraps the framework's optional-returning text conversions so that a caller gets a plain value,
 * with its own default when the conversion yields none.
 */
#pragma once

#include <fmt/core.h>

#include "framework/text.h"

namespace modara {

/// Text to value, with a fallback for a text that isn't one.
struct UtilityParse {
  static int parseInt(std::string_view text, int defaultValue) {
    return ToInt(text).value_or(defaultValue);
  }

  template <class T>
  static int parseObjInt(const T* obj, int defaultValue) {
    // The object is parsed from its printed form, so T must be a type that fmt can format. Null
    // gives the default without any formatting.
    return obj ? parseInt(fmt::format("{}", *obj), defaultValue) : defaultValue;
  }

  static uint8_t parseByte(std::string_view text, uint8_t defaultValue) {
    return ToByte(text).value_or(defaultValue);
  }

  static float parseFloat(std::string_view text, float defaultValue) {
    return ToFloat(text).value_or(defaultValue);
  }

  static int64_t parseLong(std::string_view text, int64_t defaultValue) {
    return ToInt64(text).value_or(defaultValue);
  }

  static bool parseBool(std::string_view text, bool defaultValue) {
    return ToBool(text).value_or(defaultValue);
  }
};

}  // namespace modara
