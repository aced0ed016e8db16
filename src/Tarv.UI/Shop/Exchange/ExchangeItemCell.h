#pragma once
// ExchangeItemCell: one offer of the exchange shop: the item (cell, name, amount for
// stackables, description), the item it replaces when it has one, one icon per material
// cost with the required and the owned amount, and either the owned marker or the exchange
// button. A click checks locally, in this order, that the item is not owned yet, that every
// material suffices (an exact amount does) and that the replaced item is owned; a failed
// check shows its alert and sends nothing, a passed one hands the offer to the chosen
// callback.
// Owned by: its GameObject (made by the screen, one per shown offer). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.UI/Kit/Cells/EntryIconView.h"
#include "Tarv.UI/Shop/Exchange/ExchangeItemRecord.h"
#include "Tarv.UI/Kit/Cells/OfferItemCell.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ExchangeItemCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(ExchangeItemCell, Engine::Behaviour)
  ENGINE_FIELDS(itemView_, nameText_, amountText_, descriptionText_, amountObject_, requiredObject_,
                requiredNameText_, costIcons_, exchangeButton_, ownedMarker_)

 public:
  using Chosen = std::function<void(const ExchangeItemRecord&)>;

  ExchangeItemCell() = default;

  void SetShopMaterialIds(std::vector<std::string> ids) { materialIds_ = std::move(ids); }
  void SetChosen(Chosen chosen) { chosen_ = std::move(chosen); }
  // Shows the offer; the screen starts it and does not await it.
  Engine::Task<void> ShowAsync(ExchangeItemRecord offer);
  void OnExchangeClicked();

  // The owned amount of each material the offer asks for: the first stackable entry of that
  // id among the shop's materials, 0 when there is none (or the id is no shop material).
  static std::int64_t OwnedAmount(const Managers::InventoryEntries& materials,
                                  const std::string& materialId);

  const ExchangeItemRecord& Offer() const { return offer_; }
  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  const Engine::Ref<OfferItemCell>& ItemView() const { return itemView_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::Text>& AmountText() const { return amountText_; }
  const Engine::Ref<Engine::Text>& DescriptionText() const { return descriptionText_; }
  const Engine::Ref<Engine::GameObject>& AmountObject() const { return amountObject_; }
  const Engine::Ref<Engine::GameObject>& RequiredObject() const { return requiredObject_; }
  const Engine::Ref<Engine::Text>& RequiredNameText() const { return requiredNameText_; }
  const std::vector<Engine::Ref<EntryIconView>>& CostIcons() const { return costIcons_; }
  const Engine::Ref<Engine::Button>& ExchangeButton() const { return exchangeButton_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }

 protected:
  void Awake() override;

 private:
  // The player's stackable entries of the shop's materials.
  Managers::InventoryEntries Materials() const;
  bool Owns(const std::optional<std::string>& id) const;
  void ShowAlert(std::string_view title, std::string_view message) const;

  Engine::Ref<OfferItemCell> itemView_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> amountText_;
  Engine::Ref<Engine::Text> descriptionText_;
  Engine::Ref<Engine::GameObject> amountObject_;
  Engine::Ref<Engine::GameObject> requiredObject_;
  Engine::Ref<Engine::Text> requiredNameText_;
  std::vector<Engine::Ref<EntryIconView>> costIcons_;
  Engine::Ref<Engine::Button> exchangeButton_;
  Engine::Ref<Engine::GameObject> ownedMarker_;

  Engine::Ref<Data::DataDefinition> definition_;
  std::vector<std::string> materialIds_;
  ExchangeItemRecord offer_;
  Chosen chosen_;
};

}  // namespace Tarv::UI
