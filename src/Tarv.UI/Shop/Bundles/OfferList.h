#pragma once
// The offers of one shop entry of the menu:
//   OfferListPopup  opened by a menu bar with the entry (its id names the shop) and its status:
//                   every Show reloads the offers (PlayerDataApi::Get748) and rebuilds one cell
//                   per offer from the cell prefab (the old cells go at the end of the frame).
//   OfferCell       one offer: the item's name and description, its price in the balance or in
//                   wallet B (holders of status A pay the second price when the offer has one,
//                   read anew at every use), an owned marker instead of the buy button once the
//                   player has it. Buying checks the price (a shortfall opens the link popup of
//                   the currency, no request), confirms, sends the bare offer id (Post749), then
//                   debits, adds the item and shows the purchase alert.
// An outfit's id takes the player's variant suffix unless it already ends with one; ownership
// is tested with the suffixed id. A cell whose item has no definition shows nothing of it and
// cannot be bought.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord748.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/MenuBar/MenuEntryPanels.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

using OfferEntry = Dto::PlayerDataRecord748;

class OfferCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(OfferCell, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, detailText_, balancePriceText_, walletPriceText_, walletPriceGroup_,
                balancePriceGroup_, buyButton_, ownedMarker_, rewardCell_)

 public:
  OfferCell() = default;

  // The price the player pays now: the second price for holders of status A, when set.
  static std::int32_t PriceOf(const OfferEntry& offer);
  // The id an offer's item is loaded and owned under (the variant suffix for outfits).
  static std::string ItemIdOf(const OfferEntry& offer);

  Engine::Task<void> SetupAsync(OfferEntry offer, std::string entryId);
  void OnBuyClicked();
  void ConfirmWalletPurchase();
  void ConfirmBalancePurchase();
  void Buy();

  const std::optional<OfferEntry>& Offer() const { return offer_; }
  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  const Engine::Ref<Engine::Button>& BuyButton() const { return buyButton_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }
  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }
  const Engine::Ref<Engine::Text>& BalancePriceText() const { return balancePriceText_; }
  const Engine::Ref<Engine::Text>& WalletPriceText() const { return walletPriceText_; }

 protected:
  void Start() override;

 private:
  void Confirm(std::int64_t held, std::string_view suffix, bool wallet);

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> detailText_;
  Engine::Ref<Engine::Text> balancePriceText_;
  Engine::Ref<Engine::Text> walletPriceText_;
  Engine::Ref<Engine::GameObject> walletPriceGroup_;
  Engine::Ref<Engine::GameObject> balancePriceGroup_;
  Engine::Ref<Engine::Button> buyButton_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  Engine::Ref<RewardCellView> rewardCell_;

  Engine::Ref<Data::DataDefinition> definition_;
  std::string entryId_;
  std::optional<OfferEntry> offer_;
};

class OfferListPopup final : public PopupScreen, public EntryPanelTarget {
  ENGINE_COMPONENT(OfferListPopup, PopupScreen)
  ENGINE_FIELDS(listContainer_, cellPrefab_)

 public:
  OfferListPopup() = default;

  void Show(const OptionalEntry& entry, const OptionalStatus& status) override;
  void Reload();
  void ClearList();
  void Rebuild();

  const std::vector<OfferEntry>& Offers() const { return offers_; }
  const Engine::Ref<Engine::GameObject>& ListContainer() const { return listContainer_; }

 protected:
  void Awake() override;
  void OnClosed() override { Close(); }

 private:
  std::string EntryId() const { return entry_ ? entry_->Id : std::string(); }

  Engine::Ref<Engine::GameObject> listContainer_;
  Engine::Ref<Engine::GameObject> cellPrefab_;
  std::vector<OfferEntry> offers_;
  OptionalStatus status_;
  OptionalEntry entry_;
};

}  // namespace Tarv::UI
