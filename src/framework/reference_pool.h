#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace modara {

/// Something that the `ReferencePool` recycles.
class Poolable {
 public:
  virtual ~Poolable() = default;

  /// Returns the object to the state of a new one. Run when it is released.
  virtual void Clear() = 0;

 private:
  friend class ReferencePool;
  bool released = false;
};

/// Recycles payloads and other short-lived records. A released object is handed out again only once
/// nobody holds it any more, so a stale holder sees a cleared object, never somebody else's.
class ReferencePool {
 public:
  template <std::derived_from<Poolable> T>
  static std::shared_ptr<T> Acquire() {
    if (auto reused = Reuse(typeid(T))) return std::static_pointer_cast<T>(std::move(reused));
    return std::make_shared<T>();
  }

  /// Clears the object and takes it back. A null one, or a second return, is ignored.
  static void Release(std::shared_ptr<Poolable> object);

 private:
  static std::shared_ptr<Poolable> Reuse(const std::type_info& type);
};

}  // namespace modara
