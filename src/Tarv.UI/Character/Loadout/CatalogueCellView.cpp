/*
 * Fills one item cell from a definition and the player's level, and turns presses on it into
 * events. Show resets the marks, stores its arguments and then chooses between the selectable,
 * level-scaled and locked looks; the tooltip later reads the stored item and level, so both
 * describe the same call. Selection travels through one static event: Select raises it, and the
 * enabled cells other than the sender drop their selected state. Cells subscribe on enable and
 * unsubscribe on disable, so a disabled cell misses selections made meanwhile.
 */
#include "Tarv.UI/Character/Loadout/CatalogueCellView.h"

#include <string>
#include <utility>

#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.UI/Character/Loadout/LoadoutContent.h"
#include "Tarv.UI/Character/Loadout/SpecialItemIds.h"
#include "engine/runtime/Numeric.h"
#include "engine/render/Sprite.h"

namespace Tarv::UI::DataScreens {

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

Engine::Event<Engine::Ref<CatalogueCellView>>& CatalogueCellView::AnySelected() {
  static Engine::Event<Engine::Ref<CatalogueCellView>> event;
  return event;
}

void CatalogueCellView::SetParts(Engine::Ref<ItemSlotView> itemView,
                                 Engine::Ref<Engine::GameObject> actionHint,
                                 Engine::Ref<Engine::GameObject> selectedMark,
                                 Engine::Ref<Engine::GameObject> specialMark,
                                 Engine::Ref<Engine::Text> levelText) {
  itemView_ = std::move(itemView);
  actionHint_ = std::move(actionHint);
  selectedMark_ = std::move(selectedMark);
  specialMark_ = std::move(specialMark);
  levelText_ = std::move(levelText);
}

void CatalogueCellView::Awake() {
  TooltipTrigger::Awake();
  CacheAnchor();
}

void CatalogueCellView::OnEnable() {
  TooltipTrigger::OnEnable();
  // The event is static and can outlive this cell, so the handler holds a Ref and tests it before
  // each use.
  Engine::Ref<CatalogueCellView> self(this);
  anySelectedToken_ = AnySelected().Add([self](Engine::Ref<CatalogueCellView> cell) {
    if (self) self->OnOtherCellSelected(cell);
  });
}

void CatalogueCellView::OnDisable() {
  TooltipTrigger::OnDisable();
  if (anySelectedToken_) AnySelected().Remove(*anySelectedToken_);
  anySelectedToken_.reset();
}

// A null item gives false, which lets GetTooltipData ask first and read the item's level only when
// there is an item.
bool CatalogueCellView::IsLevelScaled(const Item& item) {
  return item && item->Flag && dynamic_cast<const Slot1Item*>(item.Get()) != nullptr;
}

// Item level 0 with base value 3000000000 gives 2147483647, the largest 32-bit value, instead of
// wrapping round.
std::int32_t CatalogueCellView::ScaledValue(std::int64_t itemLevel, std::int64_t baseValue,
                                            std::int64_t playerLevel) {
  // A level of 0 would divide into infinity; such an item asks for no scaling.
  if (itemLevel <= 0) return Engine::SaturatingCast<std::int32_t>(static_cast<double>(baseValue));
  return DataGame::StatFormulas::ProportionOf(itemLevel, baseValue, playerLevel);
}

void CatalogueCellView::Show(const Item& item, bool selected, std::int64_t playerLevel,
                             bool isSlotItem, std::int64_t count) {
  // The cell is reused for other items, so marks left by the earlier one are reset before any
  // branch below sets its own.
  SetShown(specialMark_, false);
  item_ = item;
  playerLevel_ = playerLevel;
  count_ = count;
  SetShown(actionHint_, true);
  SetShown(selectedMark_, false);
  isSlotItem_ = isSlotItem;
  // The arguments are already stored here, but the item view and level text keep their content;
  // emptying the view is Clear's work.
  if (!item) return;
  if (itemView_) {
    Engine::Ref<Engine::Sprite> frame(dynamic_cast<Engine::Sprite*>(item->Extra.Get()));
    itemView_->Setup(item->Icon, nullptr, frame, Data::DataDefinition::GetAssetKey(item));
  }
  if (isSlotItem) {
    if (selected) {
      SetShown(selectedMark_, true);
      SetShown(actionHint_, false);
    }
  } else {
    SetShown(actionHint_, false);
    SetShown(specialMark_, SpecialItemIds::IsSpecial(item->Id.value_or(std::string())));
  }
  if (levelText_) levelText_->SetText(std::to_string(item->RequiredLevel));
  if (item->StatusOnly && itemView_) itemView_->SetMarkerC(true);
  // With player level 10 and required level 15, a level-scaled item shows 10 and stays usable,
  // while any other item keeps the 15 set above, gets both markers and loses its action hint. This
  // must follow the slot item branch, which leaves the hint on for an unselected item.
  if (playerLevel < item->RequiredLevel) {
    if (IsLevelScaled(item)) {
      if (levelText_) levelText_->SetText(std::to_string(playerLevel));
    } else {
      if (itemView_) {
        itemView_->SetMarkerB(true);
        itemView_->SetMarkerA(true);
      }
      SetShown(actionHint_, false);
    }
  }
  if (count >= 2 && itemView_) itemView_->SetCount(count);
}

void CatalogueCellView::Clear() {
  item_ = Item();
  if (itemView_) itemView_->Clear();
  ClearTexts();
}

void CatalogueCellView::RaiseItemEvent() {
  if (isSlotItem_) itemEvent_.Invoke(item_);
}

void CatalogueCellView::Select() {
  // The shared event goes out first, so the other cells are told before this cell's own listeners
  // run. It is raised for non-slot items too, though these raise no selected event.
  AnySelected().Invoke(Engine::Ref<CatalogueCellView>(this));
  if (isSlotItem_) selectedEvent_.Invoke(item_);
}

void CatalogueCellView::Click() { clickEvent_.Invoke(item_); }

void CatalogueCellView::OnOtherCellSelected(const Engine::Ref<CatalogueCellView>& cell) {
  // Cells are compared by identity, not by item, so two cells showing the same item do not both
  // stay selected.
  if (cell.Get() != this && itemView_) itemView_->SetSelected(false);
}

std::optional<Core::DisplayRecord> CatalogueCellView::GetTooltipData() {
  Core::DisplayRecord record = Core::DisplayRecord::FromDefinition(item_);
  if (IsLevelScaled(item_)) record.Value = ScaledValue(item_->RequiredLevel, item_->Value, playerLevel_);
  return record;
}

void CatalogueCellView::SetVisible(bool visible) { GetGameObject()->SetActive(visible); }

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::CatalogueCellView)
