/*
 * Ties an animation track to a live value. The constructor finds the object, notes the present
 * value as the rest value and, for a component's field, keeps a raw pointer with a byte count.
 * Write later sends a Vec4 to that same place, through the object's setters or straight into the
 * field's memory.
 */
#include "engine/animation/channel.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/scene/fields.h"

namespace modara {

Channel::Channel(SceneObject& root, TrackTarget trackTarget)
    : target(std::move(trackTarget)), object(target.path.empty() ? root : root.Find(target.path)) {
  using enum TrackTarget::Property;
  if (!object) throw ContentError("{} has no '{}' to animate", root.Path(), target.path);
  const auto [position, rotation, scale] = object->LocalPose();
  switch (target.property) {
    case Position: rest = Vec4(position, 0); break;
    case Rotation: rest = Vec4(rotation.x, rotation.y, rotation.z, rotation.w); break;
    case Scale: rest = Vec4(scale, 0); break;
    case Active: rest = Vec4(object->IsActiveSelf() ? 1 : 0); break;
    case Field: BindField(); break;
  }
}

// Takes the first component of the named type that has the field as one of the four types tried
// below.
void Channel::BindField() {
  for (const Ref<Component>& candidate : object->GetAll<Component>()) {
    Component& typed = *candidate;
    if (TypeName(typeid(typed)) != target.component) continue;
    const Fields fields = Fields::Of(typed);
    const auto bind = [&]<class T>(T* member) {
      if (!member) return false;
      component = candidate;
      field = member;
      fieldBytes = sizeof(T);
      // A Vec2 fills x and y, and z and w stay 0.
      std::memcpy(&rest.x, field, fieldBytes);
      return true;
    };
    if (bind(fields.Find<float>(target.field)) || bind(fields.Find<Vec2>(target.field)) ||
        bind(fields.Find<Vec3>(target.field)) || bind(fields.Find<Color>(target.field))) {
      return;
    }
  }
  throw ContentError("{} has no number, vector or colour {}.{} to animate", object->Path(),
                     target.component, target.field);
}

void Channel::Write(Vec4 value) const {
  using enum TrackTarget::Property;
  if (!object) return;
  switch (target.property) {
    case Position: return object->SetLocalPosition(value);
    case Rotation:
      // Mixed quaternions lose their unit length, so it is restored here. Quat takes w first,
      // while the Vec4 holds it last.
      return object->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Scale: return object->SetLocalScale(value);
    // A mix can fall between off and on: 0.3 switches the object off, 0.7 on.
    case Active: return object->SetActive(value.x > 0.5f);
    case Field:
      // The component is checked first because the pointer leads into it. An equal value is
      // skipped, so OnFieldsSet runs only on a change.
      if (!component || std::memcmp(field, glm::value_ptr(value), fieldBytes) == 0) return;
      std::memcpy(field, glm::value_ptr(value), fieldBytes);
      return component->OnFieldsSet();
  }
}

}  // namespace modara
