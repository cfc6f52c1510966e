#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace modara {

/// Names one life of one `Tracked` object. Slot 0 is never used, so the default names nothing.
struct LifeId {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool IsAlive() const { return generations[slot] == generation; }
  friend bool operator==(const LifeId&, const LifeId&) = default;

  /// The generation that lives in each slot now.
  static const uint32_t* generations;
};

/// The base of everything that a `Ref` can point at, and so of everything that can own a timer, a
/// tween or a listener. Make, use and destroy these on the main loop only.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  LifeId Life() const { return life; }

 private:
  LifeId life;
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

/// A weak handle that reads as null once its target is destroyed. Using a null one throws.
/// Any thread may copy one; only the main loop may look through it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  /// `T` itself may be an interface, as long as the object is `Tracked`.
  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U* object)
      : target(object), life(object ? object->Life() : LifeId{}) {}

  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& object)
      : Ref(&object) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target(other.Get()), life(other.Life()) {}

  /// The target, or null. Don't keep the pointer beyond the call that you are in.
  T* Get() const { return life.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    T* object = Get();
    if (!object) ThrowNullRef(typeid(T*));
    return *object;
  }
  T* operator->() const { return &**this; }

  /// The same target as another type; null when it isn't one.
  template <class U>
  Ref<U> As() const {
    Ref<U> other;
    other.target = Cast<U>(Get());
    other.life = life;
    return other;
  }

  LifeId Life() const { return life; }

  /// Handles are equal when they have one target, or none.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  template <class>
  friend class Ref;

  /// A final type is matched by its name alone, which spares a search of the object's bases: a
  /// component is looked for by type on every object above a touch or a drawing, every frame.
  template <class U>
  static U* Cast(T* object) {
    if constexpr (std::is_final_v<U> && std::derived_from<U, T> &&
                  requires { static_cast<U*>(object); }) {
      return object && typeid(*object) == typeid(U) ? static_cast<U*>(object) : nullptr;
    } else {
      return dynamic_cast<U*>(object);
    }
  }

  T* target = nullptr;
  LifeId life;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace modara
