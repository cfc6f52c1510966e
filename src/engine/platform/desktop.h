#pragma once

#include <string>

namespace modara {

/// What a desktop session can tell and do.
class Desktop {
 public:
  static std::string MachineName();
  static std::string OperatingSystem();

  /// The folder for an app's persistent data: `$XDG_DATA_HOME/name`, or its default.
  static std::string DataFolderFor(const std::string& appName);

  /// Starts the user's program for a link. No shell is involved.
  static void OpenUrl(const std::string& url);
};

}  // namespace modara
