/*
 * Keeps named configuration entries, which a helper object parses out of loaded data. Load hands
 * the data to the helper, and lookups by name then read the stored map.
 */
#include "framework/config/config_service.h"

#include "engine/scene/fields.h"

namespace modara {

void ConfigService::Describe(Fields& fields) { fields.Required("helper", helper); }

void ConfigService::Load(const LoadRequest& request) {
  Fetch<ConfigLoaded, ConfigFailed>(request, [this](PackagedData data) {
    // The helper signals failure by returning false; the throw carries its description on.
    if (!helper->ParseConfig(data)) throw ContentError(helper->Problem());
  });
}

bool ConfigService::Add(std::string_view name, Entry entry) {
  // An entry already stored under the name stays unchanged.
  return entries.emplace(name, std::move(entry)).second;
}

const ConfigService::Entry& ConfigService::Get(std::string_view name) const {
  const auto found = entries.find(name);
  if (found == entries.end()) throw ContentError("The configuration has no '{}'.", name);
  return found->second;
}

}  // namespace modara
