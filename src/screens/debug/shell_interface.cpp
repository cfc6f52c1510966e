/*
 * Turns the process's command line into a map of build arguments. OwnArguments splits the raw text
 * that Linux offers under /proc, and the GetArgs that takes a span does the parsing, so it can
 * also be given a list from elsewhere.
 */
#include "screens/debug/shell_interface.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"

namespace modara {
namespace {

std::vector<std::string> OwnArguments() {
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<std::string> arguments;
  // Arguments are separated by NUL bytes: "app\0--a=1\0" gives "app" and "--a=1". A file that
  // can't be read gives no arguments.
  for (size_t begin = 0; begin < all.size();) {
    const size_t end = all.find('\0', begin);
    arguments.push_back(all.substr(begin, end - begin));
    // A last argument without a NUL ends here; npos + 1 would wrap to 0 and start the split over.
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return arguments;
}

}  // namespace

std::map<std::string, std::string> ShellInterface::GetArgs(std::string_view methodName) {
  const std::vector<std::string> arguments = OwnArguments();
  return GetArgs(methodName, arguments);
}

std::map<std::string, std::string> ShellInterface::GetArgs(std::string_view methodName,
                                                           std::span<const std::string> arguments) {
  std::map<std::string, std::string> pairs;
  bool taking = false;
  for (const std::string& argument : arguments) {
    if (!taking) {
      taking = argument == methodName;
      continue;
    }
    if (!argument.starts_with("--")) continue;
    const std::string body = argument.substr(2);
    // Splits at the first '=' only, so "--x=a=b" gives the key x and the value "a=b", and "--x="
    // gives an empty value.
    const size_t equals = body.find('=');
    std::string key = body.substr(0, equals);
    std::string value = equals == std::string::npos ? "true" : body.substr(equals + 1);
    if (!pairs.emplace(key, std::move(value)).second) {
      throw std::invalid_argument("The build argument --" + key + " is given twice.");
    }
  }
  return pairs;
}

void ShellInterface::Build() {
  for (const auto& [key, value] : GetArgs("ShellInterface.Build")) {
    Log::Error("   key = {}       value= {}", key, value);
  }
}

}  // namespace modara
