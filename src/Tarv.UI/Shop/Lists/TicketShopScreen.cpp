/*
 * Runs a shop whose cells each sell a quantity for balance or for tickets. Start leads to
 * LoadAsync, which gives the cells their price and handler and then fetches the ticket count. A
 * cell checks locally whether the player can pay and raises OnPurchase; the screen sends the
 * request, debits on the answer and shows the rewards, after the result panel has closed if there
 * is one. The ticket count is the shared state: SetTicketCount changes it and passes it on to the
 * label and the cells.
 */
#include "Tarv.UI/Shop/Lists/TicketShopScreen.h"

#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Lists/ShopsTexts.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {
namespace {

void ShowOverlayOnce() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
}

template <class Popup>
void ShowLinkPopup(std::string_view name) {
  // A missing registry or popup makes this a silent no-op, so the press that led here then has no
  // visible effect.
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<Popup> popup = registry ? registry->GetByName<Popup>(name) : Engine::Ref<Popup>();
  if (popup) popup->Show();
}

}  // namespace

// ---- PurchaseButtons

void PurchaseButtons::Awake() {
  balanceButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &PurchaseButtons::BuyWithBalance));
  ticketButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &PurchaseButtons::BuyWithTickets));
  ShowOverlayOnce();
}

void PurchaseButtons::SetUnitPrice(std::int32_t unitPrice) {
  // price_ is the total for the cell's quantity, not the unit price: 100 for a quantity of 10
  // gives 1000. It is computed here and not at the press, so a new unit price needs another call.
  price_ = static_cast<std::int64_t>(unitPrice) * Quantity();
}

void PurchaseButtons::SetInteractable(bool interactable) {
  balanceButton_->SetInteractable(interactable);
  ticketButton_->SetInteractable(interactable);
}

void PurchaseButtons::BuyWithBalance() {
  const std::int32_t n = Quantity();
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  // Without an account the balance counts as 0, which leads to the link popup for any price above
  // zero.
  const std::int64_t balance = account ? account->Balance : 0;
  if (balance >= price_) {
    // Nothing is debited here; the screen does that once the backend has answered.
    if (OnPurchase) OnPurchase(n, std::string(Config::KeyTexts::kGrantBalance));
    return;
  }
  ShowLinkPopup<LinkPopup>(PopupNames::kLinkPopup);
}

void PurchaseButtons::BuyWithTickets() {
  const std::int32_t n = Quantity();
  // One unit costs one ticket, so the quantity itself is compared: 9 tickets do not pay for 10
  // units. The balance is the cell's own copy, which the screen refreshes through
  // PushTicketBalance.
  if (ticketBalance_ < n) {
    ShowLinkPopup<ContentLinkPopupA>(PopupNames::kContentLinkPopupA);
    return;
  }
  if (OnPurchase) OnPurchase(n, std::string(ShopsTexts::kTicketKind));
}

// ---- TicketShopScreen

void TicketShopScreen::Awake() {
  // The defaults must be in place before Start, since the load sends shopKey_ and the rewards are
  // later matched against ticketItemId_.
  if (shopKey_.empty()) shopKey_ = std::string(ShopsTexts::kTicketShopKey);
  if (ticketItemId_.empty()) ticketItemId_ = std::string(ShopsTexts::kTicketItemId);
  backButton_->OnClick().AddListener(
      Engine::Delegate<>::Bind(this, &TicketShopScreen::OnBackClicked));
  ShowOverlayOnce();
}

void TicketShopScreen::Start() { LoadAsync(); }

void TicketShopScreen::OnBackClicked() {
  if (BackAction) {
    BackAction();
    return;
  }
  Core::ScreenNavigator::OpenHomeScene();
}

void TicketShopScreen::PushTicketBalance() {
  for (const Engine::Ref<Engine::GameObject>& cell : cells_) {
    if (!cell) continue;
    if (auto buttons = cell->GetComponent<PurchaseButtons>())
      buttons->SetTicketBalance(ticketCount_);
  }
}

std::int64_t TicketShopScreen::CostOf(std::int32_t count, std::string_view kind) const {
  // With a unit price of 100, a count of 10 costs 1000 in balance. Any other kind is counted in
  // tickets, so the cost is the count, 10.
  if (kind == Config::KeyTexts::kGrantBalance) {
    return static_cast<std::int64_t>(count) * unitPrice_;
  }
  return count;
}

void TicketShopScreen::SetCellsInteractable(bool interactable) {
  for (const Engine::Ref<Engine::GameObject>& cell : cells_) {
    if (!cell) continue;
    if (auto buttons = cell->GetComponent<PurchaseButtons>())
      buttons->SetInteractable(interactable);
  }
}

void TicketShopScreen::SetTicketCount(std::int32_t count) {
  // The count is stored before it is passed on, because PushTicketBalance reads the member.
  // Writing ticketCount_ elsewhere would leave the cells checking against an old number.
  ticketCount_ = count;
  if (ticketCountLabel_) ticketCountLabel_->SetValue(ticketCount_);
  PushTicketBalance();
}

// The result panel has no animation of its own in a built-in document: the screen shows and
// hides it, and its continue button closes it.
void TicketShopScreen::ShowResultPanel(bool shown) {
  if (resultPanel_) resultPanel_->GetGameObject()->SetActive(shown);
}

// The overlay the Awake messages raised comes down with the load, also on a failure.
void TicketShopScreen::LoadAsync() {
  Engine::Ref<TicketShopScreen> self(this);
  for (const Engine::Ref<Engine::GameObject>& cell : cells_) {
    if (!cell) continue;
    Engine::Ref<PurchaseButtons> buttons = cell->GetComponent<PurchaseButtons>();
    if (!buttons) continue;
    buttons->SetUnitPrice(unitPrice_);
    // The cell keeps this handler, so it tests self at each press and does nothing once the screen
    // is gone.
    buttons->OnPurchase = [self](std::int32_t count, std::string kind) {
      if (self) self->PurchaseAsync(count, std::move(kind));
    };
  }
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(ShopsTexts::kTicketLoadAction))
          .OverlayShownByCaller()
          .HideInline(),
      [key = shopKey_] { return Http::PlayerDataApi::Get752(key); },
      [self](std::int32_t tickets, ScreenActionScope& scope) {
        // Only the count depends on the screen; the overlay is lowered even when the screen has
        // gone in the meantime.
        if (self) self->SetTicketCount(tickets);
        scope.HideOverlay();
      })
      .Forget();
}

// Without the overlay: the result panel stands for it, and the cells stay locked until the
// rewards are shown. A failure takes the panel down and unlocks the cells; nothing is debited.
void TicketShopScreen::PurchaseAsync(std::int32_t count, std::string kind) {
  Engine::Ref<TicketShopScreen> self(this);
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(ShopsTexts::kTicketPurchaseAction))
          .NoOverlay()
          .FailWith([self](std::exception_ptr error) {
            if (self) {
              self->ShowResultPanel(false);
              self->SetCellsInteractable(true);
            }
            Game::ApiErrorHandler::Handle(error);
          }),
      [self, key = shopKey_, kind, count] {
        // This step runs before the request is sent. The panel is made active before its opening
        // plays, and the listeners of an earlier purchase are removed; otherwise closing the panel
        // would show and apply those old rewards again.
        if (self && self->resultPanel_) {
          self->ShowResultPanel(true);
          self->resultPanel_->PlayOpening();
          self->resultPanel_->Closed().RemoveAllListeners();
        }
        // Each way on from here has its own unlock: FailWith after an error, the end of
        // ShowPurchaseRewardsAsync after an answer.
        if (self) self->SetCellsInteractable(false);
        return Http::PlayerDataApi::Post751(key, kind, count);
      },
      [self, kind, count](auto answer) {
        if (!self) return;
        if (kind == Config::KeyTexts::kGrantBalance) {
          if (auto account = Managers::AccountManager::TryGetInstance()) {
            account->AddBalance(-self->CostOf(count, kind));
          }
        } else {
          // The debit uses the count at the time of the answer, and it comes before the rewards so
          // that tickets granted by the purchase are added to the reduced number.
          self->SetTicketCount(self->ticketCount_ - count);
        }
        std::vector<GrantEntry> entries = GrantEntriesOf(answer);
        // Without a panel there is no close to wait for, so the rewards follow at once.
        if (!self->resultPanel_) {
          ShowPurchaseRewardsAsync(self, std::move(entries)).Forget();
          return;
        }
        self->resultPanel_->PlayResult();
        // The listener holds its own copy of the entries, since it runs at the close, long after
        // this callback has returned.
        self->resultPanel_->Closed().AddListener(Engine::Delegate<>([self, entries] {
          if (!self) return;
          self->ShowResultPanel(false);
          ShowPurchaseRewardsAsync(self, entries).Forget();
        }));
      })
      .Forget();
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle after the first suspension.
Engine::Task<void> TicketShopScreen::ShowPurchaseRewardsAsync(Engine::Ref<TicketShopScreen> self,
                                                              std::vector<GrantEntry> entries) {
  GrantIcons icons;
  icons.balance = self->balanceIcon_;
  icons.walletB = self->walletBIcon_;
  icons.statusA = self->statusIcon_;
  icons.statusPicture = self->statusPicture_;
  // Tickets the purchase grants count at once (they are still shown and added as an item).
  std::int32_t granted = 0;
  // Several entries may grant tickets, and their amounts add up. Starting with 10 tickets,
  // spending 10 and receiving entries of 3 and 2 ends at 5.
  for (const GrantEntry& entry : entries) {
    if (entry.Kind == Services::ServicesTexts::kStackableCategory &&
        entry.Id == self->ticketItemId_) {
      granted += static_cast<std::int32_t>(entry.Amount);
    }
  }
  if (granted != 0) self->SetTicketCount(self->ticketCount_ + granted);
  Engine::Task<void> shown = GrantApplier::ApplyAndShowAsync(
      GrantPresets::PlayerInline(icons, false, true), std::move(entries));
  // The error is handled here so that control still reaches the unlock below; if it escaped, the
  // cells would stay locked.
  try {
    co_await std::move(shown);
  } catch (...) {
    Game::ApiErrorHandler::Handle(std::current_exception());
  }
  // The screen may have gone while the rewards were shown, so self is tested again after the wait.
  if (self) self->SetCellsInteractable(true);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PurchaseButtons)
ENGINE_DEFINE_FIELDS(Tarv::UI::TicketShopScreen)
