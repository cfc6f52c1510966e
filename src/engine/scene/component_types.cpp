/*
 * Keeps the factory of each component type under two keys: its name, for content, and its type,
 * for copying. `Add` fills both maps, and the other methods only read them.
 */
#include "engine/scene/component_types.h"

#include <map>
#include <typeindex>

#include "engine/base/error.h"
#include "engine/base/type_name.h"

namespace modara {
namespace {

using Factory = std::unique_ptr<Component> (*)();

std::map<std::string, Factory, std::less<>> byName;
std::map<std::type_index, Factory> byType;

}  // namespace

void ComponentTypes::Add(const std::type_info& type, Factory factory) {
  // A type that is added again ends here, so a clash of names below always means two different
  // types.
  if (!byType.emplace(type, factory).second) return;
  if (!byName.emplace(TypeName(type), factory).second) {
    throw Error("Two component types are named '{}'.", TypeName(type));
  }
}

std::unique_ptr<Component> ComponentTypes::Make(std::string_view name) {
  const auto found = byName.find(name);
  return found == byName.end() ? nullptr : found->second();
}

std::vector<std::string> ComponentTypes::Names() {
  std::vector<std::string> names;
  names.reserve(byName.size());
  for (const auto& entry : byName) names.push_back(entry.first);
  return names;
}

std::unique_ptr<Component> ComponentTypes::MakeLike(const Component& component) {
  // `typeid` looks through the base reference to the object's real type, so the copy is of the
  // derived class and not a plain `Component`.
  const auto found = byType.find(typeid(component));
  if (found == byType.end()) {
    throw Error("The component type '{}' is not listed, so it can't be copied.",
                TypeName(typeid(component)));
  }
  return found->second();
}

}  // namespace modara
