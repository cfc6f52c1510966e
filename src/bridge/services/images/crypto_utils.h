#pragma once

#include "engine/base/sha1.h"

namespace modara {

/// Digests, such as the one that names a cached image after its address.
struct CryptoUtils {
  /// The digest of a text or of bytes, as 40 lower-case hexadecimal digits.
  static std::string Sha1(std::string_view value) { return Sha1Hex(value); }
};

}  // namespace modara
