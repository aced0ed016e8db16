/*
 * Fills the shop's cells from the catalogue and keeps their marks in step with the player's
 * inventory. Choosing a kind copies that kind's items into the list and shows page 1; showing a
 * page reads the player's figures once and hands an item to each cell that has one. The cell then
 * picks one of three looks from the inventory and the catalogue, and runs a coroutine while a
 * timer counts down. A click goes to the detail panel first and then through one static event to
 * the enabled cells, which is how the earlier selection disappears.
 */
#include "Tarv.UI/Shop/KindShop/KindShopItemList.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Libs/TimeFormat.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Shop/KindShop/KindShopCatalogue.h"
#include "Tarv.UI/Shop/KindShop/KindShopConditionMarks.h"
#include "Tarv.UI/Shop/KindShop/KindShopItemDetail.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

bool IsActive(const Engine::Ref<Engine::GameObject>& object) {
  return object && object->ActiveSelf();
}

// Gives null when there is no player state, so callers test the result before they use it.
std::shared_ptr<Managers::PlayerInventory> Inventory() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state ? state->Inventory : nullptr;
}

}  // namespace

// ---- KindIconView

void KindIconView::SetKind(std::string_view key) {
  // The position in this array is the index into sprites_, so kKindKey3 takes sprites_[2]. A
  // change of order here needs the same change in the sprite list of the scene.
  const std::array<std::string_view, 7> keys = {
      Keys::kKindKey1, Keys::kKindKey2,     Keys::kKindKey3,    Keys::kKindKey4,
      Keys::kKindKey5, Keys::kKindIconKey6, Keys::kKindIconKey7};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != key) continue;
    Engine::Ref<Engine::Image> image = GetComponent<Engine::Image>();
    if (image && i < sprites_.size()) image->SetSprite(sprites_[i]);
    return;
  }
}

// ---- KindShopItemCell

Engine::Event<Engine::Ref<KindShopItemDefinition>>& KindShopItemCell::SelectionChanged() {
  // One event shared by all cells, created at the first call, so it exists whichever cell is
  // enabled first.
  static Engine::Event<Engine::Ref<KindShopItemDefinition>> event;
  return event;
}

void KindShopItemCell::Awake() {
  if (button_)
    button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &KindShopItemCell::Select));
}

void KindShopItemCell::OnEnable() {
  // The handler holds a Ref and tests it before the call, so it does not rely on a raw pointer to
  // the cell.
  Engine::Ref<KindShopItemCell> self(this);
  selectionToken_ = SelectionChanged().Add([self](Engine::Ref<KindShopItemDefinition> item) {
    if (self) self->OnOtherSelected(std::move(item));
  });
}

void KindShopItemCell::OnDisable() {
  // Pairs with the Add in OnEnable. Without it a cell that is disabled and enabled again would be
  // registered twice.
  SelectionChanged().Remove(selectionToken_);
  // The countdown ends with the cell's enablement.
  StopCountdown();
}

void KindShopItemCell::Set(Engine::Ref<KindShopItemDefinition> item) {
  Set(std::move(item), KindShopPlayer::FromManagers());
}

void KindShopItemCell::Set(Engine::Ref<KindShopItemDefinition> item, const KindShopPlayer& player) {
  // Cells are reused from page to page, so a running countdown belongs to the previous item. It is
  // stopped before item_ changes, because the routine reads item_ at each tick and would go on
  // with the new item's id.
  if (countdown_.IsRunning()) {
    SetActive(timerGroup_, false);
    StopCountdown();
  }
  SetActive(selectionObject_, false);
  SetActive(hoverObject_, false);
  // Each flag is written once with its final value: a toggle off and on again re-runs the
  // activation of the object's whole subtree, which is most of what a page turn would cost.
  item_ = std::move(item);
  if (!item_) {
    SetActive(blockedOverlay_, false);
    return;
  }
  if (nameText_) nameText_->SetText(item_->Name.value_or(std::string()));
  if (icon_) icon_->Set(item_.As<Data::DataDefinition>());
  const std::string id = item_->Id.value_or(std::string());
  std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  const bool unlocked = inventory && inventory->UnlockEntries && inventory->GetUnlock(id);
  const std::optional<std::int64_t> counter =
      inventory ? inventory->GetTimer(id) : std::optional<std::int64_t>();
  Engine::Ref<KindShopCatalogue> catalogue = KindShopCatalogue::TryGetInstance();
  const bool flagged = catalogue && catalogue->IsFlagged(id);
  // One of the three sources is enough to count as owned: an unlock, a timer or the catalogue's
  // flag. The timer is tested for presence, not for its value, so a counter of 0 still takes the
  // owned branch.
  if (!unlocked && !counter && !flagged) {
    ShowRequirements(player);
    return;
  }
  SetActive(notOwnedGroup_, false);
  // A timer wins over an unlock: an item that has both shows the countdown and not the owned mark.
  if (counter) {
    StartCountdown(*counter);
  } else {
    SetActive(timerGroup_, false);
    SetActive(ownedMark_, true);
  }
  SetActive(blockedOverlay_, false);
}

void KindShopItemCell::StartCountdown(std::int64_t remainingSeconds) {
  SetActive(timerGroup_, true);
  SetActive(ownedMark_, false);
  // The argument only decides whether a routine starts; the time shown is read from the inventory.
  // With 0 or less the group stays visible with an empty text.
  if (remainingSeconds > 0) {
    StopCountdown();
    countdown_ = StartCoroutine(CountdownRoutine());
  } else if (timerText_) {
    timerText_->SetText(std::string());
  }
}

void KindShopItemCell::ShowRequirements(const KindShopPlayer& player) {
  SetActive(notOwnedGroup_, true);
  SetActive(ownedMark_, false);
  Engine::Ref<KindShopCatalogue> catalogue = KindShopCatalogue::TryGetInstance();
  // The catalogue may be null here, in which case no prerequisite is looked up and that condition
  // counts as met.
  const KindShopConditions c = KindShopRules::Evaluate(*item_, catalogue.Get(), player, true);
  // At most one price group is visible; an item with price None hides both.
  SetActive(walletPriceGroup_, c.price == KindShopPrice::WalletB);
  SetActive(balancePriceGroup_, c.price == KindShopPrice::Balance);
  // The widgets are matched by position, so their order here has to follow the parameter type's
  // order. Several neighbours share a type, and swapping two of them would still compile.
  ShowKindShopConditions(
      {statusRow_, statusMetMark_, statusUnmetMark_, statusMetSprite_, statusUnmetSprite_,
       prerequisiteIcon_, prerequisiteMetMark_, prerequisiteUnmetMark_, requiredValueText_,
       valueMetMark_, valueUnmetMark_, walletPriceText_, walletAffordableMark_, walletShortMark_,
       balancePriceText_, balanceAffordableMark_, balanceShortMark_},
      c, player.statusA, item_->RequiredLevel);
  SetActive(blockedOverlay_, KindShopRules::IsBlocked(c));
}

Engine::Coroutine KindShopItemCell::CountdownRoutine() {
  // Taken once for the whole run: the shared pointer keeps this inventory alive across the waits,
  // while the counter and item_ are read afresh at each tick.
  std::shared_ptr<Managers::PlayerInventory> inventory = Inventory();
  while (true) {
    const std::optional<std::int64_t> counter =
        inventory && item_ ? inventory->GetTimer(item_->Id.value_or(std::string()))
                           : std::optional<std::int64_t>();
    // A timer that has gone from the inventory ends the routine, so expiry needs no separate
    // signal to the cell.
    if (!counter) {
      SetActive(timerGroup_, false);
      co_return;
    }
    if (timerText_) {
      timerText_->SetText(Libs::TimeFormat::FormatSecondsHms(static_cast<float>(*counter)));
    }
    // Five reads a second keep the text at most about 0.2 s behind a change of the counter, plus
    // the frame time.
    co_yield Engine::WaitForSeconds(kCountdownPeriod);
  }
}

void KindShopItemCell::StopCountdown() {
  if (countdown_.IsRunning()) StopCoroutine(countdown_);
  countdown_ = {};
}

void KindShopItemCell::Select() {
  if (locked_ || !item_) return;
  SetActive(hoverObject_, false);
  SetActive(selectionObject_, true);
  if (Engine::Ref<KindShopItemDetail> detail = KindShopItemDetail::TryGetInstance()) {
    detail->Show(item_);
  }
  // The event reaches this cell as well; OnOtherSelected finds its own Id there and keeps the
  // selection set above.
  SelectionChanged().Invoke(item_);
}

void KindShopItemCell::OnOtherSelected(Engine::Ref<KindShopItemDefinition> item) {
  const std::optional<std::string> other = item ? item->Id : std::nullopt;
  const std::optional<std::string> mine = item_ ? item_->Id : std::nullopt;
  // Items are compared by Id and not by object, so a reloaded definition with the same Id still
  // counts as the same item. An empty item and an item without Id both compare as nullopt.
  if (other != mine) SetActive(selectionObject_, false);
}

void KindShopItemCell::ShowBlocked() { SetActive(blockedOverlay_, true); }
void KindShopItemCell::HideBlocked() { SetActive(blockedOverlay_, false); }

void KindShopItemCell::OnPointerEnter(Engine::PointerEventData&) {
  if (locked_) return;
  hovered_ = true;
  SetActive(hoverObject_, true);
}

void KindShopItemCell::OnPointerExit(Engine::PointerEventData&) {
  if (locked_) return;
  hovered_ = false;
  SetActive(hoverObject_, false);
}

bool KindShopItemCell::IsBlocked() const { return IsActive(blockedOverlay_); }
bool KindShopItemCell::IsOwnedShown() const { return IsActive(ownedMark_); }
bool KindShopItemCell::IsTimerShown() const { return IsActive(timerGroup_); }
bool KindShopItemCell::IsSelected() const { return IsActive(selectionObject_); }

// ---- KindShopItemList

void KindShopItemList::Awake() {
  if (kindTabs_) {
    kindTabs_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &KindShopItemList::SelectKind));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &KindShopItemList::ShowPage));
  }
}

void KindShopItemList::OnEnable() {
  const std::string first(Keys::kKindKey1);
  if (kindTabs_) kindTabs_->SelectByKey(first);
  // Called directly as well, so the list is filled even when no tab strip is wired in.
  SelectKind(first);
}

void KindShopItemList::SelectKind(const std::string& key) {
  if (Engine::Ref<KindShopItemDetail> detail = KindShopItemDetail::TryGetInstance()) {
    detail->HidePanels();
  }
  Engine::Ref<KindShopCatalogue> catalogue = KindShopCatalogue::TryGetInstance();
  if (catalogue) {
    // Copies the list, so the page on display does not depend on the catalogue's own container.
    // Without a catalogue items_ stays as it is, which is what lets items given through SetItems
    // be shown.
    if (const KindShopCatalogue::Items* list = catalogue->ListForKey(key)) items_ = *list;
  }
  if (pager_) {
    pager_->SetPageLabels(1, std::nullopt);
    pager_->Refresh(1, KindShopRules::PageCount(items_.size()));
  }
  ShowPage(1);
}

void KindShopItemList::ShowPage(std::int32_t page) {
  currentPage_ = page;
  // The player's figures are read once for the page, not once per cell.
  const KindShopPlayer player = KindShopPlayer::FromManagers();
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<Engine::GameObject>& cellObject = cells_[i];
    if (!cellObject) continue;
    // Pages count from 1. Page 2, cell 0 gives 2 * 7 - 7 + 0 = 7, the eighth item. The product is
    // taken in 64 bits, so a large page number cannot overflow it.
    const std::int64_t index = static_cast<std::int64_t>(page) * KindShopRules::kPageSize -
                               KindShopRules::kPageSize + static_cast<std::int64_t>(i);
    // Hides the cells past the end: with 9 items, page 2 fills the cells for indices 7 and 8 and
    // hides the rest. A page of 0 gives negative indices and so hides the first seven cells.
    if (index < 0 || index >= static_cast<std::int64_t>(items_.size())) {
      cellObject->SetActive(false);
      continue;
    }
    cellObject->SetActive(true);
    if (Engine::Ref<KindShopItemCell> cell = cellObject->GetComponent<KindShopItemCell>()) {
      cell->Set(items_[static_cast<std::size_t>(index)], player);
    }
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::KindIconView)
ENGINE_DEFINE_FIELDS(Tarv::UI::KindShopItemCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::KindShopItemList)
