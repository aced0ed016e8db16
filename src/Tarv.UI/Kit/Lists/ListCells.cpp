/*
 * Binds a record to a cell in two stages: texts, marks and buttons change first, then a coroutine
 * finds the definition to draw and hands it to a reward view. A load carries the generation raised
 * by its bind and tests it again after its awaits, so the latest bind decides what is drawn. The
 * three cells share the helpers at the top for variant ids, lease entry and button listeners.
 * Listeners follow enable and disable, and a click passes the cell's stored copy of the record to
 * the owner's callback.
 */
#include "Tarv.UI/Kit/Lists/ListCells.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/LeaseScopeRestorer.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace ListCellSteps {

namespace Keys = Config::KeyTexts;
namespace Texts = PooledListTexts;
using Getters = Services::ContentGetters;
using ListSteps::SetActive;

// With no player state or no profile the answer is true, so an id can still be resolved before the
// player's data is there.
bool CellVariantFlag() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Profile) return true;
  return state->Profile->IsVariantB();
}

// Uses the variant flag as it is at the moment of the call. When the resolver has no answer the
// result is an empty string, not the id that was passed in.
std::string Resolved(const std::string& kind, const std::string& id) {
  return Getters::ResolveVariantId(kind, id, CellVariantFlag()).value_or(std::string());
}

void SetCellShown(const Engine::Ref<RewardCellView>& cell, bool shown) {
  if (cell) cell->GetGameObject()->SetActive(shown);
}

// Callers keep the result in a local until their coroutine ends, so the lookups they start and
// await run with the cell's scope entered.
Core::LeaseScopeRestorer EnterLease(const Engine::Behaviour& cell) {
  return Core::AssetLeaseScope::ForGameObject(cell.GetGameObject())->Enter();
}

// An owned-kind id's definition, as a data definition (none when it is not one).
Engine::Task<Engine::Ref<Data::DataDefinition>> LoadOwnedDefinition(std::string id) {
  // The cast yields an empty reference for a definition of another type, so callers need one null
  // test for both "not found" and "not a data definition".
  Engine::Ref<Getters::OtherDefinition> loaded = co_await Getters::GetSkillDefinitionAsync(id);
  co_return loaded.As<Data::DataDefinition>();
}

// An item can be non-null while its object is already destroyed, so both are tested before it is
// wrapped again. Callers treat the empty result as not found.
Engine::Ref<Data::DataDefinition> AsRef(const Getters::Item& item) {
  if (!item || !item->IsAlive()) return {};
  return Engine::Ref<Data::DataDefinition>(item.get());
}

// OnEnable and OnDisable each bind a fresh delegate to the same object and method; removal works
// by the two comparing equal, so both calls must name the same method.
void Listen(const Engine::Ref<Engine::Button>& button, Engine::Delegate<> listener, bool on) {
  if (!button) return;
  if (on) {
    button->OnClick().AddListener(listener);
  } else {
    button->OnClick().RemoveListener(listener);
  }
}

}  // namespace ListCellSteps

using namespace ListCellSteps;

// ---- RewardSetCell

void RewardSetCell::OnEnable() {
  Listen(buyButton_, Engine::Delegate<>::Bind(this, &RewardSetCell::OnClick), true);
}
void RewardSetCell::OnDisable() {
  Listen(buyButton_, Engine::Delegate<>::Bind(this, &RewardSetCell::OnClick), false);
}
void RewardSetCell::OnClick() {
  if (clicked) clicked(record_);
}

// The size is tested first, so an empty set never reaches Contents[0]. An owned entry next to a
// second entry fails the test, and the whole set then goes through LoadItems.
bool RewardSetCell::IsSingleDefinition(const RewardSetRecord& record) {
  return record.Contents.size() == 1 && record.Contents[0].Kind == Keys::kGrantOwned;
}

// Not a coroutine itself: it draws the marks and returns the task of one of two static loaders.
// They take a counted-on reference instead of using this, which lets them notice after an await
// that the cell is gone.
Engine::Task<void> RewardSetCell::Set(const RewardSetRecord& record) {
  // Stored before a loader starts, because LoadItems takes its contents and LoadDefinition its log
  // id from record_.
  record_ = record;
  if (titleText_) titleText_->SetText(record.Title);
  if (subtitleText_) subtitleText_->SetText(record.Subtitle);
  if (priceText_) priceText_->SetText(Engine::Format(Texts::kAmountFormat, record.Price));
  SetActive(ownedMark_, record.Owned);
  if (buyButton_) buyButton_->GetGameObject()->SetActive(record.Purchasable && !record.Owned);
  // Outdates a load still pending from an earlier bind: if set A is answered after set B was
  // bound, A's load fails its IsCurrent test and draws nothing.
  const std::int64_t generation = generation_.Raise();
  Engine::Ref<RewardSetCell> self(this);
  if (IsSingleDefinition(record)) return LoadDefinition(self, record.Contents[0].Id, generation);
  return LoadItems(self, generation);
}

// The id is taken by value because the coroutine can outlive the record it came from. Exceptions
// end in the log here, since owners do not await the task.
Engine::Task<void> RewardSetCell::LoadDefinition(Engine::Ref<RewardSetCell> cell, std::string id,
                                                 std::int64_t generation) {
  try {
    if (!cell->definitionCell_) {
      Engine::Debug::LogError(std::string(Texts::kNoDefinitionCellLog) + cell->record_.Id,
                              cell.Get());
      co_return;
    }
    Core::LeaseScopeRestorer lease = EnterLease(*cell);
    Engine::Ref<Data::DataDefinition> definition = co_await LoadOwnedDefinition(id);
    // The reference is tested before the generation, because the counter is a member of the cell
    // and must not be read once the cell is gone.
    if (!cell || !cell->generation_.IsCurrent(generation)) co_return;
    if (!definition) {
      Engine::Debug::LogError(std::string(Texts::kNoDefinitionLog) + id);
      // Hidden so that the definition of an earlier set does not stay under the new title.
      SetCellShown(cell->definitionCell_, false);
      co_return;
    }
    SetCellShown(cell->definitionCell_, true);
    cell->definitionCell_->Show(definition, Keys::kGrantOwned, 1);
  } catch (...) {
    Engine::Debug::LogException(std::current_exception());
  }
}

Engine::Task<void> RewardSetCell::LoadItems(Engine::Ref<RewardSetCell> cell,
                                            std::int64_t generation) {
  try {
    // A copy, since a rebind during the awaits replaces record_, while the indexes below must keep
    // matching the entries that were looked up.
    const std::vector<GrantEntry> contents = cell->record_.Contents;
    if (contents.empty()) co_return;
    // Entries and cells are paired by index up to the shorter list: 3 cells with 5 entries give 3
    // lookups, and the last 2 entries are not drawn.
    const std::size_t count = std::min(cell->itemCells_.size(), contents.size());
    Core::LeaseScopeRestorer lease = EnterLease(*cell);
    // Every lookup starts before any is awaited; they are applied in entry order.
    std::vector<Engine::Task<Getters::Item>> lookups;
    lookups.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      lookups.push_back(Getters::GetItemAsync(contents[i].Kind, Resolved(contents[i].Kind, contents[i].Id)));
    }
    std::vector<Getters::Item> items;
    items.reserve(count);
    // All answers are gathered before a cell is touched, so one generation test covers the whole
    // set. A lookup that throws goes to the catch with no cell changed.
    for (Engine::Task<Getters::Item>& lookup : lookups) items.push_back(co_await std::move(lookup));
    if (!cell || !cell->generation_.IsCurrent(generation)) co_return;
    for (std::size_t i = 0; i < count; ++i) {
      const Engine::Ref<RewardCellView>& itemCell = cell->itemCells_[i];
      const Engine::Ref<Data::DataDefinition> definition = AsRef(items[i]);
      if (!definition) {
        Engine::Debug::LogError(std::string(Texts::kNoItemLog) + contents[i].Kind +
                                std::string(Texts::kIdSeparator) + contents[i].Id);
        // A missing item costs only its own cell; the loop goes on with the next entry.
        SetCellShown(itemCell, false);
        continue;
      }
      if (!itemCell) continue;
      SetCellShown(itemCell, true);
      itemCell->Show(definition, contents[i].Kind, 1);
    }
  } catch (...) {
    Engine::Debug::LogException(std::current_exception());
  }
}

// ---- GrantCell

void GrantCell::OnEnable() {
  Listen(claimButton_, Engine::Delegate<>::Bind(this, &GrantCell::OnClick), true);
}
void GrantCell::OnDisable() {
  Listen(claimButton_, Engine::Delegate<>::Bind(this, &GrantCell::OnClick), false);
}
void GrantCell::OnClick() {
  if (clicked) clicked(record_);
}

// Settles the claim state first, then draws by one of three routes: the owned kind loads into the
// definition cell, two kinds take a shared icon without a lookup, and the rest resolve their id
// and load an item.
Engine::Task<void> GrantCell::SetAsync(const ProgressGrantRecord* record, bool claimed,
                                       std::int32_t progress) {
  // Starts hidden and inert, so the null and claimed paths can leave the button alone; only a
  // reached, unclaimed grant brings it back.
  if (claimButton_) {
    claimButton_->GetGameObject()->SetActive(false);
    claimButton_->SetInteractable(false);
  }
  if (record == nullptr) {
    GetGameObject()->SetActive(false);
    co_return;
  }
  record_ = *record;
  Engine::Debug::LogFormat(Texts::kGrantCellLog, record_.GrantId, record_.Kind, record_.ItemId,
                           record_.Amount, record_.RequiredProgress, claimed ? "yes" : "no");
  if (requiredText_) requiredText_->SetText(std::to_string(record_.RequiredProgress));
  if (claimed) {
    SetActive(overlay_, true);
    SetActive(claimedMark_, true);
    SetActive(lockedMark_, false);
  } else {
    // Reaching the requirement exactly unlocks the grant: with 100 required, progress 99 is locked
    // and 100 is claimable.
    const bool locked = progress < record_.RequiredProgress;
    SetActive(overlay_, locked);
    SetActive(lockedMark_, locked);
    SetActive(claimedMark_, false);
    if (claimButton_) {
      claimButton_->SetInteractable(!locked);
      claimButton_->GetGameObject()->SetActive(!locked);
    }
  }
  const std::int64_t generation = generation_.Raise();
  Engine::Ref<GrantCell> cell(this);
  // The coroutine works from its own copy, because another bind may replace record_ while the
  // lookup is pending.
  const ProgressGrantRecord bound = record_;
  Core::LeaseScopeRestorer lease = EnterLease(*this);
  if (bound.Kind == Keys::kGrantOwned) {
    // Each route sets both views, since a cell bound again may still show the one the last record
    // used.
    SetCellShown(definitionCell_, true);
    SetCellShown(itemCell_, false);
    Engine::Ref<Data::DataDefinition> definition = co_await LoadOwnedDefinition(bound.ItemId);
    // From here on members are read through the tested reference; this may no longer exist after
    // the await.
    if (!cell || !cell->generation_.IsCurrent(generation)) co_return;
    if (!definition) {
      Engine::Debug::LogError(std::string(Texts::kNoDefinitionLog) + bound.ItemId);
      co_return;
    }
    if (cell->definitionCell_) cell->definitionCell_->Show(definition, bound.Kind, 1);
    co_return;
  }
  SetCellShown(definitionCell_, false);
  SetCellShown(itemCell_, true);
  // Nothing is awaited for these kinds: the icon comes from the shared set and the amount from the
  // record.
  if (bound.Kind == Keys::kGrantWalletB || bound.Kind == Keys::kGrantBalance) {
    const std::size_t slot = bound.Kind == Keys::kGrantWalletB ? Core::SharedIcons::kGrantKindBIcon
                                                               : Core::SharedIcons::kGrantKindAIcon;
    if (itemCell_) {
      itemCell_->ShowByKind(bound.Kind, Core::SharedIcons::Get(slot), {}, bound.Amount, {},
                            std::nullopt);
    }
    co_return;
  }
  // The log lines below carry both the record's id and the resolved one, so a wrong mapping can be
  // told from a missing item.
  const std::string lookup = Resolved(bound.Kind, bound.ItemId);
  Engine::Debug::Log(std::string(Texts::kGrantCellLookupLog) + bound.ItemId +
                         std::string(Texts::kLookupSeparator) + lookup,
                     this);
  Getters::Item item = co_await Getters::GetItemAsync(bound.Kind, lookup);
  if (!cell || !cell->generation_.IsCurrent(generation)) co_return;
  const Engine::Ref<Data::DataDefinition> definition = AsRef(item);
  if (!definition) {
    Engine::Debug::LogError(std::string(Texts::kNoItemLog) + bound.Kind +
                                std::string(Texts::kIdSeparator) + bound.ItemId +
                                std::string(Texts::kLookupSeparator) + lookup,
                            cell.Get());
    co_return;
  }
  Engine::Debug::Log(std::string(Texts::kGrantCellFoundLog) + bound.ItemId, cell.Get());
  if (cell->itemCell_) cell->itemCell_->Show(definition, bound.Kind, bound.Amount);
}

// ---- ExchangeEntryCell

void ExchangeEntryCell::OnEnable() {
  Listen(buyButton_, Engine::Delegate<>::Bind(this, &ExchangeEntryCell::OnClick), true);
}
void ExchangeEntryCell::OnDisable() {
  Listen(buyButton_, Engine::Delegate<>::Bind(this, &ExchangeEntryCell::OnClick), false);
}
void ExchangeEntryCell::OnClick() {
  if (clicked) clicked(entry_);
}

std::string ExchangeEntryCell::ResolvedId() const { return Resolved(entry_.Kind, entry_.Id); }

// Counted kinds are ruled out before the inventory is asked, so holding some of them does not hide
// the buy button. The owned kind is asked by its plain id, the others by their variant id. Without
// a player state nothing counts as owned.
bool ExchangeEntryCell::IsOwned() const {
  for (std::string_view counted : Keys::kPooledCountedKinds) {
    if (entry_.Kind == counted) return false;
  }
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state) return false;
  if (entry_.Kind == Keys::kGrantOwned) return state->IsOwned(entry_.Id);
  return state->Inventory && state->Inventory->Has(ResolvedId(), entry_.Kind);
}

// An unset definition cell is an error only when the entry needs it. The item cell is hidden even
// then, so an earlier item does not stay on show.
void ExchangeEntryCell::ShowDefinitionCell(bool definition) {
  if (definitionCell_) {
    SetCellShown(definitionCell_, definition);
  } else if (definition) {
    Engine::Debug::LogError(Texts::kExchangeNoDefinitionCellLog, this);
  }
  SetCellShown(itemCell_, !definition);
}

Engine::Task<void> ExchangeEntryCell::SetAsync(const ExchangeListEntry& entry) {
  entry_ = entry;
  // Must follow the assignment to entry_, which IsOwned reads instead of a parameter.
  const bool owned = IsOwned();
  SetActive(ownedMark_, owned);
  if (owned) SetActive(notOwnedObject_, false);
  if (buyButton_) buyButton_->GetGameObject()->SetActive(!owned);
  if (priceText_) priceText_->SetText(Engine::Format(Texts::kAmountFormat, entry.Price));
  const bool definitionKind = entry.Kind == Keys::kGrantOwned;
  ShowDefinitionCell(definitionKind);
  const std::int64_t generation = generation_.Raise();
  Engine::Ref<ExchangeEntryCell> cell(this);
  const ExchangeListEntry bound = entry_;
  try {
    Core::LeaseScopeRestorer lease = EnterLease(*this);
    if (definitionKind) {
      // ShowDefinitionCell has already logged the unset view, so this ends without a second line.
      if (!definitionCell_) co_return;
      Engine::Ref<Data::DataDefinition> definition = co_await LoadOwnedDefinition(bound.Id);
      if (!cell || !cell->generation_.IsCurrent(generation)) co_return;
      if (!definition) {
        Engine::Debug::LogError(std::string(Texts::kNoDefinitionLog) + bound.Id);
        co_return;
      }
      if (cell->definitionCell_) cell->definitionCell_->Show(definition, bound.Kind, 1);
    } else {
      // ResolvedId reads entry_, which is still this bind's entry because nothing has been awaited
      // yet; after the await only the local copies are used.
      const std::string lookup = ResolvedId();
      Getters::Item item = co_await Getters::GetItemAsync(bound.Kind, lookup);
      if (!cell || !cell->generation_.IsCurrent(generation)) co_return;
      const Engine::Ref<Data::DataDefinition> definition = AsRef(item);
      if (!definition) {
        Engine::Debug::LogError(std::string(Texts::kNoItemLog) + bound.Kind +
                                std::string(Texts::kIdSeparator) + lookup);
        co_return;
      }
      if (cell->itemCell_) cell->itemCell_->Show(definition, bound.Kind, bound.Amount);
    }
  } catch (...) {
    Engine::Debug::LogException(std::current_exception());
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardSetCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::GrantCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::ExchangeEntryCell)
