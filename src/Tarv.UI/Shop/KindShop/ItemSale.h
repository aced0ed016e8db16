#pragma once
// The item sale shared by the two sell popups, and its two small widgets.
//   PriceButton    a price text and a button with one settable action
//   ValueLabel     a text showing a 64-bit value
//   ItemSellPopup  sells a chosen quantity of one owned item for wallet value D: a quantity
//                  stepper from 1 to the owned count (at most 99 shown), a price of quantity x
//                  the item's sale value; the confirmed sale is one request sent once, then the
//                  inventory loses the quantity, the wallet gains the price, an InventoryDelta
//                  of minus the quantity is published, a success message shows and, after a
//                  400 ms pause under the loading overlay, the completion callback runs
//   ItemSellPanel  the same sale, for the second item list; it also logs each sale
// A failed request changes nothing locally and leaves the popup open. A second confirm while a
// sale runs is refused.
// Owned by: their GameObjects (popups registered with PopupRegistry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Controls/StepperControls.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class PriceButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(PriceButton, Engine::Behaviour)
  ENGINE_FIELDS(priceText_, button_)

 public:
  PriceButton() = default;
  void SetAmount(std::int64_t value);
  // Every earlier listener of the button goes; the action is the one left.
  void SetAction(std::function<void()> action);
  const Engine::Ref<Engine::Text>& PriceText() const { return priceText_; }
  const Engine::Ref<Engine::Button>& GetButton() const { return button_; }
  void SetParts(Engine::Ref<Engine::Text> priceText, Engine::Ref<Engine::Button> button);

 private:
  void Invoke();

  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<Engine::Button> button_;
  std::function<void()> action_;
};

class ValueLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ValueLabel, Engine::Behaviour)
  ENGINE_FIELDS(text_)

 public:
  ValueLabel() = default;
  void SetValue(std::int64_t value);
  const Engine::Ref<Engine::Text>& GetText() const { return text_; }
  void SetText(Engine::Ref<Engine::Text> text) { text_ = std::move(text); }

 private:
  Engine::Ref<Engine::Text> text_;
};

// What both sell popups hold and do; the panel adds its log line.
class ItemSellBase : public OverlayPopupBase {
  ENGINE_ABSTRACT_COMPONENT(ItemSellBase, OverlayPopupBase)
  ENGINE_FIELDS(stepper_, itemCell_)

 public:
  void Show(Engine::Ref<Data::DataDefinition> item, std::int32_t ownedCount);
  void OnCountChanged(std::int32_t quantity);
  void OnConfirm();

  const std::function<void()>& Completed() const { return completed_; }
  void SetCompleted(std::function<void()> callback) { completed_ = std::move(callback); }

  std::int32_t Quantity() const { return quantity_; }
  std::int32_t OwnedCount() const { return owned_; }
  bool Selling() const { return selling_; }
  const Engine::Ref<Data::DataDefinition>& Item() const { return item_; }
  const Engine::Ref<PriceButton>& Price() const { return priceButton_; }
  const Engine::Ref<QuantityStepper>& Stepper() const { return stepper_; }
  void SetParts(Engine::Ref<QuantityStepper> stepper, Engine::Ref<RewardCellView> itemCell);

 protected:
  ItemSellBase() = default;
  void Awake() override;
  void Start() override;
  // Right after the request succeeded, before anything changes locally.
  virtual void OnSold(const std::string& itemId, std::int32_t quantity) {
    (void)itemId;
    (void)quantity;
  }

 private:
  static Engine::Task<void> SettleAsync(Engine::Ref<ItemSellBase> self,
                                        Engine::Ref<Data::DataDefinition> item,
                                        std::int32_t quantity);
  void ShowPrice();

  Engine::Ref<QuantityStepper> stepper_;
  Engine::Ref<RewardCellView> itemCell_;
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<Data::DataDefinition> item_;
  std::int32_t quantity_ = 1;
  std::int32_t owned_ = 0;
  Engine::Ref<PriceButton> priceButton_;
  std::function<void()> completed_;
  bool selling_ = false;
};

class ItemSellPopup final : public ItemSellBase {
  ENGINE_COMPONENT(ItemSellPopup, ItemSellBase)

 public:
  ItemSellPopup() = default;
};

class ItemSellPanel final : public ItemSellBase {
  ENGINE_COMPONENT(ItemSellPanel, ItemSellBase)

 public:
  ItemSellPanel() = default;

 protected:
  void OnSold(const std::string& itemId, std::int32_t quantity) override;
};

}  // namespace Tarv::UI
