/*
 * Gives a bake job its access to files while recording what the job depended on. Reads, listings
 * and existence checks pass through Note, which stores the workspace's answer in the job's record.
 * Writes only collect in memory until Commit puts them on disk and adds them to the same record.
 */
#include "bake/job.h"

#include "bake/driver/disk.h"
#include "bake/driver/workspace.h"
#include "engine/base/error.h"
#include "engine/base/files.h"

namespace modara::bake {

std::string WithoutExtensions(std::string_view path) {
  // Without a slash, rfind gives npos and adding 1 wraps to 0, the start of the name. Dots in
  // folders do not count: "a.b/girl.model.json" becomes "a.b/girl".
  const size_t name = path.rfind('/') + 1;
  return std::string(path.substr(0, path.find('.', name)));
}

Job::Job(Workspace& workspace, std::string source, std::vector<std::string> sources,
         JobRecord& record)
    : workspace(workspace),
      source(std::move(source)),
      sources(std::move(sources)),
      record(record) {}

std::string Job::Stem() const { return WithoutExtensions(source); }

bool Job::Exists(const std::string& path) {
  // Absence is recorded as well as presence.
  Note(Topic::Exists, path);
  return workspace.Sources().contains(path);
}

std::string Job::ReadText(const std::string& path) {
  if (!workspace.Sources().contains(path)) throw ContentError("content/{} does not exist", path);
  Note(Topic::Source, path);
  return ReadFile(workspace.FileOf({Topic::Source, path}));
}

JsonView Job::ReadJson(const std::string& path) {
  return JsonView::Parse(ReadText(path), "content/" + path);
}

std::vector<std::string> Job::List(const std::string& folder, const std::string& suffix) {
  const std::string pattern = (folder.empty() ? "*" : folder + "/*") + suffix;
  Note(Topic::Listing, pattern);
  return workspace.List(pattern);
}

std::vector<std::string> Job::BakedFiles() {
  Note(Topic::Index, "");
  return workspace.BakedFiles();
}

std::string Job::ReadBaked(const std::string& path) {
  DependOnBaked(path);
  return ReadFile(workspace.FileOf({Topic::Baked, path}));
}

// Records nothing by itself, so a job that reads files under this root has to name each one
// through DependOnBaked.
std::string Job::BakedRoot() const { return workspace.RootOf(Topic::Baked); }

void Job::DependOnBaked(const std::string& path) { Note(Topic::Baked, path); }

void Job::Write(const std::string& path, std::string bytes) {
  // A later write to the same path replaces the earlier one.
  outputs[{Topic::Baked, path}] = std::move(bytes);
}

void Job::WriteSource(const std::string& path, std::string bytes) {
  outputs[{Topic::Derived, path}] = std::move(bytes);
}

// Call this once, at the end: a second call would list the outputs again.
void Job::Commit() {
  for (const auto& [output, bytes] : outputs) {
    UpdateFile(workspace.FileOf(output), bytes);
    record.outputs.push_back(output);
    // An output that is later deleted or altered then redoes the job, like a changed source.
    record.answers[output] = DigestOf(bytes);
  }
}

void Job::Note(Topic topic, const std::string& subject) {
  const Question question{topic, subject};
  // The first answer stands, so asking again costs no further lookup.
  if (!record.answers.contains(question)) record.answers[question] = workspace.Answer(question);
}

}  // namespace modara::bake
