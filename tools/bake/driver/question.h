#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace modara::bake {

using Digest = uint64_t;

/// What a question is about. The values are stored in the ledger.
enum class Topic : char {
  Source = 's',   ///< the bytes of a source
  Exists = 'e',   ///< whether there is such a source
  Listing = 'l',  ///< which sources match "folder/*suffix"
  Baked = 'b',    ///< the bytes of a baked file
  Derived = 'd',  ///< the bytes of a source that a job wrote
  Index = 'i',    ///< which files earlier stages have baked
  Code = 'c',     ///< the bytes of a file or folder of code
};

/// Something a job's result depends on. A job is up to date while all its answers stand.
struct Question {
  Topic topic;
  std::string subject;

  // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of a defaulted <=> for a pointer.
  std::strong_ordering operator<=>(const Question&) const = default;
};

}  // namespace modara::bake
