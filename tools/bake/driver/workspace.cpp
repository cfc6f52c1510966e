/*
 * Answers the questions that jobs depend on, as digests that can be compared with those of the
 * last bake. Questions about names are answered from the sets of sources and baked files,
 * questions about bytes from the disk. Publish changes those sets without a lock, so it must not
 * run alongside jobs. The mutex guards only the stamps and the code digests.
 */
#include "bake/driver/workspace.h"

#include <sys/stat.h>

#include <chrono>

#include "bake/driver/disk.h"
#include "engine/base/files.h"

namespace modara::bake {
namespace {

// Also the digest of a folder, since only regular files are read.
constexpr Digest kMissing = 0;
constexpr Digest kPrime = 0x100000001b3;

/// File times are coarse: a file this fresh could change again and keep its time.
constexpr std::chrono::milliseconds kSettlingTime{50};

// Depends on the order, so swapping two different texts generally changes the result.
Digest Combine(Digest digest, Digest next) { return (digest ^ next) * kPrime + 1; }

std::chrono::nanoseconds ModifiedAt(const struct stat& status) {
  return std::chrono::seconds(status.st_mtim.tv_sec) +
         std::chrono::nanoseconds(status.st_mtim.tv_nsec);
}

}  // namespace

Digest DigestOf(std::string_view bytes) { return std::hash<std::string_view>()(bytes); }

Digest DigestOf(const std::vector<std::string>& texts) {
  Digest digest = kPrime;
  for (const std::string& text : texts) digest = Combine(digest, DigestOf(text));
  return digest;
}

Workspace::Workspace(Folders folders, std::map<std::string, FileStamp> knownStamps)
    : folders(std::move(folders)), knownStamps(std::move(knownStamps)) {
  // `this->` matters: the parameter of the same name has been moved from.
  for (std::string& source : FilesBelow(this->folders.content)) sources.insert(std::move(source));
}

std::vector<std::string> Workspace::List(const std::string& pattern) const {
  const size_t star = pattern.find('*');
  const std::string prefix = pattern.substr(0, star);
  const std::string suffix = pattern.substr(star + 1);
  std::vector<std::string> found;
  // The set is sorted, so the names with this prefix lie side by side and the walk can stop at the
  // first without it.
  for (auto it = sources.lower_bound(prefix); it != sources.end() && it->starts_with(prefix);
       ++it) {
    if (it->ends_with(suffix)) found.push_back(*it);
  }
  return found;
}

std::string Workspace::RootOf(Topic topic) const {
  switch (topic) {
    case Topic::Baked: return folders.assets;
    case Topic::Derived: return folders.state + "/sources";
    case Topic::Code: return folders.project;
    default: return folders.content;
  }
}

std::string Workspace::FileOf(const Question& question) const {
  // Jobs ask for a derived source like any other; only here is it sent to its own folder.
  const bool isDerived = question.topic == Topic::Source && IsDerived(question.subject);
  return RootOf(isDerived ? Topic::Derived : question.topic) + "/" + question.subject;
}

Digest Workspace::Answer(const Question& question) {
  switch (question.topic) {
    case Topic::Exists: return sources.contains(question.subject);
    // Digests the names alone: a new matching file changes the answer, new bytes in an old one
    // don't.
    case Topic::Listing: return DigestOf(List(question.subject));
    case Topic::Index: return DigestOf(BakedFiles());
    case Topic::Code: return DigestOfCode(FileOf(question));
    default: return DigestOfFile(FileOf(question));
  }
}

void Workspace::Publish(const Question& output) {
  if (output.topic == Topic::Baked) {
    baked.insert(output.subject);
  } else {
    // Joining the sources lets rules of later stages claim the file.
    derived.insert(output.subject);
    sources.insert(output.subject);
  }
}

Digest Workspace::DigestOfFile(const std::string& file) {
  struct stat status = {};
  if (stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return kMissing;
  FileStamp stamp{.modified = ModifiedAt(status).count(), .size = status.st_size};

  std::unique_lock lock(mutex);
  const auto known = knownStamps.find(file);
  if (known != knownStamps.end() && known->second.modified == stamp.modified &&
      known->second.size == stamp.size) {
    // Copied into `stamps`, so the next ledger keeps it; files nobody asked about drop out.
    return (stamps[file] = known->second).digest;
  }
  // Reading happens unlocked, so that threads don't wait for each other's files.
  lock.unlock();

  // Taken before the read. A file younger than the settling time gets a digest but no stamp, and
  // is read again when next asked for.
  const auto age = std::chrono::system_clock::now().time_since_epoch() - ModifiedAt(status);
  stamp.digest = DigestOf(ReadFile(file));
  if (age > kSettlingTime) {
    lock.lock();
    stamps[file] = knownStamps[file] = stamp;
  }
  return stamp.digest;
}

Digest Workspace::DigestOfCode(const std::string& path) {
  {
    const std::lock_guard lock(mutex);
    if (const auto known = codeDigests.find(path); known != codeDigests.end()) return known->second;
  }
  // For a single file this is the whole digest, as nothing lies below it. A folder starts from
  // kMissing and folds in its files in sorted order.
  Digest digest = DigestOfFile(path);
  for (const std::string& file : FilesBelow(path)) {
    digest = Combine(digest, DigestOfFile(path + "/" + file));
  }
  const std::lock_guard lock(mutex);
  return codeDigests[path] = digest;
}

}  // namespace modara::bake
