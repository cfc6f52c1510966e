#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/scene/templates.h"

namespace modara {

class UiRect;

enum class Direction { None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

/// Small helpers that the whole game shares.
struct CUtility {
  static Vec3 Abs(Vec3 v) { return glm::abs(v); }

  struct Math {
    /// The angle of the step from one point to another, from -180 to 180; 0 is to the right.
    static float Angle(Vec2 from, Vec2 to);
    /// The two left diagonals are half as wide as the others.
    static Direction GetDirection(Vec2 from, Vec2 to);
    /// The angle between two directions, negative when `to` lies to the left.
    static float Angle(Vec3 from, Vec3 to);
    static Quat RotateWithAxis(Vec3 base, Vec3 to) { return AngleAxis(Angle(base, to), kUp); }
    /// The first of x, y and z that is not as good as zero; else 0.
    static float GetAxisAbsRTZero(Vec3 base);

    /// A default `T` for an empty list. A list of one uses up no random number.
    template <class T>
    static T RandomFromList(const std::vector<T>& pools) {
      const int count = static_cast<int>(pools.size());
      return count == 0 ? T() : pools[count == 1 ? 0 : Random::Range(0, count)];
    }

    /// Swaps each element in turn with any of the list.
    template <class T>
    static void ShuffleList(std::vector<T>& myList) {
      const int count = static_cast<int>(myList.size());
      for (T& element : myList) std::swap(element, myList[Random::Range(0, count)]);
    }
  };

  /// Scene helpers that accept a null object, and then answer null or do nothing.
  struct Mono {
    static constexpr bool isApplicationPlaying = true;

    /// An active copy of an object, or of a component's object, with its local pose reset.
    template <class T>
    static Ref<T> Instantiate(Ref<T> t, Ref<SceneObject> parent = nullptr) {
      if (!t) return nullptr;
      T& copy = modara::Instantiate(*t, parent);
      if constexpr (std::same_as<T, SceneObject>) {
        ResetAndShow(copy);
      } else {
        ResetAndShow(copy.Object());
      }
      return copy;
    }

    static void Destroy(Ref<SceneObject> go) {
      if (go) go->Destroy();
    }

    static void Destroy(Ref<Component> mono) {
      if (mono) mono->Object().Destroy();
    }

    template <class Collection>
    static void DestoryCollectionMono(Collection& collect) {
      for (const auto& element : collect) Destroy(element);
      collect.clear();
    }

    template <class T>
    static Ref<T> AddComponent(Ref<SceneObject> iObject) {
      return iObject ? &iObject->GetOrAdd<T>() : nullptr;
    }

    template <class T>
    static Ref<T> GetComponent(Ref<SceneObject> iObject) {
      return iObject ? iObject->Get<T>() : nullptr;
    }

    template <class T>
    static Ref<T> GetComponentInChildren(Ref<SceneObject> iObject) {
      return iObject ? iObject->GetInChildren<T>() : nullptr;
    }

    /// The object itself is not searched.
    template <class T>
    static Ref<T> GetParentFirstComponent(Ref<SceneObject> root) {
      return root && root->Parent() ? root->Parent()->GetInParents<T>() : nullptr;
    }

    /// Sorts by world position on axis 0 (x), 1 (y) or 2 (z).
    template <class T>
    static void SortTransform(std::vector<Ref<T>>& collect, int axis, bool ascending) {
      std::stable_sort(collect.begin(), collect.end(), [=](const Ref<T>& a, const Ref<T>& b) {
        return Precedes(a->Object().Position(), b->Object().Position(), axis, ascending);
      });
    }

    static void SortVector3(std::vector<Vec3>& collect, int axis, bool ascending);

   private:
    static void ResetAndShow(SceneObject& object);
    static bool Precedes(Vec3 a, Vec3 b, int axis, bool ascending);
  };

  struct Tools {
    static bool HasNetwork();
  };

  struct UGUITools {
    /// Whether the element, seen from `root`, lies above the area's low edges and below half its
    /// size. `offset` gets the step that would bring it there.
    static bool UIInScreen(const UiRect& target, Rect area, const SceneObject& root, Vec2& offset);
  };
};

}  // namespace modara
