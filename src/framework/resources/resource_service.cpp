/*
 * Asks the `RootService` for its loader at each call, caching nothing.
 */
#include "framework/resources/resource_service.h"

#include "framework/root_service.h"

namespace modara {

ResourceLoader& ResourceService::Loader() const {
  return *Services::Get<RootService>().UsedResourceHelper();
}

}  // namespace modara
