/*
 * Loads the shop's entries, shows them by category and page, and handles buying one. ShopCatalog
 * turns the server's records into shared ShopEntry objects; PanelShopScreen keeps a filtered list
 * of them in shown_ and binds the current page to its cells. A clicked cell comes back through
 * Select, which fills the detail area, and the buy button leads through checks and a dialog to
 * PurchaseAsync. Catalog, list, cells and selection share the same entry objects, so ownership set
 * on one shows in all after a refresh. ShopSceneController starts the load and calls ShowAll once
 * it is done.
 */
#include "Tarv.UI/Shop/Store/PanelShopScreen.h"

#include <cmath>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord1122.h"
#include "Tarv.Http/Endpoints/ActionPanelApiC.h"
#include "Tarv.Libs/TextUtil.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Kit/Navigation/KeyedTabStrip.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Shop/Store/PanelShopTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Widgets/SpawnedVisualView.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = PanelShopTexts;
namespace Keys = Config::KeyTexts;

// Id() returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoId;

// Lets prefabs leave optional parts unset: an empty reference is skipped.
void SetShopActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ---- ShopEntry

bool ShopEntry::IsKindA() const { return currencyKind == Keys::kGrantBalance; }
// Not the opposite of IsKindA: with a missing or unknown kind both are false. Cells and purchase
// test only IsKindA, so such an entry is shown and paid with priceB.
bool ShopEntry::IsKindB() const { return currencyKind == Keys::kGrantWalletB; }
const std::string& ShopEntry::Id() const {
  return definition && definition->Id ? *definition->Id : kNoId;
}

// ---- ShopCatalog

Engine::Task<Engine::Ref<ShopOfferDefinition>> ShopCatalog::LoadDefinitionAsync(std::string id) {
  // A blank id gives an empty reference without a load, which LoadEntryAsync then reports as a
  // missing definition.
  if (Services::ContentGetters::IsBlankId(id)) co_return Engine::Ref<ShopOfferDefinition>();
  co_return co_await Core::AssetCache::LoadAsync<ShopOfferDefinition>(
      std::string(Texts::kDefinitionPrefix) + id + std::string(Texts::kDefinitionSuffix));
}

// Returns null for a record that cannot be sold, and LoadAsync drops it. The record is taken by
// value, so the coroutine owns it across its waits.
Engine::Task<std::shared_ptr<ShopEntry>> ShopCatalog::LoadEntryAsync(
    Dto::ShopOfferRecord1122 record) {
  const std::string id = record.id.value_or(std::string());
  // A negative price would credit the player on purchase (and the lowest one has no negation).
  if (record.priceA < 0 || record.priceB < 0) {
    Engine::Debug::LogWarning(std::string(Texts::kNegativePriceLog) + id + "'");
    co_return nullptr;
  }
  // Entries built here have a definition for sure; the purchase texts rely on that and read it
  // without a test.
  Engine::Ref<ShopOfferDefinition> definition = co_await LoadDefinitionAsync(id);
  if (!definition) {
    Engine::Debug::LogWarning(std::string(Texts::kMissingL1) + id + std::string(Texts::kMissingL2) +
                              id + std::string(Texts::kMissingL3));
    co_return nullptr;
  }
  auto entry = std::make_shared<ShopEntry>();
  entry->definition = definition;
  entry->priceB = record.priceB;
  entry->priceA = record.priceA;
  entry->currencyKind = record.kind.value_or(std::string());
  entry->requiresStatusA = record.statusA;
  entry->owned = record.owned;
  // Part of loading the entry, so an entry reaches the catalog only after its icon load has
  // finished.
  entry->icon = co_await Services::ContentGetters::GetSpriteSetBAsync(
      definition->IconKeyA, definition->IconKeyB, definition->IconKeyC);
  co_return entry;
}

Engine::Task<void> ShopCatalog::LoadAsync() {
  // Everything loaded below is held by the catalog's object until it goes.
  std::shared_ptr<Core::AssetLeaseScope> lease =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  auto restorer = lease->Enter();
  Engine::Ref<ShopCatalog> self(this);
  // Emptied before the request, so a failed or empty answer leaves an empty catalog and not the
  // old list.
  entries_.clear();
  std::shared_ptr<Dto::ActionPanelRecord1122> answer = co_await Http::ActionPanelApiC::Get1122();
  // The catalog may have been destroyed during the wait, so self is tested before members are
  // touched again.
  if (!self) co_return;
  if (!answer || !answer->entries) {
    Engine::Debug::LogWarning(Texts::kNoListLog);
    co_return;
  }
  const std::size_t records = answer->entries->size();
  Engine::Debug::Log(Engine::Format(Texts::kRecordsLog, records));
  std::vector<Engine::Task<std::shared_ptr<ShopEntry>>> loads;
  loads.reserve(records);
  for (const Dto::ShopOfferRecord1122& record : *answer->entries) {
    loads.push_back(LoadEntryAsync(record));
  }
  // The loads are awaited together, and entries_ is filled only after the last one is done.
  std::vector<std::shared_ptr<ShopEntry>> loaded = co_await Engine::WhenAll(std::move(loads));
  if (!self) co_return;
  for (std::shared_ptr<ShopEntry>& entry : loaded) {
    // Rejected records came back as null. With 10 records, one with a negative price and one
    // without a definition, 8 entries are kept and the log gives both numbers.
    if (entry) entries_.push_back(std::move(entry));
  }
  Engine::Debug::Log(Engine::Format(Texts::kKeptLog, entries_.size(), records));
}

// Maps a tab key to the number stored in the definitions; a key it does not know becomes 0.
std::int32_t ShopCatalog::CategoryIndex(std::string_view key) {
  if (key == Texts::kCategory1) return 1;
  if (key == Texts::kCategory2) return 2;
  if (key == Texts::kCategory3) return 3;
  return 0;
}

// The returned list is a copy but its entries are shared: a later MarkOwned is visible through it,
// and it stays usable after the catalog reloads.
std::vector<std::shared_ptr<ShopEntry>> ShopCatalog::GetByCategory(std::string_view key) const {
  if (key == Texts::kAllCategories) return entries_;
  const std::int32_t category = CategoryIndex(key);
  std::vector<std::shared_ptr<ShopEntry>> found;
  for (const std::shared_ptr<ShopEntry>& entry : entries_) {
    if (entry->definition && entry->definition->CategoryNumber == category) found.push_back(entry);
  }
  return found;
}

// Changes the first entry with this id and returns it, or returns null when the current list has
// none.
std::shared_ptr<ShopEntry> ShopCatalog::MarkOwned(std::string_view id) {
  for (const std::shared_ptr<ShopEntry>& entry : entries_) {
    if (entry->Id() == id) {
      entry->owned = true;
      return entry;
    }
  }
  return nullptr;
}

// ---- ShopEntryCell

void ShopEntryCell::Bind(std::shared_ptr<ShopEntry> entry,
                         std::function<void(std::shared_ptr<ShopEntry>)> callback) {
  entry_ = std::move(entry);
  callback_ = std::move(callback);
  // Without an entry the cell keeps its old visuals; RefreshPage hides cells it has no entry for
  // instead of binding null.
  if (!entry_) return;
  const bool kindA = entry_->IsKindA();
  if (nameText_) {
    nameText_->SetText(entry_->definition ? entry_->definition->Name.value_or(std::string())
                                          : std::string());
  }
  SetShopActive(statusMarker_, entry_->requiresStatusA);
  SetShopActive(ownedMarker_, entry_->owned);
  // At most one price is visible: none for an owned entry, otherwise the one of the currency it is
  // paid in.
  if (priceTextA_) priceTextA_->GetGameObject()->SetActive(!entry_->owned && kindA);
  if (priceTextB_) priceTextB_->GetGameObject()->SetActive(!entry_->owned && !kindA);
  const Engine::Ref<Engine::Text>& price = kindA ? priceTextA_ : priceTextB_;
  if (price) price->SetText(std::to_string(kindA ? entry_->priceA : entry_->priceB));
  // Cells are reused between pages, so the frame of the previous entry has to go. SetSelected must
  // therefore come after Bind.
  SetShopActive(selectionFrame_, false);
  SetShopActive(hoverHighlight_, false);
}

// Hands the entry to the callback from Bind; the cell does not set its own selection frame, the
// screen does that in its refresh.
void ShopEntryCell::OnClick() {
  SetShopActive(hoverHighlight_, false);
  if (callback_) callback_(entry_);
}

void ShopEntryCell::ShowHover() { SetShopActive(hoverHighlight_, true); }
void ShopEntryCell::HideHover() { SetShopActive(hoverHighlight_, false); }
void ShopEntryCell::SetSelected(bool value) { SetShopActive(selectionFrame_, value); }

// ---- PanelShopScreen

void PanelShopScreen::Awake() {
  // This override replaces the base class's Awake, so that one has to be called explicitly.
  Core::SingletonBehaviour<PanelShopScreen>::Awake();
  currentCategory_ = std::string(Texts::kAllCategories);
  Engine::Ref<PanelShopScreen> self(this);
  if (tabs_) {
    // The listeners test self because the tab strip or pager could raise an event after the screen
    // is destroyed.
    tabs_->OnSelected().AddListener(Engine::Delegate<std::string>([self](std::string key) {
      if (self) self->SelectCategory(key);
    }));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(Engine::Delegate<std::int32_t>([self](std::int32_t page) {
      if (self) self->SetPage(page);
    }));
  }
  if (buyButton_) {
    buyButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PanelShopScreen::OnBuyClicked));
  }
}

// Each activation starts over: the selection is dropped and the list goes back to all categories.
void PanelShopScreen::OnEnable() { ShowAll(); }

void PanelShopScreen::SelectCategory(const std::string& key) {
  currentCategory_ = key;
  Engine::Ref<ShopCatalog> catalog = ShopCatalog::TryGetInstance();
  // A snapshot of the catalog: after a reload, shown_ keeps the old entries until a category is
  // selected again.
  shown_ = catalog ? catalog->GetByCategory(key) : std::vector<std::shared_ptr<ShopEntry>>{};
  Engine::Debug::Log(Engine::Format(Texts::kCategoryLog, key, shown_.size()));
  // Rounds up, so a last page that is partly filled counts: 15 entries at 7 per page give 15 / 7 =
  // 2.14, so 3 pages. An empty category still has one page.
  const std::int32_t pages = std::max(
      1, static_cast<std::int32_t>(std::ceil(static_cast<float>(shown_.size()) /
                                             static_cast<float>(Texts::kPageSize))));
  if (pager_) pager_->SetPage(1, pages);
  // A page number from the previous category could lie past the end of the new list.
  currentPage_ = 1;
  RefreshPage();
}

void PanelShopScreen::SetPage(std::int32_t page) {
  currentPage_ = page;
  RefreshPage();
}

// Rebinds the cells from shown_, currentPage_ and selected_, so any change to one of these has to
// be followed by this call.
void PanelShopScreen::RefreshPage() {
  if (cells_.empty()) {
    Engine::Debug::LogWarning(Texts::kNoCellsLog);
    return;
  }
  Engine::Ref<PanelShopScreen> self(this);
  auto onSelect = [self](std::shared_ptr<ShopEntry> entry) {
    if (self) self->Select(std::move(entry));
  };
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<ShopEntryCell>& cell = cells_[i];
    if (!cell) continue;
    // The page size is fixed: a cell beyond the seventh would show the next page's entries.
    const std::int64_t index =
        static_cast<std::int64_t>(currentPage_) * Texts::kPageSize - Texts::kPageSize +
        static_cast<std::int64_t>(i);
    // Pages count from 1: on page 2 at 7 per page, cell 2 gets 2 * 7 - 7 + 2 = 9. With 9 entries
    // that is past the end (0 to 8), and the cell is hidden.
    if (index >= 0 && index < static_cast<std::int64_t>(shown_.size())) {
      cell->GetGameObject()->SetActive(true);
      const std::shared_ptr<ShopEntry>& entry = shown_[static_cast<std::size_t>(index)];
      cell->Bind(entry, onSelect);
      // Compared by id and not by pointer, because a reloaded catalog holds new objects for the
      // same offers.
      cell->SetSelected(selected_ && entry->Id() == selected_->Id());
    } else {
      cell->GetGameObject()->SetActive(false);
    }
  }
}

// The cells are refreshed after the selection changed, which moves the frame from the old cell to
// the new one.
void PanelShopScreen::Select(std::shared_ptr<ShopEntry> entry) {
  selected_ = std::move(entry);
  if (selected_) ShowDetail(selected_);
  RefreshPage();
}

void PanelShopScreen::ShowDetail(const std::shared_ptr<ShopEntry>& entry) {
  if (!entry || !entry->definition) return;
  // Started without waiting, so texts and button are ready while the model still loads.
  LoadPreview(entry).Forget();
  if (nameText_) nameText_->SetText(entry->definition->Name.value_or(std::string()));
  if (descriptionText_) {
    // A definition without a description shows none (the marker fill refuses a missing text).
    descriptionText_->SetText(Libs::TextUtil::ReplaceMarkers(
        entry->definition->Description.value_or(std::string())));
  }
  if (entry->icon && iconImage_) iconImage_->SetSprite(entry->icon);
  // Locked means that the entry needs the status and the account lacks it; ownership is a separate
  // test below.
  const bool locked =
      entry->requiresStatusA && !Managers::AccountManager::Instance()->HasStatusA();
  SetShopActive(lockBadge_, locked);
  if (buyButton_) {
    // With the web switch on, a locked entry keeps its button active, because a click then opens
    // the status page instead of buying.
    buyButton_->SetInteractable(!entry->owned && (!locked || Texts::kStatusAWebSwitch));
  }
  ShowContents(&entry->definition->Contents);
}

// Holds its own share of the entry, so a reload of the catalog during the wait does not free it.
Engine::Task<void> PanelShopScreen::LoadPreview(std::shared_ptr<ShopEntry> entry) {
  // A shop without a preview host shows no model.
  if (!previewHost_ || !entry) co_return;
  Engine::Ref<PanelShopScreen> self(this);
  try {
    preview_ = SpawnedVisualView::Require(previewHost_->GetTransform(), previewSortingLayer_,
                                          previewSortingOrder_);
    // Stale loads are dropped by the view's own version counter.
    co_await preview_->LoadAsync(entry->Id(), previewScale_, Engine::Vector3{0.0f, -100.0f, 0.0f});
  } catch (const std::exception& error) {
    Engine::Debug::LogException(error, self.Get());
  }
}

// Fills the cells in order and hides the rest; a null list hides them all. Contents beyond the
// number of cells are not shown.
void PanelShopScreen::ShowContents(const std::vector<Engine::Ref<EntryAsset>>* contents) {
  for (std::size_t i = 0; i < contentCells_.size(); ++i) {
    const Engine::Ref<CountedItemCell>& cell = contentCells_[i];
    if (!cell) continue;
    if (contents && i < contents->size() && (*contents)[i]) {
      cell->GetGameObject()->SetActive(true);
      cell->Show((*contents)[i], true);
    } else {
      // Cleared before hiding, so the cell does not come back later with its old item.
      cell->Clear();
      cell->GetGameObject()->SetActive(false);
    }
  }
}

// Blanks the detail area but leaves selected_ as it is; ShowAll resets that itself.
void PanelShopScreen::ClearDetail() {
  if (preview_) preview_->Clear();
  if (nameText_) nameText_->SetText("");
  if (descriptionText_) descriptionText_->SetText("");
  SetShopActive(lockBadge_, false);
  if (buyButton_) buyButton_->SetInteractable(false);
  ShowContents(nullptr);
}

void PanelShopScreen::ClearPreview() {
  if (preview_) preview_->Clear();
}

void PanelShopScreen::ShowAll() {
  selected_ = nullptr;
  ClearDetail();
  if (tabs_) tabs_->SelectByKey(std::string(Texts::kAllCategories));
  // Called directly as well, so the list is filled even without a tab strip.
  SelectCategory(std::string(Texts::kAllCategories));
}

void PanelShopScreen::OnBuyClicked() {
  // Checked again here although the button is disabled for owned entries, because the state may
  // have changed since it was drawn.
  if (!selected_ || selected_->owned) return;
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  if (selected_->requiresStatusA && !account->HasStatusA()) {
    if (Texts::kStatusAWebSwitch) Engine::Application::OpenURL(Texts::kStatusAPage);
    return;
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  const bool kindA = selected_->IsKindA();
  if (kindA) {
    // A balance equal to the price is enough: with 500 and a price of 500 the purchase goes on,
    // with 499 the link popup opens.
    if (account->Balance < selected_->priceA) {
      if (auto link = registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Show();
      return;
    }
  } else if (Managers::PlayerStateManager::Instance()->WalletValueB() < selected_->priceB) {
    if (auto link = registry->GetByName<ContentLinkPopupB>(PopupNames::kContentLinkPopupB)) {
      link->Show();
    }
    // Returns even if the popup was not found, so a wallet that is too low does not reach the
    // confirmation.
    return;
  }
  const std::string price = kindA ? Engine::Format(Texts::kPriceFormatA, selected_->priceA)
                                  : Engine::Format(Texts::kPriceFormatB, selected_->priceB);
  std::string message = std::string(Texts::kConfirmL1) +
                        selected_->definition->Name.value_or(std::string()) +
                        std::string(Texts::kConfirmL2) + price + std::string(Texts::kConfirmL3);
  Engine::Ref<MessageDialog> dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  // Without the dialog nothing is bought, since PurchaseAsync is called only from its confirm
  // callback.
  if (!dialog) return;
  Engine::Ref<PanelShopScreen> self(this);
  dialog->ShowWithConfirm(std::string(Texts::kConfirmTitle), std::move(message), [self] {
    if (self) self->PurchaseAsync();
  });
}

void PanelShopScreen::PurchaseAsync() {
  // The entry confirmed, whatever is selected by the time the answer comes.
  std::shared_ptr<ShopEntry> entry = selected_;
  if (!entry) return;
  Engine::Ref<PanelShopScreen> self(this);
  // The id is copied into the request, and the completion keeps its own share of the entry, so
  // neither depends on the screen still being there.
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kBuyActionId)).HideInline(),
      [id = entry->Id()] { return Http::ActionPanelApiC::Post1123(id); },
      [self, entry](ScreenActionScope& scope) {
        // Brings the local amount down by the price, in the same currency OnBuyClicked checked.
        // Negative prices were rejected at load, so this cannot add to it.
        if (entry->IsKindA()) {
          Managers::AccountManager::Instance()->AddBalance(-entry->priceA);
        } else {
          Managers::PlayerStateManager::Instance()->AddWalletValueB(-entry->priceB);
        }
        // After a reload during the request the catalog holds another object with this id, which
        // needs the mark too.
        if (Engine::Ref<ShopCatalog> catalog = ShopCatalog::TryGetInstance()) {
          catalog->MarkOwned(entry->Id());
        }
        // The entry itself is owned now, also when the catalog was reloaded meanwhile.
        entry->owned = true;
        // Redraws after the ownership change: the cell swaps its price for the owned marker. The
        // detail follows the current selection, which may be a different entry by now.
        if (self) {
          self->RefreshPage();
          if (self->selected_) self->ShowDetail(self->selected_);
        }
        scope.HideOverlay();
        if (Engine::Ref<AlertPopup> alert =
                PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
          alert->ShowAnimated(std::string(Texts::kBoughtTitle),
                              std::string(Texts::kBoughtL1) +
                                  entry->definition->Name.value_or(std::string()) +
                                  std::string(Texts::kBoughtL2));
        }
      })
      .Forget();
}

// ---- ShopSceneController

void ShopSceneController::Awake() {
  if (exitButton_) {
    exitButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &ShopSceneController::Exit));
  }
}

// Loads the catalog anew each time the shop opens, so ownership and prices are those of the latest
// answer.
void ShopSceneController::Open() {
  GetGameObject()->SetActive(true);
  PresenceHelper::SetTexts(Texts::kPresenceDetails, Texts::kPresenceState);
  InitAsync();
}

// Only hides the object; the catalog's entries stay until the next load clears them.
void ShopSceneController::Exit() { GetGameObject()->SetActive(false); }

void ShopSceneController::InitAsync() {
  Engine::Ref<ShopCatalog> catalog = ShopCatalog::TryGetInstance();
  // Without a catalog there is nothing to load, and the screen keeps what it shows.
  if (!catalog) return;
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(Texts::kLoadActionId)).FailWithHandle(),
      [catalog] { return catalog->LoadAsync(); },
      [] {
        // The screen may have drawn itself before the entries arrived, so it is filled again now.
        // It is looked up only at this point because it may not exist or may have gone during the
        // load.
        if (Engine::Ref<PanelShopScreen> screen = PanelShopScreen::TryGetInstance()) {
          screen->ShowAll();
        }
      })
      .Forget();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::ShopEntryCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::PanelShopScreen)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::ShopSceneController)
