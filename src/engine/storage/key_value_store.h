#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/replace_file.h"

namespace modara {

/// Named values kept in one file as a flat JSON object. Main loop only.
///
/// Every save asked for within a frame reaches the disk as one atomic replacement: at its end the
/// values are copied, and a thread of the store's own writes and syncs them, so that the frame
/// doesn't wait for the disk. A pause, the quit and `WriteNow` wait for that write. A failed write
/// keeps the old file, says so on stderr, and is tried again at the next save. A file that can't be
/// read is set aside, and the store starts from its spare copy, or else empty.
class KeyValueStore {
 public:
  using Value = std::variant<bool, int64_t, double, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  explicit KeyValueStore(Disk& disk = Disk::Real());
  /// Writes what has changed.
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  /// Reads the file, once. Until then, and with an empty path, the store lives in memory only.
  void Open(std::string file);

  bool Has(std::string_view key) const { return values.contains(key); }

  /// The fallback stands in for a value that is missing or of a kind that doesn't convert.
  bool GetBool(std::string_view key, bool fallback = false) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetBool(std::string_view key, bool value) { Set(key, value); }
  void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Remove(std::string_view key);

  /// Asks for every value to be on the disk by the end of this frame.
  void Save() { saveRequested = true; }
  /// Writes at once, if anything has changed. Returns whether the disk is now up to date.
  bool WriteNow();

  /// For the engine: at the end of a frame, and when the app pauses or quits.
  static void WriteRequested();
  static void WriteAll();
  /// Waits until the writes that the ends of frames began are on the disk, as a test that reads
  /// the files must.
  static void FinishWrites();

 private:
  void Set(std::string_view key, Value value);
  /// The value as a number, a bool counting as 0 or 1.
  double NumberOr(std::string_view key, double fallback) const;
  void Recover(std::string_view problem);
  /// Begins writing a copy of the values on the store's thread. A write still under way is left to
  /// finish, and the save is asked for again.
  void WriteLater();
  /// Waits for the write under way, if any, and takes its outcome.
  void FinishWrite();
  void Failed(std::string_view problem);

  std::string path;
  Disk& disk;
  Values values;
  bool changed = false;
  bool saveRequested = false;
  /// The last write failed. While that holds for any store, further failures are not reported.
  bool failing = false;
  /// An unreadable file that could not be set aside is in the way, and must not be overwritten.
  bool blocked = false;
  /// The write under way: what made it fail, or empty.
  std::future<std::string> writing;
};

}  // namespace modara
