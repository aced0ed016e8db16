#pragma once
// InventoryItemCell: one definition in an icon view with a count, a badge and a tooltip.
// A counting cell (state A: a count, or greyed) ignores clicks; in states B and C a click
// raises Clicked with the definition. The tooltip shows the definition at the player's
// level, with the cost given by SetCost in place of its own number until the next SetItem.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <optional>

#include "Tarv.Core/DisplayRecord.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"
#include "engine/runtime/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class InventoryItemCell final : public TooltipTrigger {
  ENGINE_COMPONENT(InventoryItemCell, TooltipTrigger)
  ENGINE_FIELDS(iconView_, countLabel_, badgeObject_, badgeLabel_, button_)

 public:
  using ClickedEvent = Engine::Event<Engine::Ref<Data::DataDefinition>>;

  InventoryItemCell() = default;

  void SetItem(const Engine::Ref<Data::DataDefinition>& record);
  void SetCost(std::int64_t value) { numberOverride_ = value; }
  void ShowStateA();
  void ShowStateB();
  // Not 0: the count, and clicks ignored; 0: no count, clickable, in state C.
  void SetCount(std::int64_t count);
  void ShowBadge(std::int64_t count);
  void HideBadge();
  // The click target (the cell's button calls it).
  void OnClick();

  std::optional<Core::DisplayRecord> GetTooltipData() override;

  ClickedEvent& Clicked() { return clicked_; }
  bool Counting() const { return counting_; }
  std::optional<std::int64_t> NumberOverride() const { return numberOverride_; }
  const Engine::Ref<Data::DataDefinition>& Record() const { return record_; }
  const Engine::Ref<ItemIconView>& IconView() const { return iconView_; }
  const Engine::Ref<Engine::Text>& CountLabel() const { return countLabel_; }
  const Engine::Ref<Engine::GameObject>& BadgeObject() const { return badgeObject_; }
  const Engine::Ref<Engine::Text>& BadgeLabel() const { return badgeLabel_; }

  // What the cell reads of a definition: its own level, and the number its tooltip shows.
  static std::int64_t LevelOf(const Data::DataDefinition& record);
  static std::int64_t NumberOf(const Data::DataDefinition& record);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<ItemIconView> iconView_;
  Engine::Ref<Engine::Text> countLabel_;
  Engine::Ref<Engine::GameObject> badgeObject_;
  Engine::Ref<Engine::Text> badgeLabel_;
  Engine::Ref<Engine::Button> button_;
  std::optional<std::int64_t> numberOverride_;
  bool counting_ = false;
  Engine::Ref<Data::DataDefinition> record_;
  ClickedEvent clicked_;
};

}  // namespace Tarv::UI
