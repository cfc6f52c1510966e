#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace modara {

/// Reads little-endian values from bytes that it doesn't own. It never reads past their end: that,
/// and any malformed value, throws a `ContentError`.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes(bytes) {}

  size_t Position() const { return position; }
  size_t Remaining() const { return bytes.size() - position; }

  uint8_t Byte();
  int32_t Int32();
  int64_t Int64();
  float Float();
  /// An integer in groups of seven bits, lowest first; five bytes at most.
  int32_t PackedInt();
  /// A packed length, then that many bytes.
  std::string_view Block();

  /// `count` as a size, once it is certain that so many items of at least `itemSize` bytes remain.
  size_t CheckedCount(int32_t count, size_t itemSize) const;

 private:
  std::string_view Take(size_t count);

  std::string_view bytes;
  size_t position = 0;
};

}  // namespace modara
