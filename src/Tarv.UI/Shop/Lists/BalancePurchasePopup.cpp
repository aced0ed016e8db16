/*
 * Runs the sale of one offer as a chain of asynchronous steps. RefreshAsync fetches the offer,
 * keeps it in offer_ and owned_, and paints it on the price button. A click goes through
 * OfferPriceButton::Click to OnBuyClicked, which checks the kept offer against the local balance
 * and asks for confirmation, and Buy then posts the purchase and runs RefreshAsync again. Buying
 * does nothing until a fetch has filled offer_. The popup can be destroyed while a call waits, so
 * the continuations hold a Ref to it and test that Ref before touching members.
 */
#include "Tarv.UI/Shop/Lists/BalancePurchasePopup.h"

#include <memory>
#include <utility>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Lists/ListShopTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {

namespace {
namespace Texts = ListShopTexts;
}  // namespace

// ---- OfferPriceButton

void OfferPriceButton::SetOnClick(std::function<void()> action) {
  // Kept before the button test, so Click can run the action even when no button is assigned.
  action_ = std::move(action);
  if (!button_) return;
  button_->OnClick().RemoveAllListeners();
  // The listener is Click, which looks up action_ at the time of the click. Together with the
  // removal above, setting an action twice still gives one call per click.
  button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &OfferPriceButton::Click));
}

void OfferPriceButton::Click() {
  if (action_) action_();
}

void OfferPriceButton::SetLabel(std::string text) { ListSteps::SetTextOf(label_, text); }

void OfferPriceButton::SetPrice(std::int64_t price) { ListSteps::SetTextOf(price_, std::to_string(price)); }

void OfferPriceButton::SetOwned(bool owned) {
  if (button_) button_->GetGameObject()->SetActive(!owned);
  ListSteps::SetActive(ownedMark_, owned);
}

// ---- BalancePurchasePopup

// Bound at Awake and again on first use: the registry makes the popup hidden, so it may be
// asked to show before it has ever woken.
void BalancePurchasePopup::BindParts() {
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!priceButton_) priceButton_ = GetComponent<OfferPriceButton>();
}

void BalancePurchasePopup::Awake() {
  OverlayPopupBase::Awake();
  BindParts();
}

void BalancePurchasePopup::Start() {
  BindParts();
  Engine::Ref<BalancePurchasePopup> self(this);
  if (priceButton_) {
    priceButton_->SetOnClick([self] {
      if (self) self->OnBuyClicked();
    });
  }
}

void BalancePurchasePopup::Close() {
  BindParts();
  if (showHide_) showHide_->Hide();
}

Engine::Task<void> BalancePurchasePopup::RefreshAsync() {
  BindParts();
  // Without an id nothing is requested: the kept offer and the button stay as they were, and the
  // caller sees a normal finish.
  if (offerId_.empty()) co_return;
  Engine::Ref<BalancePurchasePopup> self(this);
  std::shared_ptr<Dto::MenuListRecord523> answer = co_await Http::MenuListApi::Get523(offerId_);
  if (!self) co_return;
  // Copied out of the answer, with a default entry when the answer or its offer is missing, so the
  // code below needs no null tests.
  const Dto::BalanceOfferEntry offer =
      answer && answer->offer ? *answer->offer : Dto::BalanceOfferEntry{};
  const bool owned = answer && answer->owned;
  // Stored before the definition is loaded. If that load throws, offer_ and owned_ are already new
  // while the button still shows its earlier texts.
  self->offer_ = offer;
  self->owned_ = owned;
  std::string label = offer.name.value_or(std::string());
  const std::string definitionId = offer.definitionId.value_or(std::string());
  if (!definitionId.empty()) {
    Engine::Ref<Services::ContentGetters::OtherDefinition> loaded =
        co_await Services::ContentGetters::GetSkillDefinitionAsync(definitionId);
    // Tested a second time because the definition load is another wait.
    if (!self) co_return;
    Engine::Ref<Data::DataDefinition> definition = loaded.As<Data::DataDefinition>();
    // An id that names no definition keeps the offer's own name on the button.
    if (definition) {
      if (self->definitionCell_) self->definitionCell_->Show(definition, definitionId, 1);
      // The definition's name wins over the offer's. With offer name "Blade" and definition name
      // "Iron Blade" the button reads "Iron Blade"; a definition without a name leaves "Blade".
      label = definition->Name.value_or(label);
    }
  }
  if (self->priceButton_) {
    self->priceButton_->SetLabel(label);
    self->priceButton_->SetPrice(offer.price);
    self->priceButton_->SetOwned(owned);
  }
}

// Fetches first and appears second: the last step runs after RefreshAsync has finished, so the
// popup opens with the fetched offer already on its button.
void BalancePurchasePopup::Show() {
  BindParts();
  Engine::Ref<BalancePurchasePopup> self(this);
  // Every failure of the fetch, not only the backend's, is reported and hides the overlay.
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kBalanceLoadAction)).HideInline().FailWithReport(),
      [self]() -> Engine::Task<void> {
        if (self) co_await self->RefreshAsync();
      },
      [self](ScreenActionScope& scope) {
        // Comes before the test of self, so the overlay goes down even when the popup was
        // destroyed during the fetch.
        scope.HideOverlay();
        if (!self) return;
        self->RaiseAboveReference();
        if (self->showHide_) self->showHide_->Show();
      })
      .Forget();
}

void BalancePurchasePopup::OnBuyClicked() {
  if (!offer_) return;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance();
  // Without an account manager the balance counts as 0, so a positive price ends in the info popup
  // below.
  const std::int64_t balance = account ? account->Balance : 0;
  // An equal balance is enough: 100 pays a price of 100, while 99 stops here.
  if (balance < static_cast<std::int64_t>(offer_->price)) {
    if (Engine::Ref<InfoPopup> info = registry->Get<InfoPopup>()) {
      info->ShowFor(GetTransform(), std::string(Texts::kBalanceShortTitle),
                    std::string(Texts::kBalanceShortMessage));
    }
    return;
  }
  Engine::Ref<NoticePopup> notice = registry->Get<NoticePopup>();
  if (!notice) return;
  notice->SetReference(GetTransform());
  Engine::Ref<BalancePurchasePopup> self(this);
  notice->ShowWithCallback(Engine::Format(Texts::kBalanceConfirmFormat, offer_->name.value_or(std::string()),
                                          offer_->price),
                           [self] {
                             if (self) self->Buy();
                           });
  // Showing resets the notice's texts, so its title and button are set after it.
  notice->SetTitle(std::string(Texts::kShopConfirmTitle)).SetButtonText(std::string(Texts::kShopConfirmButton));
}

void BalancePurchasePopup::Buy() {
  if (!offer_) return;
  // Copied now because offer_ can be replaced while the request runs; the balance must drop by the
  // price this purchase started with.
  const std::int64_t price = offer_->price;
  Engine::Ref<BalancePurchasePopup> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kBalanceBuyAction)).FailWithReport(),
      [id = offerId_] { return Http::MenuListApi::Post524(id); },
      [self, price]() -> Engine::Task<void> {
        // Runs before the test of self: the backend has accepted the purchase, so the local
        // balance must follow even if the popup is gone. A price of 50 adds -50.
        if (Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::TryGetInstance()) {
          account->AddBalance(-price);
        }
        if (!self) co_return;
        co_await self->RefreshAsync();
        if (!self) co_return;
        if (self->showHide_) self->showHide_->Hide();
        Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
        // A missing registry becomes an empty Ref, so only the message is skipped; the purchase
        // and the hiding above are already done.
        if (Engine::Ref<InfoPopup> info = registry ? registry->Get<InfoPopup>() : Engine::Ref<InfoPopup>()) {
          info->ShowFor(self->GetTransform(), std::string(Texts::kShopPurchaseTitle),
                        std::string(Texts::kBalanceBoughtMessage));
        }
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OfferPriceButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::BalancePurchasePopup)
