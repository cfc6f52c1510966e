#pragma once

#include <vector>

#include "engine/base/error.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"

namespace modara {

/// A component of the framework: there is one of each kind, and it lasts as long as the app.
class Service : public Component {
 protected:
  /// Makes the service known to `Services`. An override calls this first.
  void OnCreate() override;
};

/// The services that have come to life.
class Services {
 public:
  /// Null when there is none of that kind.
  template <class T>
  static Ref<T> Find() {
    for (const Ref<Service>& service : All()) {
      if (Ref<T> match = service.As<T>()) return match;
    }
    return nullptr;
  }

  template <class T>
  static T& Get() {
    const Ref<T> service = Find<T>();
    if (!service) throw Error("The framework has no {}.", TypeName<T>());
    return *service;
  }

 private:
  friend class Service;
  static std::vector<Ref<Service>>& All();
};

}  // namespace modara
