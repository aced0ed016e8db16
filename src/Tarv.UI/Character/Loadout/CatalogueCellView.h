#pragma once
// One pooled item cell of the loadout editing screen: the item's icon, level, owned count and
// markers, one selection mark kept among all cells (a static event tells the others), and
// three item events for presses. Level-scaled items of the first part family never lock and
// show the player's level when it is lower; their tooltip value scales with it. Any other item
// above the player's level is shown locked.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <optional>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemSlotView.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"
#include "engine/runtime/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::DataScreens {

class CatalogueCellView final : public TooltipTrigger {
  ENGINE_COMPONENT(CatalogueCellView, TooltipTrigger)
  ENGINE_FIELDS(itemView_, actionHint_, selectedMark_, specialMark_, levelText_)
  ENGINE_INVOKABLE(RaiseItemEvent, Select, Click)

 public:
  using Item = Engine::Ref<Data::DataDefinition>;
  using ItemEvent = Engine::Event<Item>;

  CatalogueCellView() = default;

  // Every enabled cell hears which cell was selected.
  static Engine::Event<Engine::Ref<CatalogueCellView>>& AnySelected();

  void Show(const Item& item, bool selected, std::int64_t playerLevel, bool isSlotItem,
            std::int64_t count);
  void Clear();
  void RaiseItemEvent();
  void Select();
  void Click();
  std::optional<Core::DisplayRecord> GetTooltipData() override;
  void SetVisible(bool visible);

  // The level-scaled value of a base value at the player's level for an item of that level;
  // a level of 0 or below asks for no scaling (the base value, saturated).
  static std::int32_t ScaledValue(std::int64_t itemLevel, std::int64_t baseValue,
                                  std::int64_t playerLevel);
  // Whether the item scales with the player's level (level-scaled items of the first family).
  static bool IsLevelScaled(const Item& item);

  ItemEvent& OnItem() { return itemEvent_; }
  ItemEvent& OnSelected() { return selectedEvent_; }
  ItemEvent& OnClick() { return clickEvent_; }
  const Item& ShownItem() const { return item_; }
  // What the last Show was given: the player's level and the owned count.
  std::int64_t PlayerLevel() const { return playerLevel_; }
  std::int64_t ShownCount() const { return count_; }
  bool IsSlotItem() const { return isSlotItem_; }
  void SetParts(Engine::Ref<ItemSlotView> itemView, Engine::Ref<Engine::GameObject> actionHint,
                Engine::Ref<Engine::GameObject> selectedMark,
                Engine::Ref<Engine::GameObject> specialMark, Engine::Ref<Engine::Text> levelText);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnOtherCellSelected(const Engine::Ref<CatalogueCellView>& cell);

  Engine::Ref<ItemSlotView> itemView_;
  Engine::Ref<Engine::GameObject> actionHint_;
  Engine::Ref<Engine::GameObject> selectedMark_;
  Engine::Ref<Engine::GameObject> specialMark_;
  Engine::Ref<Engine::Text> levelText_;
  ItemEvent itemEvent_;
  ItemEvent selectedEvent_;
  ItemEvent clickEvent_;
  bool isSlotItem_ = false;
  Item item_;
  std::int64_t playerLevel_ = 0;
  std::int64_t count_ = 0;
  std::optional<Engine::Event<Engine::Ref<CatalogueCellView>>::Token> anySelectedToken_;
};

}  // namespace Tarv::UI::DataScreens
