#pragma once
// The popup in which the player confirms a collection purchase: the item again in a
// non-interactive cell, a title with its name, the quantity stepper (shown only for the
// currency item and for stackables of the two stack kinds; others are bought one at a time),
// the total (quantity x price) and the confirm button. It calls no endpoint: confirming
// raises Confirmed with the quantity and closes the panel; the screen runs the purchase.
// The stepper's limit is what wallet value F pays for, at most 99; a free item has no cap
// but the stepper's 99.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Shop/Collection/CategoryItemCell.h"
#include "Tarv.UI/Kit/Controls/StepperControls.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class PurchaseDetailPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(PurchaseDetailPanel, Engine::Behaviour)
  ENGINE_FIELDS(itemCell_, quantityStepper_, titleText_, priceGroup_, priceText_, confirmButton_)
  ENGINE_INVOKABLE(Confirm, Hide)

 public:
  PurchaseDetailPanel() = default;

  void Show(Engine::Ref<Data::DataDefinition> definition);
  void Clear();
  void SetQuantity(std::int32_t quantity);
  void RefreshTotal();
  void Confirm();
  void Hide();

  // The title template with every placeholder replaced by the name.
  static std::string FormatTitle(std::string_view name);
  // What the balance pays for at the definition's price (integer division); no cap (-1) for a
  // price of 0 or less or no definition.
  static std::int64_t MaxAffordable(const Engine::Ref<Data::DataDefinition>& definition,
                                    std::int64_t balance);
  // Whether the player may choose a quantity for the item.
  static bool AllowsQuantity(const Engine::Ref<Data::DataDefinition>& definition);

  Engine::Event<std::int32_t>& Confirmed() { return confirmed_; }
  std::int32_t Quantity() const { return quantity_; }
  const Engine::Ref<Data::DataDefinition>& Item() const { return item_; }
  const Engine::Ref<CategoryItemCell>& ItemCell() const { return itemCell_; }
  const Engine::Ref<QuantityStepper>& Stepper() const { return quantityStepper_; }
  const Engine::Ref<Engine::Text>& TitleText() const { return titleText_; }
  const Engine::Ref<Engine::Text>& PriceText() const { return priceText_; }
  const Engine::Ref<Engine::Text>& TotalLabel() const { return totalLabel_; }
  const Engine::Ref<Engine::Button>& ConfirmButton() const { return confirmButton_; }
  bool StepperShown() const { return stepperShown_; }

  // For panels built in code: set before the object wakes (the window child is still needed).
  void Wire(Engine::Ref<CategoryItemCell> cell, Engine::Ref<QuantityStepper> stepper,
            Engine::Ref<Engine::Text> title, Engine::Ref<Engine::GameObject> priceGroup,
            Engine::Ref<Engine::Text> priceText, Engine::Ref<Engine::Button> confirm) {
    itemCell_ = std::move(cell);
    quantityStepper_ = std::move(stepper);
    titleText_ = std::move(title);
    priceGroup_ = std::move(priceGroup);
    priceText_ = std::move(priceText);
    confirmButton_ = std::move(confirm);
  }

 protected:
  void Awake() override;

 private:
  std::int64_t Total() const;

  Engine::Ref<CategoryItemCell> itemCell_;
  Engine::Ref<QuantityStepper> quantityStepper_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::GameObject> priceGroup_;
  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Text> totalLabel_;
  Engine::Ref<PopupWindow> window_;
  Engine::Ref<Data::DataDefinition> item_;
  std::int32_t quantity_ = 1;
  bool stepperShown_ = false;
  Engine::Event<std::int32_t> confirmed_;
};

}  // namespace Tarv::UI
