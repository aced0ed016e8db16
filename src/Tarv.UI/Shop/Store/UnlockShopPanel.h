#pragma once
// The unlock shop: a catalogue of unlockable entries (MarkerPanelApiD::Get1054) shown in rows
// beside what the player owns (Get1055), each row with its price for ordinary accounts and its
// price for accounts with status A, bought with the balance after a confirmation (Post1056).
// An entry may require another to be owned first. The panel slides in from the left once its
// data has loaded and slides out to the right before leaving for the pooled list scene.
// A catalogue longer than the rows shows as many entries as there are rows and warns; the
// balance is debited as soon as the purchase call succeeded, so a later failure (the refresh,
// the reward lookup) cannot leave a bought entry unpaid locally.
// The panel sits in the hub as a root object placed hidden; the launcher opens it.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Kit/Scenes/SmallPanelLink.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::Dto {
struct MarkerPanelRecord1054;
struct MarkerPanelRecord1055;
}  // namespace Tarv::Dto

namespace Tarv::UI::Panels {

class EntryRowCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(EntryRowCell, Engine::Behaviour)
  ENGINE_FIELDS(nameText_, priceText_, statusPriceText_, buyButton_, statusBuyButton_, linkObject_,
                ownedMarker_, icon_)
  ENGINE_INVOKABLE(RaiseClicked, OpenLink)

 public:
  EntryRowCell() = default;

  Engine::Task<void> SetupAsync(std::string key, std::int64_t price, std::int64_t statusPrice,
                                bool owned, bool interactable);
  void RaiseClicked();
  void OpenLink();

  const std::string& Key() const { return key_; }
  Engine::Event<Engine::Ref<EntryRowCell>>& Clicked() { return clicked_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& PriceText() const { return priceText_; }
  const Engine::Ref<Engine::Text>& StatusPriceText() const { return statusPriceText_; }
  const Engine::Ref<Engine::Button>& BuyButton() const { return buyButton_; }
  const Engine::Ref<Engine::Button>& StatusBuyButton() const { return statusBuyButton_; }
  const Engine::Ref<Engine::GameObject>& LinkObject() const { return linkObject_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }

 private:
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<Engine::Text> statusPriceText_;
  Engine::Ref<Engine::Button> buyButton_;
  Engine::Ref<Engine::Button> statusBuyButton_;
  Engine::Ref<Engine::GameObject> linkObject_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  Engine::Ref<InventoryItemCell> icon_;
  std::string key_;
  Engine::Event<Engine::Ref<EntryRowCell>> clicked_;
};

class UnlockShopPanel final : public Engine::Behaviour, public SmallPanelTarget {
  ENGINE_COMPONENT(UnlockShopPanel, Engine::Behaviour)
  ENGINE_FIELDS(slideRoot_, tabRootA_, tabRootB_, cellsA_, cellsB_)
  ENGINE_INVOKABLE(Open, Load, ShowTabA, ShowTabB, SlideIn, SlideOut)

 public:
  UnlockShopPanel() = default;

  // The launcher's way in: shows the panel parked off-screen and loads.
  void Open() override;
  void Load();
  void SetTab(std::int32_t mode);
  // The tab buttons' targets (a button's call takes no argument).
  void ShowTabA() { SetTab(2); }
  void ShowTabB() { SetTab(3); }
  void SlideIn();
  void SlideOut();
  void OnCellClicked(const Engine::Ref<EntryRowCell>& cell);
  void RequestPurchase(const Engine::Ref<EntryRowCell>& cell);
  void BuyAsync(std::string key);
  Engine::Task<void> Refresh();

  // The price this account pays for the entry of this key; none without such an entry or for
  // a negative price.
  std::optional<std::int64_t> PriceOf(std::string_view key) const;
  bool Owns(std::string_view key) const;

  const std::vector<Engine::Ref<EntryRowCell>>& CurrentCells() const { return currentCells_; }
  const Engine::Ref<Engine::GameObject>& TabRootA() const { return tabRootA_; }
  const Engine::Ref<Engine::GameObject>& TabRootB() const { return tabRootB_; }
  const Engine::Ref<Engine::GameObject>& SlideRoot() const { return slideRoot_; }

 protected:
  void Awake() override;

 private:
  void ParkOffscreen();
  void SetSlideX(float x);
  float SlideX() const;

  Engine::Ref<Engine::GameObject> slideRoot_;
  Engine::Ref<Engine::GameObject> tabRootA_;
  Engine::Ref<Engine::GameObject> tabRootB_;
  std::vector<Engine::Ref<EntryRowCell>> cellsA_;
  std::vector<Engine::Ref<EntryRowCell>> cellsB_;
  std::vector<Engine::Ref<EntryRowCell>> currentCells_;
  Engine::Ref<Engine::GameObject> currentRoot_;
  std::shared_ptr<Dto::MarkerPanelRecord1054> catalogue_;
  std::vector<std::string> ownedUnlocks_;
};

}  // namespace Tarv::UI::Panels
