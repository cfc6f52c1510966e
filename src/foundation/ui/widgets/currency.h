#pragma once

#include "engine/tween/tween.h"
#include "foundation/data/game_types.h"
#include "foundation/ui/inner_form.h"
#include "foundation/util/event_manager.h"

namespace modara {

class Text;

/// The inner form that holds the coin display, and keeps its layout tight as the balance changes.
class CurrencyGroup final : public InnerForm {
 public:
  void Describe(Fields& fields) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  void RefreshGroup();
  void OnCurrencyChange() { RefreshGroup(); }

 private:
  Ref<SceneObject> CoinGroup;
};

/// Shows the player's coins or cash from its start on, and counts up or down when the coins change.
class CurrencyCell final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnCurrencyChange(const EventArgs& args);
  void showCashEntrance() {}
  void OnCurrencyClick() {}

 protected:
  void OnStart() override;

 private:
  void ShowCoins(double coins);

  int m_type = ItemPropId::Coin;
  Ref<Text> m_currenty;
  Tween counting;
};

}  // namespace modara
