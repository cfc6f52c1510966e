#pragma once

#include "engine/base/user_data.h"
#include "engine/scene/component.h"

namespace modara {

/// The base of a part that several forms share. The form that holds it calls these hooks from its
/// own, with its own user data.
class InnerForm : public Component {
 public:
  bool Inited() const { return inited; }
  /// The asset that it was loaded from.
  int AssetId() const { return assetId; }
  void SetAssetId(int id) { assetId = id; }

  virtual void OnInit(const UserData& /*userData*/) { inited = true; }
  virtual void OnOpen(const UserData& /*userData*/) {}
  virtual void OnClose(const UserData& /*userData*/) {}
  virtual void OnRecycle() {}

 private:
  bool inited = false;
  int assetId = 0;
};

/// Places an inner form below its object when it first becomes active. A form drives only the inner
/// forms that have loaded by the time it is set up.
class InnerFormLoader final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Does nothing once loaded, or when the asset is missing.
  void LoadInnerForm();
  bool Loaded() const { return static_cast<bool>(innerForm); }
  Ref<InnerForm> GetInnerForm() const { return innerForm; }

 protected:
  void OnCreate() override { LoadInnerForm(); }

 private:
  int innerformId = 0;
  Ref<InnerForm> innerForm;
};

}  // namespace modara
