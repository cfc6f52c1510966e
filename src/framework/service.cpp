/*
 * Keeps the list behind `Services`: each service adds itself on creation, after entries that
 * became null are dropped.
 */
#include "framework/service.h"

namespace modara {

void Service::OnCreate() {
  std::erase(Services::All(), nullptr);
  Services::All().emplace_back(*this);
}

std::vector<Ref<Service>>& Services::All() {
  static std::vector<Ref<Service>> services;
  return services;
}

}  // namespace modara
