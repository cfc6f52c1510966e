#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/color32.h"
#include "foundation/util/date_time.h"
#include "framework/tables/byte_reader.h"

namespace modara {

/// Readers of composite cells in the binary form.
struct BinaryReaderExtension {
  /// A 32-bit count, then that many 32-bit values.
  static std::vector<int> ReadInt32Array(ByteReader& in) {
    std::vector<int> values(in.CheckedCount(in.Int32(), sizeof(int32_t)));
    for (int& value : values) value = in.Int32();
    return values;
  }

  // Braces, unlike parentheses, evaluate from left to right.
  static Color32 ReadColor32(ByteReader& in) {
    return {in.Byte(), in.Byte(), in.Byte(), in.Byte()};
  }
  static Color ReadColor(ByteReader& in) { return Color::FromVec4(ReadVector4(in)); }
  static DateTime ReadDateTime(ByteReader& in) { return {in.Int64()}; }
  static Rect ReadRect(ByteReader& in) { return {in.Float(), in.Float(), in.Float(), in.Float()}; }
  static Vec2 ReadVector2(ByteReader& in) { return Vec2{in.Float(), in.Float()}; }
  static Vec3 ReadVector3(ByteReader& in) { return Vec3{ReadVector2(in), in.Float()}; }
  static Vec4 ReadVector4(ByteReader& in) { return Vec4{ReadVector3(in), in.Float()}; }

  static Quat ReadQuaternion(ByteReader& in) {
    const Vec4 v = ReadVector4(in);
    return {v.w, v.x, v.y, v.z};
  }
};

}  // namespace modara
