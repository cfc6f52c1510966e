/*
 * Appends each engine log message to a file, after moving the last run's file out of the way.
 * `OnCreate` must set the path before it listens, since the listener writes to it.
 */
#include "bridge/services/file_log_helper.h"

#include <cstdio>

#include "engine/storage/data_folder.h"
#include "foundation/util/time_util.h"

namespace modara {

void FileLogHelper::OnCreate() {
  CurrentLogPath = DataFolder::PathOf("current.log");
  Log::Written().Listen(*this, [this](LogType type, std::string_view message) {
    // The log passes no stack trace; an empty text leaves a blank line, whereas a missing one
    // would write the placeholder.
    OnLogMessageReceived(message, "", type);
  });
  RotateLog(CurrentLogPath, DataFolder::PathOf("previous.log"));
}

void FileLogHelper::OnLogMessageReceived(std::optional<std::string_view> logMessage,
                                         std::optional<std::string_view> stackTrace,
                                         LogType logType) const {
  const int64_t now = TimeUtil::GetNowTimestampMS();
  const std::string record =
      fmt::format("[{}.{:03}][{}] {}\n{}\n", TimeUtil::DateTimeFromTimestampMS(now).ToString(),
                  now % 1000, NameOf(logType), logMessage.value_or("<Empty Message>"),
                  stackTrace.value_or("<Empty StackTrace>"));
  std::FILE* file = std::fopen(CurrentLogPath.c_str(), "ab");
  if (!file) return;
  std::fwrite(record.data(), 1, record.size(), file);
  std::fclose(file);
}

void RotateLog(const std::string& current, const std::string& previous) {
  // On some platforms `rename` fails when the target exists. With no `current`, `previous` is
  // still deleted.
  std::remove(previous.c_str());
  std::rename(current.c_str(), previous.c_str());
}

}  // namespace modara
