/*
 * Hashes the bytes with one OpenSSL call and spells out the digest as text.
 */
#include "engine/base/sha1.h"

#include <fmt/core.h>
#include <openssl/sha.h>

namespace modara {

std::string Sha1Hex(std::string_view bytes) {
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  std::string text;
  // Padding keeps 0x0a as "0a".
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace modara
