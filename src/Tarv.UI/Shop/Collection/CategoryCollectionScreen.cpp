/*
 * Holds the chosen category, its list, the page and the tried item, and draws the cells from them
 * in ShowPage, where category, page, try-on and purchase changes all end. BindControls connects
 * the controls first; InitialiseAsync then reads the saved outfit, wallet and status and opens the
 * starting category. Saved parts use five slots and worn parts four indexes, and the two
 * numberings agree only for the first three.
 */
#include "Tarv.UI/Shop/Collection/CategoryCollectionScreen.h"

#include <cmath>
#include <memory>
#include <typeinfo>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/StaticIdLists.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Collection/AppearancePreview.h"
#include "Tarv.UI/Shop/Collection/CategoryItemCell.h"
#include "Tarv.UI/Shop/Collection/CollectionTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

namespace T = CollectionTexts;
using G = Services::ContentGetters;
using Getters = CollectionCatalogue::Getters;

Engine::Ref<Managers::PlayerStateManager> State() {
  return Managers::PlayerStateManager::Instance();
}

bool IsVariantB() {
  Engine::Ref<Managers::PlayerStateManager> state = State();
  return state->Profile && state->Profile->IsVariantB();
}

template <class Kind>
bool Is(const Data::DataDefinition* definition) {
  // A null pointer casts to null and so counts as no match; classes derived from Kind match as
  // well.
  return dynamic_cast<const Kind*>(definition) != nullptr;
}

// The worn index of a part class, -1 for anything that is not a part.
int WornIndexOf(const Data::DataDefinition* definition) {
  // These numbers index wornPartIds_, in the order A, B, D, C. A part class not listed here can be
  // highlighted by TryOn but is not sent to the preview.
  if (Is<G::EquipmentADefinition>(definition)) return 0;
  if (Is<G::EquipmentBDefinition>(definition)) return 1;
  if (Is<G::EquipmentDDefinition>(definition)) return 2;
  if (Is<G::EquipmentCDefinition>(definition)) return 3;
  return -1;
}

// These four categories share one inventory category in the map below, and IsOwned reports their
// items as not owned whatever the inventory holds.
bool IsStackableCategory(std::string_view key) {
  return key == T::kCategory5 || key == T::kCategory6 || key == T::kCategory7 ||
         key == T::kCategory8;
}

}  // namespace

CategoryCollectionScreen::CategoryCollectionScreen()
    : inventoryCategoryOf_{{std::string(T::kCategory1), std::string(T::kInventory1)},
                           {std::string(T::kCategory2), std::string(T::kInventory2)},
                           {std::string(T::kCategory3), std::string(T::kInventory3)},
                           {std::string(T::kCategory4), std::string(T::kInventory4)},
                           {std::string(T::kCategory5), std::string(T::kInventory8)},
                           {std::string(T::kCategory6), std::string(T::kInventory8)},
                           {std::string(T::kCategory7), std::string(T::kInventory8)},
                           {std::string(T::kCategory8), std::string(T::kInventory8)},
                           {std::string(T::kCategory9), std::string(T::kInventory9)}},
      currentCategory_(T::kCategory5) {}

void CategoryCollectionScreen::Awake() {
  SingletonBehaviour::Awake();
  BindControls();
}

void CategoryCollectionScreen::BindControls() {
  // Awake is not the only possible caller, since the method is public. A second pass would add
  // each listener again, and one click would then act twice.
  if (bound_) return;
  bound_ = true;
  if (categoryTabs_) {
    categoryTabs_->OnSelected().AddListener(
        Engine::Delegate<std::string>::Bind(this, &CategoryCollectionScreen::SetCategory));
  }
  if (pager_) {
    pager_->OnPageChanged().AddListener(
        Engine::Delegate<std::int32_t>::Bind(this, &CategoryCollectionScreen::OnPageChanged));
  }
  // The callbacks keep a Ref and test it, as the panel and the cells are objects of their own and
  // may report after the screen is gone.
  Engine::Ref<CategoryCollectionScreen> self(this);
  if (detailPanel_) {
    detailPanel_->Confirmed().Add([self](std::int32_t quantity) {
      if (self) self->OnPurchaseConfirmed(quantity);
    });
  }
  // The cells report to the screen: a click tries the item on, the buy click opens the panel.
  cells_.clear();
  for (const Engine::Ref<Engine::GameObject>& object : cellObjects_) {
    Engine::Ref<CategoryItemCell> cell =
        object ? object->GetComponent<CategoryItemCell>() : Engine::Ref<CategoryItemCell>();
    // An empty Ref is stored too, so that cells_[i] always belongs to cellObjects_[i]; ShowPage
    // relies on the shared index.
    cells_.push_back(cell);
    if (!cell) continue;
    cell->Selected().Add([self](Definition definition) {
      if (self) self->TryOn(std::move(definition));
    });
    cell->BuyRequested().Add([self](Definition definition) {
      if (self) self->ShowPurchaseDetail(std::move(definition));
    });
  }
}

Engine::Task<void> CategoryCollectionScreen::InitialiseAsync() {
  Engine::Ref<CategoryCollectionScreen> self(this);
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  // Kept in a named local so that it lasts through all the awaits below instead of ending with
  // this statement.
  auto restorer = scope->Enter();
  co_await AppearancePreview::Instance()->ApplySavedAppearanceAsync();
  if (!self) co_return;
  Engine::Ref<Managers::PlayerStateManager> state = State();
  // This value and the status are read once here and reused for each page, whereas ShowPage reads
  // the balance afresh every time.
  playerValue_ = state->Profile ? state->WalletValueE() : 0;
  hasStatus_ = Managers::AccountManager::Instance()->HasStatusA();
  std::shared_ptr<Managers::UnitLoadout> loadout = state->Loadout();
  if (loadout) {
    co_await LoadSavedPartAsync(loadout->CategoryAId, 0, &Getters::twoSided);
    if (!self) co_return;
    co_await LoadSavedPartAsync(loadout->CategoryBId, 1, &Getters::tinted);
    if (!self) co_return;
    co_await LoadSavedPartAsync(loadout->CategoryDId, 2, &Getters::baseVisual);
    if (!self) co_return;
    // The fifth part and the body part are kept by id; the body's definition is not loaded.
    if (loadout->CategoryEId) savedPartIds_[3] = loadout->CategoryEId;
    // Slot 4 has no worn id set at this point, so wornPartIds_[3] stays empty and the first click
    // on the saved body part still sends it to the preview.
    if (loadout->CategoryCId) savedPartIds_[4] = loadout->CategoryCId;
  }
  if (categoryTabs_) categoryTabs_->SelectByKey(currentCategory_);
  // Called directly so that the first page also appears without a tab strip. The key is passed by
  // value, so assigning it back to currentCategory_ is harmless.
  SetCategory(currentCategory_);
}

Engine::Task<void> CategoryCollectionScreen::LoadSavedPartAsync(std::optional<std::string> id,
                                                                std::size_t slot,
                                                                DefinitionGetter getter) {
  if (!id) co_return;
  Engine::Ref<CategoryCollectionScreen> self(this);
  // The id is recorded before the load, so a later restore can ask for it again even if no
  // definition is found now.
  savedPartIds_[slot] = id;
  // A local copy keeps the chosen getter alive in the coroutine frame during the await.
  const Getters getters = Getters::Current();
  Definition found = co_await (getters.*getter)(*id);
  if (self && found) wornPartIds_[slot] = found->Id;
}

std::int32_t CategoryCollectionScreen::PageCount(std::size_t items) {
  // Single precision, as the page arithmetic is done throughout.
  return static_cast<std::int32_t>(std::ceil(static_cast<float>(items) / kPageSize));
}

void CategoryCollectionScreen::SetCategory(std::string key) {
  currentCategory_ = std::move(key);
  // A view into currentCategory_, which therefore must not change until the lookup is done. Only
  // the view is switched to a variant's list; currentCategory_ keeps the tab's key, which IsOwned
  // needs for its map.
  std::string_view list = currentCategory_;
  if (currentCategory_ == T::kCategory2) {
    list = IsVariantB() ? T::kCategory2B : T::kCategory2A;
  } else if (currentCategory_ == T::kCategory9) {
    list = IsVariantB() ? T::kCategory9B : T::kCategory9A;
  }
  // A key that is none of the categories shows an empty page.
  Engine::Ref<CollectionCatalogue> catalogue = CollectionCatalogue::TryGetInstance();
  const CollectionCatalogue::List* found = catalogue ? catalogue->GetList(list) : nullptr;
  currentList_ = found ? *found : CollectionCatalogue::List();
  // currentList_ is replaced before the pager is set, so a page change raised from here would
  // already draw from the new list.
  if (pager_) pager_->SetPage(1, PageCount(currentList_.size()));
  currentPage_ = 1;
  selectedItem_ = Definition();
  ShowPage();
}

void CategoryCollectionScreen::OnPageChanged(std::int32_t page) {
  currentPage_ = page;
  selectedItem_ = Definition();
  ShowPage();
}

void CategoryCollectionScreen::ShowPage() {
  Engine::Ref<Managers::PlayerStateManager> state = State();
  const std::int64_t balance = state->Profile ? state->WalletValueF() : 0;
  for (std::size_t i = 0; i < cellObjects_.size(); ++i) {
    const Engine::Ref<Engine::GameObject>& object = cellObjects_[i];
    if (!object) continue;
    // Pages count from 1 and cells from 0: cell 5 on page 3 shows item (3 - 1) * 12 + 5 = 29. With
    // 25 items, page 3 fills only cell 0 (item 24) and the other cells are hidden.
    const auto index = static_cast<std::int64_t>(
        std::trunc(static_cast<float>(currentPage_ - 1) * kPageSize + static_cast<float>(i)));
    if (index < 0 || index >= static_cast<std::int64_t>(currentList_.size())) {
      object->SetActive(false);
      continue;
    }
    const Definition& item = currentList_[static_cast<std::size_t>(index)];
    const bool owned = IsOwned(item ? item->Id : std::nullopt);
    object->SetActive(true);
    // The cells found when the controls were bound (a page turn looks nothing up).
    Engine::Ref<CategoryItemCell> cell =
        i < cells_.size() ? cells_[i] : object->GetComponent<CategoryItemCell>();
    // cells_ is empty until BindControls has run; before that the component is looked up on the
    // object itself.
    if (!cell) continue;
    cell->Setup(item, owned, playerValue_, hasStatus_, balance, true);
    // Compared by id, so another definition object with the same id is highlighted too. This
    // follows Setup, which fills the cell anew.
    if (selectedItem_ && item && selectedItem_->Id == item->Id) cell->SetSelected(true);
  }
}

bool CategoryCollectionScreen::IsOwned(const std::optional<std::string>& id) const {
  if (IsStackableCategory(currentCategory_)) return false;
  std::shared_ptr<Managers::PlayerInventory> inventory = State()->Inventory;
  // With status A, an id on the static list counts as owned in this category without an inventory
  // record, and even when there is no inventory at all.
  if (currentCategory_ == T::kCategory9 && Managers::AccountManager::Instance()->HasStatusA() &&
      Managers::StaticIdLists::Contains(id ? std::optional<std::string_view>(*id) : std::nullopt)) {
    return true;
  }
  auto found = inventoryCategoryOf_.find(currentCategory_);
  // An unmapped category or a missing inventory means not owned.
  if (found == inventoryCategoryOf_.end() || !inventory) return false;
  return inventory->Has(id, found->second);
}

void CategoryCollectionScreen::TryOn(Definition definition) {
  if (!definition || !definition->IsAlive()) return;
  // Set before the worn check, so the highlight moves even when the part is already worn or the
  // item is not a part.
  selectedItem_ = definition;
  const int index = WornIndexOf(definition.Get());
  if (index >= 0) {
    std::optional<std::string>& worn = wornPartIds_[static_cast<std::size_t>(index)];
    if (worn != definition->Id) {
      worn = definition->Id;
      if (Engine::Ref<AppearancePreview> preview = AppearancePreview::TryGetInstance()) {
        preview->Apply(definition);
      }
    }
  }
  // The whole page is drawn again, since the cell highlighted before has to change as well as the
  // clicked one.
  ShowPage();
}

void CategoryCollectionScreen::ShowPurchaseDetail(Definition definition) {
  // Stored before the definition is moved into the panel; the confirmation brings only a quantity,
  // and PurchaseAsync takes the item from here.
  purchaseTarget_ = definition;
  if (detailPanel_) detailPanel_->Show(std::move(definition));
}

void CategoryCollectionScreen::OnPurchaseConfirmed(std::int32_t quantity) {
  PurchaseAsync(static_cast<std::int64_t>(quantity));
}

void CategoryCollectionScreen::PurchaseAsync(std::int64_t quantity) {
  Engine::Ref<CategoryCollectionScreen> self(this);
  // The request and its result use this copy, so opening the panel for another item meanwhile does
  // not change what is booked.
  const Definition target = purchaseTarget_;
  if (!target) return;
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(T::kLogPurchaseId)).HideInline().FailWithHandle(),
      [id = target->Id, quantity] { return Http::AccountApi::Post406(id, quantity); },
      [self, target, quantity](bool, ScreenActionScope& scope) {
        // The player's state is updated even if the screen has gone during the request; only the
        // drawing and the message depend on self.
        Engine::Ref<Managers::PlayerStateManager> state = State();
        if (target->Id == T::kCurrencyItemKey) {
          state->AddWalletValueC(quantity);
        } else if (state->Inventory) {
          state->Inventory->Add(target, quantity);
        }
        // Quantity is 64 bits wide, so the product is too: 50,000 pieces at 50,000 each make 2.5
        // billion, more than 32 signed bits hold. The negative sign turns the addition into a
        // payment.
        state->AddWalletValueF(-(quantity * target->WalletPrice));
        if (self) self->ShowPage();
        // The page is drawn before the overlay goes, so it is up to date when uncovered, and the
        // message opens after that.
        scope.HideOverlay();
        if (self) self->ShowSuccess();
      })
      .Forget();
}

void CategoryCollectionScreen::ShowSuccess() {
  // The scene's own dialog is opened with the text it already has; only the shared dialog is given
  // the title and message. With neither, nothing is shown.
  if (successDialog_) {
    successDialog_->Open();
    return;
  }
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<MessageDialog> dialog =
      registry ? registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)
               : Engine::Ref<MessageDialog>();
  if (dialog) dialog->Show(std::string(T::kSuccessTitle), std::string(T::kSuccessMessage));
}

Engine::Task<void> CategoryCollectionScreen::RestoreSavedOutfitAsync() {
  Engine::Ref<CategoryCollectionScreen> self(this);
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  auto restorer = scope->Enter();
  co_await RestoreSavedPartAsync(0, &Getters::twoSided, 0);
  if (!self) co_return;
  co_await RestoreSavedPartAsync(1, &Getters::tinted, 1);
  if (!self) co_return;
  co_await RestoreSavedPartAsync(2, &Getters::baseVisual, 2);
  if (!self) co_return;
  // Saved slot 4 goes to worn index 3. Slot 3, the fifth part, is not put back, as it has no worn
  // index.
  co_await RestoreSavedPartAsync(4, &Getters::bodyPart, 3);
}

Engine::Task<void> CategoryCollectionScreen::RestoreSavedPartAsync(std::size_t slot,
                                                                   DefinitionGetter getter,
                                                                   std::size_t wornIndex) {
  const std::optional<std::string> id = savedPartIds_[slot];
  // A slot without a saved id is skipped, so a part tried on in its place stays on the preview.
  if (!id || id->empty()) co_return;
  Engine::Ref<CategoryCollectionScreen> self(this);
  const Getters getters = Getters::Current();
  Definition found = co_await (getters.*getter)(*id);
  if (!self || !found) co_return;
  // Unlike TryOn, this does not compare with the worn id first, so the preview is asked again even
  // for the same part. The highlight is left as it is.
  wornPartIds_[wornIndex] = found->Id;
  if (Engine::Ref<AppearancePreview> preview = AppearancePreview::TryGetInstance()) {
    preview->Apply(found);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::CategoryCollectionScreen)
