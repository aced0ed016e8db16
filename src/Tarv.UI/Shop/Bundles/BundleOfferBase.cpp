/*
 * Turns button presses on a bundle offer into a confirmed purchase and records the result. Awake
 * connects the buttons; a buy press goes through Confirm, which hands the held amount and the
 * price to BundlePurchaseQuestion and calls the derived class's Purchase from its callback. The
 * derived class then has Debit, GrantAndAlert and MarkBought as its closing steps. Both refreshes
 * read status_, and the balance one reads statusA_ too, so these must be set before a refresh
 * runs.
 */
#include "Tarv.UI/Shop/Bundles/BundleOfferBase.h"

#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Bundles/BundlePurchaseQuestion.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Application.h"

namespace Tarv::UI {
namespace {

// An unset reference is skipped, so an offer may lack some of these objects.
void ActivateOfferObject(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void ActivateOfferButton(const Engine::Ref<Engine::Button>& button, bool active) {
  if (button) button->GetGameObject()->SetActive(active);
}

void OpenOfferAddress(std::string_view address) {
  if (BuildConfig::LinksEnabled()) Engine::Application::OpenURL(address);
}

}  // namespace

void BundleOfferBase::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
  if (walletBuyButton_) {
    walletBuyButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &BundleOfferBase::ConfirmWalletPurchase));
  }
  // Both buttons lead to one handler: the price comes from statusA_ at the press, not from the
  // button pressed.
  for (const Engine::Ref<Engine::Button>& button : {balanceBuyButton_, statusABuyButton_}) {
    if (button) {
      button->OnClick().AddListener(
          Engine::Delegate<>::Bind(this, &BundleOfferBase::ConfirmBalancePurchase));
    }
  }
  if (linkButton_) {
    // The address alone: the link opens even while the offer is going away.
    linkButton_->OnClick().AddListener(
        Engine::Delegate<>([address = terms_.linkAddress] { OpenOfferAddress(address); }));
  }
}

std::int64_t BundleOfferBase::BalancePrice() const {
  return statusA_ ? terms_.statusABalancePrice : terms_.balancePrice;
}

void BundleOfferBase::RefreshWalletOffer() {
  // Without a status the bundle counts as not bought, so the buy button shows.
  const bool bought = status_ && status_->BoughtWithWallet;
  ActivateOfferButton(walletBuyButton_, !bought);
  ActivateOfferObject(walletBoughtMarker_, bought);
}

void BundleOfferBase::RefreshBalanceOffer() {
  const bool bought = status_ && status_->BoughtWithBalance;
  ActivateOfferObject(balanceBoughtMarker_, bought);
  ActivateOfferObject(balanceOfferGroup_, !bought);
  ActivateOfferObject(statusAMarker_, statusA_);
  // statusA_ turns on one balance button and turns off the other; the link button goes with the
  // ordinary price.
  ActivateOfferButton(balanceBuyButton_, !statusA_);
  ActivateOfferButton(statusABuyButton_, statusA_);
  ActivateOfferButton(linkButton_, !statusA_);
}

void BundleOfferBase::ConfirmWalletPurchase() {
  Confirm(Managers::PlayerStateManager::Instance()->WalletValueB(), terms_.walletPrice,
          Config::KeyTexts::kGrantWalletB, true);
}

void BundleOfferBase::ConfirmBalancePurchase() {
  Confirm(Managers::AccountManager::Instance()->Balance, BalancePrice(),
          Config::KeyTexts::kGrantBalance, false);
}

void BundleOfferBase::Confirm(std::int64_t held, std::int64_t price, std::string_view payment,
                              bool wallet) {
  // The answer may come once the offer is gone, so the callback tests this handle first. The
  // payment text is copied because it arrives as a view.
  Engine::Ref<BundleOfferBase> self(this);
  BundlePurchaseQuestion::Ask(held, price, wallet, std::string(terms_.title),
                              [self, chosen = std::string(payment)] {
                                if (!self) return;
                                // Stored first, as Purchase takes no argument and has to read the
                                // choice from here.
                                self->chosenPayment_ = chosen;
                                self->Purchase();
                              });
}

// The price comes in positive and is negated here: a price of 50 adds -50.
void BundleOfferBase::Debit(bool wallet, std::int64_t price) {
  if (wallet) {
    Managers::PlayerStateManager::Instance()->AddWalletValueB(-price);
  } else {
    Managers::AccountManager::Instance()->AddBalance(-price);
  }
}

void BundleOfferBase::GrantAndAlert(const std::vector<Engine::Ref<Data::DataDefinition>>& items,
                                    const Terms& terms) {
  if (auto inventory = Managers::PlayerStateManager::Instance()->Inventory) {
    // Each list entry adds one, so an item listed twice is added twice.
    for (const auto& item : items) inventory->Add(item, 1);
  }
  if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->ShowAnimated(std::string(terms.title), std::string(terms.boughtMessage));
  }
}

void BundleOfferBase::MarkBought(bool wallet) {
  if (!status_) status_ = Models::EntryStatus();
  if (wallet) {
    status_->BoughtWithWallet = true;
    RefreshWalletOffer();
  } else {
    status_->BoughtWithBalance = true;
    RefreshBalanceOffer();
  }
  // Called last, so the opener receives the status with the new flag in it.
  if (statusSink_) statusSink_(*status_);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::BundleOfferBase)
