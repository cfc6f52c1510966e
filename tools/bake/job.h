#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bake/driver/question.h"
#include "engine/base/json.h"

namespace modara::bake {

class Workspace;
struct JobRecord;

/// One run of a rule, and its only door to the disk: what it reads here is remembered, and it runs
/// again only when one of those answers has changed. Paths use "/" and are relative to content/
/// (sources) or to the assets folder (baked files). An exception fails the job, is reported with
/// the job's source in front, and leaves its earlier outputs as they were.
class Job {
 public:
  Job(Workspace& workspace, std::string source, std::vector<std::string> sources,
      JobRecord& record);

  /// The claimed file or folder: "Models/Hat#301.model.json".
  const std::string& Source() const { return source; }
  /// The same without its extensions: "Models/Hat#301".
  std::string Stem() const;
  /// Every file claimed for this job, sorted.
  const std::vector<std::string>& Sources() const { return sources; }

  bool Exists(const std::string& path);
  /// The bytes of any source; throws when it is missing.
  std::string ReadText(const std::string& path);
  /// Any source as JSON, comments allowed; a syntax error names the file and the line.
  JsonView ReadJson(const std::string& path);
  /// The sources below `folder` that end in `suffix`, sorted.
  std::vector<std::string> List(const std::string& folder, const std::string& suffix = "");

  /// Everything that earlier stages have baked, sorted.
  std::vector<std::string> BakedFiles();
  std::string ReadBaked(const std::string& path);
  /// For code that opens baked files by itself; it must name each of them to `DependOnBaked`.
  std::string BakedRoot() const;
  void DependOnBaked(const std::string& path);

  /// Adds a file to the assets folder.
  void Write(const std::string& path, std::string bytes);
  /// Adds a source that later stages find as if it lay in content/, such as a picture for an atlas.
  void WriteSource(const std::string& path, std::string bytes);

  /// Puts what was written on the disk. Called by the driver once the rule has succeeded.
  void Commit();

 private:
  void Note(Topic topic, const std::string& subject);

  Workspace& workspace;
  std::string source;
  std::vector<std::string> sources;
  JobRecord& record;
  std::map<Question, std::string> outputs;
};

/// `path` without the extensions of its last name.
std::string WithoutExtensions(std::string_view path);

}  // namespace modara::bake
