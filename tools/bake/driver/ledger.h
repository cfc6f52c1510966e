#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/driver/question.h"

namespace modara::bake {

/// What a job asked and made when it last ran.
struct JobRecord {
  /// Of the list of claimed sources; 0 after a failure, so that the job runs again.
  Digest claimed = 0;
  std::map<Question, Digest> answers;
  std::vector<Question> outputs;
};

/// Saves reading a file whose time and size are unchanged.
struct FileStamp {
  int64_t modified = 0;
  int64_t size = 0;
  Digest digest = 0;
};

/// What one bake leaves for the next.
struct Ledger {
  /// A missing or damaged file gives an empty ledger, so everything is baked anew.
  static Ledger Load(const std::string& file);
  void Save(const std::string& file) const;

  std::map<std::string, JobRecord> jobs;
  std::map<std::string, FileStamp> stamps;
};

}  // namespace modara::bake
