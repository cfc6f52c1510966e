#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "foundation/data/proxies/base_proxy.h"
#include "foundation/util/singleton.h"

namespace modara {

class ItemProxy;
class ShopProxy;
class UserProxy;

/// Holds the proxies by name: `ProxyManager::UserProxy()->AddCoin(50)`. Main loop only.
class ProxyManager : public Singleton<ProxyManager> {
 public:
  /// Makes and registers the three proxies, once the configuration and the tables have loaded.
  static void InitProxy();

  /// Null before `InitProxy`.
  static Ref<modara::UserProxy> UserProxy();
  static Ref<modara::ItemProxy> ItemProxy();
  static Ref<modara::ShopProxy> ShopProxy();

  /// Silently replaces a proxy of the same name.
  void RegisterProxy(std::unique_ptr<BaseProxy> proxy);
  /// Null for a name that is not registered.
  std::unique_ptr<BaseProxy> RemoveProxy(std::string_view proxyName);
  bool HasProxy(std::string_view proxyName) const { return m_ProxyMap.contains(proxyName); }

  /// Null for a name that is not registered; throws for a proxy of another class.
  template <class T = BaseProxy>
  Ref<T> RetrieveProxy(std::string_view proxyName) const {
    const auto found = m_ProxyMap.find(proxyName);
    if (found == m_ProxyMap.end()) return nullptr;
    T* proxy = dynamic_cast<T*>(found->second.get());
    if (!proxy) throw Error("The proxy '{}' is of another class.", proxyName);
    return proxy;
  }

 private:
  std::map<std::string, std::unique_ptr<BaseProxy>, std::less<>> m_ProxyMap;
};

}  // namespace modara
