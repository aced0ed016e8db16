#pragma once
// BalancePurchasePopup sells one offer, named by the id configured on the popup, for the account
// balance. Show fetches the offer (MenuListApi.Get523: its name, the owned-kind definition it
// shows, its price and whether the player owns it) under the overlay and shows it on its price
// button; a fetch that fails in any way hides the overlay, reports and leaves the popup hidden.
// The buy button checks the balance (an info popup when short), asks for confirmation, buys
// (Post524), takes the price off the local balance, fetches the offer again so it shows as
// owned, closes and confirms with an info popup. A failed purchase leaves the popup open with
// nothing charged; a failed fetch after the purchase leaves the balance charged.
// OfferPriceButton is its buy button: a label, the price and the owned mark in place of the button.
// Owned by: its prefab (the popup registry's instance). Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/MenuListRecord523.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class OfferPriceButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(OfferPriceButton, Engine::Behaviour)
  ENGINE_FIELDS(button_, label_, price_, ownedMark_)

 public:
  // Every listener of the button goes; the action is the one left.
  void SetOnClick(std::function<void()> action);
  void SetLabel(std::string text);
  void SetPrice(std::int64_t price);
  // The button exactly when not owned, the owned mark exactly when owned.
  void SetOwned(bool owned);
  void Click();

  const Engine::Ref<Engine::Button>& Button() const { return button_; }
  const Engine::Ref<Engine::Text>& Label() const { return label_; }
  const Engine::Ref<Engine::Text>& Price() const { return price_; }

 private:
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Text> label_;
  Engine::Ref<Engine::Text> price_;
  Engine::Ref<Engine::GameObject> ownedMark_;
  std::function<void()> action_;
};

class BalancePurchasePopup final : public OverlayPopupBase {
  ENGINE_COMPONENT(BalancePurchasePopup, OverlayPopupBase)
  ENGINE_FIELDS(offerId_, definitionCell_)
  ENGINE_INVOKABLE(Close, OnBuyClicked)

 public:
  // The opening action; the router starts it and does not await it.
  void Show();
  void Close();
  Engine::Task<void> RefreshAsync();
  void OnBuyClicked();
  // The confirmed purchase, started and not awaited.
  void Buy();

  void SetOfferId(std::string id) { offerId_ = std::move(id); }
  const std::optional<Dto::BalanceOfferEntry>& Offer() const { return offer_; }
  bool Owned() const { return owned_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BindParts();

  std::string offerId_;
  Engine::Ref<RewardCellView> definitionCell_;
  std::optional<Dto::BalanceOfferEntry> offer_;
  bool owned_ = false;
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<OfferPriceButton> priceButton_;
};

}  // namespace Tarv::UI
