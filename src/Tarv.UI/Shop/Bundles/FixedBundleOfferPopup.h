#pragma once
// FixedBundleOfferPopup: the fixed menu bar's compact bundle offer. Two bundles of four items
// each, fixed in the popup (BundleOfferTexts), each bought once per player: the wallet bundle for
// 500000 of wallet B, the balance bundle for 2300 of the balance with status A, else 3500. The
// popup opens at once and its eight cells fill as their items load; the two outfits take the
// player's variant suffix (ContentGetters::ResolveVariantId). Buying checks the price (a
// shortfall opens the currency's link popup, no request), confirms, sends the payment text
// (PlayerScreenApi::Post1009), then loads the bundle's items one by one, debits, adds them,
// shows the purchase alert and marks the bundle bought in the status it was shown with.
// Owned by: its GameObject. Thread: main thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferBase.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class FixedBundleOfferPopup final : public BundleOfferBase, public EntryStatusTarget {
  ENGINE_COMPONENT(FixedBundleOfferPopup, BundleOfferBase)
  ENGINE_FIELDS(walletIds_, balanceIds_)

 public:
  static constexpr std::size_t kItems = 4;
  static constexpr std::int64_t kWalletPrice = BundleOfferTexts::kBundleWalletPrice;
  static constexpr std::int64_t kBalancePrice = BundleOfferTexts::kBundleBalancePrice;
  static constexpr std::int64_t kStatusABalancePrice = BundleOfferTexts::kBundleStatusABalancePrice;
  // The category of each position: the two outfits, then the third and the fourth item.
  static const std::array<std::string_view, kItems>& Categories();

  FixedBundleOfferPopup();

  void Show(const OptionalStatus& status) override;
  void SetStatusSink(std::function<void(const Models::EntryStatus&)> sink) override {
    statusSink_ = std::move(sink);
  }
  void Purchase() override;
  // The outfit positions' ids with the player's variant suffix; the others as they are.
  static std::string WithVariantSuffix(std::size_t position, const std::string& id);

 private:
  void FillCells(const std::vector<Engine::Ref<RewardCellView>>& cells,
                 const std::vector<std::string>& ids);

  // The bundles' ids in position order (the document may leave them to the constructor's).
  std::vector<std::string> walletIds_;
  std::vector<std::string> balanceIds_;
};

}  // namespace Tarv::UI
