/*
 * Loads the backend's offers, shows one at a time and carries a purchase from click to receipt.
 * OfferShopScreen::Refresh converts the fetched records, hands them to OfferShopView::Bind and
 * sets the view's buy callback to its own Buy. The view keeps the offers and the selected index,
 * which decides the active cell. A cell click goes to OnBuyClicked, waits in pending_ for the
 * notice, and leaves through ConfirmBuy to the screen. After the sale the screen refreshes without
 * showing itself.
 */
#include "Tarv.UI/Shop/Lists/OfferShopScreen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

namespace {

namespace Texts = ListShopTexts;

// Used by both the confirm question and the receipt, so the price looks the same in the two.
std::string PriceText(std::int32_t price) {
  return Engine::Format(PooledListTexts::kAmountFormat, price);
}

// The backend's offers as the cells draw them; absent offers are left out.
std::vector<RewardSetRecord> OffersOf(
    const std::optional<std::vector<std::shared_ptr<Dto::PooledListRecord1206>>>& list) {
  std::vector<RewardSetRecord> offers;
  // An absent list gives no offers, and Bind then hides the tabs and cells instead of keeping the
  // earlier ones.
  if (!list) return offers;
  for (const std::shared_ptr<Dto::PooledListRecord1206>& record : *list) {
    // Skipping closes the gap: with the second of three records absent, the third becomes offer 1.
    // Slots therefore follow the kept offers, not the backend's positions.
    if (!record) continue;
    RewardSetRecord offer;
    offer.Id = record->Id.value_or(std::string());
    offer.Title = record->Title.value_or(std::string());
    offer.Price = record->Price;
    offer.Purchasable = record->Purchasable;
    offer.Contents = GrantEntriesOf(record->Contents);
    offers.push_back(std::move(offer));
  }
  return offers;
}

}  // namespace

// ---- view

bool OfferShopView::BalancePays(std::int64_t balance, std::int32_t price) {
  // Compared in 64 bits. An equal balance pays: 100 covers a price of 100, 99 does not.
  return balance >= static_cast<std::int64_t>(price);
}

// Points into offers_, so the result holds only until the next Bind. Null when nothing is
// selected.
const RewardSetRecord* OfferShopView::Selected() const {
  if (selected_ < 0 || static_cast<std::size_t>(selected_) >= offers_.size()) return nullptr;
  return &offers_[static_cast<std::size_t>(selected_)];
}

// Replaces the whole list and selects the first offer, or -1 when there is none. The slots are
// counted by regularCells_: with 5 cells and 3 offers the last two tabs are hidden, and offers
// beyond the last cell get no cell or tab.
void OfferShopView::Bind(std::vector<RewardSetRecord> offers) {
  offers_ = std::move(offers);
  selected_ = offers_.empty() ? -1 : 0;
  Engine::Ref<OfferShopView> self(this);
  for (std::size_t i = 0; i < regularCells_.size(); ++i) {
    Engine::Ref<KeyLabelButton> tab = i < tabButtons_.size() ? tabButtons_[i] : Engine::Ref<KeyLabelButton>();
    if (i >= offers_.size()) {
      if (tab) tab->GetGameObject()->SetActive(false);
      continue;
    }
    const RewardSetRecord& offer = offers_[i];
    if (Engine::Ref<RewardSetCell> cell = CellFor(i, offer)) {
      cell->Set(offer).Forget();
      // Assigned rather than added, so binding again replaces the handler and a click asks once.
      cell->clicked = [self](const RewardSetRecord& clicked) {
        if (self) self->OnBuyClicked(clicked);
      };
    }
    if (tab) {
      // An earlier, shorter list may have hidden this tab.
      tab->GetGameObject()->SetActive(true);
      tab->SetLabel(offer.Title);
      tab->SetLocked(!offer.Purchasable);
      // The title is copied because offer refers into offers_, which the next Bind replaces while
      // the tab may still hold this handler.
      tab->clicked = [self, title = offer.Title](const std::string&) {
        if (self) self->SelectByTitle(title);
      };
    }
  }
  ShowSelected();
}

// An offer holding a single definition takes the slot's alternative cell. When the slot has none,
// the error is logged and the regular cell is used, so the offer can still be shown. The result
// may be empty, and callers test it.
Engine::Ref<RewardSetCell> OfferShopView::CellFor(std::size_t slot, const RewardSetRecord& offer) const {
  const Engine::Ref<RewardSetCell> regular = slot < regularCells_.size() ? regularCells_[slot] : Engine::Ref<RewardSetCell>();
  if (!RewardSetCell::IsSingleDefinition(offer)) return regular;
  if (slot < alternativeCells_.size() && alternativeCells_[slot]) return alternativeCells_[slot];
  Engine::Debug::LogError(Engine::Format(Texts::kOfferNoAlternativeCellLog, slot), this);
  return regular;
}

void OfferShopView::ShowSelected() {
  for (std::size_t i = 0; i < regularCells_.size(); ++i) {
    Engine::Ref<RewardSetCell> chosen;
    // Stays empty for slots that are not selected, which turns both of their cells off below. With
    // slot 1 selected and its offer a single definition, the alternative cell of slot 1 is on and
    // its regular cell is off.
    if (i < offers_.size() && static_cast<std::ptrdiff_t>(i) == selected_) chosen = CellFor(i, offers_[i]);
    if (regularCells_[i]) regularCells_[i]->GetGameObject()->SetActive(regularCells_[i] == chosen && chosen);
    if (i < alternativeCells_.size() && alternativeCells_[i]) {
      alternativeCells_[i]->GetGameObject()->SetActive(alternativeCells_[i] == chosen && chosen);
    }
  }
}

// The title is the key: the first offer with it is chosen, and an unknown title leaves the
// selection as it is.
void OfferShopView::SelectByTitle(const std::string& title) {
  const auto found = std::find_if(offers_.begin(), offers_.end(),
                                  [&title](const RewardSetRecord& offer) { return offer.Title == title; });
  if (found == offers_.end()) return;
  selected_ = found - offers_.begin();
  ShowSelected();
}

void OfferShopView::OnBuyClicked(const RewardSetRecord& offer) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  const std::int64_t balance = account ? account->Balance : 0;
  if (!BalancePays(balance, offer.Price)) {
    if (Engine::Ref<LinkPopup> link = registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)) link->Show();
    return;
  }
  // A copy, so that a list bound while the notice is open cannot change what the player confirms.
  pending_ = offer;
  Engine::Ref<OfferShopView> self(this);
  if (Engine::Ref<NoticePopup> notice = registry->Get<NoticePopup>()) {
    notice->SetReference(GetTransform());
    notice->ShowWithCallback(Engine::Format(Texts::kOfferConfirmFormat, offer.Title, PriceText(offer.Price)),
                             [self] {
                               if (self) self->ConfirmBuy();
                             });
  }
}

void OfferShopView::ConfirmBuy() {
  // The callback is empty until the screen has had its first answer, and calling an empty
  // std::function throws.
  if (buy) buy(pending_);
}

// ---- screen

// Bound at Awake and again on first use: the hub places the screen from a hidden document, so
// it is opened before it has ever woken.
void OfferShopScreen::BindParts() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) view_ = GetComponent<OfferShopView>();
}

void OfferShopScreen::Awake() { BindParts(); }

// The link is not used; the screen appears only once the list has arrived.
void OfferShopScreen::Open(const std::string&) { Refresh(true); }

void OfferShopScreen::Close() {
  BindParts();
  if (showHide_) showHide_->Hide();
}

// With show false the list is only refilled, so a refresh after a purchase does not reopen a
// screen closed in the meantime.
void OfferShopScreen::Refresh(bool show) {
  BindParts();
  Engine::Ref<OfferShopScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kOfferLoadAction)).FailWithReport().HideInline(),
      [] { return Http::PooledListApi::Get1206(); },
      [self, show](std::optional<std::vector<std::shared_ptr<Dto::PooledListRecord1206>>> list,
                   ScreenActionScope& scope) {
        if (self && self->view_) {
          // Filled before it is shown below, so the screen does not appear with the earlier
          // offers.
          self->view_->Bind(OffersOf(list));
          self->view_->buy = [self](const RewardSetRecord& offer) {
            if (self) self->Buy(offer);
          };
        }
        if (self && show && self->showHide_) self->showHide_->Show();
        scope.HideOverlay();
      })
      .Forget();
}

// The sale stands once the backend answered: what the contents applied before a failure stays.
void OfferShopScreen::Buy(const RewardSetRecord& offer) {
  Engine::Ref<OfferShopScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kOfferBuyAction)).FailWithReport().HideInline(),
      [id = offer.Id] { return Http::PooledListApi::Post1207(id); },
      [self, offer](ScreenActionScope& scope) -> Engine::Task<void> {
        // Reached only after the backend accepted the sale, and done without testing self: the
        // account and the captured offer do not depend on the screen. The price is widened before
        // it is negated.
        if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance()) {
          account->AddBalance(-static_cast<std::int64_t>(offer.Price));
        }
        co_await GrantApplier::ApplyAsync(GrantPresets::BoughtContent(), offer.Contents);
        Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
        if (Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : Engine::Ref<InfoPopup>()) {
          // If the screen is gone, the receipt is still shown, with an empty transform as its
          // reference.
          info->ShowFor(self ? self->GetTransform() : Engine::Ref<Engine::Transform>(),
                        std::string(Texts::kOfferBoughtTitle),
                        Engine::Format(Texts::kOfferBoughtFormat, offer.Title, PriceText(offer.Price)));
        }
        // This action's overlay is released before Refresh starts an action of its own.
        scope.HideOverlay();
        if (self) self->Refresh(false);
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OfferShopView)
