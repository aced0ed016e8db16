/*
 * Takes the panel from its first load to a finished trade. Awake prepares the service and the
 * token ids, Start launches two independent loads, and the catalogue load ends in
 * BuildEntriesAsync, which replaces the entry lists and draws the first page. Page redraws go
 * through ShowPage, which keeps the current key, the page and the filter cache that filtered_
 * points into. A trade runs from OnExchangeRequested through the confirm notice to ExchangeAsync,
 * and local state changes only after the service call has succeeded. Code that touches the panel
 * after a wait checks it again, because it may be destroyed by then.
 */
#include "Tarv.UI/Shop/Exchange/ExchangePanel.h"

#include <cmath>
#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

Engine::Ref<Managers::PlayerStateManager> PanelState() {
  return Managers::PlayerStateManager::TryGetInstance();
}

// Without a registry or an info popup the message is dropped silently.
void ShowPanelInfo(std::string_view message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<InfoPopup> info =
      registry ? registry->GetByName<InfoPopup>(PopupNames::kInfoPopup) : Engine::Ref<InfoPopup>();
  if (info) info->Show(std::string(ExchangePanelTexts::kInfoTitle), std::string(message));
}

// The pointer gives no direct access to its exception, so it is rethrown and caught here to read
// the text. Anything not derived from std::exception yields an empty string.
std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return {};
  }
}

}  // namespace

// Target of filtered_ while no filtered list exists, so FilteredEntries() can dereference it at
// any time.
const std::vector<ExchangeEntry> ExchangePanel::kNoEntries;

void ExchangePanel::Awake() {
  view_ = GetComponent<ExchangePanelView>();
  // A service set earlier is kept, and the menu entry definition is then not built at all.
  if (!service_) {
    MenuEntryDefinition definition;
    definition.Id = entryId_;
    definition.Code = entryCode_;
    definition.Title = title_;
    for (const ExchangePanelReward& reward : rewards_) {
      definition.Rewards.push_back({reward.kind, reward.id, reward.amount});
    }
    service_ = std::make_shared<MenuEntryService>(std::move(definition));
  }
  // Only stackable rewards count as tokens. Their order in rewards_ decides which token slot of
  // the view shows which id.
  stackableIds_.clear();
  for (const ExchangePanelReward& reward : rewards_) {
    if (reward.kind == Services::ServicesTexts::kStackableCategory) {
      stackableIds_.push_back(reward.id);
    }
  }
  currentKey_ = std::string(ExchangePanelTexts::kAllCategories);
}

void ExchangePanel::Start() {
  if (music_) {
    if (Engine::Ref<Core::AudioPlayer> audio = Core::AudioPlayer::Instance()) audio->PlayMusic(music_);
  }
  LoadEndTimeAsync();
  LoadCatalogueAsync();
}

void ExchangePanel::BindView() {
  if (!view_) view_ = GetComponent<ExchangePanelView>();
  // Tokens already held mean the handlers are attached; a second pass would make each click act
  // twice.
  if (!view_ || !viewTokens_.empty()) return;
  Engine::Ref<ExchangePanel> self(this);
  // The push order here is the index order UnbindView relies on: open, category, page, exchange,
  // info, preview.
  viewTokens_.push_back(view_->OpenRequested.Add([self] {
    if (self) self->OnOpenRequested();
  }));
  viewTokens_.push_back(view_->CategorySelected.Add([self](std::string key) {
    if (self) self->OnCategorySelected(std::move(key));
  }));
  viewTokens_.push_back(view_->PageRequested.Add([self](std::int32_t page) {
    if (self) self->OnPageRequested(page);
  }));
  viewTokens_.push_back(view_->ExchangeRequested.Add([self](ExchangeEntry entry) {
    if (self) self->OnExchangeRequested(std::move(entry));
  }));
  viewTokens_.push_back(view_->InfoRequested.Add([self](ExchangeEntry entry) {
    if (self) self->OnInfoRequested(std::move(entry));
  }));
  viewTokens_.push_back(view_->PreviewRequested.Add([self](RewardCellButton::Payload definition) {
    if (self) self->OnPreviewRequested(std::move(definition));
  }));
}

void ExchangePanel::UnbindView() {
  // Each index must match the event bound at that position in BindView. An event added there needs
  // its Remove here and a new count, otherwise the size test fails, the handlers stay attached and
  // their tokens are dropped by the clear below.
  if (view_ && viewTokens_.size() == 6) {
    view_->OpenRequested.Remove(viewTokens_[0]);
    view_->CategorySelected.Remove(viewTokens_[1]);
    view_->PageRequested.Remove(viewTokens_[2]);
    view_->ExchangeRequested.Remove(viewTokens_[3]);
    view_->InfoRequested.Remove(viewTokens_[4]);
    view_->PreviewRequested.Remove(viewTokens_[5]);
  }
  viewTokens_.clear();
}

// A missing end time changes nothing but the countdown, which hides: a warning, no notice.
void ExchangePanel::LoadEndTimeAsync() {
  Engine::Ref<ExchangePanel> self(this);
  std::shared_ptr<IMenuEntryService> service = service_;
  ScreenAction::Run(
      self, ScreenActionOptions().NoOverlay().FailWith([self](std::exception_ptr error) {
        Engine::Debug::LogWarning(std::string(ExchangePanelTexts::kEndTimeFailedLog) +
                                  MessageOf(error));
        if (self && self->view_ && self->view_->Countdown()) {
          self->view_->Countdown()->SetEndTime({});
        }
      }),
      [service] { return service->GetEndTimeAsync(); },
      [self](std::optional<std::string> endTime) {
        // An answer without an end time reaches the view as an empty text, the same value the
        // failure path sets.
        if (self && self->view_) self->view_->SetEndTime(endTime.value_or(std::string()));
      })
      .Forget();
}

void ExchangePanel::LoadCatalogueAsync() {
  Engine::Ref<ExchangePanel> self(this);
  std::shared_ptr<IMenuEntryService> service = service_;
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(ExchangePanelTexts::kLoadAction))
          .When([self] { return static_cast<bool>(self); })
          .FailWithReport(),
      [service] { return service->GetCatalogueAsync(); },
      [self](std::shared_ptr<Dto::PlayerDataRecord739> catalogue) {
        // Runs only with the service's answer; the build is a second asynchronous step, as each
        // entry's item must be looked up.
        return BuildEntriesAsync(self, std::move(catalogue));
      })
      .Forget();
}

// Absent texts become empty strings. A cost of 3 of material "m1" becomes "m1:3". An offer without
// a cost list leaves Requirements as the row's default instead of assigning an empty list.
ExchangeCatalogueRow ExchangePanel::RowOf(const Dto::ExchangeOfferRecord739& offer) {
  ExchangeCatalogueRow row;
  row.Id = offer.id.value_or(std::string());
  row.Category = offer.category.value_or(std::string());
  row.BaseItem = offer.requiredId.value_or(std::string());
  if (offer.costs) {
    std::vector<std::string> texts;
    for (const Dto::ExchangeCostRecord739& cost : *offer.costs) {
      texts.push_back(cost.materialId.value_or(std::string()) + ":" + std::to_string(cost.amount));
    }
    row.Requirements = std::move(texts);
  }
  return row;
}

void ExchangePanel::BuildEntries(
    std::vector<ExchangeEntry>& target,
    const std::optional<std::vector<Dto::ExchangeOfferRecord739>>& rows, bool variantFlag) {
  if (!rows) return;
  for (const Dto::ExchangeOfferRecord739& row : *rows) {
    target.push_back(ExchangeEntry::Create(RowOf(row), variantFlag));
  }
}

Engine::Task<void> ExchangePanel::BuildEntriesAsync(
    Engine::Ref<ExchangePanel> panel, std::shared_ptr<Dto::PlayerDataRecord739> catalogue) {
  Engine::Ref<Managers::PlayerStateManager> state = PanelState();
  // With no player state or profile the flag is true, the same as for a variant B player.
  const bool variantFlag = !(state && state->Profile) || state->Profile->IsVariantB();
  std::vector<ExchangeEntry> built;
  if (catalogue) {
    // This sequence is the order in which offers appear, since filtering and paging keep the order
    // of the entries.
    for (const auto* list : {&catalogue->offersA, &catalogue->offersD, &catalogue->offersB,
                             &catalogue->offersC, &catalogue->offersF, &catalogue->offersE}) {
      // A malformed requirement throws from here, before the panel has been touched, so the
      // earlier lists survive.
      BuildEntries(built, *list, variantFlag);
    }
  }
  // One lookup per entry, all started before the wait. The results are matched by position, so
  // found[i] belongs to built[i] and built must not be reordered or shortened in between.
  std::vector<Engine::Task<Services::ContentGetters::Item>> loads;
  loads.reserve(built.size());
  for (const ExchangeEntry& entry : built) {
    loads.push_back(Services::ContentGetters::GetItemAsync(entry.Category, entry.ResolvedId));
  }
  Engine::Task<std::vector<Services::ContentGetters::Item>> all = Engine::WhenAll(std::move(loads));
  std::vector<Services::ContentGetters::Item> found = co_await std::move(all);
  // Up to this point only local data was filled, so a destroyed panel is left alone.
  if (!panel) co_return;
  panel->entries_.clear();
  panel->categories_.clear();
  panel->filteredByKey_.clear();
  // filtered_ may point at a list inside the cache just cleared, so it is moved to the shared
  // empty list until ShowPage sets it again.
  panel->filtered_ = &kNoEntries;
  for (std::size_t i = 0; i < built.size(); ++i) {
    // An entry whose item cannot be found is left out, and its category gets a tab only if another
    // entry of that category is kept.
    if (!found[i]) {
      Engine::Debug::LogWarning(std::string(ExchangePanelTexts::kNoDefinitionLog) +
                                    built[i].Category + " " + built[i].ResolvedId,
                                panel.Get());
      continue;
    }
    // The category is copied before the entry is moved from on the next line; in the other order
    // it could be read empty.
    panel->categories_.insert(built[i].Category);
    panel->entries_.push_back(std::move(built[i]));
  }
  // Counts come first because ShowPage hands owned_ to the cells.
  panel->RefreshOwned();
  panel->ShowPage(std::string(ExchangePanelTexts::kAllCategories), 0);
}

// Rebuilds the counts from the inventory, for the entry's token ids only. Ids that are not found
// have no key in owned_, and without an inventory the map stays empty.
void ExchangePanel::RefreshOwned() {
  owned_.clear();
  Engine::Ref<Managers::PlayerStateManager> state = PanelState();
  if (state && state->Inventory) {
    std::vector<Managers::PlayerInventory::Text> ids(stackableIds_.begin(), stackableIds_.end());
    const auto found = state->Inventory->FindStackablesIn(&ids);
    if (found) {
      for (const auto& entry : *found) {
        if (entry && entry->Id) owned_[*entry->Id] = entry->Amount;
      }
    }
  }
  // The display task takes its own copies of the ids and counts, so a later refresh cannot change
  // them while icons are loading.
  if (view_) ExchangePanelView::ShowOwnedAsync(view_, stackableIds_, owned_).Forget();
}

// The key is taken by value because callers pass currentKey_ itself, which is assigned on the
// first line.
void ExchangePanel::ShowPage(std::string key, std::int32_t page) {
  currentKey_ = std::move(key);
  auto cached = filteredByKey_.find(currentKey_);
  if (cached == filteredByKey_.end()) {
    std::vector<ExchangeEntry> filtered;
    const bool all = currentKey_ == ExchangePanelTexts::kAllCategories;
    for (const ExchangeEntry& entry : entries_) {
      if (all || entry.Category == currentKey_) filtered.push_back(entry);
    }
    // Inserting into a std::map leaves its other elements in place, so a pointer to a cached list
    // stays valid until the cache is cleared.
    cached = filteredByKey_.emplace(currentKey_, std::move(filtered)).first;
  }
  filtered_ = &cached->second;
  // At least 1, so a view without cells does not cause a division by zero below.
  const std::int32_t pageSize = view_ ? std::max(view_->PageSize(), 1) : 1;
  // Rounded up so a partly filled last page counts: 13 entries at 6 per page give 3 pages. An
  // empty list gives 0.
  const auto pageCount = static_cast<std::int32_t>(
      std::ceil(static_cast<double>(filtered_->size()) / static_cast<double>(pageSize)));
  // Clamps to the existing pages: with 3 pages, -1 becomes 0 and 5 becomes 2. With no pages the
  // result is 0. The view's previous and next requests rely on this, as they are sent unchecked.
  page = page < 0 ? 0 : std::min(page, std::max(pageCount - 1, 0));
  currentPage_ = page;
  if (!view_) return;
  view_->ShowCategories(categories_, currentKey_);
  // An empty list is still passed as one page.
  view_->ShowPage(*filtered_, page, std::max(pageCount, 1), owned_);
}

void ExchangePanel::OnOpenRequested() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenFocusTargetScene();  // the content scene 8710 names
}

// A new tab starts at its first page, since the old page number refers to another list.
void ExchangePanel::OnCategorySelected(std::string key) { ShowPage(std::move(key), 0); }
void ExchangePanel::OnPageRequested(std::int32_t page) { ShowPage(currentKey_, page); }
void ExchangePanel::OnInfoRequested(ExchangeEntry) {
  ShowPanelInfo(ExchangePanelTexts::kInfoMessage);
}

void ExchangePanel::OnPreviewRequested(RewardCellButton::Payload definition) {
  if (previewPopup_) previewPopup_->Show(std::move(definition));
}

void ExchangePanel::OnExchangeRequested(ExchangeEntry entry) {
  // An entry that fails this test ends with a message and never reaches the confirm notice.
  if (!entry.HasBaseItem()) {
    ShowPanelInfo(ExchangePanelTexts::kMissingBaseMessage);
    return;
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<NoticePopup> notice =
      registry ? registry->Get<NoticePopup>() : Engine::Ref<NoticePopup>();
  // No notice means no way to confirm, so nothing is traded.
  if (!notice) return;
  Engine::Ref<ExchangePanel> self(this);
  notice->ShowWithCallback(std::string(ExchangePanelTexts::kConfirmMessage),
                           [self, entry = std::move(entry)] {
                             if (self) self->ExchangeAsync(entry);
                           });
}

void ExchangePanel::ExchangeAsync(ExchangeEntry entry) {
  Engine::Ref<ExchangePanel> self(this);
  std::shared_ptr<IMenuEntryService> service = service_;
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(ExchangePanelTexts::kExchangeAction) + " " + entry.ResolvedId)
          .When([self] { return static_cast<bool>(self); })
          .FailWithReport(),
      [service, id = entry.ResolvedId] { return service->ExchangeAsync(id); },
      [self, entry]() -> Engine::Task<void> {
        // A panel gone meanwhile applies nothing: the next load shows what the backend did.
        if (!self) co_return;
        Engine::Task<void> apply = ApplyExchangeAsync(entry);
        co_await std::move(apply);
        if (!self) co_return;
        // The inventory has just changed, so the counts are read again before the cells are drawn.
        // A trade does not alter the entries, so ShowPage can reuse its cached list.
        self->RefreshOwned();
        self->ShowPage(self->currentKey_, self->currentPage_);
        ShowPanelInfo(ExchangePanelTexts::kDoneMessage);
      })
      .Forget();
}

// Repeats the trade locally: costs first, then the new item, then the replaced one. The entry is a
// by-value copy because the coroutine outlives the caller's statement. Without an inventory
// nothing is applied, the loadout included.
Engine::Task<void> ExchangePanel::ApplyExchangeAsync(ExchangeEntry entry) {
  Engine::Ref<Managers::PlayerStateManager> state = PanelState();
  std::shared_ptr<Managers::PlayerInventory> inventory = state ? state->Inventory : nullptr;
  if (!inventory) co_return;
  for (const ExchangeEntry::Requirement& requirement : entry.Requirements) {
    // Spending is adding a negative amount: a requirement of 5 adds -5. Widening before the
    // negation keeps the sign change from overflowing a 32-bit value.
    inventory->AddStackable(requirement.first, -static_cast<std::int64_t>(requirement.second));
  }
  // This category is unlocked by id and ends here, with no item lookup, base item removal or
  // equip.
  if (entry.Category == Config::KeyTexts::kGrantOwned) {
    inventory->Unlock(entry.ResolvedId);
    co_return;
  }
  Engine::Task<Services::ContentGetters::Item> load =
      Services::ContentGetters::GetItemAsync(entry.Category, entry.ResolvedId);
  Services::ContentGetters::Item item = co_await std::move(load);
  if (item) inventory->Add(Engine::Ref<Data::DataDefinition>(item.get()), 1);
  // Only an upgrade has a base id. One copy of the base is removed, and the loadout is asked to
  // put the new id where the base id was equipped.
  if (entry.ResolvedBaseId) {
    inventory->RemoveById(*entry.ResolvedBaseId, entry.Category, 1);
    std::shared_ptr<Managers::UnitLoadout> loadout = state ? state->Loadout() : nullptr;
    if (loadout) {
      Engine::Task<void> equip =
          loadout->SetEquippedAsync(*entry.ResolvedBaseId, entry.ResolvedId, entry.Category);
      co_await std::move(equip);
    }
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ExchangePanel)
