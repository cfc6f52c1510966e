#pragma once

#include <string>
#include <vector>

#include "host/journal_entry.h"

namespace modara {

/// The game's analytics events in a journal, each as its name and " key=value" for each pair.
inline std::vector<std::string> EventsIn(const std::vector<JournalEntry>& journal) {
  std::vector<std::string> events;
  for (const JournalEntry& call : journal) {
    if (call.method != "record" || call.args.At(0).As<std::string>() != "path_modara") continue;
    std::string line = call.args.At(1)["event"].As<std::string>();
    for (const auto& [key, value] : call.args.At(1).Members()) {
      if (key != "event") line += " " + key + "=" + value.As<std::string>();
    }
    events.push_back(line);
  }
  return events;
}

}  // namespace modara
