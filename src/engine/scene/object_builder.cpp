/*
 * Trees are made in two passes: the first creates the objects and components, the second fills in
 * field values, so a field can refer to an object that comes later in the tree. The whole tree
 * stays inactive meanwhile, and OnFieldsSet is called once all fields are in. A failure dooms the
 * half-made root and passes the exception on. Templates and scenes are left inactive, while a copy
 * is switched on at the end if its original was.
 */
#include "engine/scene/object_builder.h"

#include "engine/base/error.h"
#include "engine/scene/component_types.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace modara {
namespace {

/// Every component has the field "enabled" beside those that it declares.
Fields FieldsToRead(Component& component) {
  Fields fields = Fields::Of(component);
  fields.Shorthand("enabled", [&](const JsonView& on) { component.SetEnabled(on.As<bool>()); });
  return fields;
}

void AnnounceFields(SceneObject& root) {
  // Includes switched-off children, whose components need the call just as much.
  for (const Ref<Component>& component : root.GetAllInChildren<Component>(Inactive::Include)) {
    component->OnFieldsSet();
  }
}

/// Runs `build`, and has the half-made tree destroyed if it fails.
template <class Function>
void OrDiscard(SceneObject& root, Function build) {
  try {
    build();
  } catch (...) {
    // This only dooms the tree, which goes with the next DestroyDoomed.
    root.Destroy();
    throw;
  }
}

}  // namespace

SceneObject& ObjectBuilder::BuildTemplate(const JsonView& description) {
  SceneObject& root = Scenes::Shelf().AddDormantChild(description["name"].Or(""));
  OrDiscard(root, [&] {
    std::vector<Unread> unread;
    Describe(root, description, unread);
    ReadFields(root, unread);
  });
  return root;
}

void ObjectBuilder::BuildScene(SceneObject& root, const JsonView& description) {
  OrDiscard(root, [&] {
    description.AllowOnly({"children"});
    std::vector<Unread> unread;
    AddChildren(root, description, unread);
    ReadFields(root, unread);
  });
}

void ObjectBuilder::Describe(SceneObject& object, const JsonView& description,
                             std::vector<Unread>& unread) {
  const JsonView here = description.Labelled(object.Path());
  // Set directly, since SetActive would bring components to life before their fields are read.
  object.activeSelf = here["active"].Or(true);
  object.tag = here["tag"].Or("");
  // Without a "layer" the object keeps the one its constructor took from the parent, which has
  // already been described.
  if (const JsonView layer = here["layer"]) object.layer = Layer::FromJson(layer);
  object.local = {here["position"].Or(Vec3(0)), FromEuler(here["rotation"].Or(Vec3(0))),
                  here["scale"].Or(Vec3(1))};

  for (const auto& [key, values] : here["components"].Labelled(object.Path()).Members()) {
    // "BoxCollider left" and "BoxCollider right" are two components of one type.
    std::unique_ptr<Component> component = ComponentTypes::Make(key.substr(0, key.find(' ')));
    if (!component) values.Fail("unknown component");
    // The pointer stays valid as more components are added, because the object's list holds them
    // by unique_ptr.
    unread.push_back({&object.Add(std::move(component)), values});
  }
  AddChildren(object, here, unread);
}

void ObjectBuilder::AddChildren(SceneObject& object, const JsonView& description,
                                std::vector<Unread>& unread) {
  for (const JsonView& child : description["children"].Elements()) {
    Describe(object.AddDormantChild(child["name"].Or("")), child, unread);
  }
}

void ObjectBuilder::ReadFields(SceneObject& root, const std::vector<Unread>& unread) {
  for (const auto& [component, values] : unread) {
    FieldsToRead(*component).Read(values, component->Object());
  }
  AnnounceFields(root);
}

SceneObject& ObjectBuilder::Copy(const SceneObject& original, Ref<SceneObject> parent) {
  // A copy below its own original would become part of what is being copied, and CopyShape would
  // never end.
  if (parent && parent->IsWithin(original)) {
    throw Error("'{}' can't be copied into itself.", original.Path());
  }
  SceneObject& copy = (parent ? *parent : Scenes::ActiveRoot()).AddDormantChild(original.name);
  OrDiscard(copy, [&] {
    CopyMap copies;
    CopyShape(copy, original, copies);
    // CopyShape has set the original's flag here. It must be off again, or SetActive below would
    // see no change and return without waking the copy.
    copy.activeSelf = false;
    CopyFields(copy, original, copies);
    AnnounceFields(copy);
  });
  copy.SetActive(original.activeSelf);
  return copy;
}

void ObjectBuilder::CopyShape(SceneObject& copy, const SceneObject& original, CopyMap& copies) {
  copies.Add(original, copy);
  copy.activeSelf = original.activeSelf;
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.local = original.local;
  for (const auto& component : original.components) {
    Component& twin = copy.Add(ComponentTypes::MakeLike(*component));
    twin.SetEnabled(component->IsEnabled());
    // Both objects and components are recorded, and the map must be complete before CopyFields
    // hands it to CopyFrom.
    copies.Add(*component, twin);
  }
  for (const auto& child : original.children) {
    CopyShape(copy.AddDormantChild(child->name), *child, copies);
  }
}

void ObjectBuilder::CopyFields(SceneObject& copy, const SceneObject& original,
                               const CopyMap& copies) {
  // Pairs the two trees by index, which holds because CopyShape added components and children in
  // the original's order.
  for (size_t i = 0; i < original.components.size(); ++i) {
    Fields::Of(*copy.components[i]).CopyFrom(Fields::Of(*original.components[i]), copies);
  }
  for (size_t i = 0; i < original.children.size(); ++i) {
    CopyFields(*copy.children[i], *original.children[i], copies);
  }
}

}  // namespace modara
