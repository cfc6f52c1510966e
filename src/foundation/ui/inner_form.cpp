/*
 * Loads an inner form's template by its asset id, places a copy below the loader's object and
 * stamps the id on that copy, not on the template.
 */
#include "foundation/ui/inner_form.h"

#include "engine/scene/fields.h"
#include "foundation/ui/ui_extension.h"
#include "foundation/util/c_utility.h"

namespace modara {

void InnerFormLoader::Describe(Fields& fields) { fields.Required("innerformId", innerformId); }

void InnerFormLoader::LoadInnerForm() {
  if (Loaded()) return;
  innerForm =
      CUtility::Mono::Instantiate(UIExtension::LoadAssetSync<InnerForm>(innerformId), Object());
  if (innerForm) innerForm->SetAssetId(innerformId);
}

}  // namespace modara
