/*
 * Keeps a balance label and the layout around it up to date. A cell writes its number once at its
 * start, and after that both it and the group react to the same CurrencyChange event: the cell
 * rewrites its label, the group arranges its children anew. The group listens from open to close.
 */
#include "foundation/ui/widgets/currency.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/data/proxies/proxy_manager.h"
#include "foundation/data/proxies/user_proxy.h"
#include "foundation/ui/widgets/rebuild_layout_on_enable.h"

namespace modara {
namespace {

constexpr float kCountSeconds = 0.3f;

}  // namespace

void CurrencyGroup::Describe(Fields& fields) { fields.Required("CoinGroup", CoinGroup); }

void CurrencyGroup::OnOpen(const UserData& userData) {
  InnerForm::OnOpen(userData);
  EventManager::Instance().AddEventListener(Constant::Event::CurrencyChange,
                                            {*this, &CurrencyGroup::OnCurrencyChange});
  RefreshGroup();
  // Turning the object off and on puts the components on it through being enabled again, after the
  // layout has been rebuilt.
  Object().SetActive(false);
  Object().SetActive(true);
}

void CurrencyGroup::OnClose(const UserData& userData) {
  InnerForm::OnClose(userData);
  EventManager::Instance().RemoveEventListener(Constant::Event::CurrencyChange,
                                               {*this, &CurrencyGroup::OnCurrencyChange});
}

void CurrencyGroup::RefreshGroup() { RebuildLayout(*CoinGroup); }

void CurrencyCell::Describe(Fields& fields) {
  fields.Optional("m_type", m_type);
  fields.Required("m_currenty", m_currenty);
  fields.Handler("OnCurrencyClick", &CurrencyCell::OnCurrencyClick);
}

void CurrencyCell::OnStart() {
  // Empty arguments carry no change, so the current balance appears at once, without counting.
  OnCurrencyChange({});
  EventManager::Instance().AddEventListener(Constant::Event::CurrencyChange,
                                            {*this, &CurrencyCell::OnCurrencyChange});
}

void CurrencyCell::OnCurrencyChange(const EventArgs& args) {
  if (m_type == ItemPropId::Cash)
    m_currenty->SetText(fmt::format("{:.2f}", ProxyManager::UserProxy()->Cash()));
  if (m_type != ItemPropId::Coin) return;

  // Comes before any new number is shown, or a count still running would overwrite it.
  counting.Stop();
  const auto* change = args.Find<std::vector<int>>(0);
  if (!change) return ShowCoins(ProxyManager::UserProxy()->Coin());
  // The first argument holds the old and the new amount: {100, 250} counts from 100 to 250. It
  // needs both elements, since `at` throws on a shorter list.
  counting = TweenValue<double>(*this, change->at(0), change->at(1), kCountSeconds,
                                [this](double coins) { ShowCoins(coins); });
}

void CurrencyCell::ShowCoins(double coins) {
  // A count passes through fractions, so 149.6 shows as 150.
  m_currenty->SetText(std::to_string(std::llround(coins)));
}

}  // namespace modara
