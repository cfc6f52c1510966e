/*
 * Builds the object tree of a template on first use and hands out that same tree afterwards, while
 * copying is left to `ObjectBuilder`.
 */
#include "engine/scene/templates.h"

#include <map>
#include <set>

#include "engine/base/error.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/template_source.h"

namespace modara {
namespace {

std::map<std::string, Ref<SceneObject>> loaded;
std::set<std::string> beingBuilt;

}  // namespace

SceneObject& Templates::Load(const std::string& path) {
  // Stays valid while nested loads add entries, since a std::map doesn't move its elements. After
  // a failed build the entry remains null, so the next call tries again.
  Ref<SceneObject>& root = loaded[path];
  if (root) return *root;
  if (!beingBuilt.insert(path).second)
    throw ContentError("{}: the template refers to itself", path);
  try {
    root = ObjectBuilder::BuildTemplate(TemplateSource::ReadTemplate(path));
  } catch (...) {
    // A path left marked would make the next attempt look like a self-reference.
    beingBuilt.erase(path);
    throw;
  }
  beingBuilt.erase(path);
  return *root;
}

bool Templates::Exists(std::string_view path) { return TemplateSource::Exists(path); }

TemplatePath TemplatePath::FromJson(const JsonView& value) {
  const auto path = value.As<std::string>();
  if (!Templates::Exists(path)) value.Fail(fmt::format("there is no template '{}'", path));
  return {path};
}

SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent) {
  return ObjectBuilder::Copy(original, parent);
}

}  // namespace modara
