#pragma once

#include <optional>
#include <string>

#include "engine/animation/animated.h"
#include "engine/scene/scene_object.h"
#include "framework/entities/entity_service.h"

namespace modara {

/// What an `Entity` is shown with.
struct EntityData {
  int Id = 0;
  /// The asset id of its template.
  int TypeId = 0;
  Vec3 Position{0};
  Quat Rotation = kNoRotation;
  Vec3 Size{1};
};

/// An entity that takes its name and its local pose from its `EntityData`.
class Entity : public EntityLogic {
 public:
  /// Unset when it was shown with other user data.
  const std::optional<EntityData>& Data() const { return m_EntityData; }
  /// The animation on its object when it was set up; null when there was none.
  Ref<Animated> CachedAnimation() const { return cachedAnimation; }

 protected:
  void OnInit(const UserData& userData) override;
  void OnShow(const UserData& userData) override;

 private:
  std::optional<EntityData> m_EntityData;
  Ref<Animated> cachedAnimation;
};

/// Shows entities by asset id.
class EntityExtension {
 public:
  /// Does nothing when the asset table lacks `data.TypeId`.
  template <std::derived_from<Entity> Logic>
  static void ShowEntity(EntityService& entityComponent, const std::string& entityGroup,
                         int priority, const EntityData& data) {
    const auto addLogic = [](SceneObject& copy) -> EntityLogic& { return copy.GetOrAdd<Logic>(); };
    Show(entityComponent, {data.Id, addLogic, "", entityGroup, priority, data}, data.TypeId);
  }

  static Ref<Entity> GetGameEntity(const EntityService& entityComponent, int entityId) {
    return entityComponent.Find(entityId).As<Entity>();
  }
  static void HideEntity(EntityService& entityComponent, int entityId) {
    entityComponent.Hide(entityId);
  }
  static void AttachEntity(EntityService& entityComponent, int entityId, int ownerId) {
    entityComponent.Attach(entityId, ownerId);
  }

  /// -1, -2 and so on, which no table uses.
  static int GenerateSerialId() { return --s_SerialId; }

 private:
  static void Show(EntityService& entityComponent, EntityService::Request request, int assetId);

  static inline int s_SerialId = 0;
};

}  // namespace modara
