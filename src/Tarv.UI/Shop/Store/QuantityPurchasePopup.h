#pragma once
// The popup in which the player chooses how many of one item to buy or sell: the item in a
// shop cell, a title with its name, a quantity stepper, the price row of the item's
// currency with the total, and one of three confirm buttons. It calls no endpoint: a
// confirm raises Confirmed with the quantity and closes the popup; the shop runs the trade.
// The stepper's maximum is what the funds pay for (64-bit integer division) in buy mode and
// the owned count in sell mode; a unit price of 0 or less caps nothing.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.UI/Kit/Controls/StepperControls.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "Tarv.UI/Shop/Store/ShopItemCell.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class QuantityPurchasePopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(QuantityPurchasePopup, Engine::Behaviour)
  ENGINE_FIELDS(itemCell_, stepper_, titleText_, priceRowA_, priceRowB_, priceTextA_, priceTextB_,
                buyButtonA_, buyButtonB_, sellButton_)
  ENGINE_INVOKABLE(OnConfirm)

 public:
  QuantityPurchasePopup() = default;

  void Show(Engine::Ref<Data::DataDefinition> definition, std::string mode);
  void OnQuantityChanged(std::int32_t value);
  void OnConfirm();

  // The largest quantity the player may choose: the owned count when selling; else what the
  // funds pay for at the unit price, or no cap (-1) for a unit price of 0 or less.
  static std::int64_t MaximumFor(bool sell, std::int64_t owned, std::int64_t funds,
                                 std::int64_t unitPrice);

  Engine::Event<std::int32_t>& Confirmed() { return confirmed_; }
  std::int32_t Quantity() const { return quantity_; }
  std::int64_t Maximum() const { return maximum_; }
  const Engine::Ref<Engine::Text>& ActivePriceText() const { return activePriceText_; }
  const Engine::Ref<ShopItemCell>& ItemCell() const { return itemCell_; }
  const Engine::Ref<QuantityStepper>& Stepper() const { return stepper_; }
  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }
  const Engine::Ref<Engine::GameObject>& PriceRowA() const { return priceRowA_; }
  const Engine::Ref<Engine::GameObject>& PriceRowB() const { return priceRowB_; }
  const Engine::Ref<Engine::Button>& BuyButtonA() const { return buyButtonA_; }
  const Engine::Ref<Engine::Button>& BuyButtonB() const { return buyButtonB_; }
  const Engine::Ref<Engine::Button>& SellButton() const { return sellButton_; }
  bool StepperShown() const { return stepperShown_; }

  // For popups built in code.
  void Wire(Engine::Ref<ShopItemCell> cell, Engine::Ref<QuantityStepper> stepper,
            Engine::Ref<Engine::Text> title, Engine::Ref<Engine::GameObject> rowA,
            Engine::Ref<Engine::GameObject> rowB, Engine::Ref<Engine::Text> textA,
            Engine::Ref<Engine::Text> textB, Engine::Ref<Engine::Button> buyA,
            Engine::Ref<Engine::Button> buyB, Engine::Ref<Engine::Button> sell);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool IsSell() const;
  std::int64_t UnitPrice() const;
  void UpdateTotal();
  void SetStepperShown(bool value);

  Engine::Ref<ShopItemCell> itemCell_;
  Engine::Ref<QuantityStepper> stepper_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::GameObject> priceRowA_;
  Engine::Ref<Engine::GameObject> priceRowB_;
  Engine::Ref<Engine::Text> priceTextA_;
  Engine::Ref<Engine::Text> priceTextB_;
  Engine::Ref<Engine::Button> buyButtonA_;
  Engine::Ref<Engine::Button> buyButtonB_;
  Engine::Ref<Engine::Button> sellButton_;

  std::string mode_;
  Engine::Ref<Engine::Text> activePriceText_;
  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Data::DataDefinition> definition_;
  std::int32_t quantity_ = 1;
  std::int64_t maximum_ = 0;
  Managers::InventoryEntryPtr inventoryEntry_;
  Engine::Event<std::int32_t> confirmed_;
  bool stepperShown_ = false;
};

}  // namespace Tarv::UI
