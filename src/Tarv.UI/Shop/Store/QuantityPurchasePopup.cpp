/*
 * Runs one buy or sell choice from opening to confirm. Show clears what the last item left, stores
 * the definition and mode, and from these picks the price row, the confirm button and the
 * stepper's cap. After that the stepper drives the popup: its changed callback stores the quantity
 * and rewrites the total in the active price text. OnConfirm hands the stored quantity to the
 * listeners of the event and hides the object.
 */
#include "Tarv.UI/Shop/Store/QuantityPurchasePopup.h"

#include <climits>
#include <utility>

#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/Store/ShopTexts.h"

namespace Tarv::UI {
namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}
void SetButtonActive(const Engine::Ref<Engine::Button>& button, bool value) {
  if (button) button->GetGameObject()->SetActive(value);
}

// The search resumes behind the inserted value, so a name that itself contains the marker is not
// expanded again. An empty marker would match at every position and the loop would never end,
// hence the early return.
std::string ReplaceAll(std::string text, std::string_view marker, std::string_view value) {
  if (marker.empty()) return text;
  std::size_t at = 0;
  while ((at = text.find(marker, at)) != std::string::npos) {
    text.replace(at, marker.size(), value);
    at += value.size();
  }
  return text;
}

}  // namespace

// The stepper must be wired before OnEnable runs, because OnEnable connects the quantity callback
// only when a stepper is present.
void QuantityPurchasePopup::Wire(Engine::Ref<ShopItemCell> cell,
                                 Engine::Ref<QuantityStepper> stepper,
                                 Engine::Ref<Engine::Text> title,
                                 Engine::Ref<Engine::GameObject> rowA,
                                 Engine::Ref<Engine::GameObject> rowB,
                                 Engine::Ref<Engine::Text> textA, Engine::Ref<Engine::Text> textB,
                                 Engine::Ref<Engine::Button> buyA, Engine::Ref<Engine::Button> buyB,
                                 Engine::Ref<Engine::Button> sell) {
  itemCell_ = std::move(cell);
  stepper_ = std::move(stepper);
  titleText_ = std::move(title);
  priceRowA_ = std::move(rowA);
  priceRowB_ = std::move(rowB);
  priceTextA_ = std::move(textA);
  priceTextB_ = std::move(textB);
  buyButtonA_ = std::move(buyA);
  buyButtonB_ = std::move(buyB);
  sellButton_ = std::move(sell);
}

void QuantityPurchasePopup::Awake() { window_ = PopupWindow::HostWindow(*this); }

void QuantityPurchasePopup::OnEnable() {
  if (!stepper_) return;
  Engine::Ref<QuantityPurchasePopup> self(this);
  // The callback is assigned, not added, so enabling the popup again leaves one handler. It tests
  // the reference first, because the stepper may call after the popup is gone.
  stepper_->changed = [self](std::int32_t value) {
    if (self) self->OnQuantityChanged(value);
  };
}

bool QuantityPurchasePopup::IsSell() const { return mode_ == ShopTexts::kModeSell; }

std::int64_t QuantityPurchasePopup::MaximumFor(bool sell, std::int64_t owned, std::int64_t funds,
                                               std::int64_t unitPrice) {
  if (sell) return owned;
  // A free item is not limited by the funds (and must not divide by zero).
  if (unitPrice <= 0) return QuantityStepper::kUnlimited;
  // The division rounds down: funds of 250 at a price of 100 allow 2.
  return funds / unitPrice;
}

std::int64_t QuantityPurchasePopup::UnitPrice() const {
  if (!definition_) return 0;
  // Selling is tested first, so a category B item also sells at SellPrice; its balance price
  // counts only when buying.
  if (IsSell()) return definition_->SellPrice;
  if (Data::DataDefinition::IsCategoryB(*definition_)) return definition_->BalancePrice;
  return definition_->WalletPrice;
}

void QuantityPurchasePopup::SetStepperShown(bool value) {
  // The choice is recorded even when no stepper is wired, so StepperShown reports what Show
  // decided.
  stepperShown_ = value;
  if (!stepper_) return;
  if (value) {
    stepper_->ShowParts();
  } else {
    stepper_->HideParts();
  }
}

void QuantityPurchasePopup::Show(Engine::Ref<Data::DataDefinition> definition, std::string mode) {
  SetActive(priceRowA_, false);
  SetActive(priceRowB_, false);
  SetButtonActive(buyButtonA_, false);
  SetButtonActive(buyButtonB_, false);
  SetButtonActive(sellButton_, false);
  if (priceTextA_) priceTextA_->SetText(std::string());
  if (priceTextB_) priceTextB_->SetText(std::string());

  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
  definition_ = std::move(definition);
  mode_ = std::move(mode);
  // A null definition leaves the popup open with its price rows and confirm buttons hidden.
  if (!definition_) return;

  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  // Without a profile the level and the wallet both count as 0, which gives a priced wallet item a
  // cap of 0.
  const std::int64_t level = state->Profile ? state->Profile->WalletE : 0;
  const std::int64_t wallet = state->Profile ? state->Profile->WalletB : 0;
  const bool hasStatus = account->HasStatusA();
  const std::int64_t balance = account->Balance;
  // IsSell reads mode_, so this has to follow the assignment of the new mode above.
  const bool sell = IsSell();

  if (titleText_) {
    titleText_->SetText(
        ReplaceAll(std::string(sell ? ShopTexts::kQuantitySellTitle : ShopTexts::kQuantityBuyTitle),
                   ShopTexts::kNamePlaceholder, definition_->Name.value_or(std::string())));
  }
  // The last argument turns the cell's own prices off; the price row of the popup shows the total
  // instead.
  if (itemCell_)
    itemCell_->Setup(definition_, false, level, hasStatus, balance, wallet, mode_, false);
  if (stepper_) stepper_->SetCount(1);
  // Set here as well as in the stepper, so that the total starts at one unit even when no stepper
  // is wired.
  quantity_ = 1;

  const bool categoryB = Data::DataDefinition::IsCategoryB(*definition_);
  std::int64_t owned = 0;
  if (sell) {
    inventoryEntry_ = state->Inventory ? state->Inventory->FindEntryForItem(definition_) : nullptr;
    owned = inventoryEntry_ ? inventoryEntry_->Amount : 0;
    SetActive(priceRowA_, true);
    SetButtonActive(sellButton_, true);
    activePriceText_ = priceTextA_;
    SetStepperShown(true);
    if (itemCell_) itemCell_->SetCount(owned);
  } else {
    // Cleared in buy mode so that no entry from an earlier sale stays referenced.
    inventoryEntry_ = nullptr;
    if (categoryB) {
      SetActive(priceRowB_, true);
      SetButtonActive(buyButtonB_, true);
      activePriceText_ = priceTextB_;
    } else {
      SetActive(priceRowA_, true);
      SetButtonActive(buyButtonA_, true);
      activePriceText_ = priceTextA_;
    }
    // Buying starts without a stepper, which keeps the quantity at 1; the stackable test further
    // down turns it back on for the two kinds bought in numbers.
    SetStepperShown(false);
  }

  // The funds must be in the currency that UnitPrice uses: the balance for category B, else the
  // wallet. In sell mode they are ignored and the owned count is the cap.
  maximum_ = MaximumFor(sell, owned, categoryB ? balance : wallet, UnitPrice());
  if (stepper_) {
    if (maximum_ < 0) {
      // No cap: the stepper's own limit. SetMaxShown takes 0..99 only and would keep the
      // maximum of the item shown before.
      stepper_->maximum_ = QuantityStepper::kUnlimited;
    } else {
      // The clamp comes before the cast to 32 bits, so a very large cap ends at kTopLimit instead
      // of being cut to an unrelated number.
      stepper_->SetMaxShown(static_cast<std::int32_t>(
          maximum_ > QuantityStepper::kTopLimit ? QuantityStepper::kTopLimit : maximum_));
    }
  }

  if (const auto* stackable = dynamic_cast<const Data::DefinitionKind5*>(definition_.Get())) {
    if (stackable->Subkind == ShopTexts::kKindStackableA ||
        stackable->Subkind == ShopTexts::kKindStackableB) {
      SetStepperShown(true);
    }
  }
  UpdateTotal();
}

void QuantityPurchasePopup::OnQuantityChanged(std::int32_t value) {
  quantity_ = value;
  UpdateTotal();
}

void QuantityPurchasePopup::UpdateTotal() {
  if (!activePriceText_) return;
  // The product is formed in 64 bits: 3 units at 250 show 750.
  activePriceText_->SetText(std::to_string(UnitPrice() * static_cast<std::int64_t>(quantity_)));
}

void QuantityPurchasePopup::OnConfirm() {
  // The event is raised while the popup is still active; hiding comes after it.
  confirmed_.Invoke(quantity_);
  GetGameObject()->SetActive(false);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::QuantityPurchasePopup)
