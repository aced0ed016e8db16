/*
 * Shows an entry's offers as a list of cells and lets the player buy each one. The popup requests
 * the offers, keeps copies of them and makes one cell per offer; each cell then loads its own item
 * and sets its price, owned marker and buy button. A click leads through the currency's confirm
 * step to Buy, which sends the request and changes wallet or balance, inventory and cell only once
 * it has succeeded. A rebuild destroys cells while loads, dialogs or requests may still be
 * running, so the callbacks hold a reference to the cell and check it before use.
 */
#include "Tarv.UI/Shop/Bundles/OfferList.h"

#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Cells/UiHierarchy.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Bundles/BundleOfferTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = BundleOfferTexts;

using OfferList = std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord748>>>;

// These two categories have one item per variant, so only their ids take a suffix.
bool IsOutfit(std::string_view category) {
  return category == Data::DataTexts::kCategory3 || category == Data::DataTexts::kCategory4;
}

bool IsVariantB() {
  const auto& profile = Managers::PlayerStateManager::Instance()->Profile;
  return profile && profile->IsVariantB();
}

void Activate(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ---- OfferCell

std::int32_t OfferCell::PriceOf(const OfferEntry& offer) {
  const bool statusA = Managers::AccountManager::Instance()->HasStatusA();
  // A second price of 0 means there is none. With price 100 and second price 80, status A pays 80
  // and others pay 100; with second price 0 both pay 100.
  return statusA && offer.secondPrice != 0 ? offer.secondPrice : offer.price;
}

std::string OfferCell::ItemIdOf(const OfferEntry& offer) {
  std::string id = offer.id.value_or(std::string());
  if (!IsOutfit(offer.category.value_or(std::string()))) return id;
  // Keeps a suffix from being added twice: "cape" becomes "cape0" for variant B and "cape1"
  // otherwise, while "cape1" stays "cape1" for both.
  if (id.ends_with(Texts::kOfferSuffixB) || id.ends_with(Texts::kOfferSuffixA)) return id;
  return id + std::string(IsVariantB() ? Texts::kOfferSuffixB : Texts::kOfferSuffixA);
}

void OfferCell::Start() {
  if (buyButton_) {
    buyButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &OfferCell::OnBuyClicked));
  }
}

Engine::Task<void> OfferCell::SetupAsync(OfferEntry offer, std::string entryId) {
  Engine::Ref<OfferCell> self(this);
  entryId_ = std::move(entryId);
  offer_ = offer;
  // Cleared before the load so that a click does nothing until the new item has arrived:
  // OnBuyClicked and Buy both need a definition.
  definition_ = {};
  if (!offer.id) co_return;
  const std::string itemId = ItemIdOf(offer);
  const std::string category = offer.category.value_or(std::string());
  Engine::Ref<Data::DataDefinition> definition =
      co_await Services::ContentGetters::GetItemAsync(category, itemId);
  // The list may have been rebuilt during the load, and the cell destroyed with it.
  if (!self || !self->offer_) co_return;
  self->definition_ = definition;
  // Without its item the offer shows nothing and is not for sale.
  if (!definition) {
    if (self->buyButton_) self->buyButton_->GetGameObject()->SetActive(false);
    co_return;
  }
  if (self->titleText_) self->titleText_->SetText(definition->Name.value_or(std::string()));
  if (self->detailText_) {
    self->detailText_->SetText(definition->Description.value_or(std::string()));
  }
  const std::string currency = offer.currency.value_or(std::string());
  const std::string price = std::to_string(PriceOf(offer));
  // A currency other than these two leaves both price groups as they are, and OnBuyClicked ignores
  // it too.
  if (currency == Keys::kGrantWalletB) {
    Activate(self->walletPriceGroup_, true);
    Activate(self->balancePriceGroup_, false);
    if (self->walletPriceText_) self->walletPriceText_->SetText(price);
  } else if (currency == Keys::kGrantBalance) {
    Activate(self->balancePriceGroup_, true);
    Activate(self->walletPriceGroup_, false);
    if (self->balancePriceText_) self->balancePriceText_->SetText(price);
  }
  if (self->rewardCell_) self->rewardCell_->Show(definition, category, 1);
  // Ownership is checked with the suffixed id, the one the item was loaded under. Without an
  // inventory the item counts as not owned and the button stays visible.
  const bool owned = Managers::PlayerStateManager::Instance()->Inventory &&
                     Managers::PlayerStateManager::Instance()->Inventory->Has(itemId, category);
  Activate(self->ownedMarker_, owned);
  if (self->buyButton_) self->buyButton_->GetGameObject()->SetActive(!owned);
}

void OfferCell::OnBuyClicked() {
  // Covers a click before setup, during the load, or on an offer whose item was not found.
  if (!offer_ || !definition_) return;
  const std::string currency = offer_->currency.value_or(std::string());
  if (currency == Keys::kGrantBalance) return ConfirmBalancePurchase();
  if (currency == Keys::kGrantWalletB) return ConfirmWalletPurchase();
}

void OfferCell::ConfirmWalletPurchase() {
  Confirm(Managers::PlayerStateManager::Instance()->WalletValueB(), Texts::kWalletSuffix, true);
}

void OfferCell::ConfirmBalancePurchase() {
  Confirm(Managers::AccountManager::Instance()->Balance, Texts::kBalanceSuffix, false);
}

// Shared end of both currency paths: held is what the player has of the currency, and wallet picks
// which link popup a shortfall opens.
void OfferCell::Confirm(std::int64_t held, std::string_view suffix, bool wallet) {
  if (!offer_) return;
  const std::int32_t price = PriceOf(*offer_);
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  // Only a real shortfall stops here: 80 held for a price of 80 goes on to the question.
  if (held < price) {
    if (wallet) {
      if (auto link = registry->GetByName<LinkPopupBase>(PopupNames::kContentLinkPopupB)) {
        link->Show();
      }
    } else if (auto link = registry->GetByName<LinkPopup>(PopupNames::kLinkPopup)) {
      link->Show();
    }
    return;
  }
  // The dialog can stay open longer than the cell exists, so the answer goes through a checked
  // reference.
  Engine::Ref<OfferCell> self(this);
  if (auto dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)) {
    dialog->ShowWithConfirm(
        std::string(Texts::kOfferTitle),
        std::string(Texts::kOfferPricePrefix) + std::to_string(price) + std::string(suffix),
        [self] {
          if (self) self->Buy();
        });
  }
}

void OfferCell::Buy() {
  if (!offer_ || !definition_) return;
  Engine::Ref<OfferCell> self(this);
  // The success step works on these copies, so a purchase under way can still be debited, granted
  // and announced after the cell is gone.
  const OfferEntry offer = *offer_;
  const Engine::Ref<Data::DataDefinition> definition = definition_;
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(Texts::kOfferBuyId)).HideInline().FailWithBareReport(),
      [entry = entryId_, id = offer.id.value_or(std::string())] {
        // The request carries the offer's id as it was received, without the variant suffix; the
        // suffix matters only for the item lookup and the inventory.
        return Http::PlayerDataApi::Post749(entry, id);
      },
      [self, offer, definition](ScreenActionScope& scope) {
        // The price as the player pays it now; the backend answers nothing to read.
        const std::int64_t price = PriceOf(offer);
        // The else branch stands for the balance: OnBuyClicked lets only these two currencies
        // through.
        if (offer.currency.value_or(std::string()) == Keys::kGrantWalletB) {
          Managers::PlayerStateManager::Instance()->AddWalletValueB(-price);
        } else {
          Managers::AccountManager::Instance()->AddBalance(-price);
        }
        if (auto inventory = Managers::PlayerStateManager::Instance()->Inventory) {
          inventory->Add(definition, 1);
        }
        if (auto alert =
                PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
          alert->ShowAnimated(std::string(Texts::kOfferTitle),
                              std::string(Texts::kOfferBoughtMessage));
        }
        // Only the look of the cell depends on it still being there. The marker and button change
        // at once, without a reload of the list.
        if (self) {
          Activate(self->ownedMarker_, true);
          if (self->buyButton_) self->buyButton_->GetGameObject()->SetActive(false);
        }
        scope.HideOverlay();
      })
      .Forget();
}

// ---- OfferListPopup

void OfferListPopup::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
}

void OfferListPopup::Show(const OptionalEntry& entry, const OptionalStatus& status) {
  status_ = status;
  entry_ = entry;
  GetGameObject()->SetActive(true);
  if (popup_) popup_->Show();
  // The popup is already open when the request starts; cells from an earlier showing stay until
  // the answer arrives and Rebuild replaces them.
  Reload();
}

void OfferListPopup::Reload() {
  Engine::Ref<OfferListPopup> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(Texts::kOfferListId)).HideInline().FailWithBareReport(),
      [id = EntryId()] { return Http::PlayerDataApi::Get748(id); },
      [self](OfferList answer, ScreenActionScope& scope) {
        if (!self) return;
        // The new answer replaces the old offers. An absent answer therefore gives an empty list,
        // and null records are left out.
        self->offers_.clear();
        if (answer) {
          for (const std::shared_ptr<Dto::PlayerDataRecord748>& offer : *answer) {
            if (offer) self->offers_.push_back(*offer);
          }
        }
        self->Rebuild();
        scope.HideOverlay();
      })
      .Forget();
}

void OfferListPopup::ClearList() {
  // Deferred: the old cells go at the end of the frame the new ones are made in.
  if (listContainer_) UiHierarchy::DestroyChildrenByPrefix(listContainer_->GetTransform(), "");
}

void OfferListPopup::Rebuild() {
  ClearList();
  // The old cells are cleared before this check, so a popup without a cell prefab ends up with an
  // empty list.
  if (!listContainer_ || !cellPrefab_) return;
  for (const OfferEntry& offer : offers_) {
    Engine::Ref<Engine::GameObject> made =
        Engine::Object::Instantiate(cellPrefab_, listContainer_->GetTransform(), false);
    if (Engine::Ref<OfferCell> cell = made->GetComponent<OfferCell>()) {
      // Not awaited: the cells are made in offer order and fill in whatever order their items
      // arrive. Each setup takes its own copy of the offer, so a later Reload can clear offers_
      // while it runs.
      cell->SetupAsync(offer, EntryId()).Forget();
    }
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OfferCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::OfferListPopup)
