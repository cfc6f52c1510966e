/*
 * Turns a description that builds on others into one self-contained JSON tree. The result starts
 * as a copy of the base, or as an empty object, and the description's own fields, components and
 * children are then laid over it. New children go through the same steps, so a base may be named
 * at any depth. A base is itself read as a template, which makes these functions recurse into each
 * other. Finished bases stay in a map until it is cleared.
 */
#include "engine/scene/template_source.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/error.h"
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace modara {
namespace {

std::map<std::string, TemplateSource::Describer> otherKinds;
/// Only what others build on is worth keeping.
std::map<std::string, JsonView> bases;
std::set<std::string> beingRead;

Json Flatten(const JsonView& description);
void Apply(Json& object, const JsonView& changes);

// The result refers into the cache. `Flatten` copies it before applying changes, so one base
// serves many descriptions unaltered.
const Json& Base(const JsonView& reference) {
  const auto path = reference.As<std::string>();
  if (!bases.contains(path)) {
    // If A builds on B and B on A, reading A marks B, then A, and then meets B still marked, which
    // ends the recursion.
    if (!beingRead.insert(path).second) reference.Fail(fmt::format("'{}' builds on itself", path));
    try {
      bases.emplace(path, TemplateSource::ReadTemplate(path));
    } catch (const ContentError& error) {
      // Without this, a later attempt at the same base would be reported as a cycle.
      beingRead.erase(path);
      reference.Fail(error.what());
    }
    beingRead.erase(path);
  }
  return bases.at(path).Raw();
}

/// The place of the child of that name, or the end.
Json::iterator FindChild(Json& children, std::string_view name) {
  return std::find_if(children.begin(), children.end(),
                      [&](const Json& child) { return child.value("name", "") == name; });
}

Json& ChildrenOf(Json& object) { return *object.emplace("children", Json::array()).first; }

void ApplyComponents(Json& object, const JsonView& changes) {
  for (const auto& [type, fields] : changes.Members()) {
    Json& components = *object.emplace("components", Json::object()).first;
    // Null drops an inherited component. Otherwise fields merge one level deep: {a: 1, b: 2}
    // changed by {b: 3} gives {a: 1, b: 3}, and a nested value is replaced whole.
    if (fields.IsNull()) {
      components.erase(type);
      continue;
    }
    Json& merged = *components.emplace(type, Json::object()).first;
    for (const auto& [name, value] : fields.Members()) merged[name] = value.Raw();
  }
}

/// Changes, replaces or removes the inherited object at `path`. False when there is none.
bool ChangeInherited(Json& parent, std::string_view path, const JsonView& changes) {
  Json& children = ChildrenOf(parent);
  // "Arm/Hand" steps into the child "Arm" and goes on with "Hand"; without a slash, `substr`
  // yields the whole path.
  const size_t slash = path.find('/');
  const auto child = FindChild(children, path.substr(0, slash));
  if (child == children.end()) return false;
  if (slash != std::string_view::npos)
    return ChangeInherited(*child, path.substr(slash + 1), changes);

  if (changes["remove"].Or(false)) {
    children.erase(child);
    return true;
  }
  // A change with a base of its own discards the inherited object. Both branches may store the
  // full "Arm/Hand" as the name, so the assignment after them puts back "Hand", or the new name.
  if (changes["base"]) {
    *child = Flatten(changes);
  } else {
    Apply(*child, changes);
  }
  (*child)["name"] = changes["rename"].Or(std::string(path));
  return true;
}

void ApplyChildren(Json& object, const JsonView& changes) {
  // New children are added last, so that two of one name don't merge with each other.
  std::vector<JsonView> added;
  for (const JsonView& child : changes.Elements()) {
    const std::string path = child["name"].Or("");
    if (!path.empty() && ChangeInherited(object, path, child)) continue;
    // Paths, removal and renaming make sense only for an inherited object, so such an entry must
    // not become a new child.
    if (path.find('/') != std::string::npos || child["remove"] || child["rename"]) {
      child.Fail(fmt::format("the base has no object '{}'", path));
    }
    added.push_back(child);
  }
  for (const JsonView& child : added) {
    Json& children = ChildrenOf(object);
    const JsonView before = child["before"];
    // Looked up anew for each child, since an insertion invalidates iterators into the array. With
    // A and C present, B placed before C gives A, B, C; without `before` it goes last.
    const auto place = before ? FindChild(children, before.As<std::string>()) : children.end();
    if (before && place == children.end()) before.Fail("there is no such sibling");
    children.insert(place, Flatten(child));
  }
}

void Apply(Json& object, const JsonView& changes) {
  changes.AllowOnly({"name", "base", "abstract", "active", "tag", "layer", "position", "rotation",
                     "scale", "components", "children", "before", "remove", "rename"});
  for (const char* key : {"name", "tag", "layer"}) {
    if (const JsonView text = changes[key]) object[key] = text.As<std::string>();
  }
  for (const char* key : {"active", "position", "rotation", "scale"}) {
    if (const JsonView value = changes[key]) object[key] = value.Raw();
  }
  ApplyComponents(object, changes["components"]);
  ApplyChildren(object, changes["children"]);
}

Json Flatten(const JsonView& description) {
  Json object = description["base"] ? Base(description["base"]) : Json::object();
  Apply(object, description);
  return object;
}

// "Props/Chair#Red" gives "Chair". With no slash, `rfind` returns npos and adding 1 wraps to 0, so
// the search starts at the beginning.
std::string DefaultName(const std::string& path) {
  const std::string file = path.substr(path.rfind('/') + 1);
  return file.substr(0, file.find('#'));
}

// A template file wins over the other kinds, which are tried in the order of their extensions.
JsonView ReadAnyKind(const std::string& path) {
  if (!Assets::Exists(path, Templates::kExtension)) {
    for (const auto& [extension, describe] : otherKinds) {
      if (Assets::Exists(path, extension)) return {describe(path), Assets::File(path, extension)};
    }
  }
  return JsonView::Load(Assets::File(path, Templates::kExtension));
}

}  // namespace

JsonView TemplateSource::ReadTemplate(const std::string& path) {
  const JsonView source = ReadAnyKind(path);
  Json object = Flatten(source);
  // Set after flattening, because an unnamed template would otherwise carry the name of its base.
  object["name"] = source["name"].Or(DefaultName(path));
  return {std::move(object), source.File()};
}

JsonView TemplateSource::ReadScene(const std::string& path) {
  return Resolve(JsonView::Load(Assets::File(path, Scenes::kExtension)));
}

JsonView TemplateSource::Resolve(const JsonView& description) {
  return {Flatten(description), description.File()};
}

bool TemplateSource::Exists(std::string_view path) {
  return Assets::Exists(path, Templates::kExtension) ||
         std::ranges::any_of(otherKinds,
                             [&](const auto& kind) { return Assets::Exists(path, kind.first); });
}

void TemplateSource::AddKind(std::string extension, Describer describe) {
  otherKinds[std::move(extension)] = describe;
}

// A base already read is not read again before this, even if its file has changed.
void TemplateSource::ClearCache() { bases.clear(); }

}  // namespace modara
