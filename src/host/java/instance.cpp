/*
 * Makes and opens the handles behind which the desktop's Java objects live; classes, maps, boxes
 * and proxies share one type and differ in `state`.
 */
#include "host/java/instance.h"

namespace modara::host {

JavaObject Instance::Make(std::string_view className, State state) {
  return JavaObject(std::make_shared<Instance>(className, std::move(state)));
}

Instance& Instance::Of(const JavaObject& object) {
  if (!object) throw JavaError("A null was passed where an object is needed");
  // The cast is unchecked and relies on the peer being an `Instance`, as `Make` creates it.
  return static_cast<Instance&>(*object.Peer());
}

void Instance::Put(std::string_view key, JavaValue value) {
  // Throws `std::bad_variant_access` if the state isn't `Entries`.
  Entries& entries = std::get<Entries>(state);
  for (auto& [name, old] : entries) {
    if (name == key) {
      old = std::move(value);
      return;
    }
  }
  entries.emplace_back(key, std::move(value));
}

JavaValue CallProxy(const JavaObject& proxy, std::string_view method,
                    const std::vector<JavaValue>& arguments) {
  if (!proxy) return nullptr;
  return std::get<JavaHandler>(Instance::Of(proxy).state)(method, arguments);
}

}  // namespace modara::host
