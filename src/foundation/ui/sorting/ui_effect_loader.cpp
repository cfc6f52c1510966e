/*
 * Instantiates an effect below the loader, moves it to the effects layer and gives it a
 * `UIEffectDepth`, which does the sorting. After a failed load `effectTrans` stays null, so a
 * later `LoadEffect` tries again.
 */
#include "foundation/ui/sorting/ui_effect_loader.h"

#include "engine/scene/fields.h"
#include "foundation/constant.h"
#include "foundation/ui/sorting/ui_effect_depth.h"
#include "foundation/ui/ui_extension.h"

namespace modara {
namespace {

void PutOnLayer(SceneObject& object, Layer layer) {
  object.SetLayer(layer);
  // The layer is set object by object, so the whole tree has to be walked.
  for (const Ref<SceneObject>& child : object.Children()) PutOnLayer(*child, layer);
}

}  // namespace

void UIEffectLoader::Describe(Fields& fields) {
  fields.Required("EffectAssetId", EffectAssetId);
  fields.Optional("AutoPlay", AutoPlay);
  fields.Optional("m_ManualDepth", m_ManualDepth);
}

void UIEffectLoader::LoadEffect() {
  if (Loaded()) return;
  const Ref<SceneObject> original = UIExtension::LoadAssetSync<SceneObject>(EffectAssetId);
  if (!original) return;
  effectTrans = Instantiate(*original, Object());
  // The pose saved in the template is dropped in favour of the default one below the loader.
  effectTrans->SetLocalPose({});
  PutOnLayer(*effectTrans, Constant::Layer::FXLayerId());
  effectTrans->Add<UIEffectDepth>(m_ManualDepth);
  effectTrans->SetActive(AutoPlay);
}

Ref<UIEffectDepth> UIEffectLoader::EffectDepth() const {
  // Null as long as no effect is loaded.
  return effectTrans ? effectTrans->Get<UIEffectDepth>() : nullptr;
}

}  // namespace modara
