/*
 * Keeps typed values in memory and mirrors them to a file and a spare copy. Setters only mark the
 * store as changed; writing happens either on the calling thread or on a background thread that
 * gets its own text. At most one background write per store is under way, and its outcome is
 * collected before another write begins. A failed write marks the store as changed again, so that
 * the next save repeats it. The stores register in one list, through which the static functions
 * reach them.
 */
#include "engine/storage/key_value_store.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace modara {
namespace {

namespace fs = std::filesystem;
using Document = nlohmann::json;

constexpr std::string_view kSpareSuffix = ".bak";
constexpr int kMaxDepth = 32;

// Never destroyed, since a static store may outlive any other static.
std::vector<KeyValueStore*>& OpenStores() {
  static auto& stores = *new std::vector<KeyValueStore*>;
  return stores;
}

// Integers are tested before numbers in general, as `is_number` holds for both: 3 becomes an
// int64_t and 3.0 a double.
KeyValueStore::Value ToValue(const Document& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  // One odd value must not cost all the others; whoever reads its key will judge it.
  return json.dump();
}

KeyValueStore::Values ReadValues(const std::string& path) {
  const Document document = Document::parse(ReadFile(path), [](int depth, auto, auto&) {
    if (depth > kMaxDepth) throw Error("it is nested too deeply");
    return true;
  });
  if (!document.is_object()) throw Error("it is not a JSON object");
  KeyValueStore::Values values;
  for (const auto& [key, json] : document.items()) values.emplace(key, ToValue(json));
  return values;
}

/// The file and its spare copy; what went wrong, or empty.
std::string WriteFiles(const std::string& path, const std::string& text, Disk& disk) {
  try {
    // The spare is replaced only once the new main file is in place. If the first step fails, the
    // spare still holds what it held before.
    ReplaceFile(path, text, Durability::PowerLoss, disk);
    ReplaceFile(path + std::string(kSpareSuffix), text, Durability::Crash, disk);
    return "";
  } catch (const Error& error) {
    return error.what();
  }
}

std::string ToText(const KeyValueStore::Values& values) {
  Document document = Document::object();
  for (const auto& [key, value] : values) {
    std::visit([&slot = document[key]](const auto& content) { slot = content; }, value);
  }
  // Text that isn't valid UTF-8 gets replacement characters here; by default `dump` would throw,
  // and one bad string would block the whole save.
  return document.dump(2, ' ', false, Document::error_handler_t::replace) + "\n";
}

// Looks at the link itself, so a symbolic link whose target is gone still counts as existing.
bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

/// Keeps the file under a name that is still free, and returns that name.
std::optional<std::string> SetAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // The names tried are "prefs.json.damaged", then "prefs.json.damaged-2", and so on, so earlier
  // damaged files are kept.
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);

  // A link leaves the file in place until its successor is written, so a crash in between doesn't
  // look like a first launch.
  std::error_code error;
  fs::create_hard_link(path, aside, error);
  // For file systems without hard links. The call sets `error` anew, so the result depends on the
  // rename alone.
  if (error) fs::rename(path, aside, error);
  return error ? std::nullopt : std::optional(aside);
}

}  // namespace

KeyValueStore::KeyValueStore(Disk& disk) : disk(disk) { OpenStores().push_back(this); }

KeyValueStore::~KeyValueStore() {
  // Comes before leaving the list, and also waits for a background write, which still uses `disk`.
  WriteNow();
  std::erase(OpenStores(), this);
}

void KeyValueStore::Open(std::string file) {
  path = std::move(file);
  // A missing file is no failure: the path is already stored, so the first save creates it.
  if (path.empty() || !Exists(path)) return;
  try {
    values = ReadValues(path);
  } catch (const Document::exception&) {
    Recover("it is not valid JSON");
  } catch (const Error& error) {
    Recover(error.what());
  }
}

void KeyValueStore::Recover(std::string_view problem) {
  std::string_view start = "from the last good copy";
  try {
    values = ReadValues(path + std::string(kSpareSuffix));
  } catch (const std::exception&) {
    start = "anew";
  }
  const std::optional<std::string> aside = SetAside(path);
  Log::Alert(LogType::Error,
             fmt::format("{} cannot be read ({}) and is {}; starting {}", path, problem,
                         aside ? "set aside as " + *aside : "left as it is", start));
  // If setting aside worked, the recovered values are written at once. The new file replaces the
  // name rather than the contents, so a hard link made above keeps the damaged data. If it didn't
  // work, nothing is written, and later changes are reported as failed saves.
  blocked = !aside;
  changed = !blocked;
  WriteNow();
}

double KeyValueStore::NumberOr(std::string_view key, double fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  if (const auto* flag = std::get_if<bool>(&found->second)) return *flag;
  if (const auto* whole = std::get_if<int64_t>(&found->second)) return static_cast<double>(*whole);
  if (const auto* number = std::get_if<double>(&found->second)) return *number;
  return fallback;
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
  return NumberOr(key, fallback) != 0;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  // Clamped while still a double, since converting a number outside the range of int is undefined:
  // 3000000000 gives 2147483647. Fractions are cut off, so 2.9 gives 2.
  return static_cast<int>(std::clamp<double>(NumberOr(key, fallback), INT_MIN, INT_MAX));
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(NumberOr(key, fallback), -kLargest, kLargest));
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values.find(key);
  // Numbers and bools are not turned into text; they yield the fallback.
  const auto* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return text ? *text : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, Value value) {
  const auto [entry, added] = values.try_emplace(std::string(key));
  // A new entry starts as false, so without `added` a first `SetBool(key, false)` would look
  // unchanged and never be saved. Equality includes the type: true and 1 differ.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changed = true;
}

void KeyValueStore::Remove(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changed = true;
}

bool KeyValueStore::WriteNow() {
  saveRequested = false;
  // Must precede the test of `changed`, which a failed background write sets again. It also keeps
  // two writes from sharing one draft file.
  FinishWrite();
  if (!changed || path.empty()) return true;
  const std::string problem =
      blocked ? "an unreadable file is in its place" : WriteFiles(path, ToText(values), disk);
  if (problem.empty()) {
    changed = false;
    failing = false;
  } else {
    Failed(problem);
  }
  return !changed;
}

void KeyValueStore::WriteLater() {
  // Polls without waiting. `saveRequested` stays set, so the next `WriteRequested` tries again.
  if (writing.valid() && writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return;
  }
  saveRequested = false;
  FinishWrite();
  if (!changed || path.empty()) return;
  if (blocked) {
    WriteNow();
    return;
  }
  // Whatever changes from here on is the next save's.
  changed = false;
  // `ToText` runs here, before the thread starts, so the thread never touches `values`, which the
  // main loop may go on changing.
  writing = std::async(std::launch::async, WriteFiles, path, ToText(values), std::ref(disk));
}

void KeyValueStore::FinishWrite() {
  if (!writing.valid()) return;
  // `get` waits, and leaves the future invalid, so calling this again does nothing.
  const std::string problem = writing.get();
  if (problem.empty()) {
    failing = false;
    return;
  }
  changed = true;
  Failed(problem);
}

void KeyValueStore::Failed(std::string_view problem) {
  // Determined before this store's own flag is set, which would otherwise silence the first
  // report.
  const bool isNews = std::ranges::none_of(OpenStores(), &KeyValueStore::failing);
  failing = true;
  if (isNews) Log::Alert(LogType::Error, fmt::format("saving {} failed: {}", path, problem));
}

void KeyValueStore::WriteRequested() {
  for (KeyValueStore* store : OpenStores()) {
    if (store->saveRequested) store->WriteLater();
  }
}

void KeyValueStore::WriteAll() {
  // Writes changed stores even when no save was asked for.
  for (KeyValueStore* store : OpenStores()) store->WriteNow();
}

void KeyValueStore::FinishWrites() {
  for (KeyValueStore* store : OpenStores()) store->FinishWrite();
}

}  // namespace modara
