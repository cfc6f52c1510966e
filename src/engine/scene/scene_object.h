#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace modara {

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// Which pose stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A position, a rotation and a scale.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

/// A named place in the world that owns its children and its components. Hold one by `Ref`.
class SceneObject final : public Tracked {
 public:
  /// A new, active and empty object on its parent's layer; with no parent, in the active scene.
  static SceneObject& Create(std::string name, Ref<SceneObject> parent = nullptr);

  /// Destroys this object and all below it at the end of the frame; until then it works as before.
  void Destroy();
  bool IsDoomed() const { return doomed; }

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  /// The names from the top of its scene down to it, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer) { layer = newLayer; }

  /// Whether this object and all its ancestors are switched on.
  bool IsActive() const { return active; }
  bool IsActiveSelf() const { return activeSelf; }
  void SetActive(bool on);

  // The hierarchy

  /// Null at the top of a scene or a template.
  Ref<SceneObject> Parent() const { return parent && !parent->isContainer ? parent : nullptr; }
  /// Becomes the last child of `newParent`; with none, moves to the top of its scene.
  void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
  /// True for `ancestor` itself and for everything below it.
  bool IsWithin(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  /// The children as they are now, so a loop over them may move or destroy them.
  std::vector<Ref<SceneObject>> Children() const;
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);

  /// The object at a path of child names such as "Player/Body", active or not; or null.
  Ref<SceneObject> Find(std::string_view path) const;
  /// The nearest object of that name anywhere below, active or not; or null.
  Ref<SceneObject> FindDescendant(std::string_view wanted) const;

  // The transform. What has no "Local" in its name is in world space.

  const Pose& LocalPose() const { return local; }
  Vec3 LocalPosition() const { return local.position; }
  Quat LocalRotation() const { return local.rotation; }
  Vec3 LocalEuler() const { return ToEuler(local.rotation); }
  Vec3 LocalScale() const { return local.scale; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.rotation, local.scale}); }
  void SetLocalRotation(const Quat& turn) { SetLocalPose({local.position, turn, local.scale}); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocalPose({local.position, local.rotation, scale}); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the scales down to here; exact unless a stretched ancestor's child is rotated.
  Vec3 WorldScale() const { return World().scale; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// Turns +z towards a point.
  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

  const Mat4& WorldMatrix() const { return World().matrix; }
  Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
  /// An axis that is scaled to nothing reads as 0.
  Vec3 WorldToLocal(Vec3 point) const;
  /// Differs from its last value whenever the world pose may have changed since.
  uint32_t PoseVersion() const { return World().version; }

  // The components. `T` may be a base class or an interface.

  /// On an active object the component comes to life inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Add(std::unique_ptr<Component> component);

  /// The first such component of this object, or null.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components) {
      if (Ref<T> match = Ref<Component>(*component).As<T>()) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  /// The first on this object or, failing that, on its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }

  /// The first on this object or below it, parents before their children.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found;
    Walk(inactive, [&](const SceneObject& object) {
      if (!found) found = object.Get<T>();
    });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Walk(inactive, [&](const SceneObject& object) { object.Collect(found); });
    return found;
  }

  int ComponentCount() const { return static_cast<int>(components.size()); }
  Component& ComponentAt(int index) const { return *components.at(index); }

  /// How many objects exist, those of templates included.
  static int LiveCount();

  ~SceneObject() override;

 private:
  friend class Lifecycle;
  friend class ObjectBuilder;
  friend class Scenes;
  friend class StepSmoothing;

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    uint32_t version = 0;
    /// When an object's pose is stale, so are those of all below it.
    bool stale = true;
  };

  /// A new last child of `parentObject`, switched off and unannounced. The root of all has none.
  SceneObject(std::string objectName, SceneObject* parentObject);
  SceneObject& AddDormantChild(std::string childName);

  /// Visits this object, then those below it. The visitor must not change the hierarchy.
  template <class Visitor>
  void Walk(Inactive inactive, const Visitor& visit) const {
    visit(*this);
    for (const auto& child : children) {
      if (child->activeSelf || inactive == Inactive::Include) child->Walk(inactive, visit);
    }
  }

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (Ref<T> match = Ref<Component>(*component).As<T>()) found.push_back(match);
    }
  }

  const WorldPose& World() const {
    if (world.stale) RefreshWorld();
    return world;
  }
  void RefreshWorld() const;
  void InvalidateWorld();

  SceneObject& Container();
  void MoveUnder(SceneObject& newParent, Keep keep);
  std::unique_ptr<SceneObject> Detach();
  void RefreshActive();
  void SpreadActive();
  void NotifyChildrenChanged();
  void Free();
  void FreeComponent(const Component& component);

  std::string name;
  std::string tag;
  SceneObject* parent;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
  Pose local;
  mutable WorldPose world;
  /// The last physics step that moved this object, or in which it must not be smoothed.
  uint32_t smoothingStep = 0;
  Layer layer;
  bool activeSelf = false;
  bool active = false;
  bool doomed = false;
  /// A scene, or the shelf of templates: an object that the game never sees as a parent.
  bool isContainer = false;
};

}  // namespace modara
