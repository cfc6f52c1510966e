#pragma once

#include <string>

namespace modara {

class RandomStream;

/// 32 random lower-case hexadecimal digits, in groups of 8-4-4-4-12.
std::string NewGuid(RandomStream& random);

}  // namespace modara
