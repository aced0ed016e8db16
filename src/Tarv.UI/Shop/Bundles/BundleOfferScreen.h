#pragma once
// BundleOfferScreen: the menu bar's two bundles, each bought once per player: the wallet bundle
// for 500000 of wallet B, the balance bundle for 3999 of the balance with status A, else 4999.
// The bar hands it the bundle pair and shows it with its entry and status: the screen dresses
// both previews (five item cells and two characters, one of each variant, per bundle, and the
// balance bundle's owned-content cell) under the loading overlay and opens only when both are
// complete; a preview that fails hides the overlay, leaves the screen closed and is handled.
// Buying checks the price (a shortfall opens the currency's link popup, no request), confirms,
// sends the entry's id and the payment (PlayerDataApi::Post744), debits, adds the items one by
// one (the outfits with the player's variant ending), marks the owned content, shows the alert
// and marks the bundle bought in its status and in the bar's.
// Owned by: its GameObject. Thread: main thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/MenuBar/BundleOfferTable.h"
#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferBase.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class BundleOfferScreen final : public BundleOfferBase, public BundleOfferTarget {
  ENGINE_COMPONENT(BundleOfferScreen, BundleOfferBase)
  ENGINE_FIELDS(ownedContentCell_, balancePreviewB_, balancePreviewA_, walletPreviewB_,
                walletPreviewA_)

 public:
  static constexpr std::size_t kItems = 5;
  static constexpr std::int64_t kWalletPrice = BundleOfferTable::kWalletPrice;
  static constexpr std::int64_t kBalancePrice = BundleOfferTable::kBalancePrice;
  static constexpr std::int64_t kStatusABalancePrice = BundleOfferTable::kStatusABalancePrice;

  using Item = Engine::Ref<Data::DataDefinition>;

  BundleOfferScreen();

  // ---- BundleOfferTarget
  void SetBundles(BundlePair pair) override { bundles_ = std::move(pair); }
  void Show(const OptionalEntry& entry, const OptionalStatus& status) override;
  void SetStatusSink(std::function<void(const Models::EntryStatus&)> sink) override {
    statusSink_ = std::move(sink);
  }

  // The confirmed purchase; nothing without a chosen payment or an entry.
  void Purchase() override;

  // The id with the ending of the variant (B when set); an id that has one stays as it is.
  static std::string WithVariantSuffix(const std::string& id, bool variantB);
  // Empty or absent id: nothing; else the item of the category shown in the cell (count 1)
  // when the content has it.
  static Engine::Task<void> ShowItemAsync(Engine::Ref<RewardCellView> cell,
                                          std::optional<std::string> id, std::string category,
                                          std::int64_t count);
  // Empty or absent id: nothing; else the item appended when the content has it.
  static Engine::Task<void> AddItemAsync(std::shared_ptr<std::vector<Item>> items,
                                         std::optional<std::string> id, std::string category);

  const BundlePair& Bundles() const { return bundles_; }
  const OptionalEntry& Entry() const { return entry_; }
  const Engine::Ref<InventoryItemCell>& OwnedContentCell() const { return ownedContentCell_; }
  // Balance B, balance A, wallet B, wallet A.
  std::array<Engine::Ref<DataGame::CharacterAppearance>, 4> Previews() const {
    return {balancePreviewB_, balancePreviewA_, walletPreviewB_, walletPreviewA_};
  }

 private:
  static bool PlayerIsVariantB();
  // Both previews under the overlay; the screen opens when both are complete.
  void Load();
  Engine::Task<void> ShowWalletBundleAsync();
  Engine::Task<void> ShowBalanceBundleAsync();

  Engine::Ref<InventoryItemCell> ownedContentCell_;
  Engine::Ref<DataGame::CharacterAppearance> balancePreviewB_;
  Engine::Ref<DataGame::CharacterAppearance> balancePreviewA_;
  Engine::Ref<DataGame::CharacterAppearance> walletPreviewB_;
  Engine::Ref<DataGame::CharacterAppearance> walletPreviewA_;

  BundlePair bundles_;
  OptionalEntry entry_;
};

}  // namespace Tarv::UI
