/*
 * Turns calls into JSON entries and holds them until they are taken. Arguments are converted at
 * the moment of the call, nested objects included, so a map that is changed afterwards doesn't
 * alter its entry.
 */
#include "host/journal.h"

#include <nlohmann/json.hpp>

#include "engine/base/time.h"
#include "host/java/instance.h"
#include "host/worker.h"

namespace modara::host {
namespace {

// Declared ahead because the overloads call each other: a list holds values, and a value may be a
// list.
Json ToJson(const JavaValue& value);

Json ToJson(JavaArguments values) {
  Json array = Json::array();
  for (const JavaValue& value : values) array.push_back(ToJson(value));
  return array;
}

Json ToJson(const Instance& instance) {
  if (const auto* boxed = std::get_if<JavaValue>(&instance.state)) return ToJson(*boxed);
  if (const auto* elements = std::get_if<Instance::Elements>(&instance.state)) {
    return ToJson(JavaArguments(*elements));
  }
  if (const auto* entries = std::get_if<Instance::Entries>(&instance.state)) {
    Json object = Json::object();
    for (const auto& [key, value] : *entries) object[key] = ToJson(value);
    return object;
  }
  // Class handles, proxies and objects without state have no content to show, so their class name
  // stands for them.
  return instance.className;
}

Json ToJson(const JavaValue& value) {
  return std::visit(
      []<class T>(const T& content) -> Json {
        if constexpr (std::is_same_v<T, JavaObject>) {
          return content ? ToJson(Instance::Of(content)) : Json();
        } else {
          return content;
        }
      },
      value);
}

}  // namespace

void Journal::Add(std::string_view method, JavaArguments arguments) {
  if (!kept) return;
  // Built before the shared list is entered, so that the list is held only for the append.
  JournalEntry entry{Time::Real(), std::string(Worker::CurrentName()), std::string(method),
                     JsonView(ToJson(arguments), "journal")};
  entries.With([&entry](std::vector<JournalEntry>& all) { all.push_back(std::move(entry)); });
}

std::vector<JournalEntry> Journal::Take() {
  // Hands over the list and leaves an empty one in a single step, so no entry added meanwhile is
  // lost or returned twice.
  return entries.With([](std::vector<JournalEntry>& all) { return std::exchange(all, {}); });
}

}  // namespace modara::host
