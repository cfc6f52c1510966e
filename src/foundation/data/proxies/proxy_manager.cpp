/*
 * Builds the three proxies and hands them out by name from one map that owns them. Each is
 * constructed, stored and then told of its registration, so it can reach the proxies registered
 * before it.
 */
#include "foundation/data/proxies/proxy_manager.h"

#include "foundation/data/proxies/item_proxy.h"
#include "foundation/data/proxies/shop_proxy.h"
#include "foundation/data/proxies/user_proxy.h"

namespace modara {

void ProxyManager::InitProxy() {
  // Default items credit the player, and the shop asks the inventory what is owned.
  Instance().RegisterProxy(std::make_unique<modara::UserProxy>());
  Instance().RegisterProxy(std::make_unique<modara::ItemProxy>());
  Instance().RegisterProxy(std::make_unique<modara::ShopProxy>());
}

Ref<UserProxy> ProxyManager::UserProxy() {
  return Instance().RetrieveProxy<modara::UserProxy>(modara::UserProxy::NAME);
}

Ref<ItemProxy> ProxyManager::ItemProxy() {
  return Instance().RetrieveProxy<modara::ItemProxy>(modara::ItemProxy::NAME);
}

Ref<ShopProxy> ProxyManager::ShopProxy() {
  return Instance().RetrieveProxy<modara::ShopProxy>(modara::ShopProxy::NAME);
}

void ProxyManager::RegisterProxy(std::unique_ptr<BaseProxy> proxy) {
  std::unique_ptr<BaseProxy>& slot = m_ProxyMap[proxy->ProxyName()];
  // Stored before `OnRegister`, so that the proxy can already be found by name there. A proxy
  // replaced here is destroyed without `OnRemove`.
  slot = std::move(proxy);
  slot->OnRegister();
}

std::unique_ptr<BaseProxy> ProxyManager::RemoveProxy(std::string_view proxyName) {
  auto entry = m_ProxyMap.extract(std::string(proxyName));
  if (!entry) return nullptr;
  // The entry has left the map by now, so a lookup by name no longer finds it.
  entry.mapped()->OnRemove();
  return std::move(entry.mapped());
}

}  // namespace modara
