#pragma once
// The balance exchange panel: part of the account balance becomes wallet value B at 100 wallet
// units per balance unit. Typing previews the result and caps the amount at the balance; the
// exchange button checks the amount (empty, not a number, above the balance, not positive),
// asks for confirmation and posts it (MarkerPanelApiA::Post917); the answer debits the balance
// and credits the wallet locally, then the panel clears and shows the new balance. The typed
// text is read with the invariant culture and never throws: digits beyond 64 bits are above
// any balance (capped), and an amount whose wallet value would not fit in 64 bits is refused.
// Owned by: its GameObject (a root of the hub placed by a slot, hidden until opened).
// Thread: main thread.

#include <cstdint>
#include <optional>
#include <string_view>

#include "Tarv.UI/Kit/Scenes/SmallPanelLink.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class BalanceExchangePanel final : public Engine::Behaviour, public SmallPanelTarget {
  ENGINE_COMPONENT(BalanceExchangePanel, Engine::Behaviour)
  ENGINE_FIELDS(balanceText_, previewText_, amountField_, exchangeButton_)
  ENGINE_INVOKABLE(Open, Refresh, OnExchange)

 public:
  BalanceExchangePanel() = default;

  void Open() override;
  void Refresh();
  void OnAmountChanged();
  void OnExchange();
  void ExchangeAsync(std::int64_t amount);

  // amount x 100, or none when it does not fit in 64 bits.
  static std::optional<std::int64_t> Converted(std::int64_t amount);

  const Engine::Ref<Engine::Text>& BalanceText() const { return balanceText_; }
  const Engine::Ref<Engine::Text>& PreviewText() const { return previewText_; }
  const Engine::Ref<Engine::InputField>& AmountField() const { return amountField_; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static void ShowAlert(std::string_view message);

  Engine::Ref<Engine::Text> balanceText_;
  Engine::Ref<Engine::Text> previewText_;
  Engine::Ref<Engine::InputField> amountField_;
  Engine::Ref<Engine::Button> exchangeButton_;
  Engine::Ref<PopupWindow> window_;
};

}  // namespace Tarv::UI::Panels
