/*
 * Decodes values from a byte view by way of `Take`, which checks the length before it moves the
 * position, so a read that ends early leaves the position where it was.
 */
#include "framework/tables/byte_reader.h"

#include <bit>

#include "engine/base/error.h"

namespace modara {
namespace {

uint64_t LittleEndian(std::string_view bytes) {
  uint64_t value = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The cast to unsigned comes first; where char is signed, a byte from 0x80 up would otherwise
    // set all the higher bits.
    value |= uint64_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
  }
  return value;
}

}  // namespace

std::string_view ByteReader::Take(size_t count) {
  if (count > Remaining()) throw ContentError("the data ends early, at byte {}", bytes.size());
  position += count;
  return bytes.substr(position - count, count);
}

uint8_t ByteReader::Byte() { return static_cast<uint8_t>(Take(1).front()); }
int32_t ByteReader::Int32() { return static_cast<int32_t>(LittleEndian(Take(4))); }
int64_t ByteReader::Int64() { return static_cast<int64_t>(LittleEndian(Take(8))); }
float ByteReader::Float() { return std::bit_cast<float>(Int32()); }

// The top bit of a byte says that another follows. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
int32_t ByteReader::PackedInt() {
  uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 7) {
    const uint32_t byte = Byte();
    value |= (byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return static_cast<int32_t>(value);
  }
  throw ContentError("the integer before byte {} is longer than five bytes", position);
}

std::string_view ByteReader::Block() { return Take(CheckedCount(PackedInt(), 1)); }

size_t ByteReader::CheckedCount(int32_t count, size_t itemSize) const {
  // Dividing avoids a product that could overflow: 3 items of 4 bytes don't fit in 10, as 10 / 4
  // is 2. `itemSize` must not be zero.
  if (count < 0 || static_cast<size_t>(count) > Remaining() / itemSize) {
    throw ContentError("a count of {} doesn't fit the {} bytes that remain", count, Remaining());
  }
  return static_cast<size_t>(count);
}

}  // namespace modara
