/*
 * Draws 128 random bits and spells them with leading zeros, so the length is always the same.
 */
#include "engine/base/guid.h"

#include <fmt/core.h>

#include "engine/base/random.h"

namespace modara {

std::string NewGuid(RandomStream& random) {
  const uint64_t high = random.Bits();
  const uint64_t low = random.Bits();
  std::string text = fmt::format("{:016x}{:016x}", high, low);
  // Each position counts the hyphens already put in, so the order must stay ascending.
  for (const size_t hyphen : {8, 13, 18, 23}) text.insert(hyphen, "-");
  return text;
}

}  // namespace modara
