/*
 * Runs a shop of appearance sets that are browsed one at a time. The screen fetches the list and
 * hands it to the view's LoadAsync; the view keeps the sets, the owned ids and the index, and
 * RefreshAsync draws the set at that index. Next and Previous move the index and refresh again,
 * with generation_ stopping loads that a newer refresh has overtaken. A confirmed purchase goes
 * back to the screen through the view's buy callback, which is set while the screen is enabled.
 * OnBuy then sends the request, updates balance and inventory, and reloads the list.
 */
#include "Tarv.UI/Shop/Lists/AppearanceShopScreen.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <memory>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Lists/AppearanceOfferPopup.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {
namespace Texts = ListShopTexts;
using Getters = Services::ContentGetters;

std::string KeyOf(const std::optional<std::string>& key) { return key.value_or(std::string()); }

bool Blank(const std::string& text) {
  // Empty text counts as blank, since all_of is true for an empty range. The cast is needed
  // because isspace is undefined for negative char values, which non-ASCII bytes can be.
  return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

std::string FamilyKey(std::string_view prefix, const std::string& key) {
  // The key goes in twice, on both sides of the separator: prefix, key, separator, key.
  return std::string(prefix) + key + std::string(Texts::kPartFamilySeparator) + key;
}

bool PlayerIsVariantB() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  return state && state->Profile && state->Profile->IsVariantB();
}

void Listen(const Engine::Ref<Engine::Button>& button, Engine::Delegate<> listener) {
  if (button) button->OnClick().AddListener(listener);
}

void Unlisten(const Engine::Ref<Engine::Button>& button) {
  if (button) button->OnClick().RemoveAllListeners();
}

}  // namespace

// ---- view

std::vector<std::string> AppearanceShopView::BuildContentKeys(const Set& set, const std::string& firstB,
                                                              const std::string& firstA, const std::string& fourth) {
  // These three are added without a blank check because PreviewAsync has already put default keys
  // in place of empty ones. The second and third parts have no default, so they are tested below
  // and left out when blank.
  std::vector<std::string> keys{FamilyKey(Texts::kPartFamilyP1, firstB), FamilyKey(Texts::kPartFamilyP1, firstA),
                                FamilyKey(Texts::kPartFamilyP4, fourth)};
  for (const std::string& second : {KeyOf(set.slot3B), KeyOf(set.slot3A)}) {
    if (!Blank(second)) keys.push_back(FamilyKey(Texts::kPartFamilyP2, second));
  }
  if (!Blank(KeyOf(set.slot2))) keys.push_back(FamilyKey(Texts::kPartFamilyP3, KeyOf(set.slot2)));
  return keys;
}

std::int32_t AppearanceShopView::ClampIndex(std::int32_t index, std::size_t count) {
  // An index out of range goes to 0, not to the nearest end: index 4 of 3 sets gives 0, not 2. A
  // count of 0 also gives 0, so callers have to rule out an empty list before they index with the
  // result.
  return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0;
}

void AppearanceShopView::OnEnable() {
  // OnDisable removes these listeners again; without that pairing, enabling the view a second time
  // would make one click move two sets.
  Listen(nextButton_, Engine::Delegate<>::Bind(this, &AppearanceShopView::Next));
  Listen(previousButton_, Engine::Delegate<>::Bind(this, &AppearanceShopView::Previous));
  Listen(buyButton_, Engine::Delegate<>::Bind(this, &AppearanceShopView::OnBuyClicked));
}

void AppearanceShopView::OnDisable() {
  Unlisten(nextButton_);
  Unlisten(previousButton_);
  Unlisten(buyButton_);
}

void AppearanceShopView::SetBuyable(bool buyable) {
  // The two objects are switched as opposites, so the buy group and the owned marker don't show
  // together.
  ListSteps::SetActive(buyGroup_, buyable);
  ListSteps::SetActive(ownedMarker_, !buyable);
}

void AppearanceShopView::ShowEmpty() {
  ListSteps::SetActive(contentRoot_, false);
  ListSteps::SetActive(emptyState_, true);
}

Engine::Task<void> AppearanceShopView::LoadAsync(std::vector<Set> sets, std::vector<std::string> ownedIds) {
  // The new list replaces the old one before the empty check, so Next, Previous and RefreshAsync
  // return at once when there are no sets.
  sets_ = std::move(sets);
  ownedIds_ = std::move(ownedIds);
  if (sets_.empty()) {
    ShowEmpty();
    co_return;
  }
  // A reload with fewer sets than the kept index shows the first set.
  index_ = ClampIndex(index_, sets_.size());
  ListSteps::SetActive(contentRoot_, true);
  ListSteps::SetActive(emptyState_, false);
  Engine::Task<void> refresh = RefreshAsync();
  co_await std::move(refresh);
}

void AppearanceShopView::Next() {
  if (sets_.empty()) return;
  // Wraps around at the end: with 3 sets, index 2 goes to 0. Previous does the reverse, from 0 to
  // 2. The refresh isn't awaited, so quick clicks can have several running at once; generation_
  // sorts them out.
  index_ = index_ + 1 >= static_cast<std::int32_t>(sets_.size()) ? 0 : index_ + 1;
  RefreshAsync().Forget();
}

void AppearanceShopView::Previous() {
  if (sets_.empty()) return;
  index_ = index_ - 1 < 0 ? static_cast<std::int32_t>(sets_.size()) - 1 : index_ - 1;
  RefreshAsync().Forget();
}

Engine::Task<void> AppearanceShopView::RefreshAsync() {
  if (sets_.empty()) co_return;
  Engine::Ref<AppearanceShopView> self(this);
  // Raising the number makes earlier refreshes outdated. If refresh 5 is still loading when Next
  // starts refresh 6, then 5 finds generation_ at 6 after its wait and stops before it touches the
  // previews or cells.
  const std::int32_t generation = ++generation_;
  // Copied, since a reload can replace sets_ while this coroutine waits. The texts and the owned
  // state below are set before the first co_await and so don't wait for the previews.
  const Set set = sets_[static_cast<std::size_t>(ClampIndex(index_, sets_.size()))];
  current_ = set;
  ListSteps::SetTextOf(nameText_, KeyOf(set.name));
  ListSteps::SetTextOf(priceText_, std::to_string(set.price));
  const bool owned = std::find(ownedIds_.begin(), ownedIds_.end(), KeyOf(set.id)) != ownedIds_.end();
  SetBuyable(!owned);
  std::exception_ptr failure;
  try {
    Engine::Task<void> preview = PreviewAsync(set, generation);
    co_await std::move(preview);
  } catch (...) {
    failure = std::current_exception();
  }
  // The view may have been destroyed during the wait, so the log gets it as context only if it
  // still exists.
  if (failure) Engine::Debug::LogException(failure, self ? self.Get() : nullptr);
}

Engine::Task<void> AppearanceShopView::PreviewAsync(Set set, std::int32_t generation) {
  Engine::Ref<AppearanceShopView> self(this);
  const bool variantB = PlayerIsVariantB();
  // Defaults stand in for a missing first or fourth key so that the previews can still be dressed.
  // They don't reach the cells, which are filled from the set's own keys through PartKeys.
  const std::string firstB = KeyOf(set.slot4B).empty() ? std::string(Texts::kDefaultFirstKeyB) : KeyOf(set.slot4B);
  const std::string firstA = KeyOf(set.slot4A).empty() ? std::string(Texts::kDefaultFirstKeyA) : KeyOf(set.slot4A);
  const std::string fourth = KeyOf(set.slot1).empty() ? std::string(Texts::kDefaultFourthKey) : KeyOf(set.slot1);
  // The content is prepared before a preview is touched, so the previous set stays on the previews
  // during this wait.
  Engine::Task<bool> prepared = Core::ContentPreparer::PrepareAsync(
      BuildContentKeys(set, firstB, firstA, fourth), {}, std::string(Texts::kAppearanceShopPrepareLabel), true);
  co_await std::move(prepared);
  // Both tests are repeated after each wait that is followed by more work: the view may be gone,
  // or a newer refresh may have taken over.
  if (!self || !self->IsCurrent(generation)) co_return;
  std::vector<Engine::Task<void>> previews;
  const std::optional<std::string> look = AppearanceOfferPopup::PlayerLookText();
  if (self->previewB_) {
    previews.push_back(DataGame::AppearanceLoader::ApplyAsync(self->previewB_, std::string(Texts::kVariantBText),
                                                              set.slot3B, fourth, set.slot2, firstB, look,
                                                              std::nullopt));
  }
  if (self->previewA_) {
    previews.push_back(DataGame::AppearanceLoader::ApplyAsync(self->previewA_, std::string(Texts::kVariantAText),
                                                              set.slot3A, fourth, set.slot2, firstA, look,
                                                              std::nullopt));
  }
  co_await Engine::WhenAll(std::move(previews));
  if (!self || !self->IsCurrent(generation)) co_return;
  // The cells follow once both previews are done, and they show the parts of the player's variant
  // alone, while the previews cover both variants.
  Engine::Task<void> cells = self->ShowCellsAsync(AppearanceOfferPopup::PartKeys(set, variantB), generation);
  co_await std::move(cells);
}

Engine::Task<void> AppearanceShopView::ShowCellsAsync(std::array<std::string, 5> keys, std::int32_t generation) {
  Engine::Ref<AppearanceShopView> self(this);
  const std::array<std::string_view, 5> categories = AppearanceOfferPopup::PartCategories();
  // Runs parallel to lookups, and so to found: started[i] is the category of found[i]. The key
  // index can't serve for that, because empty keys are skipped.
  std::vector<std::string> started;
  std::vector<Engine::Task<Getters::Item>> lookups;
  {
    // The block starts the lookups inside the lease scope of this GameObject and ends before the
    // co_await below, so the scope isn't held open while the coroutine is suspended.
    Core::LeaseScopeRestorer lease = Core::AssetLeaseScope::ForGameObject(GetGameObject())->Enter();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // There are no more lookups than cells: with five keys and four cells, the last key isn't
      // looked up.
      if (keys[i].empty() || lookups.size() >= cells_.size()) continue;
      started.emplace_back(categories[i]);
      lookups.push_back(Getters::GetItemAsync(std::string(categories[i]), keys[i]));
    }
  }
  std::vector<Getters::Item> found = co_await Engine::WhenAll(std::move(lookups));
  if (!self || !self->IsCurrent(generation)) co_return;
  // Items are packed from the first cell, with no gap for a missing part. If the keys at 0 and 2
  // are set and the first isn't found, the item of key 2 lands in cell 0.
  std::size_t cell = 0;
  for (std::size_t i = 0; i < found.size() && cell < self->cells_.size(); ++i) {
    if (!found[i] || !found[i]->IsAlive() || !self->cells_[cell]) continue;
    self->cells_[cell]->Show(Engine::Ref<Data::DataDefinition>(found[i].get()), started[i], 1);
    self->cells_[cell]->GetGameObject()->SetActive(true);
    ++cell;
  }
  // The remaining cells may still show parts of the set before, so they are hidden.
  for (; cell < self->cells_.size(); ++cell) {
    if (self->cells_[cell]) self->cells_[cell]->GetGameObject()->SetActive(false);
  }
}

void AppearanceShopView::OnBuyClicked() {
  if (!current_) return;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  // A missing account manager counts as a balance of 0. A balance equal to the price passes the
  // check below.
  const std::int64_t balance = account ? account->Balance : 0;
  if (balance < static_cast<std::int64_t>(current_->price)) {
    if (Engine::Ref<InfoPopup> info = registry->Get<InfoPopup>()) {
      info->ShowFor(GetTransform(), std::string(Texts::kBalanceShortTitle), std::string(Texts::kBalanceShortMessage));
    }
    return;
  }
  Engine::Ref<NoticePopup> notice = registry->Get<NoticePopup>();
  if (!notice) return;
  Engine::Ref<AppearanceShopView> self(this);
  // The notice keeps its own copy, so the set bought is the one named in its text, even if
  // current_ has changed by the time the player confirms.
  const Set set = *current_;
  notice->SetReference(GetTransform());
  notice->ShowWithCallback(Engine::Format(Texts::kAppearanceShopConfirmFormat, KeyOf(set.name), set.price), [self, set] {
    // buy is empty while the screen is disabled, and confirming then does nothing.
    if (self && self->buy) self->buy(set);
  });
}

// ---- screen

void AppearanceShopScreen::BindParts() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) view_ = GetComponent<AppearanceShopView>();
}

void AppearanceShopScreen::OnEnable() {
  BindParts();
  Engine::Ref<AppearanceShopScreen> self(this);
  if (view_) {
    // The view doesn't know the screen; this callback is its way back to OnBuy. It is set on each
    // enable because OnDisable clears it.
    view_->buy = [self](const AppearanceShopView::Set& set) {
      if (self) self->OnBuy(set);
    };
  }
}

void AppearanceShopScreen::OnDisable() {
  if (view_) view_->buy = nullptr;
}

void AppearanceShopScreen::Show() { Open(true); }

void AppearanceShopScreen::Hide() {
  BindParts();
  if (showHide_) showHide_->Hide();
}

void AppearanceShopScreen::Open(bool show) {
  BindParts();
  Engine::Ref<AppearanceShopScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kAppearanceShopLoadAction)).HideInline().FailWithReport(),
      [] { return Http::MenuListApi::Get526(); },
      [self, show](std::shared_ptr<Dto::MenuListRecord525> answer, ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        // Show passes true. The reload after a purchase passes false, which leaves the screen as
        // it is, so one that was hidden meanwhile doesn't come back.
        if (show && self->showHide_) self->showHide_->Show();
        // A null answer or a missing list becomes an empty vector, which makes LoadAsync show the
        // empty state instead of failing.
        std::vector<AppearanceShopView::Set> sets = answer && answer->offers ? *answer->offers : std::vector<AppearanceShopView::Set>{};
        std::vector<std::string> owned = answer && answer->ownedIds ? *answer->ownedIds : std::vector<std::string>{};
        if (self->view_) {
          Engine::Task<void> loaded = self->view_->LoadAsync(std::move(sets), std::move(owned));
          co_await std::move(loaded);
        }
        // The overlay stays until LoadAsync returns, which includes the first set's previews and
        // cells. Preview failures are caught in RefreshAsync, so they don't keep the overlay up.
        scope.HideOverlay();
      })
      .Forget();
}

void AppearanceShopScreen::OnBuy(const AppearanceShopView::Set& set) {
  Engine::Ref<AppearanceShopScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kAppearanceShopBuyAction)).HideInline().FailWithReport(),
      [id = KeyOf(set.id)] { return Http::MenuListApi::Post527(id); },
      [self, set](ScreenActionScope& scope) -> Engine::Task<void> {
        // The overlay goes first, so the info popup isn't shown under it. The item lookups below
        // then run without an overlay.
        scope.HideOverlay();
        Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
        if (Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : Engine::Ref<InfoPopup>()) {
          if (self) {
            info->ShowFor(self->GetTransform(), std::string(Texts::kShopPurchaseTitle),
                          std::string(Texts::kAppearanceShopBoughtLead) + KeyOf(set.name) +
                              std::string(Texts::kAppearanceShopBoughtEnd));
          }
        }
        // From here to the end of the loop nothing depends on the screen, so balance and inventory
        // are updated even if it was destroyed during the request.
        if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance()) {
          account->AddBalance(-static_cast<std::int64_t>(set.price));
        }
        // One after the other; a failing lookup keeps the items added before it.
        for (const std::string& key : AppearanceOfferPopup::PartKeys(set, PlayerIsVariantB())) {
          if (key.empty()) continue;
          Getters::Item item = co_await Getters::GetItemByCompositeIdAsync(key);
          Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
          if (item && state && state->Inventory) state->Inventory->Add(item, 1);
        }
        // The owned state isn't changed locally; the fresh list brings the new owned ids, and the
        // view's index_ keeps the same position.
        if (self) self->Open(false);
      })
      .Forget();
}

}  // namespace Tarv::UI

// The screen itself has no ENGINE_FIELDS list; BindParts finds its two references on its own
// GameObject.
ENGINE_DEFINE_FIELDS(Tarv::UI::AppearanceShopView)
