/*
 * Builds the objects that a picture shows and puts them into a pose. Subjects and scenery both
 * pass through Build, which filters the description, builds a template, strips it and makes a
 * copy. BuildSubject then applies the description's switches and colours, while PoseSubject is a
 * separate step for after the frames have run. LiveOnly sets state shared by all builds, so it
 * must be called before the first one that it is to affect.
 */
#include "preview/subject.h"

#include <fnmatch.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/type_name.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_visual.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/template_source.h"
#include "engine/scene/templates.h"

namespace modara::preview {
namespace {

// Works down through the children and keeps the components whose type can be made. The type is the
// key up to its first space, so "Image 2" is looked up as "Image"; a key without a space is taken
// whole.
void DropUnknownComponents(Json& object) {
  if (object.contains("components")) {
    Json known = Json::object();
    for (const auto& [key, fields] : object["components"].items()) {
      if (ComponentTypes::Make(key.substr(0, key.find(' ')))) known[key] = fields;
    }
    object["components"] = std::move(known);
  }
  if (!object.contains("children")) return;
  for (Json& child : object["children"]) DropUnknownComponents(child);
}

// Unset means no restriction, whereas an empty set would have every component taken off.
std::optional<std::set<std::string, std::less<>>> living;

void TakeOffLifeless(SceneObject& root) {
  if (!living) return;
  bool removed = false;
  // Inactive objects are included because "show" may switch them on later.
  for (const Ref<Component>& component : root.GetAllInChildren<Component>(Inactive::Include)) {
    const Component& each = *component;
    // The type is taken from the object behind the reference, so it is the component's actual
    // class and not the base.
    if (living->contains(TypeName(typeid(each)))) continue;
    component->Remove();
    removed = true;
  }
  // A component goes at the end of a frame; the template sleeps on the shelf meanwhile.
  if (removed) Engine::Current().RunFrame(0);
}

SceneObject& Build(const JsonView& resolved) {
  Json object = resolved.Raw();
  DropUnknownComponents(object);
  // Shows the object even when its description has it switched off.
  object["active"] = true;
  SceneObject& original = ObjectBuilder::BuildTemplate({std::move(object), resolved.File()});
  // Strips the template before it is copied, so the copy never holds the lifeless components.
  TakeOffLifeless(original);
  return Instantiate(original);
}

void CollectMatching(SceneObject& object, const std::string& path, const std::string& pattern,
                     std::vector<Ref<SceneObject>>& found) {
  const auto fits = [&](const std::string& text) {
    return fnmatch(pattern.c_str(), text.c_str(), FNM_PATHNAME) == 0;
  };
  if (fits(object.Name()) || fits(path)) found.emplace_back(object);
  for (const Ref<SceneObject>& child : object.Children()) {
    // Paths leave out the root's own name: its child "Body" has the path "Body", and a child of
    // that "Body/Arm".
    CollectMatching(*child, path.empty() ? child->Name() : path + "/" + child->Name(), pattern,
                    found);
  }
}

void ShowOnly(SceneObject& subject, const std::vector<Ref<SceneObject>>& shown) {
  for (const Ref<SceneObject>& object : shown) object->SetActive(true);
  for (const Ref<Visual>& visual : subject.GetAllInChildren<Visual>()) {
    const auto holdsIt = [&](const Ref<SceneObject>& top) {
      return visual->Object().IsWithin(*top);
    };
    // Switches off the visual and not its object, since a shown part may hang below an object that
    // isn't shown itself.
    if (std::ranges::none_of(shown, holdsIt)) visual->SetEnabled(false);
  }
}

void Recolour(SceneObject& subject, const JsonView& colors) {
  for (const auto& [pattern, color] : colors.Members()) {
    // FindMatching goes through elements, so the single pattern is wrapped in an array. It also
    // fails here if the pattern fits nothing.
    for (const Ref<SceneObject>& object : FindMatching(subject, {Json{pattern}, colors.File()})) {
      // A match without a mesh of its own is passed over; its children aren't coloured for it.
      if (const auto visual = object->Get<MeshVisual>())
        visual->EditMaterial().color = color.As<Color>();
    }
  }
}

}  // namespace

void LiveOnly(std::vector<std::string> types) {
  living.emplace(std::make_move_iterator(types.begin()), std::make_move_iterator(types.end()));
}

SceneObject& BuildSubject(const JsonView& description) {
  const JsonView source = description["template"];
  // "template" may be a description written in place or the path of a stored one.
  SceneObject& subject =
      Build(source.IsObject() ? TemplateSource::Resolve(source)
                              : TemplateSource::ReadTemplate(source.As<std::string>()));
  if (const JsonView position = description["position"]) subject.SetPosition(position.As<Vec3>());
  if (const JsonView rotation = description["rotation"]) subject.SetEuler(rotation.As<Vec3>());
  for (const auto& object : FindMatching(subject, description["hide"])) object->SetActive(false);
  // Comes after hiding, so an object that fits both lists ends up active.
  for (const auto& object : FindMatching(subject, description["show"])) object->SetActive(true);
  if (const JsonView only = description["only"]) ShowOnly(subject, FindMatching(subject, only));
  Recolour(subject, description["colors"]);
  return subject;
}

SceneObject& BuildScenery(const std::string& scenePath) {
  return Build(TemplateSource::ReadScene(scenePath));
}

void PoseSubject(SceneObject& subject, const JsonView& description) {
  const JsonView clip = description["clip"];
  if (!clip) return;
  const Ref<Animator> animator = subject.GetInChildren<Animator>();
  // The clip plays on the object of the animator found in the subject, or on the subject itself if
  // there is none; "animated" overrides either with a path from the subject.
  Ref<SceneObject> animated = animator ? animator->Object() : subject;
  if (const JsonView path = description["animated"]) {
    animated = subject.Find(path.As<std::string>());
    if (!animated) path.Fail("there is no such object");
  }
  ShowClip(*animated, clip.As<std::string>(), description["time"].Or(0.0f));
}

std::vector<Ref<SceneObject>> FindMatching(SceneObject& root, const JsonView& patterns) {
  std::vector<Ref<SceneObject>> found;
  for (const JsonView& pattern : patterns.Elements()) {
    const size_t before = found.size();
    CollectMatching(root, "", pattern.As<std::string>(), found);
    // Compared for each pattern, so that matches of an earlier one don't cover for one that fits
    // nothing. An object that fits two patterns is listed twice.
    if (found.size() == before) pattern.Fail("no object fits " + pattern.Dump());
  }
  return found;
}

}  // namespace modara::preview
