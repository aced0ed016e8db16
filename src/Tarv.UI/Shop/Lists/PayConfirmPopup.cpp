/*
 * Shows the cost of a payment beside what the player holds, and lets a confirmation through when
 * the holdings cover it. Show passes the kind and cost to the panel's Setup, which reads the
 * managers and words the message. A click on the button reads them again and then either raises an
 * alert or runs the panel's callback. BindParts points that callback at OnPanelConfirmed, which
 * runs the owner's step and hides the popup. The holdings are read but never changed here.
 */
#include "Tarv.UI/Shop/Lists/PayConfirmPopup.h"

#include <cctype>
#include <utility>

#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {

namespace {
namespace Texts = ListShopTexts;

// What the player holds, read from the managers each time it is asked.
struct Holdings {
  std::int64_t balance = 0;
  std::int64_t profileAmount = 0;
  std::int64_t ticketsA = 0;
  std::int64_t ticketsB = 0;
};

// A manager, profile or inventory that is absent leaves its amounts at 0, so missing state counts
// as holding nothing.
Holdings ReadHoldings() {
  Holdings held;
  if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance()) {
    held.balance = account->Balance;
  }
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (state && state->Profile) held.profileAmount = state->Profile->WalletE;
  if (state && state->Inventory) {
    held.ticketsA = state->Inventory->GetAmount(std::string(Texts::kPayTicketA));
    held.ticketsB = state->Inventory->GetAmount(std::string(Texts::kPayTicketB));
  }
  return held;
}

// Without a registry or alert popup this does nothing; the caller still stops the confirmation.
void ShowAlert(std::string_view title, std::string_view message) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup) : Engine::Ref<AlertPopup>();
  if (alert) alert->Show(std::string(title), std::string(message));
}

}  // namespace

// ---- PayConfirmPanel

bool PayConfirmPanel::IsKind(std::string_view kind, std::string_view fixed) {
  // Equal lengths are what keep fixed[i] in range in the loop below.
  if (kind.size() != fixed.size()) return false;
  for (std::size_t i = 0; i < kind.size(); ++i) {
    // Invariant simple case mapping: ASCII letters only, whatever the locale.
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(kind[i]) != lower(fixed[i])) return false;
  }
  return true;
}

// The order of the tests is the rule. The first kind ignores tickets, so 5 of them still give
// ProfileAmount; for another kind, 0 and 2 tickets give TicketB, and 0 and 0 give Balance.
PayWay PayConfirmPanel::WayFor(std::string_view kind, std::int64_t ticketsA, std::int64_t ticketsB) {
  if (IsKind(kind, Texts::kPayKindFirst)) return PayWay::ProfileAmount;
  if (ticketsA > 0) return PayWay::TicketA;
  if (ticketsB >= 1) return PayWay::TicketB;
  return PayWay::Balance;
}

void PayConfirmPanel::OnEnable() {
  if (!confirmButton_) return;
  // Clearing first leaves one listener however often the panel is enabled; a second one would run
  // the confirmation twice per click.
  confirmButton_->OnClick().RemoveAllListeners();
  confirmButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PayConfirmPanel::OnConfirmClicked));
}

void PayConfirmPanel::OnDisable() {
  if (confirmButton_) confirmButton_->OnClick().RemoveAllListeners();
}

void PayConfirmPanel::Setup(std::string kind, std::int32_t cost) {
  kind_ = std::move(kind);
  cost_ = cost;
  // Both marks are set on each call, so a panel shown again drops the mark of the previous kind; a
  // kind that matches neither turns both off.
  ListSteps::SetActive(firstKindMark_, IsKind(kind_, Texts::kPayKindFirst));
  ListSteps::SetActive(secondKindMark_, IsKind(kind_, PooledListTexts::kPayKindSecond));
  const Holdings held = ReadHoldings();
  ListSteps::SetTextOf(balanceText_, std::to_string(held.balance));
  ListSteps::SetTextOf(amountText_, std::to_string(held.profileAmount));
  ListSteps::SetTextOf(ticketAText_, std::to_string(held.ticketsA));
  ListSteps::SetTextOf(ticketBText_, std::to_string(held.ticketsB));
  std::string message;
  switch (WayFor(kind_, held.ticketsA, held.ticketsB)) {
    case PayWay::ProfileAmount: message = Engine::Format(Texts::kPayFirstFormat, cost_); break;
    case PayWay::TicketA: message = std::string(Texts::kPayTicketAText); break;
    case PayWay::TicketB: message = std::string(Texts::kPayTicketBText); break;
    case PayWay::Balance: message = Engine::Format(Texts::kPayBalanceFormat, cost_); break;
  }
  ListSteps::SetTextOf(messageText_, message);
}

void PayConfirmPanel::OnConfirmClicked() {
  // Read again: what the player holds may have changed since the popup opened.
  const Holdings held = ReadHoldings();
  if (IsKind(kind_, Texts::kPayKindFirst)) {
    // Holding exactly the cost is enough: with a cost of 50, 49 raises the alert and 50 passes.
    if (held.profileAmount < cost_) {
      ShowAlert(Texts::kPayFirstShortTitle, Texts::kPayFirstShortMessage);
      return;
    }
  } else if (held.ticketsA < 1 && held.ticketsB < 1 && held.balance < cost_) {
    // Reached when there is no ticket of either item and the balance is short. With a cost of 100
    // and a balance of 30, a single ticket would have passed.
    ShowAlert(Texts::kPayBalanceShortTitle, Texts::kPayBalanceShortMessage);
    return;
  }
  if (confirm_) confirm_();
}

// ---- PayConfirmPopup

void PayConfirmPopup::BindParts() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  // A panel that is already set means the callback is bound too, so the repeated calls from Awake,
  // Show and Close stop here.
  if (panel_) return;
  panel_ = GetComponent<PayConfirmPanel>();
  Engine::Ref<PayConfirmPopup> self(this);
  if (panel_) {
    panel_->SetConfirm([self] {
      if (self) self->OnPanelConfirmed();
    });
  }
}

void PayConfirmPopup::Show(std::string kind, std::int32_t cost) {
  // Binding here lets Show work before Awake has run; with no panel bound, Setup would be skipped.
  BindParts();
  kind_ = std::move(kind);
  cost_ = cost;
  // The texts are filled before the show animation starts, so the previous payment is not seen.
  if (panel_) panel_->Setup(kind_, cost_);
  if (showHide_) showHide_->Show();
}

void PayConfirmPopup::Close() {
  BindParts();
  if (showHide_) showHide_->Hide();
}

void PayConfirmPopup::OnPanelConfirmed() {
  // The owner's step runs first, while the popup is still up; the popup closes even when no step
  // is set.
  if (confirm_) confirm_();
  Close();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PayConfirmPanel)
