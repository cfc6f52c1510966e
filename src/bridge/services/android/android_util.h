#pragma once

namespace modara {

/// Ways out of the game into other screens of the phone.
struct AndroidUtil {
  /// Opens the system's page with this app's details.
  static void OpenSystemAppSetting();

  /// Opens the game's page in the store, from the activity's UI thread.
  static void JumpToGPStore();
};

}  // namespace modara
