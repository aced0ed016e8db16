#include "Tarv.UI/Shop/KindShop/ItemSale.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/SingleAttemptApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Shop/KindShop/OverlayMessages.h"
#include "Tarv.UI/Shop/KindShop/OverlayPanelTexts.h"
#include "Tarv.UI/Kit/Popups/OverlayUiUtil.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace Texts = OverlayPanelTexts;

// ---- PriceButton and ValueLabel

void PriceButton::SetParts(Engine::Ref<Engine::Text> priceText, Engine::Ref<Engine::Button> button) {
  priceText_ = std::move(priceText);
  button_ = std::move(button);
}

void PriceButton::SetAmount(std::int64_t value) {
  if (priceText_) priceText_->SetText(std::to_string(value));
}

void PriceButton::SetAction(std::function<void()> action) {
  action_ = std::move(action);
  if (!button_) return;
  button_->OnClick().RemoveAllListeners();
  button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PriceButton::Invoke));
}

void PriceButton::Invoke() {
  if (action_) action_();
}

void ValueLabel::SetValue(std::int64_t value) {
  if (text_) text_->SetText(std::to_string(value));
}

// ---- The sale

void ItemSellBase::SetParts(Engine::Ref<QuantityStepper> stepper,
                            Engine::Ref<RewardCellView> itemCell) {
  stepper_ = std::move(stepper);
  itemCell_ = std::move(itemCell);
}

void ItemSellBase::Awake() {
  OverlayPopupBase::Awake();
  priceButton_ = GetComponent<PriceButton>();
  showHide_ = GetComponent<AnimatedShowHide>();
}

void ItemSellBase::Start() {
  if (priceButton_) priceButton_->SetAction([self = Engine::Ref<ItemSellBase>(this)] {
    if (self) self->OnConfirm();
  });
  if (stepper_) stepper_->changed = [self = Engine::Ref<ItemSellBase>(this)](std::int32_t count) {
    if (self) self->OnCountChanged(count);
  };
}

void ItemSellBase::Show(Engine::Ref<Data::DataDefinition> item, std::int32_t ownedCount) {
  quantity_ = 1;
  item_ = std::move(item);
  owned_ = std::max(0, ownedCount);
  if (stepper_) {
    stepper_->SetCount(1);
    // The stepper takes no maximum above 99; an owned count above it is capped rather than
    // leaving an earlier, smaller maximum in place.
    stepper_->SetMaxShown(std::min(owned_, QuantityStepper::kTopLimit));
    if (owned_ <= 1) {
      stepper_->HideParts();
    } else {
      stepper_->ShowParts();
    }
  }
  ShowPrice();
  if (itemCell_ && item_) {
    itemCell_->Show(item_, Data::DataDefinition::GetKindLabel(item_), owned_);
  }
  RaiseAboveReference();
  if (showHide_) showHide_->Show();
}

void ItemSellBase::OnCountChanged(std::int32_t quantity) {
  quantity_ = quantity;
  ShowPrice();
}

void ItemSellBase::ShowPrice() {
  const std::int64_t unit = item_ ? item_->SellPrice : 0;
  if (priceButton_) priceButton_->SetAmount(std::int64_t{quantity_} * unit);
}

void ItemSellBase::OnConfirm() {
  if (!item_ || !item_->Id || item_->Id->empty()) {
    Engine::Debug::LogWarning(Texts::kSaleNoItem, this);
    return;
  }
  if (owned_ < 1) {
    Engine::Debug::LogWarning(Texts::kSaleNothingOwned, this);
    return;
  }
  // Only what is owned can be sold, and at least one.
  const std::int32_t quantity = std::clamp(quantity_, 1, owned_);
  const std::string id = *item_->Id;
  Engine::Ref<ItemSellBase> self(this);
  Engine::Ref<Data::DataDefinition> item = item_;
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kSaleActionId)).Busy(selling_).FailWithReport(),
      [id, quantity] { return Http::SingleAttemptApi::PostOnce1043(id, quantity); },
      [self, item, quantity]() -> Engine::Task<void> {
        if (!self) return Engine::CompletedTask();
        return SettleAsync(self, item, quantity);
      })
      .Forget();
}

Engine::Task<void> ItemSellBase::SettleAsync(Engine::Ref<ItemSellBase> self,
                                             Engine::Ref<Data::DataDefinition> item,
                                             std::int32_t quantity) {
  const std::string id = item && item->Id ? *item->Id : std::string();
  self->OnSold(id, quantity);
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (state && state->Inventory && item) state->Inventory->Add(item, -std::int64_t{quantity});
  if (state && item) state->AddWalletValueD(std::int64_t{quantity} * item->SellPrice);
  Core::TypeEventBus::Publish(InventoryDelta{id, -quantity});
  self->owned_ -= quantity;
  if (self->showHide_) self->showHide_->Hide();
  OverlayUiUtil::ShowInfo(self->GetTransform(), std::string(Texts::kSuccessTitle),
                          std::string(Texts::kSoldMessage));
  co_await Engine::Delay(0.4);
  if (!self) co_return;
  if (self->completed_) self->completed_();
}

void ItemSellPanel::OnSold(const std::string& itemId, std::int32_t quantity) {
  Engine::Debug::Log(std::string(Texts::kSaleLogPrefix) + itemId +
                     std::string(Texts::kSaleLogSeparator) + std::to_string(quantity));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PriceButton)
ENGINE_DEFINE_FIELDS(Tarv::UI::ValueLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::ItemSellBase)
