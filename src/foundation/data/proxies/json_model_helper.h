#pragma once

#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "foundation/data/proxies/models.h"

namespace modara {

/// The stored form of the models: compact JSON with its keys in a fixed order.
struct JsonModelHelper {
  static std::string ToJson(const UserModel& obj);
  static std::string ToJson(const ItemModel& obj);
  static std::string ToJson(const ShopModel& obj);

  /// `T` is one of the three. A missing key leaves its default and an unknown one is ignored; a
  /// text that is no JSON object, or a value of the wrong kind, throws a `ContentError`.
  template <class T>
  static T ToObject(std::string_view json);

  /// Choosing the type at run time is not supported.
  [[noreturn]] static void ToObject(const std::type_info& /*objectType*/,
                                    std::string_view /*json*/) {
    throw Error("ToObject(Type objectType, string json)");
  }
};

template <>
UserModel JsonModelHelper::ToObject<UserModel>(std::string_view json);
template <>
ItemModel JsonModelHelper::ToObject<ItemModel>(std::string_view json);
template <>
ShopModel JsonModelHelper::ToObject<ShopModel>(std::string_view json);

}  // namespace modara
