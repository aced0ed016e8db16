/*
 * Turns the chosen category and mode into a list of definitions and maps one page of it onto the
 * fixed cells. Tab events reach SelectCategory or SetMode, which start LoadCategoryAsync; that
 * replaces items_, goes back to page 1 and calls RefreshPage, as a page change does. A purchase
 * click stores chosenItem_ and opens the popup, whose confirmation returns to TradeQuantity and
 * from there to BuyAsync or SellAsync. savedIds_ holds the ids of the player's loadout, while
 * currentIds_ holds, per preview slot, the part last tried on or restored. StartAsync relies on
 * the listeners that Awake attaches.
 */
#include "Tarv.UI/Shop/Store/ShopScreen.h"

#include <cmath>
#include <exception>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind2.h"
#include "Tarv.Data/DefinitionKind3.h"
#include "Tarv.Data/DefinitionKind4.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/StaticIdLists.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"
#include "Tarv.UI/Shop/Store/TryOnPreview.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {
namespace {

namespace S = ShopTexts;
using Loaders = ShopCatalogue::Loaders;

// A null definition matches no kind, because dynamic_cast on a null pointer gives null.
template <class Kind>
bool Is(const Data::DataDefinition* definition) {
  return dynamic_cast<const Kind*>(definition) != nullptr;
}

// The preview slot of a part class: two-sided 0, tinted 1, base visual 2, body part 3.
int PreviewSlotOf(const Data::DataDefinition* definition) {
  if (Is<Data::DefinitionKind1>(definition)) return 0;
  if (Is<Data::DefinitionKind2>(definition)) return 1;
  if (Is<Data::DefinitionKind3>(definition)) return 2;
  if (Is<Data::DefinitionKind4>(definition)) return 3;
  // Null and classes without a preview slot end here; callers must test for -1 before using the
  // result as an index into currentIds_.
  return -1;
}

// These categories share one inventory collection, skip the worn test in sell mode and never show
// as owned.
bool IsStackableCategory(std::string_view key) {
  return key == S::kCategoryStackable || key == S::kCategoryStackableA ||
         key == S::kCategoryStackableB;
}

// The stack kind a stackable category lists in sell mode.
std::string_view KindOfStackableCategory(std::string_view key) {
  if (key == S::kCategoryStackableA) return S::kKindStackableA;
  if (key == S::kCategoryStackableB) return S::kKindStackableB;
  // The general stackable category has no separate kind constant: its key doubles as the kind.
  return S::kCategoryStackable;
}

Engine::Ref<Managers::PlayerStateManager> State() {
  return Managers::PlayerStateManager::Instance();
}

// Writes each tab's label (ShopTexts::kTabLabels) into the first text under it. The tabs are
// the strip's direct children: the strip itself collects them only when it wakes, after the
// screen.
void LabelTabs(const Engine::Ref<KeyedTabStrip>& strip) {
  if (!strip) return;
  const Engine::Ref<Engine::Transform> own = strip->GetTransform();
  for (std::int32_t i = 0; i < own->ChildCount(); ++i) {
    const Engine::Ref<Engine::GameObject> object = own->GetChild(i)->GetGameObject();
    const Engine::Ref<KeyedTab> tab = object->GetComponent<KeyedTab>();
    if (!tab) continue;
    const Engine::Ref<Engine::Text> label = object->GetComponentInChildren<Engine::Text>(true);
    if (!label) continue;
    for (const S::TabLabel& entry : S::kTabLabels) {
      if (entry.key == tab->Key()) label->SetText(std::string(entry.label));
    }
  }
}

}  // namespace

// items_ starts as an empty list, not as null, because RefreshPage and CurrentItems dereference it
// without a test. Code that replaces it must keep that rule.
ShopScreen::ShopScreen()
    : currentCategory_(S::kCategoryTwoSided), items_(std::make_shared<const DefinitionList>()) {}

void ShopScreen::Wire(Engine::Ref<KeyedTabStrip> categoryTabs, Engine::Ref<KeyedTabStrip> modeTabs,
                      Engine::Ref<PagerControl> pager,
                      std::vector<Engine::Ref<Engine::GameObject>> cells,
                      Engine::Ref<QuantityPurchasePopup> quantityPopup) {
  categoryTabs_ = std::move(categoryTabs);
  modeTabs_ = std::move(modeTabs);
  pager_ = std::move(pager);
  cells_ = std::move(cells);
  quantityPopup_ = std::move(quantityPopup);
}

std::optional<std::string_view> ShopScreen::InventoryCollection(std::string_view category) {
  for (const S::CategoryCollection& entry : S::kInventoryCollections) {
    if (entry.category == category) return entry.collection;
  }
  return std::nullopt;
}

// The listeners are attached here so that they are in place before StartAsync selects the first
// tabs. Each control is optional and is skipped when not set.
void ShopScreen::Awake() {
  SingletonBehaviour::Awake();
  LabelTabs(categoryTabs_);
  LabelTabs(modeTabs_);
  if (categoryTabs_) {
    categoryTabs_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &ShopScreen::SelectCategory));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &ShopScreen::SetPage));
  }
  if (quantityPopup_) {
    Engine::Ref<ShopScreen> self(this);
    quantityPopup_->Confirmed().Add([self](std::int32_t quantity) {
      if (self) self->TradeQuantity(quantity);
    });
  }
  if (modeTabs_) {
    modeTabs_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &ShopScreen::SetMode));
  }
  WireCells();
}

// The cells' purchase events open the quantity popup, their select event tries the item on.
void ShopScreen::WireCells() {
  Engine::Ref<ShopScreen> self(this);
  for (const Engine::Ref<Engine::GameObject>& object : cells_) {
    if (!object) continue;
    Engine::Ref<ShopItemCell> cell = object->GetComponent<ShopItemCell>();
    if (!cell) continue;
    // Both price buttons share this handler, so the popup learns the item and the mode but not
    // which button was clicked.
    const auto open = [self](Definition definition) {
      if (self) self->OpenQuantityPopup(std::move(definition));
    };
    cell->WalletPurchase().Add(open);
    cell->BalancePurchase().Add(open);
    cell->Select().Add([self](Definition definition) {
      if (self) self->PreviewItem(std::move(definition));
    });
  }
}

Engine::Task<void> ShopScreen::StartAsync() {
  Engine::Ref<ShopScreen> self(this);
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  auto restorer = scope->Enter();
  co_await TryOnPreview::Instance()->ApplyCurrentAppearanceAsync();
  if (!self) co_return;
  Engine::Ref<Managers::PlayerStateManager> state = State();
  // WalletE serves as the player level, with 0 when there is no profile. Level and status are read
  // once here, whereas RefreshPage reads the funds again on each redraw.
  playerLevel_ = state->Profile ? state->Profile->WalletE : 0;
  hasStatus_ = Managers::AccountManager::Instance()->HasStatusA();
  std::shared_ptr<Managers::UnitLoadout> loadout = state->Loadout();
  if (loadout) {
    co_await LoadSavedPartAsync(loadout->CategoryEId, 0, &Loaders::twoSided);
    if (!self) co_return;
    co_await LoadSavedPartAsync(loadout->CategoryBId, 1, &Loaders::tinted);
    if (!self) co_return;
    co_await LoadSavedPartAsync(loadout->CategoryCId, 2, &Loaders::baseVisual);
    if (!self) co_return;
    // The last two ids are stored without loading their definitions. IsNotWorn needs only the id,
    // and RestoreSavedPartsAsync loads entry 4 when it is asked for.
    if (loadout->CategoryAId) savedIds_[3] = loadout->CategoryAId;
    if (loadout->CategoryDId) savedIds_[4] = loadout->CategoryDId;
  }
  if (categoryTabs_) categoryTabs_->SelectByKey(std::string(S::kCategoryTwoSided));
  if (modeTabs_) modeTabs_->SelectByKey(std::string(S::kModeBuy));
  // The tab selection above normally sets the mode through SetMode. This covers the case where it
  // did not, for example with no mode strip: an empty mode_ would list the buy offer, yet
  // TradeQuantity would sell.
  if (!mode_ || *mode_ != S::kModeBuy) {
    mode_ = std::string(S::kModeBuy);
    SelectCategory(currentCategory_);
  }
}

// The id is saved before the load, so the part counts as worn even if no definition is found;
// currentIds_ changes only when one is. The index must be below 4, since it addresses both arrays
// and currentIds_ has four entries.
Engine::Task<void> ShopScreen::LoadSavedPartAsync(std::optional<std::string> id, std::size_t index,
                                                  FamilyLoader loader) {
  if (!id) co_return;
  Engine::Ref<ShopScreen> self(this);
  savedIds_[index] = id;
  Definition found = co_await (Loaders::Current().*loader)(*id);
  if (self && found) currentIds_[index] = found->Id;
}

void ShopScreen::OpenQuantityPopup(Definition definition) {
  // The popup's confirmation hands back only a quantity, so the item has to be remembered here for
  // BuyAsync or SellAsync.
  chosenItem_ = definition;
  if (quantityPopup_) quantityPopup_->Show(std::move(definition), mode_.value_or(std::string()));
}

void ShopScreen::TradeQuantity(std::int32_t quantity) {
  const auto q = static_cast<std::int64_t>(quantity);
  // Anything but buy mode sells, including an empty mode_, because an empty optional never equals
  // a value.
  if (mode_ == S::kModeBuy) {
    BuyAsync(q);
  } else {
    SellAsync(q);
  }
}

void ShopScreen::SelectCategory(std::string key) {
  Engine::Ref<ShopScreen> self(this);
  // The lambda takes the screen and key as parameters, not captures: parameters are kept in the
  // coroutine frame, while captures would die with the temporary lambda at the first suspension.
  // Nobody awaits the task, so standard exceptions are logged inside it.
  [](Engine::Ref<ShopScreen> screen, std::string category) -> Engine::Task<void> {
    try {
      co_await screen->LoadCategoryAsync(std::move(category));
    } catch (const std::exception& error) {
      Engine::Debug::LogError(S::kLogCategoryFailed);
      Engine::Debug::LogException(error, screen ? screen.Get() : nullptr);
    }
  }(self, std::move(key))
                                                                  .Forget();
}

void ShopScreen::SetPage(std::int32_t page) {
  currentPage_ = page;
  // Dropping the previewed item means that no cell of the new page is marked selected. The preview
  // character and currentIds_ stay as they are.
  previewedItem_ = Definition();
  RefreshPage();
}

void ShopScreen::SetMode(std::string key) {
  // Choosing the active mode again does nothing, which spares a reload and keeps the current page.
  if (mode_ && *mode_ == key) return;
  mode_ = std::move(key);
  SelectCategory(currentCategory_);
}

// The id is compared with all five saved ids, whatever the category. An entry without an id passes
// as not worn, but LoadOwnedDefinitionsAsync then drops it.
bool ShopScreen::IsNotWorn(const Managers::InventoryEntry& entry) const {
  for (const std::optional<std::string>& saved : savedIds_) {
    if (saved && entry.Id && *saved == *entry.Id) return false;
  }
  return true;
}

// The loader is a pointer to a member of ShopCatalogue::Loaders, so one body serves each family.
// The loads are gathered first and awaited together. Entries without an id, definitions that were
// not found and items not marked Sellable drop out, so the result can be shorter than the input.
Engine::Task<ShopScreen::DefinitionList> ShopScreen::LoadOwnedDefinitionsAsync(
    Managers::InventoryEntries entries, FamilyLoader loader) {
  std::vector<Engine::Task<Definition>> loads;
  loads.reserve(entries.size());
  const ShopCatalogue::Loader& load = Loaders::Current().*loader;
  for (const Managers::InventoryEntryPtr& entry : entries) {
    if (entry && entry->Id) loads.push_back(load(*entry->Id));
  }
  std::vector<Definition> loaded = co_await Engine::WhenAll(std::move(loads));
  DefinitionList result;
  for (Definition& definition : loaded) {
    if (definition && definition->Sellable) result.push_back(std::move(definition));
  }
  co_return result;
}

// Buy mode takes a ready list from the catalogue, while sell mode builds one from the inventory
// and may suspend. A key without an inventory collection leaves items_ unchanged and only returns
// to page 1.
Engine::Task<void> ShopScreen::LoadCategoryAsync(std::string key) {
  Engine::Ref<ShopScreen> self(this);
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  auto restorer = scope->Enter();
  // Set before any await, because SetMode reloads this category and IsOwned chooses its test by
  // it.
  currentCategory_ = key;
  const bool sell = mode_ == S::kModeSell;
  const std::optional<std::string_view> collection = InventoryCollection(key);
  if (collection) {
    if (!sell) {
      std::string_view list = key;
      // Base visuals and body parts have one list per variant; without a profile the A list is
      // used.
      const bool variantB = State()->Profile && State()->Profile->IsVariantB();
      if (key == S::kCategoryBaseVisual) {
        list = variantB ? S::kCategoryBaseVisualB : S::kCategoryBaseVisualA;
      } else if (key == S::kCategoryBodyPart) {
        list = variantB ? S::kCategoryBodyPartB : S::kCategoryBodyPartA;
      }
      ShopCatalogue::List found = ShopCatalogue::Instance()->GetList(list);
      // A list the catalogue does not have becomes an empty one, which keeps items_ non-null.
      items_ = found ? found : std::make_shared<const DefinitionList>();
    } else if (key == S::kCategoryPlain || key == S::kCategoryBodyPart) {
      items_ = std::make_shared<const DefinitionList>();
    } else {
      std::shared_ptr<Managers::PlayerInventory> inventory = State()->Inventory;
      Managers::InventoryArray owned;
      // The stackable loader is the default, used by the final branch below. Without an inventory,
      // owned stays null and the category ends up empty.
      FamilyLoader loader = &Loaders::stackable;
      if (inventory) {
        if (key == S::kCategoryTwoSided) {
          owned = inventory->CategoryEEntries;
          loader = &Loaders::twoSided;
        } else if (key == S::kCategoryBaseVisual) {
          owned = inventory->CategoryCEntries;
          loader = &Loaders::baseVisual;
        } else if (key == S::kCategoryTinted) {
          owned = inventory->CategoryBEntries;
          loader = &Loaders::tinted;
        } else {
          owned = inventory->StackableEntries;
        }
      }
      Managers::InventoryEntries entries;
      const bool stackable = IsStackableCategory(key);
      if (owned) {
        for (const Managers::InventoryEntryPtr& entry : *owned) {
          // The worn test applies only to parts; stackable entries are all passed on.
          if (entry && (stackable || IsNotWorn(*entry))) entries.push_back(entry);
        }
      }
      DefinitionList loaded = co_await LoadOwnedDefinitionsAsync(std::move(entries), loader);
      if (!self) co_return;
      if (stackable) {
        // The stackable categories all read the same StackableEntries, so the loaded definitions
        // are split here by Subkind. An item of another class or without a Subkind is listed in
        // none of them.
        const std::string_view kind = KindOfStackableCategory(key);
        DefinitionList kept;
        for (Definition& definition : loaded) {
          const auto* item = dynamic_cast<const Data::DefinitionKind5*>(definition.Get());
          if (item && item->Subkind && *item->Subkind == kind)
            kept.push_back(std::move(definition));
        }
        loaded = std::move(kept);
      }
      // A new list is published instead of editing the old one, which may be shared with the
      // catalogue and is const.
      items_ = std::make_shared<const DefinitionList>(std::move(loaded));
    }
  }
  if (!self) co_return;
  // Rounds up so that a partly filled page counts: 25 items / 12 gives 2.08 and so 3 pages, 12
  // items give 1, and an empty list gives 0.
  const auto pages =
      static_cast<std::int32_t>(std::ceil(static_cast<float>(items_->size()) / kItemsPerPage));
  if (pager_) pager_->SetPage(1, pages);
  currentPage_ = 1;
  previewedItem_ = Definition();
  RefreshPage();
}

// Redraws from items_ and currentPage_ without loading anything, so it is enough after a page
// change or a purchase.
void ShopScreen::RefreshPage() {
  Engine::Ref<Managers::PlayerStateManager> state = State();
  const std::int64_t walletValue = state->Profile ? state->Profile->WalletB : 0;
  const std::int64_t balance = Managers::AccountManager::Instance()->Balance;
  const bool sell = mode_ == S::kModeSell;
  const std::string mode = mode_.value_or(std::string());
  const DefinitionList& items = *items_;
  if (emptyText_) {
    emptyText_->GetGameObject()->SetActive(items.empty());
    emptyText_->SetText(std::string(sell ? S::kEmptySell : S::kEmptyBuy));
  }
  // Nothing to page through: the pager would read "1 / 0".
  if (pager_) pager_->GetGameObject()->SetActive(!items.empty());
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<Engine::GameObject>& object = cells_[i];
    if (!object) continue;
    // Single precision, as the page arithmetic has always been done.
    const auto n = static_cast<std::int64_t>(
        std::trunc(static_cast<float>(currentPage_ - 1) * kItemsPerPage + static_cast<float>(i)));
    // n is the item index for this cell: on page 2, cell 3 shows item 1 * 12 + 3 = 15. With 20
    // items, cells 0 to 7 of that page are filled and cells 8 to 11 are hidden. A thirteenth cell
    // would repeat the next page's first item.
    if (n < 0 || n >= static_cast<std::int64_t>(items.size())) {
      object->SetActive(false);
      continue;
    }
    const Definition& item = items[static_cast<std::size_t>(n)];
    const bool owned = IsOwned(item->Id);
    object->SetActive(true);
    Engine::Ref<ShopItemCell> cell = object->GetComponent<ShopItemCell>();
    if (!cell) continue;
    cell->Setup(item, owned, playerLevel_, hasStatus_, balance, walletValue, mode, true);
    // In sell mode the cell also shows how many the player holds, when the inventory has an entry
    // for the item.
    if (sell && state->Inventory) {
      if (Managers::InventoryEntryPtr entry = state->Inventory->FindEntryForItem(item)) {
        cell->SetCount(entry->Amount);
      }
    }
    // Keeps the mark on the tried-on item when the same page is redrawn, as after a purchase.
    if (previewedItem_ && previewedItem_->Id == item->Id) cell->SetSelected(true);
  }
}

// Drives the owned marker. Stackables report false however many are held, body parts depend on the
// account status plus a static id list, and the rest are looked up in their inventory collection.
bool ShopScreen::IsOwned(const std::optional<std::string>& id) const {
  if (IsStackableCategory(currentCategory_)) return false;
  if (currentCategory_ == S::kCategoryBodyPart) {
    return Managers::AccountManager::Instance()->HasStatusA() &&
           Managers::StaticIdLists::Contains(id ? std::optional<std::string_view>(*id)
                                                : std::nullopt);
  }
  const std::optional<std::string_view> collection = InventoryCollection(currentCategory_);
  std::shared_ptr<Managers::PlayerInventory> inventory = State()->Inventory;
  if (!collection || !inventory) return false;
  return inventory->Has(id, *collection);
}

void ShopScreen::PreviewItem(Definition definition) {
  if (!definition) return;
  // Remembered before the slot test, so an item that cannot be tried on still keeps its selection
  // mark on a redraw.
  previewedItem_ = definition;
  const int slot = PreviewSlotOf(definition.Get());
  if (slot < 0) return;
  std::optional<std::string>& current = currentIds_[static_cast<std::size_t>(slot)];
  // Selecting the part that is already shown does not apply it to the character again.
  if (current == definition->Id) return;
  current = definition->Id;
  TryOnPreview::Instance()->Preview(definition);
}

void ShopScreen::RestoreSavedParts() { RestoreSavedPartsAsync().Forget(); }

Engine::Task<void> ShopScreen::RestoreSavedPartsAsync() {
  Engine::Ref<ShopScreen> self(this);
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  auto restorer = scope->Enter();
  co_await RestorePartAsync(0, &Loaders::twoSided, -1);
  if (!self) co_return;
  co_await RestorePartAsync(1, &Loaders::tinted, -1);
  if (!self) co_return;
  co_await RestorePartAsync(2, &Loaders::baseVisual, -1);
  if (!self) co_return;
  // The body part is saved at index 4 but previewed in slot 3, so the slot is given explicitly; -1
  // in the calls above means that both numbers are the same.
  co_await RestorePartAsync(4, &Loaders::bodyPart, 3);
}

// A part with no saved id or no definition leaves the preview as it is. For index 4 a slot must be
// passed, because currentIds_ ends at index 3.
Engine::Task<void> ShopScreen::RestorePartAsync(std::size_t index, FamilyLoader loader, int slot) {
  if (!savedIds_[index]) co_return;
  Engine::Ref<ShopScreen> self(this);
  Definition found = co_await (Loaders::Current().*loader)(*savedIds_[index]);
  if (!self || !found) co_return;
  currentIds_[slot < 0 ? index : static_cast<std::size_t>(slot)] = found->Id;
  TryOnPreview::Instance()->Preview(found);
}

void ShopScreen::ShowMessage(std::string_view title, std::string_view message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<MessageDialog> dialog =
      registry ? registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)
               : Engine::Ref<MessageDialog>();
  // Without a registry or dialog the message is simply not shown.
  if (dialog) dialog->ShowReset(std::string(title), std::string(message));
}

void ShopScreen::BuyAsync(std::int64_t quantity) {
  Engine::Ref<ShopScreen> self(this);
  // Copied so that the request and the local update refer to the same item even if another one is
  // chosen while the call runs.
  const Definition item = chosenItem_;
  if (!item) return;
  ScreenAction::Run(
      self, ScreenActionOptions().Id("shop-buy").HideInline(),
      [id = item->Id, quantity] { return Http::AccountApi::PostBuyItem(id, quantity); },
      [self, item, quantity](bool, ScreenActionScope& scope) {
        Engine::Ref<Managers::PlayerStateManager> state = State();
        if (state->Inventory) state->Inventory->Add(item, quantity);
        // Three items with a WalletPrice of 50 change the wallet by -150; a category B item lowers
        // the account balance in the same way.
        if (Data::DataDefinition::IsCategoryA(*item)) {
          state->AddWalletValueB(-(quantity * item->WalletPrice));
        } else if (Data::DataDefinition::IsCategoryB(*item)) {
          Managers::AccountManager::Instance()->AddBalance(-(item->BalancePrice * quantity));
        }
        // The buy list does not depend on the inventory, so a redraw is enough to update funds and
        // owned markers. Only the screen calls need self; the player state is updated even if the
        // screen is gone.
        if (self) self->RefreshPage();
        scope.HideOverlay();
        if (self) self->ShowMessage(S::kBuyTitle, S::kBuyMessage);
      })
      .Forget();
}

void ShopScreen::SellAsync(std::int64_t quantity) {
  Engine::Ref<ShopScreen> self(this);
  const Definition item = chosenItem_;
  if (!item) return;
  ScreenAction::Run(
      self, ScreenActionOptions().Id("shop-sell").HideInline(),
      [id = item->Id, quantity] { return Http::AccountApi::PostSellItem(id, quantity); },
      [self, item, quantity](bool, ScreenActionScope& scope) {
        Engine::Ref<Managers::PlayerStateManager> state = State();
        // A sale is booked as a negative addition and credited to WalletB for every category:
        // selling 2 at a SellPrice of 30 adds -2 items and +60.
        if (state->Inventory) state->Inventory->Add(item, -quantity);
        state->AddWalletValueB(quantity * item->SellPrice);
        Game::SessionCatalog::ReleaseItemFromSlots(item);
        // The sell list is built from the inventory, so it is loaded again, not just redrawn. This
        // also returns the player to page 1 and clears the selection.
        if (self) self->SelectCategory(self->currentCategory_);
        scope.HideOverlay();
        if (self) self->ShowMessage(S::kSellTitle, S::kSellMessage);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ShopScreen)
