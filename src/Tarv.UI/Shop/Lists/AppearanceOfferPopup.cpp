/*
 * Shows the first appearance set of a fetched answer and sells it for the account balance. Open
 * fetches the answer into answer_, ShowSetAsync fills the part cells, previews and extra cell, and
 * after that the popup becomes visible. A click runs through BuyButton to OnBuyClicked, which
 * checks the balance and asks; a confirmed notice calls Buy. FirstSet reads answer_ for the
 * ownership check, the click and the purchase, so these do nothing useful before a load has filled
 * it. Coroutines and callbacks hold a Ref to the popup and test it again after a wait.
 */
#include "Tarv.UI/Shop/Lists/AppearanceOfferPopup.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {

namespace {
namespace Texts = ListShopTexts;

std::string KeyOf(const std::optional<std::string>& key) { return key.value_or(std::string()); }

// False also covers a missing player state or profile, so the variant A keys are used then.
bool PlayerIsVariantB() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state && state->Profile && state->Profile->IsVariantB();
}

}  // namespace

// ---- BuyButton

void BuyButton::SetOnClick(std::function<void()> action) {
  // The action is stored before the button check, so Click can run it even when no button is
  // bound. Clearing the listeners first means a second call leaves one Click listener, not two.
  action_ = std::move(action);
  if (!button_) return;
  button_->OnClick().RemoveAllListeners();
  button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &BuyButton::Click));
}

void BuyButton::Click() {
  if (action_) action_();
}

void BuyButton::SetButtonActive(bool active) {
  if (button_) button_->GetGameObject()->SetActive(active);
}

void BuyButton::SetMarkActive(bool active) { ListSteps::SetActive(ownedMark_, active); }

// ---- AppearanceOfferPopup

std::array<std::string, 5> AppearanceOfferPopup::PartKeys(const Dto::BundleOfferEntry& set, bool variantB) {
  // The order is a contract: index i here belongs to index i of PartCategories and, in this popup,
  // to partCells_[i]. PurchaseIds also picks by these positions, so a reordering has to be made in
  // all of them. A missing key becomes an empty string and keeps its place.
  return {KeyOf(variantB ? set.slot4B : set.slot4A), KeyOf(variantB ? set.slot3B : set.slot3A),
          KeyOf(set.slot2), KeyOf(set.slot1), KeyOf(set.slot5)};
}

std::array<std::string_view, 5> AppearanceOfferPopup::PartCategories() {
  return {Texts::kPartCategoryFirst, Texts::kPartCategorySecond, Texts::kPartCategoryThird,
          Texts::kPartCategoryFourth, Texts::kPartCategoryFifth};
}

std::vector<std::string> AppearanceOfferPopup::PurchaseIds(const Dto::BundleOfferEntry& set, bool variantB) {
  const std::array<std::string, 5> keys = PartKeys(set, variantB);
  std::vector<std::string> ids;
  // An empty key names nothing to add.
  for (const std::string& id : {keys[3], keys[2], KeyOf(set.extra), keys[4], keys[1], keys[0]}) {
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

std::optional<std::string> AppearanceOfferPopup::PlayerLookText() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  const std::shared_ptr<Managers::UnitLoadout> loadout = state ? state->Loadout() : nullptr;
  if (!loadout) return std::nullopt;
  return loadout->LabelC;
}

void AppearanceOfferPopup::BindParts() {
  // Looked up once and kept. Open and Close call this too, so they don't depend on Awake having
  // run.
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
}

void AppearanceOfferPopup::Awake() {
  OverlayPopupBase::Awake();
  BindParts();
}

void AppearanceOfferPopup::Start() {
  Engine::Ref<AppearanceOfferPopup> self(this);
  if (buyButton_) {
    // The button keeps this callback, so it holds a Ref that is tested at click time instead of a
    // bare this.
    buyButton_->SetOnClick([self] {
      if (self) self->OnBuyClicked();
    });
  }
}

const Dto::BundleOfferEntry* AppearanceOfferPopup::FirstSet() const {
  // The pointer leads into answer_ and is good only until Open stores another answer; code that
  // waits has to copy the set first, as Buy does. A non-null result also proves that answer_ is
  // set, which FirstSetOwned and Buy rely on when they dereference it.
  if (!answer_ || !answer_->offers || answer_->offers->empty()) return nullptr;
  return &answer_->offers->front();
}

bool AppearanceOfferPopup::FirstSetOwned() const {
  const Dto::BundleOfferEntry* set = FirstSet();
  if (!set || !answer_->ownedIds) return false;
  const std::vector<std::string>& owned = *answer_->ownedIds;
  return std::find(owned.begin(), owned.end(), KeyOf(set->id)) != owned.end();
}

void AppearanceOfferPopup::ResetBuyState() {
  if (!buyButton_) return;
  // Neither the button nor the mark shows while ownership is unknown. A failed load never reaches
  // ShowOwned, so both stay off.
  buyButton_->SetButtonActive(false);
  buyButton_->SetMarkActive(false);
}

void AppearanceOfferPopup::ShowOwned(bool owned) {
  if (!buyButton_) return;
  buyButton_->SetButtonActive(!owned);
  buyButton_->SetMarkActive(owned);
}

void AppearanceOfferPopup::Close() {
  BindParts();
  if (showHide_) showHide_->Hide();
}

void AppearanceOfferPopup::Open() {
  BindParts();
  ResetBuyState();
  Engine::Ref<AppearanceOfferPopup> self(this);
  // Every failure of the load, not only the backend's, is reported and hides the overlay.
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kAppearanceLoadAction)).HideInline().FailWithReport(),
      [] { return Http::MenuListApi::Get530(); },
      [self](std::shared_ptr<Dto::MenuListRecord525> answer, ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        // A null answer is replaced by an empty record, so answer_ is non-null from here on.
        // FirstSet then finds no offers, and the throw below sends this case down the same failure
        // path as a failed request.
        self->answer_ = answer ? std::move(answer) : std::make_shared<Dto::MenuListRecord525>();
        const Dto::BundleOfferEntry* first = self->FirstSet();
        if (!first) throw std::runtime_error(std::string(Texts::kAppearanceNoSetLog));
        // ShowSetAsync takes the set by value, so its copy outlives a change of answer_ during the
        // wait.
        Engine::Task<void> shown = self->ShowSetAsync(*first);
        co_await std::move(shown);
        if (!self) co_return;
        // Ownership is settled before the overlay goes and the popup appears, so the player
        // doesn't see the button switch to the mark.
        self->ShowOwned(self->FirstSetOwned());
        scope.HideOverlay();
        self->RaiseAboveReference();
        if (self->showHide_) self->showHide_->Show();
      })
      .Forget();
}

Engine::Task<void> AppearanceOfferPopup::LoadPartAsync(Engine::Ref<RewardCellView> cell, std::string id,
                                                       std::string category, std::int64_t count) {
  if (id.empty()) co_return;
  Services::ContentGetters::Item item = co_await Services::ContentGetters::GetItemAsync(category, id);
  // The cell is tested after the lookup because it can be destroyed meanwhile. A null cell passed
  // in is allowed too: the item is looked up and not shown.
  if (cell && item && item->IsAlive()) cell->Show(Engine::Ref<Data::DataDefinition>(item.get()), category, count);
}

Engine::Task<void> AppearanceOfferPopup::ShowSetAsync(Dto::BundleOfferEntry set) {
  Engine::Ref<AppearanceOfferPopup> self(this);
  const bool variantB = PlayerIsVariantB();
  const std::array<std::string, 5> keys = PartKeys(set, variantB);
  const std::array<std::string_view, 5> categories = PartCategories();
  std::vector<Engine::Task<void>> tasks;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].empty()) continue;
    // Cells go by key position, so an empty key doesn't move later parts forward. With four cells,
    // the part at index 4 gets a null Ref and is shown nowhere.
    const Engine::Ref<RewardCellView> cell = i < partCells_.size() ? partCells_[i] : Engine::Ref<RewardCellView>();
    tasks.push_back(LoadPartAsync(cell, keys[i], std::string(categories[i]), 1));
  }
  // The previews are dressed as the appearance loader takes the parts: second, fourth, third and
  // first key, both in the player's own colours.
  const std::optional<std::string> look = PlayerLookText();
  // Both previews are dressed whatever the player's variant is; variantB picks just the keys for
  // the cells.
  if (previewB_) {
    tasks.push_back(DataGame::AppearanceLoader::ApplyAsync(previewB_, std::string(Texts::kVariantBText), set.slot3B,
                                                           set.slot1, set.slot2, set.slot4B, look, std::nullopt));
  }
  if (previewA_) {
    tasks.push_back(DataGame::AppearanceLoader::ApplyAsync(previewA_, std::string(Texts::kVariantAText), set.slot3A,
                                                           set.slot1, set.slot2, set.slot4A, look, std::nullopt));
  }
  // Cells and previews load side by side and are awaited together. The extra item is looked up
  // after them, so an exception from one of them leaves the extra cell untouched.
  co_await Engine::WhenAll(std::move(tasks));
  const std::string extra = KeyOf(set.extra);
  if (extra.empty() || !self) co_return;
  Services::ContentGetters::Item item =
      co_await Services::ContentGetters::GetItemAsync(std::string(Config::KeyTexts::kGrantOwned), extra);
  if (self && self->extraCell_ && item && item->IsAlive()) {
    self->extraCell_->Show(Engine::Ref<Data::DataDefinition>(item.get()), Config::KeyTexts::kGrantOwned, 1);
  }
}

void AppearanceOfferPopup::OnBuyClicked() {
  const Dto::BundleOfferEntry* set = FirstSet();
  if (!set) return;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  // Without an account manager the balance counts as 0, so a positive price leads to the link
  // popup. A balance equal to the price is enough: 500 against 500 goes on to the notice, 499 does
  // not.
  const std::int64_t balance = account ? account->Balance : 0;
  if (balance < static_cast<std::int64_t>(set->price)) {
    if (Engine::Ref<LinkPopup> link = registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Show();
    return;
  }
  Engine::Ref<NoticePopup> notice = registry->Get<NoticePopup>();
  if (!notice) return;
  Engine::Ref<AppearanceOfferPopup> self(this);
  notice->SetReference(GetTransform());
  notice->ShowWithCallback(std::string(Texts::kAppearanceConfirmLead) + std::to_string(set->price) +
                               std::string(Texts::kAppearanceConfirmEnd),
                           [self] {
                             if (self) self->Buy();
                           });
  // Showing resets the notice's texts, so its title and button are set after it.
  notice->SetTitle(std::string(Texts::kShopConfirmTitle)).SetButtonText(std::string(Texts::kShopConfirmButton));
}

void AppearanceOfferPopup::Buy() {
  const Dto::BundleOfferEntry* first = FirstSet();
  if (!first) return;
  // A copy, because the set is still needed after the request and during the lookups, when answer_
  // may hold something else.
  const Dto::BundleOfferEntry set = *first;
  Engine::Ref<AppearanceOfferPopup> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kAppearanceBuyAction)).FailWithReport(),
      [] { return Http::MenuListApi::Post531(); },
      [self, set]() -> Engine::Task<void> {
        // This block touches the popup and is skipped when it is gone. The balance and inventory
        // steps below lie outside it, since the purchase has gone through either way.
        if (self) {
          // The answer may come without an owned list. Adding the id here makes a later
          // FirstSetOwned on this answer return true.
          if (!self->answer_->ownedIds) self->answer_->ownedIds.emplace();
          self->answer_->ownedIds->push_back(KeyOf(set.id));
          self->ShowOwned(true);
          Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
          if (Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : Engine::Ref<InfoPopup>()) {
            info->SetReference(self->GetTransform());
            info->UseSortingLayerA();
            info->Show(std::string(Texts::kShopPurchaseTitle), std::string(Texts::kAppearanceBoughtMessage));
          }
        }
        if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance()) {
          account->AddBalance(-static_cast<std::int64_t>(set.price));
        }
        // One after the other; a lookup that fails keeps the items added before it.
        for (const std::string& id : PurchaseIds(set, PlayerIsVariantB())) {
          Services::ContentGetters::Item item = co_await Services::ContentGetters::GetItemByCompositeIdAsync(id);
          // Fetched anew after each lookup, as the manager may have gone during the wait. An item
          // that isn't found is passed over and the loop continues.
          Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
          if (item && state && state->Inventory) state->Inventory->Add(item, 1);
        }
      })
      .Forget();
}

}  // namespace Tarv::UI

// showHide_ and answer_ are not in the popup's ENGINE_FIELDS list; BindParts and Open fill them at
// run time.
ENGINE_DEFINE_FIELDS(Tarv::UI::BuyButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::AppearanceOfferPopup)
