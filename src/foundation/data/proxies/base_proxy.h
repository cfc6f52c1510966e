#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "foundation/data/proxies/json_model_helper.h"

namespace modara {

/// Owns one part of the player's state, and keeps it in the settings store under its name.
class BaseProxy : public Tracked {
 public:
  static constexpr std::string_view NAME = "Proxy";

  explicit BaseProxy(std::string_view proxyName = NAME) : proxyName(proxyName) {}

  const std::string& ProxyName() const { return proxyName; }

  virtual void OnRegister() = 0;
  virtual void OnRemove() {}
  /// Saves the whole settings store; an override puts its model there first.
  virtual void Save();

 protected:
  /// False when nothing is stored. A damaged text counts as nothing: stderr says so, and it is kept
  /// under the key "<name>.damaged".
  template <class Model>
  bool LoadModel(Model& model) const {
    return ReadStored(
        [&](std::string_view json) { model = JsonModelHelper::ToObject<Model>(json); });
  }

  template <class Model>
  void StoreModel(const Model& model) const {
    Store(JsonModelHelper::ToJson(model));
  }

 private:
  bool ReadStored(const std::function<void(std::string_view)>& read) const;
  void Store(std::string json) const;

  std::string proxyName;
};

}  // namespace modara
