/*
 * Fills a fixed set of option cells with the fetched pack offers and carries one chosen offer
 * through price check, confirmation, request and local credit. A click travels from
 * PackOptionCell::OnClicked through its clicked callback to PackPurchasePopup::Select, which
 * stores the offer and repaints the cells; OnConfirm and Purchase work from that stored selection.
 * Offers are shared as pointers to const, so cells, selection and a running purchase can keep a
 * record after the list is reloaded.
 */
#include "Tarv.UI/Shop/Bundles/PackPurchasePopup.h"

#include <optional>
#include <string>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupChildren.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Shop/Bundles/PackPurchaseTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = PackPurchaseTexts;

constexpr std::string_view kBadOfferLog =
    "PackPurchasePopup: an offer without an id, or with a negative price or amount, is left out";

Engine::Ref<AlertPopup> Alert() {
  return PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup);
}

}  // namespace

// ---- PackOptionCell

void PackOptionCell::SetItem(std::shared_ptr<const Dto::OfferRecord> offer, bool selected) {
  offer_ = std::move(offer);
  // A null offer leaves the old texts in place, but offer_ is null by then, so OnClicked ignores
  // clicks on the cell.
  if (offer_) {
    if (nameText_) nameText_->SetText(offer_->name.value_or(std::string()));
    if (priceText_) {
      priceText_->SetText(std::to_string(offer_->price) + std::string(Texts::kPriceSuffix));
    }
  }
  selected_ = selected;
  UpdateHighlight();
}

void PackOptionCell::SetSelected(bool selected) {
  selected_ = selected;
  UpdateHighlight();
}

void PackOptionCell::UpdateHighlight() {
  // Selection and hover are separate flags, so moving the pointer off a selected cell leaves it
  // highlighted.
  if (highlight_) highlight_->SetActive(selected_ || hovered_);
}

void PackOptionCell::OnPointerEnter(Engine::PointerEventData&) {
  hovered_ = true;
  UpdateHighlight();
}

void PackOptionCell::OnPointerExit(Engine::PointerEventData&) {
  hovered_ = false;
  UpdateHighlight();
}

void PackOptionCell::OnEnable() {
  // Paired with the removal in OnDisable: RefreshPage switches cells off and on, and a listener
  // added twice would report one click twice.
  if (button_)
    button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PackOptionCell::OnClicked));
}

void PackOptionCell::OnDisable() {
  if (button_) {
    button_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &PackOptionCell::OnClicked));
  }
}

void PackOptionCell::OnClicked() {
  if (clicked && offer_) clicked(offer_);
}

// ---- PackPurchasePopup

PackPurchasePopup::PackPurchasePopup() : pageSize_(Texts::kPackPageSize) {}
PackPurchasePopup::~PackPurchasePopup() = default;

void PackPurchasePopup::Awake() {
  window_ = PopupWindow::HostWindow(*this);
  if (confirmButton_) {
    confirmButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &PackPurchasePopup::OnConfirm));
  }
}

void PackPurchasePopup::OnDestroy() {
  if (confirmButton_) {
    confirmButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &PackPurchasePopup::OnConfirm));
  }
}

void PackPurchasePopup::Show() {
  GetGameObject()->SetActive(true);
  // window_ is assigned only in Awake and used here without a check, so Awake must have run before
  // this line.
  window_->Show();
  Load();
}

void PackPurchasePopup::RefreshTexts() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (walletText_) walletText_->SetText(std::to_string(state->Profile ? state->WalletValueD() : 0));
  if (balanceText_) {
    balanceText_->SetText(std::to_string(Managers::AccountManager::Instance()->Balance));
  }
}

void PackPurchasePopup::Load() {
  RefreshTexts();
  Engine::Ref<PackPurchasePopup> self(this);
  // After two quick loads the calls hold generations 1 and 2 and the member is 2, so the answer to
  // call 1 is ignored even when it arrives last.
  const std::int64_t generation = ++loadGeneration_;
  ScreenAction::Run(
      this, ScreenActionOptions().Id("pack offers").FailWithHandle(),
      [] { return Http::WidgetApi::GetOffers(); },
      [self, generation](std::optional<std::vector<std::shared_ptr<Dto::OfferRecord>>> offers) {
        if (!self || self->loadGeneration_ != generation) return;
        // Every load replaces the list: appending would show each offer once per opening.
        self->offers_.clear();
        bool dropped = false;
        for (const std::shared_ptr<Dto::OfferRecord>& offer :
             offers.value_or(std::vector<std::shared_ptr<Dto::OfferRecord>>())) {
          // A negative price would turn the debit in Purchase into a credit: a price of -5 would
          // add 5 to the balance. The id is needed for the purchase request and for matching the
          // selection in RefreshPage.
          if (!offer || !offer->id || offer->price < 0 || offer->amount < 0) {
            dropped = true;
            continue;
          }
          self->offers_.push_back(offer);
        }
        if (dropped) Engine::Debug::LogWarning(kBadOfferLog, self.Get());
        self->RefreshPage();
      })
      .Forget();
}

void PackPurchasePopup::RefreshPage() {
  Engine::Ref<PackPurchasePopup> self(this);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<Engine::GameObject>& cellObject = cells_[i];
    if (!cellObject) continue;
    // Pages count from 1. With a page size of 4, cell 2 of page 1 maps to offer 2 and cell 0 of
    // page 2 to offer 4. Cells whose index falls outside the list are hidden, so a short page
    // shows no stale offers.
    const auto c = static_cast<std::int64_t>(static_cast<float>(page_ - 1) * pageSize_ +
                                             static_cast<float>(i));
    if (c < 0 || c >= static_cast<std::int64_t>(offers_.size())) {
      cellObject->SetActive(false);
      continue;
    }
    cellObject->SetActive(true);
    Engine::Ref<PackOptionCell> cell = cellObject->GetComponent<PackOptionCell>();
    if (!cell) continue;
    const std::shared_ptr<const Dto::OfferRecord>& offer = offers_[static_cast<std::size_t>(c)];
    // Compared by id and not by pointer, because a reload brings new record objects for the same
    // offers and the selection has to be found again among them.
    const bool selected = selected_ && selected_->id == offer->id;
    cell->SetItem(offer, selected);
    // Assigned, not added, so repeated refreshes leave one handler per cell.
    cell->clicked = [self](std::shared_ptr<const Dto::OfferRecord> picked) {
      if (self) self->Select(std::move(picked));
    };
  }
}

void PackPurchasePopup::Select(std::shared_ptr<const Dto::OfferRecord> offer) {
  selected_ = std::move(offer);
  RefreshPage();
}

void PackPurchasePopup::OnConfirm() {
  if (!selected_) {
    if (Engine::Ref<AlertPopup> alert = Alert()) {
      alert->Show(std::string(Texts::kNothingSelectedTitle), std::string(Texts::kNothingSelected));
    }
    return;
  }
  // A balance equal to the price passes: 100 held for a price of 100 goes on to the dialog, while
  // 99 ends at the link popup.
  if (Managers::AccountManager::Instance()->Balance < selected_->price) {
    if (auto link = PopupRegistry::Instance()->GetByName<LinkPopup>(PopupNames::kLinkPopup)) {
      link->Show();
    }
    return;
  }
  Engine::Ref<MessageDialog> dialog =
      PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  if (!dialog) return;
  dialog->SetCaller(GetTransform());
  Engine::Ref<PackPurchasePopup> self(this);
  // Purchase is called from this callback alone, so no request goes out until the player confirms.
  dialog->ShowWithConfirm(std::string(Texts::kPurchaseTitle),
                          Engine::Format(Texts::kPurchaseFormat,
                                         selected_->name.value_or(std::string()), selected_->price),
                          [self] {
                            if (self) self->Purchase();
                          });
}

void PackPurchasePopup::Purchase() {
  if (!selected_) return;
  // The offer as confirmed: a selection changed while the call runs does not change what is
  // paid and credited.
  std::shared_ptr<const Dto::OfferRecord> offer = selected_;
  Engine::Ref<PackPurchasePopup> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("pack purchase").HideInline().FailWithHandle(),
      [offer] { return Http::WidgetApi::PostPurchase(offer->id); },
      [self, offer](ScreenActionScope& scope) {
        // The managers are changed before self is tested, so the debit and credit do not depend on
        // the popup still existing; only the label refresh does. A pack of amount 200 at price 50
        // lowers the balance by 50 and raises the wallet by 200.
        Managers::AccountManager::Instance()->AddBalance(-offer->price);
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        state->AddWalletValueD(offer->amount);
        // The wallet already announced the change; screens of the hub count on this second one.
        Core::TypeEventBus::Publish(Managers::WalletValueDChanged{state->WalletValueD()});
        if (self) self->RefreshTexts();
        scope.HideOverlay();
        if (Engine::Ref<AlertPopup> alert = Alert()) {
          alert->ShowAnimated(std::string(Texts::kPurchaseTitle),
                              Engine::Format(Texts::kPurchasedFormat, offer->amount));
        }
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PackOptionCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::PackPurchasePopup)
