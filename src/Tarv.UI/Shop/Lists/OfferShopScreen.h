#pragma once
// The offer shop: the offers of the backend's list, one shown at a time in a large set cell
// and chosen by a row of label tabs (a locked tab for an offer that cannot be bought). Buying
// checks the local balance (too low: the balance link popup, nothing sent), asks to confirm,
// sells through the backend, takes the price off the balance and applies the offer's contents
// as bought-item content (an owned-kind entry marked owned, the rest items for the player's
// variant), then confirms and fetches the list again (the first offer selected).
// Owned by: its prefab. Thread: main thread.

#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Lists/ListButtons.h"
#include "Tarv.UI/Kit/Lists/ListCells.h"
#include "Tarv.UI/Kit/Lists/ListRecords.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class OfferShopView final : public Engine::Behaviour {
  ENGINE_COMPONENT(OfferShopView, Engine::Behaviour)
  ENGINE_FIELDS(regularCells_, alternativeCells_, tabButtons_)

 public:
  void Bind(std::vector<RewardSetRecord> offers);
  void SelectByTitle(const std::string& title);
  void OnBuyClicked(const RewardSetRecord& offer);
  void ConfirmBuy();
  // Whether the balance pays the price (the local balance; the backend decides the sale).
  static bool BalancePays(std::int64_t balance, std::int32_t price);

  const std::vector<RewardSetRecord>& Offers() const { return offers_; }
  const RewardSetRecord* Selected() const;

  std::function<void(const RewardSetRecord&)> buy;

 private:
  Engine::Ref<RewardSetCell> CellFor(std::size_t slot, const RewardSetRecord& offer) const;
  void ShowSelected();

  std::vector<Engine::Ref<RewardSetCell>> regularCells_;
  std::vector<Engine::Ref<RewardSetCell>> alternativeCells_;
  std::vector<Engine::Ref<KeyLabelButton>> tabButtons_;
  RewardSetRecord pending_;
  std::ptrdiff_t selected_ = -1;
  std::vector<RewardSetRecord> offers_;
};

class OfferShopScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(OfferShopScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Close)

 public:
  void Open(const std::string& link);
  void Close();
  void Refresh(bool show);
  void Buy(const RewardSetRecord& offer);

 protected:
  void Awake() override;

 private:
  void BindParts();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<OfferShopView> view_;
};

}  // namespace Tarv::UI
