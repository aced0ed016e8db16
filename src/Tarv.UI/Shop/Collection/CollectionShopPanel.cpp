/*
 * Runs the collection panel from loading its entries to buying an offer. LoadAsync fetches the
 * panel data, ApplyCatalogAsync loads the definitions it names and then shows a tab; ShowCategory
 * filters the entries, ShowPage lays one page of them on the cells, and a cell click fills the
 * detail. Paging and selection share filtered_ and currentPage_, so a row index means a place in
 * the filtered list. The action button works on selected_, and a successful purchase reloads
 * through the same path. Asynchronous steps hold a reference to the panel and test it after
 * waiting.
 */
#include "Tarv.UI/Shop/Collection/CollectionShopPanel.h"

#include <cmath>
#include <exception>
#include <memory>
#include <set>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/SceneLoader.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Http/Endpoints/CollectionPanelApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Lists/ShopsTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Scene.h"

namespace Tarv::UI {
namespace {

void ShowObject(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The offer's kind picks the currency for the funds check, the message and the deduction alike, so
// the three stay in step through this one test.
bool IsBalanceKind(const Models::EntryGrant& offer) {
  return offer.kind == Config::KeyTexts::kGrantBalance;
}

std::int64_t WalletValueE() {
  auto state = Managers::PlayerStateManager::TryGetInstance();
  // Without a state manager the value counts as 0, so a requirement above 0 shows as short instead
  // of being skipped.
  return state ? state->WalletValueE() : 0;
}

// What the player holds in the offer's currency: the account balance for the balance kind,
// wallet B for every other kind.
std::int64_t FundsFor(const Models::EntryGrant& offer) {
  if (IsBalanceKind(offer)) {
    auto account = Managers::AccountManager::TryGetInstance();
    return account ? account->Balance : 0;
  }
  auto state = Managers::PlayerStateManager::TryGetInstance();
  return state ? state->WalletValueB() : 0;
}

std::string Filled(std::string_view prefix, std::int64_t value, std::string_view suffix) {
  return std::string(prefix) + std::to_string(value) + std::string(suffix);
}

// A partly filled page counts as a whole one: kPageSize entries give 1 page and one entry more
// gives 2. No entries give 0, which ShowCategory raises to 1 for the pager.
std::int32_t PageCount(std::size_t entries) {
  const float pages =
      std::ceil(static_cast<float>(entries) / static_cast<float>(CollectionShopPanel::kPageSize));
  return static_cast<std::int32_t>(pages);
}

}  // namespace

void CollectionShopPanel::Start() {
  loadedByLoader_ = false;
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    const Core::LoaderRequest request = loader->IsCurrentRequest(ShopsTexts::kCollectionSceneName);
    loadedByLoader_ = request.isCurrent;
    loaderRequestId_ = request.requestId;
  }
  HideDetail();
  // The listeners and cell callbacks are in place before the load begins, so the first list the
  // load shows already has working cells.
  AddListeners();
  ReportLoadStatus(false);
  StartAsync(Engine::Ref<CollectionShopPanel>(this)).Forget();
}

Engine::Task<void> CollectionShopPanel::StartAsync(Engine::Ref<CollectionShopPanel> self) {
  // Temporaries in a co_await expression are not safe with this compiler: name the task.
  Engine::Task<void> load = self->LoadAsync(std::string(), std::string());
  // The empty key and id ask for the default tab with no entry selected.
  co_await std::move(load);
  if (!self) co_return;
  self->ReportLoadStatus(true);
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
  // The ready signal comes after the done report and the hidden overlay, the last step of the
  // start.
  self->BeginReadySignal();
}

void CollectionShopPanel::ReportLoadStatus(bool done) {
  if (!loadedByLoader_) return;
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    loader->ReportStatus(ShopsTexts::kCollectionSceneName, loaderRequestId_, done);
  }
}

void CollectionShopPanel::BeginReadySignal() {
  // Two flags guard the signal: one says that the loader asked for this scene, the other that the
  // routine has already been started.
  if (!loadedByLoader_ || readySignalStarted_) return;
  readySignalStarted_ = true;
  StartCoroutine(SignalReadyLater());
}

Engine::Coroutine CollectionShopPanel::SignalReadyLater() {
  co_yield nullptr;
  co_yield nullptr;
  if (!loadedByLoader_) co_return;
  // The flag falls before the report, which also silences any later ReportLoadStatus call for this
  // request.
  loadedByLoader_ = false;
  if (Engine::Ref<Core::SceneLoader> loader = Core::SceneLoader::TryGetInstance()) {
    loader->ReportReady(ShopsTexts::kCollectionSceneName, loaderRequestId_);
  }
}

void CollectionShopPanel::AddListeners() {
  if (tabStrip_) {
    tabStrip_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &CollectionShopPanel::ShowCategory));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &CollectionShopPanel::ShowPage));
  }
  if (actionButton_) {
    actionButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &CollectionShopPanel::OnActionClicked));
  }
  if (backButton_)
    backButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &CollectionShopPanel::GoHome));
  // The cell callbacks may outlive the panel, so they capture a reference and test it instead of
  // using the bare pointer.
  Engine::Ref<CollectionShopPanel> self(this);
  for (const Engine::Ref<ProgressItemCell>& cell : cells_) {
    if (!cell) continue;
    cell->SelectRequested = [self](Engine::Ref<Data::DataDefinition> definition) {
      if (self) self->OnCellClicked(definition);
    };
    // The go request needs nothing from the panel or the definition, so it captures nothing.
    cell->GoRequested = [](Engine::Ref<Data::DataDefinition>) { OpenContentScene(); };
  }
}

Engine::Task<void> CollectionShopPanel::LoadAsync(std::string tabKey, std::string entryId) {
  Engine::Ref<CollectionShopPanel> self(this);
  Engine::Task<void> run = ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(ShopsTexts::kLoadAction)).NoOverlay(),
      [] { return Http::CollectionPanelApi::Get370(); },
      [self, tabKey, entryId](std::shared_ptr<Dto::CollectionPanelRecord370> answer) {
        // An empty answer becomes a default-built panel, so the steps after it need no null case.
        Models::CollectionPanel catalog =
            answer ? Models::CollectionPanel(*answer) : Models::CollectionPanel();
        return ApplyCatalogAsync(self, std::move(catalog), tabKey, entryId);
      });
  co_await std::move(run);
}

Engine::Task<void> CollectionShopPanel::ApplyCatalogAsync(Engine::Ref<CollectionShopPanel> self,
                                                          Models::CollectionPanel catalog,
                                                          std::string tabKey, std::string entryId) {
  // Each id once, in the order the entries name them: items first, then the entry's offer.
  std::vector<std::string> ids;
  std::set<std::string> seen;
  // The insert succeeds only the first time an id is met. Entries with tag a and offer b, then tag
  // c and offer b, give the ids a, b, c, so b is loaded once.
  auto add = [&](const std::optional<std::string>& id) {
    if (id && seen.insert(*id).second) ids.push_back(*id);
  };
  for (const Entry& entry : catalog.entries) {
    if (entry.tag) add(entry.tag->tagValue);
    if (entry.grant) add(entry.grant->grantId);
  }
  std::vector<Engine::Task<Engine::Ref<Services::ContentGetters::OtherDefinition>>> loads;
  loads.reserve(ids.size());
  // The loads are started together before the await, and their results come back in the order of
  // ids.
  for (const std::string& id : ids) {
    loads.push_back(Services::ContentGetters::GetSkillDefinitionAsync(id));
  }
  Engine::Task<std::vector<Engine::Ref<Services::ContentGetters::OtherDefinition>>> all =
      Engine::WhenAll(std::move(loads));
  std::vector<Engine::Ref<Services::ContentGetters::OtherDefinition>> loaded =
      co_await std::move(all);
  // Nothing in the panel is changed before this test; up to here the work uses locals alone, so a
  // panel that went during the load is not touched.
  if (!self) co_return;
  self->catalog_ = std::move(catalog);
  // Position i in loaded belongs to position i in ids. Definitions from earlier loads stay in the
  // map, and an id loaded again replaces its old value.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    self->definitions_[ids[i]] = loaded[i].As<Data::DataDefinition>();
  }
  // The tabs must be refreshed before the key is resolved, because ResolveTabKey and
  // GetDefaultTabKey judge a tab by the active state set there.
  self->RefreshTabs();
  if (self->tabStrip_) {
    for (const Engine::Ref<KeyedTab>& tab : self->tabStrip_->Tabs()) {
      if (tab) tab->Deselect();
    }
  }
  const std::string key = self->ResolveTabKey(tabKey);
  if (self->tabStrip_) self->tabStrip_->SelectByKey(key);
  // The category is shown by a direct call, so the cells are filled even when the panel has no tab
  // strip.
  self->ShowCategory(key);
  // Selecting an entry searches the filtered list, so it has to follow ShowCategory.
  if (!entryId.empty()) self->SelectEntryById(entryId);
}

void CollectionShopPanel::RefreshTabs() {
  if (!tabStrip_) return;
  auto state = Managers::PlayerStateManager::TryGetInstance();
  const std::shared_ptr<Managers::PlayerProfile> profile = state ? state->Profile : nullptr;
  for (const Engine::Ref<KeyedTab>& tab : tabStrip_->Tabs()) {
    if (!tab) continue;
    // The open categories show for everyone; another tab shows only when the profile reports its
    // key as selected. With no profile loaded, just the open ones remain.
    const bool shown = IsOpenCategory(tab->Key()) || (profile && profile->IsSelected(tab->Key()));
    tab->GetGameObject()->SetActive(shown);
  }
}

// A requested tab is honoured only if it exists and is active; an empty key, an unknown key or the
// key of a hidden tab falls back to the default.
std::string CollectionShopPanel::ResolveTabKey(const std::string& key) const {
  if (!key.empty() && tabStrip_) {
    for (const Engine::Ref<KeyedTab>& tab : tabStrip_->Tabs()) {
      if (tab && tab->Key() == key) {
        if (tab->GetGameObject()->ActiveSelf()) return key;
        // The first tab with this key decides, so a hidden match ends the search.
        break;
      }
    }
  }
  return GetDefaultTabKey();
}

// Takes the first active tab in strip order, and a fixed category when the strip is absent or has
// no active tab.
std::string CollectionShopPanel::GetDefaultTabKey() const {
  if (tabStrip_) {
    for (const Engine::Ref<KeyedTab>& tab : tabStrip_->Tabs()) {
      if (tab && tab->GetGameObject()->ActiveSelf()) return tab->Key();
    }
  }
  return std::string(ShopsTexts::kDefaultCategory);
}

bool CollectionShopPanel::IsOpenCategory(std::string_view key) {
  return key == ShopsTexts::kOpenCategoryA || key == ShopsTexts::kOpenCategoryB;
}

// A missing id and an id that was not loaded both give an empty reference, so callers need a
// single test.
Engine::Ref<Data::DataDefinition> CollectionShopPanel::GetDefinition(
    const std::optional<std::string>& id) const {
  if (!id) return {};
  auto found = definitions_.find(*id);
  return found == definitions_.end() ? Engine::Ref<Data::DataDefinition>() : found->second;
}

void CollectionShopPanel::ShowCategory(std::string key) {
  auto state = Managers::PlayerStateManager::TryGetInstance();
  const std::shared_ptr<Managers::PlayerProfile> profile = state ? state->Profile : nullptr;
  // The same rule as in RefreshTabs is applied again, since the key can also come from the fixed
  // default or from the tab event. A closed category leads to the content scene and leaves the
  // current list as it was.
  if (!IsOpenCategory(key) && !(profile && profile->IsSelected(key))) {
    OpenContentScene();
    return;
  }
  // HideDetail also hides the empty notice, so it must run before SetEmptyVisible decides on that
  // notice for the new list.
  HideDetail();
  ResetCells();
  filtered_.clear();
  if (catalog_) {
    for (const Entry& entry : catalog_->entries) {
      const Engine::Ref<Data::DataDefinition> item =
          GetDefinition(entry.tag ? entry.tag->tagValue : std::nullopt);
      // The category is read from the item's definition, so an entry without a tag or without a
      // loaded definition appears under no tab.
      if (item && item->Category == key) filtered_.push_back(entry);
    }
  }
  SetEmptyVisible(filtered_.empty());
  // The pager gets at least one page, so an empty category reads as page 1 of 1.
  if (pager_) pager_->SetPage(1, std::max<std::int32_t>(1, PageCount(filtered_.size())));
  ShowPage(1);
}

// Pages count from 1. On page 3 the first cell takes entry 2 * kPageSize of the filtered list, and
// the cells after it take the entries that follow.
void CollectionShopPanel::ShowPage(std::int32_t page) {
  currentPage_ = page;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<ProgressItemCell>& cell = cells_[i];
    if (!cell) continue;
    const std::int64_t index =
        static_cast<std::int64_t>(page - 1) * kPageSize + static_cast<std::int64_t>(i);
    // Cells past the end of the list are hidden, so a short last page shows no leftovers from the
    // page before.
    if (index < 0 || index >= static_cast<std::int64_t>(filtered_.size())) {
      cell->GetGameObject()->SetActive(false);
      continue;
    }
    const Entry& entry = filtered_[static_cast<std::size_t>(index)];
    cell->GetGameObject()->SetActive(true);
    // The last argument is the reverse of isOpen: the cell is told that the entry is closed.
    cell->Setup(GetDefinition(entry.tag ? entry.tag->tagValue : std::nullopt), entry.progress,
                entry.progressTarget, entry.isDone, !entry.isOpen);
  }
}

std::optional<std::size_t> CollectionShopPanel::IndexOfItem(
    const std::optional<std::string>& itemId) const {
  if (!itemId) return std::nullopt;
  for (std::size_t i = 0; i < filtered_.size(); ++i) {
    // With the same item in two entries the first one wins. The result counts within filtered_,
    // not within the whole catalogue.
    if (filtered_[i].tag && filtered_[i].tag->tagValue == itemId) return i;
  }
  return std::nullopt;
}

void CollectionShopPanel::OnCellClicked(const Engine::Ref<Data::DataDefinition>& definition) {
  // The highlights go first, so a click that finds no entry still leaves no cell selected.
  ResetCells();
  if (!definition) return;
  const std::optional<std::size_t> index = IndexOfItem(definition->Id);
  if (!index) return;
  // This turns the list index into a cell on the current page: on page 2, index kPageSize + 3
  // gives slot 3.
  const std::int64_t slot =
      static_cast<std::int64_t>(*index) - static_cast<std::int64_t>(currentPage_ - 1) * kPageSize;
  // An entry on another page gives a slot below 0 or past the page. The highlight is then skipped,
  // but its detail is still shown.
  if (slot >= 0 && slot < static_cast<std::int64_t>(cells_.size()) &&
      cells_[static_cast<std::size_t>(slot)]) {
    cells_[static_cast<std::size_t>(slot)]->Select();
  }
  ShowDetail(filtered_[*index]);
}

void CollectionShopPanel::SelectEntryById(const std::string& itemId) {
  const std::optional<std::size_t> index = IndexOfItem(itemId);
  if (!index) return;
  const Engine::Ref<Data::DataDefinition> item = GetDefinition(itemId);
  if (!item) return;
  // Whole-number division gives the page: indexes 0 to kPageSize - 1 fall on page 1, and index
  // kPageSize on page 2.
  const std::int32_t page = static_cast<std::int32_t>(*index) / kPageSize + 1;
  if (page != currentPage_) {
    if (pager_) pager_->SetPage(page, PageCount(filtered_.size()));
    // The page has to be turned before the click is replayed, because OnCellClicked works out the
    // cell from currentPage_.
    ShowPage(page);
  }
  OnCellClicked(item);
}

void CollectionShopPanel::ShowDetail(const Entry& entry) {
  // The entry is remembered for OnActionClicked, which gets no argument of its own; HideDetail
  // clears it again.
  selected_ = entry;
  for (const Engine::Ref<Engine::GameObject>& object : detailObjects_) ShowObject(object, true);
  const Engine::Ref<Data::DataDefinition> item =
      GetDefinition(entry.tag ? entry.tag->tagValue : std::nullopt);
  if (item) {
    if (nameText_) nameText_->SetText(item->Name.value_or(std::string()));
    if (categoryBadge_) categoryBadge_->SetKey(item->Category.value_or(std::string()));
  }
  const Engine::Ref<Data::DataDefinition> offer =
      GetDefinition(entry.grant ? entry.grant->grantId : std::nullopt);
  if (item && itemDetail_) itemDetail_->Set(item);
  if (offerDetail_) {
    if (offer) {
      offerDetail_->GetGameObject()->SetActive(true);
      offerDetail_->Set(offer);
    } else {
      offerDetail_->GetGameObject()->SetActive(false);
    }
  }
  ShowPurchaseState(entry, item, offer);
}

// Decides what the detail offers: the purchase groups with their three checks, or the group for
// nothing to buy. The checks are the entry being open, the requirement against wallet E, and the
// price against the offer's own currency.
void CollectionShopPanel::ShowPurchaseState(const Entry& entry,
                                            const Engine::Ref<Data::DataDefinition>& item,
                                            const Engine::Ref<Data::DataDefinition>& offer) {
  // An entry without an offer, or one already done, has nothing to buy. ClearDetail gets false
  // here so that it does not switch off the group just shown.
  if (!entry.grant || entry.isDone) {
    SetDetailGroups(false, true);
    ClearDetail(false);
    return;
  }
  SetDetailGroups(true, false);
  bool available = false;
  if (item) {
    if (itemIcon_) itemIcon_->Set(item);
    ShowObject(availableObject_, entry.isOpen);
    ShowObject(unavailableObject_, !entry.isOpen);
    available = entry.isOpen;
  } else {
    // An unknown item counts as unavailable whatever isOpen says, so the action button stays
    // hidden.
    if (itemIcon_) itemIcon_->Clear();
    ShowObject(availableObject_, false);
    ShowObject(unavailableObject_, true);
  }
  // An offer whose definition is not in the content cannot be checked, so it cannot be
  // bought: the requirement shows as short and the action stays hidden.
  bool requirementShort = true;
  if (offer) {
    if (requirementText_) requirementText_->SetText(std::to_string(offer->Value));
    // An equal value meets the requirement: 50 held against 50 passes, 49 is short.
    requirementShort = WalletValueE() < offer->Value;
  } else if (requirementText_) {
    requirementText_->SetText(std::string(ShopsTexts::kPlaceholder));
  }
  ShowObject(requirementMet_, !requirementShort);
  ShowObject(requirementShort_, requirementShort);
  // The early return above guarantees that the offer is present here.
  const Models::EntryGrant& price = *entry.grant;
  if (priceText_) priceText_->SetText(std::to_string(price.amount));
  // The price follows the same rule as the requirement, so funds of exactly the price are enough.
  const bool fundsShort = FundsFor(price) < static_cast<std::int64_t>(price.amount);
  ShowObject(fundsSufficient_, !fundsShort);
  ShowObject(fundsShort_, fundsShort);
  if (actionButton_) {
    // The three checks must hold together; one failure hides the button instead of leaving it
    // visible but useless.
    actionButton_->GetGameObject()->SetActive(available && !requirementShort && !fundsShort);
  }
}

void CollectionShopPanel::SetDetailGroups(bool purchase, bool noPurchase) {
  ShowObject(purchaseGroupA_, purchase);
  ShowObject(purchaseGroupB_, purchase);
  ShowObject(noPurchaseGroup_, noPurchase);
}

// Resets the fields of the purchase view to placeholders and hides their indicators. The flag says
// whether the surrounding groups go too: HideDetail wants that, ShowPurchaseState does not.
void CollectionShopPanel::ClearDetail(bool alsoGroups) {
  if (alsoGroups) SetDetailGroups(false, false);
  if (actionButton_) actionButton_->GetGameObject()->SetActive(false);
  if (itemIcon_) itemIcon_->Clear();
  for (const Engine::Ref<Engine::GameObject>* object :
       {&unavailableObject_, &availableObject_, &requirementMet_, &requirementShort_,
        &fundsSufficient_, &fundsShort_}) {
    ShowObject(*object, false);
  }
  if (requirementText_) requirementText_->SetText(std::string(ShopsTexts::kPlaceholder));
  if (priceText_) priceText_->SetText(std::string(ShopsTexts::kPlaceholder));
}

// Dropping the selection together with the view means that a later action click cannot buy an
// entry no longer on display.
void CollectionShopPanel::HideDetail() {
  selected_.reset();
  for (const Engine::Ref<Engine::GameObject>& object : detailObjects_) ShowObject(object, false);
  ShowObject(emptyObject_, false);
  ClearDetail(true);
}

void CollectionShopPanel::SetEmptyVisible(bool visible) { ShowObject(emptyObject_, visible); }

void CollectionShopPanel::ResetCells() {
  for (const Engine::Ref<ProgressItemCell>& cell : cells_) {
    if (cell) cell->Deselect();
  }
}

// The button's state dates from the moment the detail was drawn, so the checks run again here on
// the current wallet values before anything is confirmed.
void CollectionShopPanel::OnActionClicked() {
  const bool purchasable = selected_ && selected_->IsGrantPending();
  Engine::Debug::Log(std::string(ShopsTexts::kLogPrefix) + std::string(ShopsTexts::kActionLog) +
                         GetGameObject()->GetScene().Name() + ", selected " +
                         (selected_ ? "yes" : "no") + ", purchasable " +
                         (purchasable ? "yes" : "no"),
                     this);
  if (!purchasable) {
    Engine::Debug::LogWarning(ShopsTexts::kNotPurchasableLog, this);
    return;
  }
  // A copy is taken because the selection may change or be cleared while the confirmation is open.
  const Models::EntryGrant offer = *selected_->grant;
  const Engine::Ref<Data::DataDefinition> offerDefinition = GetDefinition(offer.grantId);
  std::optional<std::string> message;
  // The first failed check supplies the message. With a requirement of 30, 20 held and too little
  // money as well, the player reads about the requirement alone.
  if (!offerDefinition) {
    message = std::string(ShopsTexts::kNoOfferMessage);
  } else if (WalletValueE() < offerDefinition->Value) {
    message = Filled(ShopsTexts::kRequirementShortPrefix, offerDefinition->Value,
                     ShopsTexts::kRequirementShortSuffix);
  } else if (IsBalanceKind(offer) && FundsFor(offer) < offer.amount) {
    message =
        Filled(ShopsTexts::kBalanceShortPrefix, offer.amount, ShopsTexts::kBalanceShortSuffix);
  } else if (!IsBalanceKind(offer) && FundsFor(offer) < offer.amount) {
    message = Filled(ShopsTexts::kWalletShortPrefix, offer.amount, ShopsTexts::kWalletShortSuffix);
  }
  if (message) {
    ShowInfo(ShopsTexts::kInfoTitle, std::move(*message));
    return;
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<NoticePopup> notice = registry
                                        ? registry->GetByName<NoticePopup>(PopupNames::kNoticePopup)
                                        : Engine::Ref<NoticePopup>();
  // With no popup to confirm in, the purchase is not started; buying depends on the player's
  // consent through the callback below.
  if (!notice) {
    Engine::Debug::LogError(ShopsTexts::kNoNoticeLog, this);
    return;
  }
  notice->SetReference(GetTransform());
  notice->UseSortingLayerA();
  Engine::Ref<CollectionShopPanel> self(this);
  // The callback carries the offer the player was asked about, so selecting another entry
  // meanwhile does not alter what is bought.
  notice->ShowWithCallback(std::string(ShopsTexts::kConfirmMessage), [self, offer] {
    if (self) self->Purchase(offer);
  });
  StartCoroutine(LogPopupStateLater(notice));
}

// Sends the purchase, takes the price off the local funds, reloads the panel and reports the
// outcome. The answer handler hides the overlay itself, on the refused path and on the successful
// one.
void CollectionShopPanel::Purchase(Models::EntryGrant offer) {
  Engine::Ref<CollectionShopPanel> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(ShopsTexts::kPurchaseAction)).HideInline(),
      [id = offer.grantId] { return Http::CollectionPanelApi::Post371(id); },
      [self, offer](std::shared_ptr<Dto::CollectionPanelRecord371> answer,
                    ScreenActionScope& scope) -> Engine::Task<void> {
        // A missing answer is treated like a refusal, so the local funds change only after a
        // reported success.
        if (!answer || !answer->success) {
          // Refused: nothing was charged, and the player is told so.
          scope.HideOverlay();
          if (self) {
            self->ShowInfo(ShopsTexts::kRefusedTitle, std::string(ShopsTexts::kRefusedMessage));
          }
          co_return;
        }
        // The local funds are reduced before the reload, so the refreshed detail compares prices
        // with what is left: an amount of 200 adds -200. This does not depend on the panel, so it
        // also happens when the player has left the scene.
        if (IsBalanceKind(offer)) {
          if (auto account = Managers::AccountManager::TryGetInstance()) {
            account->AddBalance(-static_cast<std::int64_t>(offer.amount));
          }
        } else if (auto state = Managers::PlayerStateManager::TryGetInstance()) {
          state->AddWalletValueB(-static_cast<std::int64_t>(offer.amount));
        }
        if (self) {
          // The current tab is kept across the reload; an empty key makes ResolveTabKey choose the
          // default.
          const std::string tabKey = self->tabStrip_
                                         ? self->tabStrip_->CurrentKey().value_or(std::string())
                                         : std::string();
          Engine::Task<void> reload =
              self->LoadAsync(tabKey, offer.grantId.value_or(std::string()));
          co_await std::move(reload);
        }
        scope.HideOverlay();
        // The reload was awaited, so the panel may have gone since the last test and is checked
        // again.
        if (self) {
          self->ShowInfo(ShopsTexts::kSuccessTitle, std::string(ShopsTexts::kSuccessMessage));
        }
      })
      .Forget();
}

// The message is written to the log before the popup is looked up, so it leaves a trace even when
// no popup is found.
void CollectionShopPanel::ShowInfo(std::string_view title, std::string message) {
  Engine::Debug::Log(std::string(ShopsTexts::kInfoLog) + std::string(title) +
                         std::string(ShopsTexts::kInfoSeparator) + message,
                     this);
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<InfoPopup> info =
      registry ? registry->GetByName<InfoPopup>(PopupNames::kInfoPopup) : Engine::Ref<InfoPopup>();
  if (!info) return;
  // The popup is placed relative to this panel first and raised above it, then shown.
  info->SetReference(GetTransform());
  info->RaiseAboveReference();
  info->Show(std::string(title), std::move(message));
}

// Writes the confirmation popup's state to the log two frames after it was asked to show, and
// changes nothing.
Engine::Coroutine CollectionShopPanel::LogPopupStateLater(Engine::Ref<NoticePopup> popup) {
  co_yield nullptr;
  co_yield nullptr;
  // The popup may be destroyed during those two frames, which is logged as an error.
  if (!popup) {
    Engine::Debug::LogError(ShopsTexts::kPopupGoneLog, this);
    co_return;
  }
  // Canvas, root canvas and camera are looked up in a chain, where a missing link leaves the later
  // ones empty. The log then shows the none text, and -1 for the order.
  const Engine::Ref<Engine::Canvas>& canvas = popup->OwnCanvas();
  const Engine::Ref<Engine::Canvas> root =
      canvas ? canvas->RootCanvas() : Engine::Ref<Engine::Canvas>();
  const Engine::Ref<Engine::Camera> camera =
      root ? root->WorldCamera() : Engine::Ref<Engine::Camera>();
  const std::string none(ShopsTexts::kNoneText);
  const Engine::Ref<Engine::GameObject> object = popup->GetGameObject();
  Engine::Debug::Log(std::string(ShopsTexts::kLogPrefix) + "notice in scene " +
                         object->GetScene().Name() + ", active " +
                         (object->ActiveInHierarchy() ? "yes" : "no") + ", animator active " +
                         (object->ActiveInHierarchy() ? "yes" : "no") + ", layer " +
                         (canvas ? canvas->SortingLayerName() : none) + ", order " +
                         std::to_string(canvas ? canvas->SortingOrder() : -1) + ", root canvas " +
                         (root ? root->GetGameObject()->Name() : none) + ", camera " +
                         (camera ? camera->GetGameObject()->Name() : none) + ", position " +
                         popup->GetTransform()->Position().ToString() + ", scale " +
                         popup->GetTransform()->LossyScale().ToString(),
                     popup.Get());
}

// The overlay goes up before the scene change is requested, so it covers the switch;
// OpenContentScene keeps the same order.
void CollectionShopPanel::GoHome() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

void CollectionShopPanel::OpenContentScene() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenFocusTargetScene();  // the content scene 3476 names
}

void CollectionShopPanel::Log(std::string_view text) {
  Engine::Debug::Log(std::string(ShopsTexts::kLogPrefix) + std::string(text));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CollectionShopPanel)
