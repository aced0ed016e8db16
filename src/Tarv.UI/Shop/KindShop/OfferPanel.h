#pragma once
// The offer panel sells one item for the account balance. The item has a regular price and an
// alternate one for accounts of status A; only the button of the price that applies can be
// pressed. The opener hands the panel an OfferSource that fetches the offer and performs the
// purchase; the panel talks to no backend itself. After a purchase it takes the price from the
// balance, marks the item owned and raises Purchased; a click on the item's cell is passed on
// as RewardClicked.
//   OfferPanelRecord  the offer: id, the two prices, the owned flag
//   OfferSource       what the opener supplies: FetchOffer and Buy (alternate or not)
//   OfferItemView     the widgets: the item's cell, its name, both prices, the alternate and
//                     owned markers and the two buy buttons
//   OfferPanel        the presenter on the same object, shown through its AnimatedShowHide
// Too little balance opens the balance link popup and sends nothing; a failed fetch or purchase
// is logged and reported, and changes nothing.
// Owned by: their GameObjects (the panel a popup registered with PopupRegistry); the source is
// shared with the opener. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Lists/RewardCellButton.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct OfferPanelRecord {
  std::string Id;
  std::int32_t RegularPrice = 0;
  std::int32_t AlternatePrice = 0;
  bool Owned = false;
};

class OfferSource {
 public:
  virtual ~OfferSource() = default;
  virtual Engine::Task<OfferPanelRecord> FetchOffer() = 0;
  // Completes when the purchase is done; fails otherwise.
  virtual Engine::Task<void> Buy(bool alternate) = 0;
};

class OfferItemView final : public Engine::Behaviour {
  ENGINE_COMPONENT(OfferItemView, Engine::Behaviour)
  ENGINE_FIELDS(rewardCell_, nameText_, regularPriceText_, alternatePriceText_, alternateMarker_,
                regularBuyButton_, alternateBuyButton_, ownedMarker_)

 public:
  OfferItemView() = default;

  void Set(const OfferPanelRecord& offer, const std::string& name, bool alternate);

  Engine::EventToken AddBuyClicked(std::function<void(bool)> handler);
  void RemoveBuyClicked(Engine::EventToken token);
  Engine::EventToken AddRewardClicked(std::function<void(GrantEntry)> handler);
  void RemoveRewardClicked(Engine::EventToken token);

  const Engine::Ref<RewardCellButton>& RewardCell() const { return rewardCell_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& RegularPriceText() const { return regularPriceText_; }
  const Engine::Ref<Engine::Text>& AlternatePriceText() const { return alternatePriceText_; }
  const Engine::Ref<Engine::GameObject>& AlternateMarker() const { return alternateMarker_; }
  const Engine::Ref<Engine::Button>& RegularBuyButton() const { return regularBuyButton_; }
  const Engine::Ref<Engine::Button>& AlternateBuyButton() const { return alternateBuyButton_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRegularClicked();
  void OnAlternateClicked();
  void RaiseBuy(bool alternate);

  Engine::Ref<RewardCellButton> rewardCell_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> regularPriceText_;
  Engine::Ref<Engine::Text> alternatePriceText_;
  Engine::Ref<Engine::GameObject> alternateMarker_;
  Engine::Ref<Engine::Button> regularBuyButton_;
  Engine::Ref<Engine::Button> alternateBuyButton_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  Engine::Event<bool> buyClicked_;
  Engine::Event<GrantEntry> rewardClicked_;
  Engine::EventToken cellClick_;
};

class OfferPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(OfferPanel, Engine::Behaviour)
  ENGINE_FIELDS(showHide_)

 public:
  OfferPanel() = default;

  // Fetches the offer through the source and shows it.
  Engine::Task<void> ShowAsync(std::shared_ptr<OfferSource> source);
  void OnBuyClicked(bool alternate);
  void BuyAsync(bool alternate, std::int32_t price);

  Engine::EventToken AddRewardClicked(std::function<void(GrantEntry)> handler);
  void RemoveRewardClicked(Engine::EventToken token);
  Engine::EventToken AddPurchased(std::function<void()> handler);
  void RemovePurchased(Engine::EventToken token);

  const std::optional<OfferPanelRecord>& Offer() const { return offer_; }
  const std::string& DisplayName() const { return displayName_; }
  const Engine::Ref<OfferItemView>& ItemView() const { return itemView_; }
  bool Buying() const { return buying_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static Engine::Task<void> ShowLoadedAsync(Engine::Ref<OfferPanel> self,
                                            std::shared_ptr<OfferSource> source);
  void Redraw();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<OfferItemView> itemView_;
  std::shared_ptr<OfferSource> source_;
  std::optional<OfferPanelRecord> offer_;
  std::string displayName_;
  Engine::Event<GrantEntry> rewardClicked_;
  Engine::Event<> purchased_;
  Engine::EventToken buyToken_;
  Engine::EventToken rewardToken_;
  bool loading_ = false;
  bool buying_ = false;
};

}  // namespace Tarv::UI
