/*
 * Loads the entries the player can spend keys on, previews what an entry can give, and carries out
 * the spend. The screen fetches the entries and binds the view, then installs the callback through
 * which a confirmed spend comes back to it. That spend posts to the backend, shows the grants,
 * takes the count off the local inventory and refreshes the buttons. The view's title, details and
 * spend requests all read the selected entry, so Bind has to run before they have an effect. The
 * preview loads on its own path and resolves its rewards before it opens.
 */
#include "Tarv.UI/Rewards/Events/ItemSpendScreen.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/PooledListEvents.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Rewards/Events/EventTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = EventTexts;
using Getters = Services::ContentGetters;

// The kinds the preview draws with the shared icons instead of a definition.
bool DrawnByKind(std::string_view kind) {
  // ShowPage depends on this set: a reward without a definition is taken to be one of these three,
  // and whatever is neither balance nor status gets the wallet icon. A kind added here needs its
  // own icon there.
  return kind == Keys::kGrantBalance || kind == Keys::kGrantWalletB || kind == Keys::kGrantStatusA;
}

// An absent list gives no entries, and an absent kind or id becomes an empty string, so callers
// need no null checks. Order is kept.
std::vector<GrantEntry> EntriesOf(const std::optional<std::vector<Dto::PlayerDataRecord751>>& list) {
  std::vector<GrantEntry> entries;
  if (!list) return entries;
  for (const Dto::PlayerDataRecord751& record : *list) {
    entries.push_back(GrantEntry{record.Kind.value_or(std::string()), record.Id.value_or(std::string()), record.Amount});
  }
  return entries;
}

std::vector<SpendEntry> SpendEntriesOf(
    const std::optional<std::vector<std::shared_ptr<Dto::PooledListRecord1211>>>& list) {
  std::vector<SpendEntry> entries;
  if (!list) return entries;
  for (const std::shared_ptr<Dto::PooledListRecord1211>& record : *list) {
    // Null records are dropped, so a position in the result can differ from the position in the
    // backend's list.
    if (!record) continue;
    entries.push_back(SpendEntry{record->Id.value_or(std::string()), record->Name.value_or(std::string()),
                                 record->NoticeKey.value_or(std::string())});
  }
  return entries;
}

// Null stands for no manager, no inventory or no such stack. The callers take it as owning
// nothing.
Managers::InventoryEntryPtr SpendItemEntry() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Inventory) return nullptr;
  return state->Inventory->FindEntry(std::string(Texts::kSpendItemId), Texts::kSpendItemCategory);
}

bool PlayerVariant() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  // With no manager or no profile the answer is true, the same as for variant B.
  return !state || !state->Profile || state->Profile->IsVariantB();
}

}  // namespace

// ---- paged reward view

std::int32_t PagedRewardView::PageCount(std::size_t items, std::size_t cells) {
  // A grid without cells has no pages (rather than a division by zero).
  if (items == 0 || cells == 0) return 0;
  // Rounds up so that a partly filled last page counts: 10 items in 4 cells give 13 / 4 = 3 pages,
  // while 8 items give 11 / 4 = 2.
  return static_cast<std::int32_t>((cells + items - 1) / cells);
}

void PagedRewardView::SetUp() {
  // A second pass would add the page listeners again and append the slots again, so Fill can call
  // this each time.
  if (setUp_) return;
  setUp_ = true;
  if (pagerA_) pagerA_->OnPageChanged().AddListener(Engine::Delegate<std::int32_t>::Bind(this, &PagedRewardView::ShowPageA));
  if (pagerB_) pagerB_->OnPageChanged().AddListener(Engine::Delegate<std::int32_t>::Bind(this, &PagedRewardView::ShowPageB));
  // Grid A's cells sit in slots of their own; grid B's cells are their own slots.
  for (const Engine::Ref<RewardCellView>& cell : cellsA_) {
    // A missing cell or parent still pushes an empty slot, because ShowPage pairs slots and cells
    // by index.
    Engine::Ref<Engine::Transform> parent = cell ? cell->GetTransform()->Parent() : Engine::Ref<Engine::Transform>();
    slotsA_.push_back(parent ? parent->GetGameObject() : Engine::Ref<Engine::GameObject>());
  }
  for (const Engine::Ref<RewardCellView>& cell : cellsB_) {
    slotsB_.push_back(cell ? cell->GetGameObject() : Engine::Ref<Engine::GameObject>());
  }
  statusIcon_ = Core::SharedIcons::Get(Core::SharedIcons::kGrantKindDIcon);
  walletBIcon_ = Core::SharedIcons::Get(Core::SharedIcons::kGrantKindBIcon);
  overlaySprite_ = Core::SharedIcons::Get(Core::SharedIcons::kAccentFrame);
  balanceIcon_ = Core::SharedIcons::Get(Core::SharedIcons::kGrantKindAIcon);
}

Engine::Task<std::optional<ResolvedReward>> PagedRewardView::ResolveOne(GrantEntry entry, bool variant) {
  // These kinds need no lookup. The null definition is what later sends ShowPage down its shared
  // icon branch.
  if (DrawnByKind(entry.Kind)) co_return ResolvedReward{std::move(entry), nullptr};
  const std::string lookup = Getters::ResolveVariantId(entry.Kind, entry.Id, variant).value_or(std::string());
  // A failed lookup is logged and turned into an empty result here, so one bad entry does not fail
  // the WhenAll in Resolve and take the rest of the list with it.
  try {
    Getters::Item definition = co_await Getters::GetItemAsync(entry.Kind, lookup);
    if (!definition) {
      Engine::Debug::LogError(std::string(Texts::kPreviewNoItemLog) + entry.Kind + std::string(Texts::kPreviewIdSeparator) + lookup);
      co_return std::nullopt;
    }
    co_return ResolvedReward{std::move(entry), std::move(definition)};
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string(Texts::kPreviewNoItemLog) + entry.Kind + std::string(Texts::kPreviewIdSeparator) +
                            lookup + std::string(Texts::kPreviewFailedSeparator) + error.what());
    co_return std::nullopt;
  }
}

// Every entry's lookup starts at once; the results keep the list's order.
Engine::Task<std::vector<ResolvedReward>> PagedRewardView::Resolve(std::vector<GrantEntry> entries) {
  // Read once for the whole list, so its entries are all looked up for the same variant even if
  // the profile changes meanwhile.
  const bool variant = PlayerVariant();
  std::vector<Engine::Task<std::optional<ResolvedReward>>> lookups;
  lookups.reserve(entries.size());
  for (GrantEntry& entry : entries) lookups.push_back(ResolveOne(std::move(entry), variant));
  std::vector<std::optional<ResolvedReward>> results = co_await Engine::WhenAll(std::move(lookups));
  std::vector<ResolvedReward> resolved;
  // Failed entries are left out and the rest close up: five entries with one failure fill four
  // cells, with no gap on the page.
  for (std::optional<ResolvedReward>& result : results) {
    if (result) resolved.push_back(std::move(*result));
  }
  co_return resolved;
}

Engine::Task<void> PagedRewardView::Fill(std::string title, Dto::PlayerDataRecord750 lists) {
  SetUp();
  // Raised before the first co_await, so an older Fill that is still waiting finds its number
  // outdated when it resumes and leaves the newer content alone.
  const std::int64_t mine = generation_.Raise();
  if (titleText_) titleText_->SetText(title + std::string(Texts::kPreviewTitleSuffix));
  Engine::Ref<PagedRewardView> self(this);
  // Both lists start resolving before either is awaited, so the second does not wait for the
  // first.
  Engine::Task<std::vector<ResolvedReward>> resolvingA = Resolve(EntriesOf(lists.listA));
  Engine::Task<std::vector<ResolvedReward>> resolvingB = Resolve(EntriesOf(lists.listB));
  std::vector<ResolvedReward> resolvedA = co_await std::move(resolvingA);
  std::vector<ResolvedReward> resolvedB = co_await std::move(resolvingB);
  // The view may be gone or refilled after the awaits. Past this check members are reached through
  // self.
  if (!self || !self->generation_.IsCurrent(mine)) co_return;
  self->itemsA_ = std::move(resolvedA);
  self->itemsB_ = std::move(resolvedB);
  // The items are stored before the pager is set, since a page change reads them. An empty list
  // gives a page count of 0.
  if (self->pagerA_) self->pagerA_->SetPage(1, PageCount(self->itemsA_.size(), self->cellsA_.size()));
  if (self->pagerB_) self->pagerB_->SetPage(1, PageCount(self->itemsB_.size(), self->cellsB_.size()));
  // The first pages are drawn directly, so the cells do not depend on SetPage raising
  // OnPageChanged.
  self->ShowPageA(1);
  self->ShowPageB(1);
}

void PagedRewardView::ShowPageA(std::int32_t page) { ShowPage(page, cellsA_, slotsA_, itemsA_); }
void PagedRewardView::ShowPageB(std::int32_t page) { ShowPage(page, cellsB_, slotsB_, itemsB_); }

void PagedRewardView::ShowPage(std::int32_t page, const std::vector<Engine::Ref<RewardCellView>>& cells,
                               const std::vector<Engine::Ref<Engine::GameObject>>& slots,
                               const std::vector<ResolvedReward>& items) {
  // Pages count from 1, so with 6 cells page 2 starts at index 6. The signed type lets page 0 give
  // negative indexes, which the range check below turns into hidden cells.
  const std::int64_t first = static_cast<std::int64_t>(page - 1) * static_cast<std::int64_t>(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const std::int64_t index = first + static_cast<std::int64_t>(i);
    // With 8 items and 6 cells, page 2 covers indexes 6 to 11: 6 and 7 are shown, and the other
    // four cells are hidden.
    const bool shown = index >= 0 && index < static_cast<std::int64_t>(items.size());
    // For grid A this also hides the frame around the cell. For grid B the slot is the cell's own
    // object, so the second call below just repeats the value.
    if (i < slots.size() && slots[i]) slots[i]->SetActive(shown);
    const Engine::Ref<RewardCellView>& cell = cells[i];
    if (!cell) continue;
    cell->GetGameObject()->SetActive(shown);
    if (!shown) continue;
    const ResolvedReward& item = items[static_cast<std::size_t>(index)];
    const GrantEntry& entry = item.Entry;
    // A resolved definition supplies the visuals. The code below is reached only by the kinds
    // drawn with shared icons.
    if (item.Definition) {
      cell->Show(Engine::Ref<Data::DataDefinition>(item.Definition.get()), entry.Kind, entry.Amount);
      continue;
    }
    const bool status = entry.Kind == Keys::kGrantStatusA;
    const bool balance = entry.Kind == Keys::kGrantBalance;
    Engine::Ref<Engine::Sprite> icon = balance ? balanceIcon_ : status ? statusIcon_ : walletBIcon_;
    // A status always has the overlay, a balance only from 1000 upwards (999 has none), and the
    // remaining kind never.
    Engine::Ref<Engine::Sprite> overlay = status || (balance && entry.Amount > 999) ? overlaySprite_ : Engine::Ref<Engine::Sprite>();
    cell->ShowByKind(entry.Kind, icon, {}, entry.Amount, overlay, std::nullopt);
  }
}

// ---- paged reward preview

void PagedRewardPreview::EnsureParts() {
  // Looked up when first needed and then kept. A part that was not found is searched for again on
  // the next call.
  if (!showHide_) showHide_ = GetComponentInParent<AnimatedShowHide>(true);
  if (!view_) view_ = GetComponent<PagedRewardView>();
}

void PagedRewardPreview::Show(const SpendEntry& entry) {
  entry_ = entry;
  Reload();
}

void PagedRewardPreview::Close() {
  EnsureParts();
  if (showHide_) showHide_->Hide();
}

// Without the overlay of its own: a failure is reported, then the overlay is hidden (one that
// something else showed), and the preview stays closed.
void PagedRewardPreview::Reload() {
  EnsureParts();
  Engine::Ref<PagedRewardPreview> self(this);
  // The id is copied into the request, so the call does not read entry_ later, when another Show
  // may have replaced it.
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(Texts::kPreviewLoadAction))
          .NoOverlay()
          .FailWithReport()
          .HideOverlayAfterFailure(),
      [id = entry_.Id] { return Http::PooledListApi::Get1212(id); },
      [self](std::shared_ptr<Dto::PlayerDataRecord750> lists) -> Engine::Task<void> {
        if (!self || !lists) co_return;
        Engine::Ref<PagedRewardView> view = self->view_;
        if (view) {
          Engine::Task<void> fill = view->Fill(self->entry_.Name, *lists);
          co_await std::move(fill);
        }
        // Opened only after the fill has finished, so the player does not see the previous entry's
        // cells. self is tested again because the fill was awaited.
        if (self && self->showHide_) self->showHide_->Show();
      })
      .Forget();
}

// ---- item spend view

std::int64_t ItemSpendView::OwnedCount() {
  Managers::InventoryEntryPtr entry = SpendItemEntry();
  return entry ? entry->Amount : 0;
}

// Points into entries_, so the result must not be kept across a Bind, which replaces the list.
// Null means nothing is selected: Bind sets -1 for an empty list.
const SpendEntry* ItemSpendView::Selected() const {
  if (selected_ < 0 || static_cast<std::size_t>(selected_) >= entries_.size()) return nullptr;
  return &entries_[static_cast<std::size_t>(selected_)];
}

void ItemSpendView::OnEnable() {
  if (spendOneButton_) spendOneButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ItemSpendView::SpendOne));
  if (spendFiveButton_) spendFiveButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ItemSpendView::SpendFive));
  if (spendTenButton_) spendTenButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ItemSpendView::SpendTen));
  if (detailsButton_) detailsButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ItemSpendView::ShowDetails));
}

void ItemSpendView::OnDisable() {
  // Removes just this view's own handlers, unlike RemoveAllListeners. Object and method must match
  // those given in OnEnable, so a change there has to be made here too.
  if (spendOneButton_) spendOneButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &ItemSpendView::SpendOne));
  if (spendFiveButton_) spendFiveButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &ItemSpendView::SpendFive));
  if (spendTenButton_) spendTenButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &ItemSpendView::SpendTen));
  if (detailsButton_) detailsButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &ItemSpendView::ShowDetails));
}

void ItemSpendView::ShowTitle() {
  const SpendEntry* entry = Selected();
  if (titleText_ && entry) titleText_->SetText(entry->Name + std::string(Texts::kSpendTitleSuffix));
}

void ItemSpendView::Bind(std::vector<SpendEntry> entries, const std::string& noticeKey) {
  entries_ = std::move(entries);
  // The first entry starts selected, so title, details and spending work before any entry button
  // is clicked.
  selected_ = entries_.empty() ? -1 : 0;
  ShowTitle();
  Engine::Ref<ItemSpendView> self(this);
  for (std::size_t i = 0; i < entryButtons_.size(); ++i) {
    const Engine::Ref<KeyLabelButton>& button = entryButtons_[i];
    if (!button) continue;
    // Buttons are a fixed set filled in list order. With 3 entries and 5 buttons, the last two are
    // hidden.
    const bool used = i < entries_.size();
    button->GetGameObject()->SetActive(used);
    if (!used) continue;
    button->SetLabel(entries_[i].Name);
    // The handler holds its own copy of the name and ignores the text it is passed, so it does not
    // refer back into entries_.
    button->clicked = [self, name = entries_[i].Name](const std::string&) {
      if (self) self->SelectByName(name);
    };
  }
  // The groups follow the caller's key at first, not the first entry's NoticeKey. Picking another
  // entry switches them to that entry's key.
  ApplyGroups(noticeKey);
  // Also brings the spend buttons back to what the owned count allows after Spend switched them
  // off.
  RefreshButtons();
}

void ItemSpendView::SelectByName(const std::string& name) {
  const SpendEntry* current = Selected();
  // Clicking the entry already selected changes nothing, so the groups set by Bind stay as they
  // are.
  if (current && current->Name == name) return;
  // The name serves as the key here, so of two entries with the same name the first is selected.
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&name](const SpendEntry& e) { return e.Name == name; });
  if (found == entries_.end()) return;
  selected_ = found - entries_.begin();
  ShowTitle();
  ApplyGroups(found->NoticeKey);
}

void ItemSpendView::ApplyGroups(std::string_view key) {
  if (groups_) groups_->Apply(key);
}

void ItemSpendView::RefreshButtons() {
  Managers::InventoryEntryPtr entry = SpendItemEntry();
  const std::int64_t count = entry ? entry->Amount : 0;
  if (countText_) {
    // A missing stack shows the fixed text, while an existing one shows its formatted count, even
    // when that count is zero.
    countText_->SetText(entry ? Engine::Format(PooledListTexts::kAmountFormat, count)
                              : std::string(Texts::kSpendNoneText));
  }
  // Each button needs its full amount: with 7 keys, one and five can be clicked and ten cannot.
  if (spendOneButton_) spendOneButton_->SetInteractable(entry && count >= 1);
  if (spendFiveButton_) spendFiveButton_->SetInteractable(entry && count >= 5);
  if (spendTenButton_) spendTenButton_->SetInteractable(entry && count >= 10);
}

void ItemSpendView::SetSpendButtonsInteractable(bool interactable) {
  for (const Engine::Ref<Engine::Button>* button : {&spendOneButton_, &spendFiveButton_, &spendTenButton_}) {
    if (*button) (*button)->SetInteractable(interactable);
  }
}

void ItemSpendView::RequestSpend(std::int32_t count) {
  // Kept in a member because the confirm callback takes no arguments. ConfirmSpend reads it from
  // there.
  pending_ = count;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  const SpendEntry* entry = Selected();
  Managers::InventoryEntryPtr owned = SpendItemEntry();
  // The stack is read again at the click, since the buttons only reflect the count at the last
  // refresh. No selection or no stack also leads to the message about lacking keys.
  if (entry && owned && owned->Amount >= count) {
    Engine::Ref<ItemSpendView> self(this);
    if (Engine::Ref<NoticePopup> notice = registry->Get<NoticePopup>()) {
      notice->ShowWithCallback(
          Engine::Format(Texts::kSpendConfirmFormat,
                         Engine::Format(PooledListTexts::kAmountFormat, count), entry->Name),
          [self] {
            if (self) self->ConfirmSpend();
          });
    }
    // Leaves even when no NoticePopup was found, so a player with enough keys is not told that
    // they lack them.
    return;
  }
  if (Engine::Ref<InfoPopup> info = registry->Get<InfoPopup>()) {
    info->ShowFor(GetTransform(), std::string(Texts::kSpendLackTitle), std::string(Texts::kSpendLackMessage));
  }
}

void ItemSpendView::ConfirmSpend() {
  const SpendEntry* entry = Selected();
  // Sends nothing itself: the owner's callback does the request. Without a callback or a selection
  // the confirmation has no effect.
  if (spend && entry) spend(entry->Id, pending_);
}

void ItemSpendView::ShowDetails() {
  const SpendEntry* entry = Selected();
  if (!entry || !preview_) return;
  preview_->Show(*entry);
}

// ---- item spend screen

void ItemSpendScreen::EnsureParts() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) view_ = GetComponent<ItemSpendView>();
  // The icons are fetched on every call, unlike the two parts above. ShowGrants relies on them,
  // and Reload comes through here before it installs the spend callback.
  icons_.walletB = Core::SharedIcons::Get(Core::SharedIcons::kGrantKindBIcon);
  icons_.balance = Core::SharedIcons::Get(Core::SharedIcons::kGrantKindAIcon);
  icons_.statusA = Core::SharedIcons::Get(Core::SharedIcons::kGrantKindDIcon);
  icons_.statusPicture = Core::SharedIcons::Get(Core::SharedIcons::kAccentFrame);
}

void ItemSpendScreen::Show(const std::string& noticeKey) {
  noticeKey_ = noticeKey;
  Reload();
}

void ItemSpendScreen::Close() {
  // Closing may come before any load has looked up the parts.
  EnsureParts();
  if (showHide_) showHide_->Hide();
}

void ItemSpendScreen::Reload() {
  EnsureParts();
  Engine::Ref<ItemSpendScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kSpendLoadAction)).FailWithReport().HideInline(),
      [] { return Http::PooledListApi::Get1211(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::PooledListRecord1211>>> list, ScreenActionScope& scope) {
        std::vector<SpendEntry> entries = SpendEntriesOf(list);
        // With no list or an empty one the screen stays closed, but the overlay below is still
        // hidden.
        if (self && self->view_ && !entries.empty()) {
          self->view_->Bind(std::move(entries), self->noticeKey_);
          // Set again on each load, replacing the previous callback, and before the screen is
          // shown, so a confirmed spend finds it in place.
          self->view_->spend = [self](const std::string& id, std::int32_t count) {
            if (self) self->Spend(id, count);
          };
          if (self->showHide_) self->showHide_->Show();
        }
        scope.HideOverlay();
      })
      .Forget();
}

// The spend buttons stay off after a failure until the next bind, as the screen has always
// had them.
void ItemSpendScreen::Spend(const std::string& entryId, std::int32_t count) {
  Engine::Ref<ItemSpendScreen> self(this);
  // Switched off before the request starts, so a second click cannot send another spend while this
  // one runs.
  if (view_) view_->SetSpendButtonsInteractable(false);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kSpendAction)).FailWithReport().HideInline(),
      [entryId, count] { return Http::PooledListApi::Post1213(entryId, count); },
      [self, count](std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord751>>> granted,
                    ScreenActionScope& scope) -> Engine::Task<void> {
        // Started without waiting, so the inventory update below is not held up until the grants
        // have been applied and shown.
        if (self) self->ShowGrants(GrantEntriesOf(granted)).Forget();
        Getters::Item definition = co_await Getters::GetItemAsync(std::string(Texts::kSpendItemCategory),
                                                                   std::string(Texts::kSpendItemId));
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
        if (state && state->Inventory) {
          if (definition) {
            // A negative amount takes units off: a count of 5 adds -5. The cast comes before the
            // minus, so the negation is done in 64 bits.
            state->Inventory->Add(Engine::Ref<Data::DataDefinition>(definition.get()), -static_cast<std::int64_t>(count));
          } else {
            // Without its definition the units still come off the stack they were counted in.
            state->Inventory->AddStackable(std::string(Texts::kSpendItemId), -static_cast<std::int64_t>(count));
          }
        }
        // Published after the deduction, so a listener that reads the inventory in response finds
        // the reduced count.
        Core::TypeEventBus::Publish(RewardStateChanged{});
        // Turns the buttons back on by the new count: from 12 keys, a spend of 10 leaves 2, which
        // enables only the single spend.
        if (self && self->view_) self->view_->RefreshButtons();
        scope.HideOverlay();
      })
      .Forget();
}

Engine::Task<void> ItemSpendScreen::ShowGrants(std::vector<GrantEntry> granted) {
  // Hands back the applier's task instead of awaiting it. The icons are read while the rules are
  // built, before anything is suspended, so this object is not needed afterwards.
  return GrantApplier::ApplyAndShowAsync(GrantPresets::ItemSpend(icons_), std::move(granted));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PagedRewardView)
ENGINE_DEFINE_FIELDS(Tarv::UI::ItemSpendView)
