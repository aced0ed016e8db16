#pragma once
// The exchange shop: offers that cost stackable materials (and, for some, an owned item the
// new one replaces), loaded from one backend list, sorted into six category tabs and shown
// as ExchangeItemCell cells; an end-time countdown names when the shop closes. A cell whose
// local checks pass asks for confirmation; the confirmed exchange is one screen action
// whose success step applies the result locally (materials spent, the item added or, in the
// unlock category, unlocked; the replaced item removed and, when it was equipped, the new
// one equipped in its place), confirms with an alert and rebuilds the cells. A category without
// offers shows the screen's empty note (when the scene gives one) instead of a blank area.
// Owned by: its GameObject (single instance in its scene). Thread: main thread.

#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Controls/EndTimeCountdownLabel.h"
#include "Tarv.UI/Shop/Exchange/ExchangeItemCell.h"
#include "Tarv.UI/Shop/Exchange/ExchangeItemRecord.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class ExchangeShopScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(ExchangeShopScreen, Engine::Behaviour)
  ENGINE_FIELDS(shopKey_, secondSceneButton_, mainSceneButton_, categoryTabs_, cellContainer_,
                cellPrefab_, endTimeLabel_, emptyObject_)

 public:
  using Offers = std::vector<ExchangeItemRecord>;

  ExchangeShopScreen();

  void SetCategory(std::string category);
  void RebuildCells(const Offers& offers);
  void OnItemChosen(const ExchangeItemRecord& offer);
  void OpenMainScene();
  void OpenSecondScene();
  // The offers whose item definition loads, in their order.
  static Engine::Task<Offers> FilterLoadableAsync(Offers offers);
  // The confirmed exchange of the pending offer (the dialog's confirm action).
  void ExchangeAsync();

  // ---- State (for the scene and tests)
  const std::string& ShopKey() const { return shopKey_; }
  void SetShopKey(std::string key) { shopKey_ = std::move(key); }
  const std::string& CurrentCategory() const { return currentCategory_; }
  const Offers& AllOffers() const { return allOffers_; }
  const Offers& FilteredOffers() const { return filteredOffers_; }
  const std::optional<ExchangeItemRecord>& PendingOffer() const { return pendingOffer_; }
  const std::vector<std::string>& ShopMaterialIds() const { return shopMaterialIds_; }
  const Engine::Ref<KeyedTabStrip>& CategoryTabs() const { return categoryTabs_; }
  const Engine::Ref<Engine::GameObject>& CellContainer() const { return cellContainer_; }
  const Engine::Ref<EndTimeCountdownLabel>& EndTimeLabel() const { return endTimeLabel_; }
  const Engine::Ref<Engine::GameObject>& EmptyObject() const { return emptyObject_; }
  // The cells of the last rebuild (the replaced ones go at the frame's end).
  const std::vector<Engine::Ref<ExchangeItemCell>>& Cells() const { return cells_; }

 protected:
  void Start() override;

 private:
  void LoadItemsAsync();
  void LoadEndTimeAsync();
  static Engine::Task<void> ApplyExchangeAsync(Engine::Ref<ExchangeShopScreen> self,
                                               ExchangeItemRecord offer);
  static void HideOverlayLater();

  std::string shopKey_;
  Engine::Ref<Engine::Button> secondSceneButton_;
  Engine::Ref<Engine::Button> mainSceneButton_;
  Engine::Ref<KeyedTabStrip> categoryTabs_;
  Engine::Ref<Engine::GameObject> cellContainer_;
  Engine::Ref<Engine::GameObject> cellPrefab_;
  Engine::Ref<EndTimeCountdownLabel> endTimeLabel_;
  // Shown while the cells of the current category are none (optional).
  Engine::Ref<Engine::GameObject> emptyObject_;

  std::vector<std::string> shopMaterialIds_;
  std::string currentCategory_;
  Offers filteredOffers_;
  std::optional<ExchangeItemRecord> pendingOffer_;
  Offers allOffers_;
  std::vector<Engine::Ref<ExchangeItemCell>> cells_;
};

}  // namespace Tarv::UI
