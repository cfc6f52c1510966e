#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace modara {

/// Reads the "--key=value" arguments that a build script passes after a method's name.
struct ShellInterface {
  /// From the process's own command line.
  static std::map<std::string, std::string> GetArgs(std::string_view methodName);
  /// Takes nothing up to `methodName`; after it, "--key=value" and "--flag" (whose value is
  /// "true"). Other arguments are skipped. A key given twice throws, naming it.
  static std::map<std::string, std::string> GetArgs(std::string_view methodName,
                                                    std::span<const std::string> arguments);
  /// Logs the arguments that follow "ShellInterface.Build".
  static void Build();
};

}  // namespace modara
