#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/core/assets.h"
#include "engine/scene/action.h"
#include "engine/scene/scene_object.h"

namespace modara {

/// For each object and component of a tree that is being copied, its copy.
class CopyMap {
 public:
  void Add(const Tracked& original, Tracked& copy) { copies[original.Life().slot] = copy; }

  /// What lies inside the tree maps to its copy; everything else stays as it is.
  template <class T>
  Ref<T> Map(const Ref<T>& original) const {
    const auto copy = original ? copies.find(original.Life().slot) : copies.end();
    return copy == copies.end() ? original : copy->second.template As<T>();
  }

 private:
  std::map<uint32_t, Ref<Tracked>> copies;
};

/// The object that a reference in content names, as seen from `from`; fails when there is none.
/// docs/formats/templates.md has the spelling.
SceneObject& ResolveReference(const JsonView& reference, SceneObject& from);
[[noreturn]] void FailWrongTarget(const JsonView& reference, const std::type_info& wanted);
/// Runs `load`, adding the key of `path` to the message of a failure.
void LoadForField(const JsonView& path, const std::function<void(const std::string&)>& load);

/// How a field of type `T` is read from content and copied. This general form serves what
/// `JsonView::As` reads, and any type with a `static T FromJson(const JsonView&)`.
template <class T>
struct FieldCodec {
  static void Read(T& field, const JsonView& value, SceneObject& /*owner*/) {
    if constexpr (requires { T::FromJson(value); }) {
      field = T::FromJson(value);
    } else {
      field = value.As<T>();
    }
  }
  static void Copy(T& field, const T& original, const CopyMap&) { field = original; }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& field, const JsonView& value, SceneObject& owner) {
    if (value.IsNull()) return;
    SceneObject& target = ResolveReference(value, owner);
    if constexpr (std::same_as<T, SceneObject>) {
      field = target;
    } else if (field = target.Get<T>(); !field) {
      FailWrongTarget(value, typeid(T));
    }
  }
  static void Copy(Ref<T>& field, const Ref<T>& original, const CopyMap& copies) {
    field = copies.Map(original);
  }
};

template <>
struct FieldCodec<Action> {
  static void Read(Action& field, const JsonView& value, SceneObject& owner) {
    field = Action::Bind(value, owner);
  }
  static void Copy(Action& field, const Action& original, const CopyMap& copies) {
    field = {copies.Map(original.target), original.handler, original.argument};
  }
};

/// An asset is named by its path, unless its type has a `static Asset<T> FromJson(const
/// JsonView&)`.
template <class T>
struct FieldCodec<Asset<T>> {
  static void Read(Asset<T>& field, const JsonView& value, SceneObject&) {
    if constexpr (requires { field = T::FromJson(value); }) {
      field = T::FromJson(value);
    } else {
      LoadForField(value, [&](const std::string& path) { field = Assets::Load<T>(path); });
    }
  }
  static void Copy(Asset<T>& field, const Asset<T>& original, const CopyMap&) { field = original; }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(std::optional<T>& field, const JsonView& value, SceneObject& owner) {
    FieldCodec<T>::Read(field.emplace(), value, owner);
  }
  static void Copy(std::optional<T>& field, const std::optional<T>& original,
                   const CopyMap& copies) {
    field.reset();
    if (original) FieldCodec<T>::Copy(field.emplace(), *original, copies);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& field, const JsonView& value, SceneObject& owner) {
    field.clear();
    for (const JsonView& element : value.Elements()) {
      FieldCodec<T>::Read(field.emplace_back(), element, owner);
    }
  }
  static void Copy(std::vector<T>& field, const std::vector<T>& original, const CopyMap& copies) {
    field.clear();
    for (const T& element : original) FieldCodec<T>::Copy(field.emplace_back(), element, copies);
  }
};

template <class T, class Order>
struct FieldCodec<std::map<std::string, T, Order>> {
  using Map = std::map<std::string, T, Order>;
  static void Read(Map& field, const JsonView& value, SceneObject& owner) {
    field.clear();
    for (const auto& [key, member] : value.Members())
      FieldCodec<T>::Read(field[key], member, owner);
  }
  static void Copy(Map& field, const Map& original, const CopyMap& copies) {
    field.clear();
    for (const auto& [key, member] : original) FieldCodec<T>::Copy(field[key], member, copies);
  }
};

}  // namespace modara
