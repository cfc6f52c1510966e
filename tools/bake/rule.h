#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bake/job.h"

namespace modara::bake {

/// Stages run in this order; a job may use what earlier stages made.
enum class Stage { Files, Pictures, Atlases, Index };

/// Decides whether a rule takes a source, given by its path below content/. The answer names the
/// job that the source belongs to; sources with the same answer are baked together.
using Claim = std::function<std::optional<std::string>(const std::string& source)>;

/// One job for each file that ends in `suffix`, anywhere or only below `folder`.
Claim EachFile(std::string suffix, std::string folder = "");

/// One job for each direct sub-folder of `folder`, with every file below it.
Claim EachFolderIn(std::string folder);

/// One job for all files below `folder`.
Claim WholeFolder(std::string folder);

/// Turns one kind of source into baked files.
struct Rule {
  /// Unique among the rules.
  std::string name;
  Stage stage = Stage::Files;
  /// The folders and files, from the project's root, whose code decides what the rule makes. A
  /// change in them redoes the rule's jobs; no other change of code does.
  std::vector<std::string> code = {};
  /// Unset: the rule has exactly one job, with no source.
  Claim claim = {};
  /// Reports bad content by throwing. Runs beside other jobs, so it shares no mutable state.
  /// Unset: the claimed files are only there for other jobs to read.
  std::function<void(Job&)> bake = {};
  /// The jobs run one after another on the main thread, as the engine needs.
  bool onMainThread = false;
};

/// Every rule of the project. A source belongs to the first that claims it.
std::vector<Rule> AllRules();

}  // namespace modara::bake
