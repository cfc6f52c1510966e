/*
 * One hidden world object holds everything, and each scene is a container below it, named by its
 * path. Loading builds an inactive root from its description and then switches it on; LoadAsync
 * only queues, and FinishLoads does the work. Unloading dooms a root, which Roots leaves out from
 * then on although it still exists until DestroyDoomed. New objects without a parent go to the
 * active scene or, failing that, to the persistent one.
 */
#include "engine/scene/scenes.h"

#include "engine/base/error.h"
#include "engine/base/guard.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template_source.h"

namespace modara {
namespace {

// The children of the world are the shelf, the persistent scene, and then the loaded scenes.
constexpr int kShelfIndex = 0;
constexpr int kPersistentIndex = 1;

std::unique_ptr<SceneObject> world;
Ref<SceneObject> activeScene;
std::vector<std::shared_ptr<SceneLoad>> pendingLoads;

Ref<SceneObject> RootOf(std::string_view path) {
  // If a path is loaded twice, the older scene is found.
  for (const Ref<SceneObject>& root : Scenes::Roots()) {
    if (root->Name() == path) return root;
  }
  return nullptr;
}

Ref<SceneObject> FindActiveBelow(const SceneObject& parent, std::string_view name) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    SceneObject& child = parent.Child(i);
    // Everything below an inactive object is inactive too, so the whole branch can be skipped.
    if (!child.IsActive()) continue;
    if (child.Name() == name) return child;
    if (const Ref<SceneObject> found = FindActiveBelow(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject& Scenes::World() {
  if (!world) {
    world.reset(new SceneObject("world", nullptr));
    // Set directly, because SetActive would consult a parent, and the world has none. `world` is
    // already assigned here, so the call to World inside AddContainer doesn't start over.
    world->isContainer = world->activeSelf = world->active = true;
    AddContainer("shelf");
    // The shelf above is never switched on, which keeps the templates below it dormant whatever
    // their own flags say.
    AddContainer("persistent").SetActive(true);
  }
  return *world;
}

SceneObject& Scenes::AddContainer(std::string name) {
  SceneObject& container = World().AddDormantChild(std::move(name));
  container.isContainer = true;
  return container;
}

SceneObject& Scenes::Shelf() { return World().Child(kShelfIndex); }

SceneObject& Scenes::ActiveRoot() {
  return activeScene && !activeScene->IsDoomed() ? *activeScene : World().Child(kPersistentIndex);
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
  std::vector<Ref<SceneObject>> roots = World().Children();
  std::erase_if(roots,
                [](const Ref<SceneObject>& root) { return root == Shelf() || root->IsDoomed(); });
  return roots;
}

SceneObject& Scenes::Build(const std::string& path) {
  // Read first, so that a failing read leaves no empty container behind.
  const JsonView description = TemplateSource::ReadScene(path);
  SceneObject& root = AddContainer(path);
  ObjectBuilder::BuildScene(root, description);
  return root;
}

// Builds the scene without switching it on, then dooms it; a faulty description shows as an
// exception.
void Scenes::Check(const std::string& path) { Build(path).Destroy(); }

void Scenes::Load(const std::string& path, Activate activate) {
  SceneObject& root = Build(path);
  // Set before the scene wakes, so that objects its hooks create without a parent land in it.
  if (activate == Activate::Yes) activeScene = root;
  root.SetActive(true);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(const std::string& path, Activate activate) {
  std::shared_ptr<const SceneLoad> load = pendingLoads.emplace_back(
      std::make_shared<SceneLoad>(SceneLoad{path, activate == Activate::Yes}));
  LoadAsked().Emit(path);
  return load;
}

Signal<const std::string&>& Scenes::LoadAsked() {
  static Signal<const std::string&> signal;
  return signal;
}

void Scenes::FinishLoads() {
  // The list is taken out first: a load requested by a hook during this loop waits for the next
  // FinishLoads.
  for (const auto& load : std::exchange(pendingLoads, {})) {
    try {
      Load(load->path, load->activate ? Activate::Yes : Activate::No);
    } catch (const std::exception& error) {
      load->error = error.what();
    }
    load->progress = 1;
    // Also set after a failure, so `done` alone doesn't mean success; `error` tells.
    load->done = true;
  }
}

bool Scenes::Unload(std::string_view path) {
  const Ref<SceneObject> root = RootOf(path);
  if (!root) return false;
  // Doomed before it is switched off, so hooks that run during the switch no longer get this scene
  // from ActiveRoot.
  root->Destroy();
  root->SetActive(false);
  return true;
}

bool Scenes::IsLoaded(std::string_view path) { return static_cast<bool>(RootOf(path)); }

std::vector<std::string> Scenes::Loaded() {
  std::vector<std::string> paths;
  for (const Ref<SceneObject>& root : Roots()) {
    if (root != World().Child(kPersistentIndex)) paths.push_back(root->Name());
  }
  return paths;
}

void Scenes::SetActive(std::string_view path) {
  const Ref<SceneObject> root = RootOf(path);
  if (!root) throw Error("The scene '{}' is not loaded.", path);
  activeScene = root;
}

void Scenes::MakePersistent(SceneObject& object) {
  object.MoveUnder(World().Child(kPersistentIndex), Keep::WorldPose);
}

bool Scenes::IsActive(std::string_view path) { return ActiveRoot().Name() == path; }

std::string Scenes::Active() {
  const SceneObject& root = ActiveRoot();
  return &root == &World().Child(kPersistentIndex) ? std::string() : root.Name();
}

// Depth first, so a deep match under an earlier sibling wins over a later one near the top.
// Templates are never found, as the shelf is inactive.
Ref<SceneObject> Scenes::Find(std::string_view name) { return FindActiveBelow(World(), name); }

bool Scenes::SendMessage(std::string_view objectName, std::string_view method,
                         std::string_view argument) {
  const Ref<SceneObject> object = Find(objectName);
  if (!object) return false;
  bool received = false;
  // Every component gets the message, even after one has taken it.
  for (const Ref<Component>& component : object->GetAll<Component>()) {
    // A handler that throws has received the message all the same.
    if (!Guarded([&] { received |= component->CallHandler(method, argument); })) received = true;
  }
  return received;
}

void Scenes::Clear() {
  pendingLoads.clear();
  // The youngest scene goes first, while the services that it relies on are still there.
  const std::vector<Ref<SceneObject>> roots = Roots();
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) (*root)->Destroy();
  // Must come before the reset, so that the doomed scenes end while the world still stands.
  // Templates aren't among the roots and go with the world itself.
  Lifecycle::DestroyDoomed();
  world.reset();
  TemplateSource::ClearCache();
}

}  // namespace modara
