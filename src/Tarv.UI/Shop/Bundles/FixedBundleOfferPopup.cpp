#include "Tarv.UI/Shop/Bundles/FixedBundleOfferPopup.h"

#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/Bundles/BundlePurchaseQuestion.h"
#include "Tarv.UI/Rewards/Activities/MenuPanelTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Application.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = MenuPanelTexts;

void Activate(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void ActivateButton(const Engine::Ref<Engine::Button>& button, bool active) {
  if (button) button->GetGameObject()->SetActive(active);
}

std::vector<std::string> Ids(const std::string_view (&ids)[FixedBundleOfferPopup::kItems]) {
  return {ids, ids + FixedBundleOfferPopup::kItems};
}

}  // namespace

const std::array<std::string_view, FixedBundleOfferPopup::kItems>&
FixedBundleOfferPopup::Categories() {
  // The two variant categories first, then the outfit and the equipment category.
  static const std::array<std::string_view, kItems> categories = {
      Data::DataTexts::kCategory3, Data::DataTexts::kCategory4, Data::DataTexts::kCategory2,
      Data::DataTexts::kCategory1};
  return categories;
}

FixedBundleOfferPopup::FixedBundleOfferPopup()
    : walletIds_(Ids(Texts::kBundleWalletIds)),
      balanceIds_(Ids(Texts::kBundleBalanceIds)),
      chosenPayment_(Texts::kBundleNoPayment) {}

void FixedBundleOfferPopup::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
  if (walletBuyButton_) {
    walletBuyButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &FixedBundleOfferPopup::ConfirmWalletPurchase));
  }
  for (const Engine::Ref<Engine::Button>& button : {balanceBuyButton_, statusABuyButton_}) {
    if (button) {
      button->OnClick().AddListener(
          Engine::Delegate<>::Bind(this, &FixedBundleOfferPopup::ConfirmBalancePurchase));
    }
  }
  if (linkButton_) {
    linkButton_->OnClick().AddListener(
        Engine::Delegate<>([] { FixedBundleOfferPopup::OpenExternalLink(); }));
  }
}

std::string FixedBundleOfferPopup::WithVariantSuffix(std::size_t position, const std::string& id) {
  const auto& profile = Managers::PlayerStateManager::Instance()->Profile;
  const bool variantB = profile && profile->IsVariantB();
  return Services::ContentGetters::ResolveVariantId(Categories()[position], id, variantB)
      .value_or(std::string());
}

std::int64_t FixedBundleOfferPopup::BalancePrice() const {
  return statusA_ ? kStatusABalancePrice : kBalancePrice;
}

void FixedBundleOfferPopup::Show(const OptionalStatus& status) {
  chosenPayment_ = std::string(Texts::kBundleNoPayment);
  status_ = status;
  statusA_ = Managers::AccountManager::Instance()->HasStatusA();
  RefreshWalletOffer();
  FillCells(walletCells_, walletIds_);
  RefreshBalanceOffer();
  FillCells(balanceCells_, balanceIds_);
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
}

void FixedBundleOfferPopup::FillCells(const std::vector<Engine::Ref<RewardCellView>>& cells,
                                      const std::vector<std::string>& ids) {
  for (std::size_t i = 0; i < kItems && i < cells.size() && i < ids.size(); ++i) {
    Engine::Ref<RewardCellView> cell = cells[i];
    if (!cell || ids[i].empty()) continue;
    const std::string category(Categories()[i]);
    // Not awaited: each cell fills when its item arrives; a missing one keeps its look.
    [](Engine::Ref<RewardCellView> cell, std::string category,
       std::string id) -> Engine::Task<void> {
      auto definition = co_await Services::ContentGetters::GetItemAsync(category, id);
      if (cell && definition) cell->Show(definition, category, 1);
    }(cell, category, WithVariantSuffix(i, ids[i]))
                              .Forget();
  }
}

void FixedBundleOfferPopup::RefreshWalletOffer() {
  const bool bought = status_ && status_->BoughtWithWallet;
  ActivateButton(walletBuyButton_, !bought);
  Activate(walletBoughtMarker_, bought);
}

void FixedBundleOfferPopup::RefreshBalanceOffer() {
  const bool bought = status_ && status_->BoughtWithBalance;
  Activate(balanceBoughtMarker_, bought);
  Activate(balanceOfferGroup_, !bought);
  Activate(statusAMarker_, statusA_);
  ActivateButton(balanceBuyButton_, !statusA_);
  ActivateButton(statusABuyButton_, statusA_);
  ActivateButton(linkButton_, !statusA_);
}

void FixedBundleOfferPopup::ConfirmWalletPurchase() {
  Confirm(Managers::PlayerStateManager::Instance()->WalletValueB(), kWalletPrice,
          Keys::kGrantWalletB, true);
}

void FixedBundleOfferPopup::ConfirmBalancePurchase() {
  Confirm(Managers::AccountManager::Instance()->Balance, BalancePrice(), Keys::kGrantBalance,
          false);
}

void FixedBundleOfferPopup::Confirm(std::int64_t held, std::int64_t price, std::string_view payment,
                                    bool wallet) {
  Engine::Ref<FixedBundleOfferPopup> self(this);
  BundlePurchaseQuestion::Ask(held, price, wallet, std::string(Texts::kBundleTitle),
                              [self, chosen = std::string(payment)] {
                                if (!self) return;
                                self->chosenPayment_ = chosen;
                                self->Purchase();
                              });
}

void FixedBundleOfferPopup::Purchase() {
  const bool wallet = chosenPayment_ == Keys::kGrantWalletB;
  const std::int64_t price = wallet ? kWalletPrice : BalancePrice();
  const std::vector<std::string> ids = wallet ? walletIds_ : balanceIds_;
  Engine::Ref<FixedBundleOfferPopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kBundlePurchaseId))
          .When([self] { return self && self->chosenPayment_ != Texts::kBundleNoPayment; })
          .HideInline()
          .FailWithBareReport(),
      [wallet] {
        return Http::PlayerScreenApi::Post1009(
            std::string(wallet ? Texts::kBundleWalletPayment : Texts::kBundleBalancePayment));
      },
      [self, wallet, price, ids](ScreenActionScope& scope) -> Engine::Task<void> {
        // One by one, in position order; an item without a definition is not granted.
        std::vector<Engine::Ref<Data::DataDefinition>> items;
        for (std::size_t i = 0; i < kItems && i < ids.size(); ++i) {
          if (ids[i].empty()) continue;
          auto definition = co_await Services::ContentGetters::GetItemAsync(
              std::string(Categories()[i]), WithVariantSuffix(i, ids[i]));
          if (definition) items.push_back(definition);
        }
        if (wallet) {
          Managers::PlayerStateManager::Instance()->AddWalletValueB(-price);
        } else {
          Managers::AccountManager::Instance()->AddBalance(-price);
        }
        if (auto inventory = Managers::PlayerStateManager::Instance()->Inventory) {
          for (const auto& item : items) inventory->Add(item, 1);
        }
        if (auto alert =
                PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
          alert->ShowAnimated(std::string(Texts::kBundleTitle),
                              std::string(Texts::kBundleBoughtMessage));
        }
        if (self) {
          if (!self->status_) self->status_ = Models::EntryStatus();
          if (wallet) {
            self->status_->BoughtWithWallet = true;
            self->RefreshWalletOffer();
          } else {
            self->status_->BoughtWithBalance = true;
            self->RefreshBalanceOffer();
          }
          if (self->statusSink_) self->statusSink_(*self->status_);
        }
        scope.HideOverlay();
      })
      .Forget();
}

void FixedBundleOfferPopup::OpenExternalLink() {
  if (BuildConfig::LinksEnabled()) Engine::Application::OpenURL(Texts::kBundleLinkAddress);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::FixedBundleOfferPopup)
