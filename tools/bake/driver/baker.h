#pragma once

#include <string>
#include <vector>

#include "bake/rule.h"

namespace modara::bake {

/// None ends in a slash.
struct Folders {
  /// What the rules' code paths start from.
  std::string project;
  std::string content;
  std::string assets;
  /// For the ledger and the derived sources.
  std::string state;
};

/// What one bake did, and what it could not do.
struct BakeReport {
  int baked = 0;
  int upToDate = 0;
  int removed = 0;
  /// One line for each fault, starting with the file at fault.
  std::vector<std::string> errors;
};

/// Brings the assets folder up to date with the content, and removes what an earlier bake made and
/// this one did not. A failing job stops no other.
BakeReport Bake(const Folders& folders, const std::vector<Rule>& rules, int threads);

}  // namespace modara::bake
