#pragma once
// BundleOfferBase: what the menu bar's bundle offer and the fixed bar's compact one have in
// common. Each shows a wallet bundle and a balance bundle, each bought once per player, with
// the balance bundle cheaper under status A; the offers differ in their bundles, their prices,
// their texts and the request that pays. Here: the two offers' buttons, markers and cells (the
// first fields of both documents), their refresh from the status, the price check and the
// confirmation before a purchase, and a paid purchase's last steps (the debit, the items into
// the inventory, the alert, the bundle marked bought in the status and the opener's record).
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class BundleOfferBase : public PopupScreen {
  ENGINE_ABSTRACT_COMPONENT(BundleOfferBase, PopupScreen)
  ENGINE_FIELDS(walletBuyButton_, walletCells_, walletBoughtMarker_, balanceBuyButton_,
                statusABuyButton_, linkButton_, statusAMarker_, balanceBoughtMarker_,
                balanceOfferGroup_, balanceCells_)

 public:
  // What an offer asks and says: its three prices, the title of its question and alert, the
  // alert's message after a purchase and the address its link button opens.
  struct Terms {
    std::int64_t walletPrice = 0;
    std::int64_t balancePrice = 0;
    std::int64_t statusABalancePrice = 0;
    std::string_view title;
    std::string_view boughtMessage;
    std::string_view linkAddress;
  };

  void RefreshWalletOffer();
  void RefreshBalanceOffer();
  void ConfirmWalletPurchase();
  void ConfirmBalancePurchase();
  // The confirmed purchase with the chosen payment.
  virtual void Purchase() = 0;
  std::int64_t BalancePrice() const;

  const OptionalStatus& Status() const { return status_; }
  const std::string& ChosenPayment() const { return chosenPayment_; }
  const Engine::Ref<Engine::Button>& WalletBuyButton() const { return walletBuyButton_; }
  const Engine::Ref<Engine::Button>& BalanceBuyButton() const { return balanceBuyButton_; }
  const Engine::Ref<Engine::Button>& StatusABuyButton() const { return statusABuyButton_; }
  const Engine::Ref<Engine::Button>& LinkButton() const { return linkButton_; }
  const Engine::Ref<Engine::GameObject>& WalletBoughtMarker() const { return walletBoughtMarker_; }
  const Engine::Ref<Engine::GameObject>& BalanceBoughtMarker() const {
    return balanceBoughtMarker_;
  }
  const Engine::Ref<Engine::GameObject>& BalanceOfferGroup() const { return balanceOfferGroup_; }
  const Engine::Ref<Engine::GameObject>& StatusAMarker() const { return statusAMarker_; }
  const std::vector<Engine::Ref<RewardCellView>>& WalletCells() const { return walletCells_; }
  const std::vector<Engine::Ref<RewardCellView>>& BalanceCells() const { return balanceCells_; }

 protected:
  explicit BundleOfferBase(Terms terms) : terms_(terms) {}

  // Hooks the buy buttons to the confirmations and the link button to the offer's address.
  void Awake() override;
  void OnClosed() override { Close(); }

  // Takes the payment from the wallet (wallet B) or from the account balance.
  static void Debit(bool wallet, std::int64_t price);
  // Every item into the inventory, once each, then the offer's alert; static, as the items
  // arrive after awaits that the offer itself may not outlive.
  static void GrantAndAlert(const std::vector<Engine::Ref<Data::DataDefinition>>& items,
                            const Terms& terms);
  // The bundle bought in the status (made when the offer was shown without one), its offer
  // refreshed and the opener told.
  void MarkBought(bool wallet);
  const Terms& OfferTerms() const { return terms_; }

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

  OptionalStatus status_;
  bool statusA_ = false;
  std::string chosenPayment_;
  // The opener's record: a purchase marks it bought too, so a reopen offers the bundle no more.
  std::function<void(const Models::EntryStatus&)> statusSink_;

 private:
  void Confirm(std::int64_t held, std::int64_t price, std::string_view payment, bool wallet);

  Terms terms_;
};

}  // namespace Tarv::UI
