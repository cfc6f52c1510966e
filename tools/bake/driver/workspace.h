#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/driver/baker.h"
#include "bake/driver/ledger.h"

namespace modara::bake {

Digest DigestOf(std::string_view bytes);
Digest DigestOf(const std::vector<std::string>& texts);

/// The files of one bake, as the jobs of the current stage see them. Everything but `Publish` may
/// be called from several threads.
class Workspace {
 public:
  Workspace(Folders folders, std::map<std::string, FileStamp> knownStamps);

  const std::set<std::string>& Sources() const { return sources; }
  bool IsDerived(const std::string& source) const { return derived.contains(source); }
  /// The sources that match "folder/*suffix".
  std::vector<std::string> List(const std::string& pattern) const;
  std::vector<std::string> BakedFiles() const { return {baked.begin(), baked.end()}; }

  /// Where a source, a derived source, a baked file or a piece of code lies on the disk.
  std::string FileOf(const Question& question) const;
  std::string RootOf(Topic topic) const;

  Digest Answer(const Question& question);

  /// Shows a finished job's output to the stages that follow.
  void Publish(const Question& output);

  /// Of the files that this bake has looked at.
  const std::map<std::string, FileStamp>& Stamps() const { return stamps; }

 private:
  Digest DigestOfFile(const std::string& file);
  Digest DigestOfCode(const std::string& path);

  Folders folders;
  std::set<std::string> sources;
  std::set<std::string> derived;
  std::set<std::string> baked;

  std::mutex mutex;
  std::map<std::string, FileStamp> knownStamps;
  std::map<std::string, FileStamp> stamps;
  std::map<std::string, Digest> codeDigests;
};

}  // namespace modara::bake
