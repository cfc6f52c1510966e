#pragma once

#include "engine/scene/component.h"

namespace modara {

class UIEffectDepth;

/// Places an effect template below its object when it comes to life, sorted with the form.
class UIEffectLoader final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Does nothing once loaded, or when the asset is missing.
  void LoadEffect();
  bool Loaded() const { return static_cast<bool>(effectTrans); }

  Ref<SceneObject> EffectTrans() const { return effectTrans; }
  Ref<UIEffectDepth> EffectDepth() const;

 protected:
  void OnCreate() override { LoadEffect(); }

 private:
  int EffectAssetId = 0;
  /// Whether the effect starts active.
  bool AutoPlay = true;
  int m_ManualDepth = 0;
  Ref<SceneObject> effectTrans;
};

}  // namespace modara
