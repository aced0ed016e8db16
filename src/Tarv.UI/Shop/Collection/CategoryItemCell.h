#pragma once
// One cell of the collection page (and the item view of the purchase panel): the item in an
// item slot with its name, its price or an owned marker, its required value and lock markers.
// Clicking the cell raises Selected (to try the item on); the buy click raises BuyRequested, or,
// when the balance of the last fill does not pay the price, opens the shortage link popup instead.
// Selecting a cell deselects every other enabled cell through one shared event; the screen's
// redraw highlights the selected one.
// The balance compared is the one of the last Setup (as old as the page's last redraw).
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <optional>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemSlotView.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"
#include "engine/runtime/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class CategoryItemCell final : public TooltipTrigger {
  ENGINE_COMPONENT(CategoryItemCell, TooltipTrigger)
  ENGINE_FIELDS(priceGroup_, slotView_, priceText_, requirementText_, ownedMarker_,
                requirementLock_, nameText_)
  ENGINE_INVOKABLE(OnClicked, OnBuyClicked)

 public:
  using Definition = Engine::Ref<Data::DataDefinition>;

  CategoryItemCell() = default;

  // Shared by every enabled cell: raised with the cell that was clicked.
  static Engine::Event<Engine::Ref<CategoryItemCell>>& AnySelected();

  void Setup(const Definition& definition, bool owned, std::int64_t playerValue, bool hasStatus,
             std::int64_t balance, bool interactive);
  void SetVisible(bool value);
  void SetSelected(bool value);
  void OnClicked();
  void OnBuyClicked();
  void OnAnySelected(const Engine::Ref<CategoryItemCell>& cell);

  std::optional<Core::DisplayRecord> GetTooltipData() override;

  Engine::Event<Definition>& BuyRequested() { return buyRequested_; }
  Engine::Event<Definition>& Selected() { return selected_; }

  const Definition& GetDefinition() const { return definition_; }
  std::int64_t Balance() const { return balance_; }
  const Engine::Ref<ItemSlotView>& SlotView() const { return slotView_; }
  const Engine::Ref<Engine::GameObject>& PriceGroup() const { return priceGroup_; }
  const Engine::Ref<Engine::Text>& PriceText() const { return priceText_; }
  const Engine::Ref<Engine::Text>& RequirementText() const { return requirementText_; }
  const Engine::Ref<Engine::GameObject>& OwnedMarker() const { return ownedMarker_; }
  const Engine::Ref<Engine::GameObject>& RequirementLock() const { return requirementLock_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }

  // For cells built in code: set before the object wakes.
  void Wire(Engine::Ref<Engine::GameObject> priceGroup, Engine::Ref<ItemSlotView> slot,
            Engine::Ref<Engine::Text> priceText, Engine::Ref<Engine::Text> requirementText,
            Engine::Ref<Engine::GameObject> ownedMarker,
            Engine::Ref<Engine::GameObject> requirementLock);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::GameObject> priceGroup_;
  Engine::Ref<ItemSlotView> slotView_;
  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<Engine::Text> requirementText_;
  Engine::Ref<Engine::GameObject> ownedMarker_;
  Engine::Ref<Engine::GameObject> requirementLock_;
  // Optional: the item's display name under its slot.
  Engine::Ref<Engine::Text> nameText_;
  Engine::Event<Definition> buyRequested_;
  Engine::Event<Definition> selected_;
  std::int64_t balance_ = 0;
  Definition definition_;
  Engine::EventToken anySelectedToken_;
};

}  // namespace Tarv::UI
