#pragma once

#include <cstdint>
#include <string_view>

namespace modara {

/// The stored play-time record: one local calendar day, and the seconds played on it.
class PlatformPrefs {
 public:
  static constexpr std::string_view PrefKey = "PlatformPrefs";

  /// The newest object is the single instance for as long as it lives.
  PlatformPrefs();
  ~PlatformPrefs();
  PlatformPrefs(const PlatformPrefs&) = delete;
  PlatformPrefs& operator=(const PlatformPrefs&) = delete;

  /// Throws when there is none.
  static PlatformPrefs& Instance();

  void Init() { Read(); }
  /// A record that is missing or damaged starts empty.
  void Read();
  /// Writes the record and flushes the prefs.
  void Save() const;
  /// Starts from now with no time played; this is not saved by itself.
  void ResetData();

  /// A moment of the day, in Unix seconds.
  int64_t OnlineDate() const { return nOnlineDate; }
  void SetOnlineDate(int64_t date) { nOnlineDate = date; }
  int OnlineTime() const { return nOnlineTime; }
  void SetOnlineTime(int seconds) { nOnlineTime = seconds; }

 private:
  int64_t nOnlineDate = 0;
  int nOnlineTime = 0;
};

}  // namespace modara
