#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace modara {

/// Odd jobs about the app as a whole.
struct GameUtil {
  /// Percent-escapes a text for a link; a space becomes "%20".
  static std::string MyEscapeURL(std::string_view url);
  /// The characters of a UTF-8 text in reverse order, each of them whole.
  static std::string ReverseString(std::string_view s);

  static void RecordCreateAccountTime();
  /// Unix seconds; 0 when none was recorded.
  static int64_t GetCreateAccountTime();

  static bool CheckNetworkOk();
  static bool IsNormalPlaying();
  /// True while everything is being taken down.
  static bool IsApplicationQuiting() { return !IsNormalPlaying(); }
};

}  // namespace modara
