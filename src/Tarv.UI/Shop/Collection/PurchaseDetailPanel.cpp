/*
 * Drives a purchase panel for one item at a time, from display through quantity choice to
 * confirmation. Awake wires the window, stepper and confirm button; Show then stores the item,
 * resets the quantity to one and fills the widgets. Stepper changes go through SetQuantity, which
 * rewrites the total from the stored quantity and price. Confirm charges nothing itself: it passes
 * the quantity to the confirmed_ listeners and hides the panel.
 */
#include "Tarv.UI/Shop/Collection/PurchaseDetailPanel.h"

#include <utility>

#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Shop/Collection/CollectionTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {
namespace {

namespace T = CollectionTexts;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

void PurchaseDetailPanel::Awake() {
  Engine::Ref<Engine::Transform> child = GetTransform()->Find(std::string(T::kWindowPath));
  window_ =
      child ? child->GetGameObject()->GetComponent<PopupWindow>() : Engine::Ref<PopupWindow>();
  // The window keeps its own object; closing it hides the whole panel.
  if (window_) window_->SetKeepActive(true);
  // Bound when the panel wakes, so a panel placed hidden hears its stepper at its first show.
  Engine::Ref<PurchaseDetailPanel> self(this);
  if (window_) {
    window_->OnClose().Add([self] {
      if (self) self->Hide();
    });
  }
  if (quantityStepper_) {
    quantityStepper_->changed = [self](std::int32_t value) {
      if (self) self->SetQuantity(value);
    };
  }
  if (confirmButton_) {
    confirmButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &PurchaseDetailPanel::Confirm));
  }
}

std::string PurchaseDetailPanel::FormatTitle(std::string_view name) {
  std::string text(T::kTitleTemplate);
  const std::string_view marker = T::kNamePlaceholder;
  std::size_t at = 0;
  // The search resumes after the inserted name, so a name that itself contains the marker cannot
  // loop forever. With "Lamp", the marker at 4 is replaced, the text becomes "Buy Lamp" and the
  // search goes on from 8.
  while ((at = text.find(marker, at)) != std::string::npos) {
    text.replace(at, marker.size(), name);
    at += name.size();
  }
  return text;
}

std::int64_t PurchaseDetailPanel::MaxAffordable(const Engine::Ref<Data::DataDefinition>& definition,
                                                std::int64_t balance) {
  // A free item is not limited by the balance (and must not divide by zero).
  if (!definition || definition->WalletPrice <= 0) return QuantityStepper::kUnlimited;
  // Integer division drops the remainder: a balance of 250 at a price of 100 gives 2, and a
  // balance of 50 gives 0.
  return balance / definition->WalletPrice;
}

// Quantity choice needs a DefinitionKind5 item that has one of the two stack subkinds or is the
// currency item; a missing Subkind still passes through the Id check.
bool PurchaseDetailPanel::AllowsQuantity(const Engine::Ref<Data::DataDefinition>& definition) {
  const auto* stackable = dynamic_cast<const Data::DefinitionKind5*>(definition.Get());
  if (stackable == nullptr) return false;
  const bool stackKind = stackable->Subkind && (*stackable->Subkind == T::kStackKindA ||
                                                *stackable->Subkind == T::kStackKindB);
  return stackKind || stackable->Id == T::kCurrencyItemKey;
}

void PurchaseDetailPanel::Clear() {
  SetActive(priceGroup_, false);
  if (confirmButton_) confirmButton_->GetGameObject()->SetActive(false);
  if (priceText_) priceText_->SetText(std::string());
}

void PurchaseDetailPanel::Show(Engine::Ref<Data::DataDefinition> definition) {
  Clear();
  GetGameObject()->SetActive(true);
  if (window_) window_->Show();
  item_ = std::move(definition);
  // A null item leaves the panel open with the price group and confirm button hidden by Clear.
  if (!item_) return;

  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // Without a profile both wallet values count as zero, so a priced item gets a stepper limit of
  // 0.
  const std::int64_t valueE = state->Profile ? state->WalletValueE() : 0;
  const std::int64_t valueF = state->Profile ? state->WalletValueF() : 0;
  const bool hasStatus = Managers::AccountManager::Instance()->HasStatusA();

  if (titleText_) titleText_->SetText(FormatTitle(item_->Name.value_or(std::string())));
  if (itemCell_) itemCell_->Setup(item_, false, valueE, hasStatus, valueF, false);
  SetActive(priceGroup_, true);
  // RefreshTotal writes through totalLabel_, so it must be set before the call at the end.
  totalLabel_ = priceText_;
  if (confirmButton_) confirmButton_->GetGameObject()->SetActive(true);

  // Set directly as well as on the stepper, so the total is right for a panel that has no stepper.
  quantity_ = 1;
  if (quantityStepper_) {
    quantityStepper_->SetCount(1);
    quantityStepper_->HideParts();
    const std::int64_t affordable = MaxAffordable(item_, valueF);
    // The stepper shows at most 99: a larger (or no) cap is 99, never a limit left over from
    // an earlier item.
    const std::int64_t limit = affordable < 0 || affordable > QuantityStepper::kTopLimit
                                   ? QuantityStepper::kTopLimit
                                   : affordable;
    quantityStepper_->SetMaxShown(static_cast<std::int32_t>(limit));
  }
  stepperShown_ = AllowsQuantity(item_);
  if (stepperShown_ && quantityStepper_) quantityStepper_->ShowParts();
  RefreshTotal();
}

std::int64_t PurchaseDetailPanel::Total() const {
  // The cast makes the product 64-bit before it can overflow a 32-bit range; quantity 3 at price
  // 250 gives 750.
  return item_ ? static_cast<std::int64_t>(quantity_) * item_->WalletPrice : 0;
}

void PurchaseDetailPanel::SetQuantity(std::int32_t quantity) {
  quantity_ = quantity;
  RefreshTotal();
}

void PurchaseDetailPanel::RefreshTotal() {
  if (totalLabel_) totalLabel_->SetText(std::to_string(Total()));
}

void PurchaseDetailPanel::Confirm() {
  // Listeners run while the panel is still active and get only the quantity, not the item.
  confirmed_.Invoke(quantity_);
  GetGameObject()->SetActive(false);
}

void PurchaseDetailPanel::Hide() { GetGameObject()->SetActive(false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PurchaseDetailPanel)
