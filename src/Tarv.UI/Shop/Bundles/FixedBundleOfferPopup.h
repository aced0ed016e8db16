#pragma once
// FixedBundleOfferPopup: the fixed menu bar's compact bundle offer. Two bundles of four items
// each, fixed in the popup (MenuPanelTexts), each bought once per player: the wallet bundle for
// 500000 of wallet B, the balance bundle for 2300 of the balance with status A, else 3500. The
// popup opens at once and its eight cells fill as their items load; the two outfits take the
// player's variant suffix (ContentGetters::ResolveVariantId). Buying checks the price (a
// shortfall opens the currency's link popup, no request), confirms, sends the payment text
// (PlayerScreenApi::Post1009), then loads the bundle's items one by one, debits, adds them,
// shows the purchase alert and marks the bundle bought in the status it was shown with.
// Owned by: its GameObject. Thread: main thread.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Rewards/Activities/MenuPanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class FixedBundleOfferPopup final : public PopupScreen, public EntryStatusTarget {
  ENGINE_COMPONENT(FixedBundleOfferPopup, PopupScreen)
  ENGINE_FIELDS(walletBuyButton_, walletCells_, walletBoughtMarker_, balanceBuyButton_,
                statusABuyButton_, linkButton_, statusAMarker_, balanceBoughtMarker_,
                balanceOfferGroup_, balanceCells_, walletIds_, balanceIds_)

 public:
  static constexpr std::size_t kItems = 4;
  static constexpr std::int64_t kWalletPrice = MenuPanelTexts::kBundleWalletPrice;
  static constexpr std::int64_t kBalancePrice = MenuPanelTexts::kBundleBalancePrice;
  static constexpr std::int64_t kStatusABalancePrice = MenuPanelTexts::kBundleStatusABalancePrice;
  // The category of each position: the two outfits, then the third and the fourth item.
  static const std::array<std::string_view, kItems>& Categories();

  FixedBundleOfferPopup();

  void Show(const OptionalStatus& status) override;
  void SetStatusSink(std::function<void(const Models::EntryStatus&)> sink) override {
    statusSink_ = std::move(sink);
  }
  void RefreshWalletOffer();
  void RefreshBalanceOffer();
  void ConfirmWalletPurchase();
  void ConfirmBalancePurchase();
  void Purchase();
  static void OpenExternalLink();
  // The outfit positions' ids with the player's variant suffix; the others as they are.
  static std::string WithVariantSuffix(std::size_t position, const std::string& id);
  std::int64_t BalancePrice() const;

  const OptionalStatus& Status() const { return status_; }
  const std::string& ChosenPayment() const { return chosenPayment_; }
  const Engine::Ref<Engine::Button>& WalletBuyButton() const { return walletBuyButton_; }
  const Engine::Ref<Engine::Button>& BalanceBuyButton() const { return balanceBuyButton_; }
  const Engine::Ref<Engine::Button>& StatusABuyButton() const { return statusABuyButton_; }
  const Engine::Ref<Engine::GameObject>& WalletBoughtMarker() const { return walletBoughtMarker_; }
  const Engine::Ref<Engine::GameObject>& BalanceBoughtMarker() const {
    return balanceBoughtMarker_;
  }
  const Engine::Ref<Engine::GameObject>& BalanceOfferGroup() const { return balanceOfferGroup_; }

 protected:
  void Awake() override;
  void OnClosed() override { Close(); }

 private:
  void FillCells(const std::vector<Engine::Ref<RewardCellView>>& cells,
                 const std::vector<std::string>& ids);
  void Confirm(std::int64_t held, std::int64_t price, std::string_view payment, bool wallet);

  Engine::Ref<Engine::Button> walletBuyButton_;
  std::vector<Engine::Ref<RewardCellView>> walletCells_;
  Engine::Ref<Engine::GameObject> walletBoughtMarker_;
  Engine::Ref<Engine::Button> balanceBuyButton_;
  Engine::Ref<Engine::Button> statusABuyButton_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::GameObject> statusAMarker_;
  Engine::Ref<Engine::GameObject> balanceBoughtMarker_;
  Engine::Ref<Engine::GameObject> balanceOfferGroup_;
  std::vector<Engine::Ref<RewardCellView>> balanceCells_;
  // The bundles' ids in position order (the document may leave them to the constructor's).
  std::vector<std::string> walletIds_;
  std::vector<std::string> balanceIds_;

  OptionalStatus status_;
  // The opener's record: a purchase marks it bought too, so a reopen offers the bundle no more.
  std::function<void(const Models::EntryStatus&)> statusSink_;
  bool statusA_ = false;
  std::string chosenPayment_;
};

}  // namespace Tarv::UI
