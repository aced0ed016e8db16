/*
 * Sells a chosen amount of one item for the local balance. Open passes the prices to the view,
 * whose option buttons report a click back through Select, which recomputes the total and the
 * highlight. Confirm then takes a snapshot of the choice and hands it to the screen action runner,
 * which checks the balance, awaits the purchase callback and applies the result. The view knows
 * nothing of prices kept or money spent: it reaches the popup through the two callbacks that
 * EnsureInit installs.
 */
#include "Tarv.UI/Shop/Lists/SpecialItemPurchasePopup.h"

#include <memory>
#include <utility>

#include "Tarv.Managers/AccountManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ErrorNotices.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Kit/Lists/SpecialIcon.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {

namespace PurchaseTexts = ListShopTexts;

// ---- AmountOptionButton

void AmountOptionButton::OnEnable() {
  // The listener exists only while the component is enabled. OnDisable must take it off again, or
  // each new enable would add one more and a single press would count several times.
  if (button_) button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &AmountOptionButton::Click));
}

void AmountOptionButton::OnDisable() {
  if (button_) {
    button_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &AmountOptionButton::Click));
  }
}

void AmountOptionButton::Setup(std::int32_t unitPrice,
                               std::function<void(AmountOptionButton&)> clicked) {
  clicked_ = std::move(clicked);
  // The price is widened to 64 bits before the multiplication: a unit price of 500000 times 5000
  // is 2500000000, which a 32-bit product could not hold.
  ListSteps::SetTextOf(amountText_, Engine::Format(PurchaseTexts::kOptionFormat, amount_));
  ListSteps::SetTextOf(priceText_, Engine::Format(PooledListTexts::kAmountFormat,
                                                  static_cast<std::int64_t>(unitPrice) * amount_));
}

void AmountOptionButton::SetHighlighted(bool highlighted) {
  ListSteps::SetActive(highlight_, highlighted);
}

void AmountOptionButton::Click() {
  if (clicked_) clicked_(*this);
}

// ---- SpecialItemPurchaseView

void SpecialItemPurchaseView::OnEnable() {
  if (confirmButton_) {
    confirmButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &SpecialItemPurchaseView::Confirm));
  }
}

void SpecialItemPurchaseView::OnDisable() {
  if (confirmButton_) {
    confirmButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &SpecialItemPurchaseView::Confirm));
  }
}

void SpecialItemPurchaseView::Confirm() {
  if (confirm_) confirm_();
}

void SpecialItemPurchaseView::SetCallbacks(std::function<void(std::int32_t)> selected,
                                           std::function<void()> confirm) {
  selected_ = std::move(selected);
  confirm_ = std::move(confirm);
}

void SpecialItemPurchaseView::SetOwned(std::int32_t owned) {
  ListSteps::SetTextOf(ownedText_, Engine::Format(PurchaseTexts::kOwnedCountFormat, owned));
  SpecialIcon::ApplyAsync(Engine::Ref<Engine::Behaviour>(this), iconGeneration_, iconImage_,
                          PurchaseTexts::kPurchaseIconLog)
      .Forget();
}

void SpecialItemPurchaseView::SetupOptions(std::int32_t unitPrice) {
  Engine::Ref<SpecialItemPurchaseView> self(this);
  for (const Engine::Ref<AmountOptionButton>& option : options_) {
    if (!option) continue;
    // The callback reads selected_ at the time of the click, so callbacks replaced through
    // SetCallbacks take effect without another SetupOptions.
    option->Setup(unitPrice, [self](AmountOptionButton& clicked) {
      if (self && self->selected_) self->selected_(clicked.Amount());
    });
  }
}

std::int32_t SpecialItemPurchaseView::FirstAmount() const {
  for (const Engine::Ref<AmountOptionButton>& option : options_) {
    if (option) return option->Amount();
  }
  return 1;
}

void SpecialItemPurchaseView::ShowSelection(std::int32_t amount, std::int64_t total) {
  for (const Engine::Ref<AmountOptionButton>& option : options_) {
    // The highlight follows the amount and not the button: options with equal amounts light up
    // together, and an amount no option has clears them all.
    if (option) option->SetHighlighted(option->Amount() == amount);
  }
  ListSteps::SetTextOf(totalText_, Engine::Format(PooledListTexts::kAmountFormat, total));
}

// ---- SpecialItemPurchasePopup

std::string SpecialItemPurchasePopup::ToastFor(std::int32_t amount) {
  std::string name(PurchaseTexts::kSpecialItemName);
  if (amount != 1) name += PurchaseTexts::kSpecialItemPlural;
  return Engine::Format(PurchaseTexts::kPurchaseToastFormat, amount, name);
}

void SpecialItemPurchasePopup::EnsureInit() {
  // view_ doubles as the "already done" mark. Open and the two hide methods call this as well as
  // Awake, so they work before Awake has run; while no view is found, each call looks again.
  if (view_) return;
  if (itemName_.empty()) itemName_ = std::string(PurchaseTexts::kSpecialItemName);
  view_ = GetComponent<SpecialItemPurchaseView>();
  showHide_ = GetComponent<AnimatedShowHide>();
  if (!view_) return;
  Engine::Ref<SpecialItemPurchasePopup> self(this);
  view_->SetCallbacks(
      [self](std::int32_t amount) {
        if (self) self->Select(amount);
      },
      [self] {
        if (self) self->Confirm();
      });
}

void SpecialItemPurchasePopup::Open(std::int32_t owned, std::int32_t unitPrice, Purchase purchase) {
  EnsureInit();
  purchase_ = std::move(purchase);
  // The unit price and then the selection must be set before Total() is read. With a unit price of
  // 30 and a first option of 5, the view starts at 150.
  unitPrice_ = unitPrice;
  if (view_) {
    view_->SetOwned(owned);
    view_->SetupOptions(unitPrice);
    selected_ = view_->FirstAmount();
    view_->ShowSelection(selected_, Total());
  } else {
    // Without a view there is nothing to choose from, so a confirm buys one unit.
    selected_ = 1;
  }
  if (showHide_) {
    showHide_->Show();
  } else {
    GetGameObject()->SetActive(true);
  }
}

void SpecialItemPurchasePopup::Select(std::int32_t amount) {
  selected_ = amount;
  if (view_) view_->ShowSelection(selected_, Total());
}

void SpecialItemPurchasePopup::Hide() {
  EnsureInit();
  if (showHide_) showHide_->Hide();
}

void SpecialItemPurchasePopup::HideImmediate() {
  EnsureInit();
  if (showHide_) {
    showHide_->StopAndReset();
  } else {
    GetGameObject()->SetActive(false);
  }
}

void SpecialItemPurchasePopup::Confirm() {
  // The runner below receives busy_, so a second press during a running purchase ends here.
  if (busy_ || !purchase_) return;
  // Amount and total are fixed at the press. Select may change selected_ while the request runs,
  // and the debit and the toast must still match what was sent.
  const std::int32_t amount = selected_;
  const std::int64_t total = Total();
  // Shared with the steps below, which may run after the popup is gone.
  auto done = std::make_shared<bool>(false);
  Engine::Ref<SpecialItemPurchasePopup> self(this);
  // The callback is copied for the same reason: another Open may replace purchase_, and the popup
  // may go away, before the steps have run.
  Purchase purchase = purchase_;
  ScreenAction::Run(
      self,
      ScreenActionOptions()
          .Id(std::string(PurchaseTexts::kPurchaseActionId))
          .Busy(busy_)
          .When([total] {
            // Not enough balance: the link popup, and nothing is sent.
            Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
            // A missing account counts as too little balance.
            if (account && account->Balance >= total) return true;
            Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
            if (Engine::Ref<LinkPopup> link =
                    registry ? registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)
                             : Engine::Ref<LinkPopup>()) {
              link->Show();
            }
            return false;
          })
          .FailWithReport()
          .AfterExit([done, amount] {
            if (*done) ErrorNotices::ShowToast(ToastFor(amount));
          }),
      [purchase, amount] { return purchase(amount); },
      [self, total, done](bool bought) {
        if (!bought) return;  // the callback reported its own failure
        // The debit does not depend on the popup still being there; only the hiding below does.
        // The flag for the toast is set on this path alone, so a refused or failed purchase shows
        // none.
        if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance()) {
          account->AddBalance(-total);
        }
        *done = true;
        if (self) self->HideImmediate();
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AmountOptionButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::SpecialItemPurchaseView)
