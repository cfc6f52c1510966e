#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace modara {

/// The base of everything that the project throws; its message is fit for a log line.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  template <class First, class... Rest>
  Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
        const Rest&... rest)
      : std::runtime_error(fmt::format(format, first, rest...)) {}
};

/// A file that is missing or malformed. The message names the file and, where it can, the key.
class ContentError : public Error {
 public:
  using Error::Error;
};

}  // namespace modara
