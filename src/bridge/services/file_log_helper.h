#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace modara {

/// Keeps a copy of the engine log in "current.log" in the data folder, from the moment it comes to
/// life, and the last run's in "previous.log". A file error only loses that record.
class FileLogHelper : public Component {
 public:
  /// The record is on the disk when this returns.
  void OnLogMessageReceived(std::optional<std::string_view> logMessage,
                            std::optional<std::string_view> stackTrace, LogType logType) const;

 protected:
  void OnCreate() override;

 private:
  std::string CurrentLogPath;
};

/// Deletes `previous` and moves `current` there, ignoring errors.
void RotateLog(const std::string& current, const std::string& previous);

}  // namespace modara
