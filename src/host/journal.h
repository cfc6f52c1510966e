#pragma once

#include <string_view>
#include <vector>

#include "engine/java/java_object.h"
#include "host/journal_entry.h"
#include "host/locked.h"

namespace modara::host {

/// The record of what the game asks of the phone. Callable from any thread.
class Journal {
 public:
  /// A journal that isn't `kept` stays empty.
  explicit Journal(bool kept) : kept(kept) {}

  void Add(std::string_view method, JavaArguments arguments);

  /// The entries since the last call, oldest first.
  std::vector<JournalEntry> Take();

 private:
  const bool kept;
  Locked<std::vector<JournalEntry>> entries;
};

}  // namespace modara::host
