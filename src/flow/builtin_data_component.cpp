/*
 * Reads the build's own details from a JSON text asset into a struct. Describe binds the asset,
 * and InitBuildInfo must run before BuildInfo has a value.
 */
#include "flow/builtin_data_component.h"

#include "engine/scene/fields.h"
#include "framework/resources/text_asset.h"

namespace modara {

void BuiltinDataComponent::Describe(Fields& fields) {
  fields.Optional("m_BuildInfoTextAsset", m_BuildInfoTextAsset);
}

void BuiltinDataComponent::InitBuildInfo() {
  if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->text.empty()) return;
  const JsonView info = JsonView::Parse(m_BuildInfoTextAsset->text, "BuildInfo");
  // A missing key becomes an empty string or 0, so a partial file still sets m_BuildInfo.
  m_BuildInfo = {.GameVersion = info["GameVersion"].Or(""),
                 .InternalGameVersion = info["InternalGameVersion"].Or(0),
                 .CheckVersionUrl = info["CheckVersionUrl"].Or(""),
                 .StandaloneAppUrl = info["StandaloneAppUrl"].Or(""),
                 .IosAppUrl = info["IosAppUrl"].Or(""),
                 .AndroidAppUrl = info["AndroidAppUrl"].Or("")};
}

}  // namespace modara
