#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace modara {

/// What the platform says about itself and the app.
struct DeviceFacts {
  bool hasNetwork = true;
  /// By its English name, such as "German".
  std::string language = "English";
  std::string name;
  std::string operatingSystem;
  std::string appId;
  std::string appVersion;
  /// The height, in pixels, that a notch takes from the top of the screen, and a bar from the
  /// bottom.
  float unsafeTop = 0;
  float unsafeBottom = 0;
  /// What differs between installations and is no part of the program, such as server addresses.
  std::map<std::string, std::string, std::less<>> settings;
  /// Hands a link to the platform; when unset, links go nowhere.
  std::function<void(const std::string& url)> openUrl;
};

/// The machine that the game runs on. Main loop only.
class Device {
 public:
  /// The platform fills these in at start-up, and changes them when they change.
  static DeviceFacts& Facts();

  static bool HasNetwork() { return Facts().hasNetwork; }
  /// Empty when unset.
  static std::string Setting(std::string_view name);
  /// The part of the screen that nothing covers, in pixels.
  static Rect SafeArea();

  /// Opens an http, https or mailto link in the program that the user has for it. Anything else is
  /// refused: the answer is false, and the log says so without repeating the link.
  static bool OpenUrl(const std::string& url);
};

}  // namespace modara
