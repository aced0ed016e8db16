#pragma once
// The special item bought for the balance in fixed amounts. The opener passes the amount
// owned, the unit price and a purchase callback that talks to the backend and answers
// success; the popup offers its amount buttons, shows the total, checks the balance before
// anything is sent (the balance link popup when short), runs the callback through the screen
// action runner (busy flag, overlay, logged report), takes the total off the local balance on
// success, closes at once and confirms with a toast. A failed purchase leaves it open.
// Owned by: its prefab (the opener holds a reference). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class AmountOptionButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(AmountOptionButton, Engine::Behaviour)
  ENGINE_FIELDS(amount_, button_, amountText_, priceText_, highlight_)

 public:
  std::int32_t Amount() const { return amount_; }
  void Setup(std::int32_t unitPrice, std::function<void(AmountOptionButton&)> clicked);
  void SetHighlighted(bool highlighted);
  void Click();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::int32_t amount_ = 1;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Text> amountText_;
  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<Engine::GameObject> highlight_;
  std::function<void(AmountOptionButton&)> clicked_;
};

class SpecialItemPurchaseView final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpecialItemPurchaseView, Engine::Behaviour)
  ENGINE_FIELDS(ownedText_, iconImage_, options_, totalText_, confirmButton_)

 public:
  void SetOwned(std::int32_t owned);
  void SetupOptions(std::int32_t unitPrice);
  // The amount of the first present option, 1 without one.
  std::int32_t FirstAmount() const;
  void ShowSelection(std::int32_t amount, std::int64_t total);
  void SetCallbacks(std::function<void(std::int32_t)> selected, std::function<void()> confirm);
  const Engine::Ref<Engine::Text>& TotalText() const { return totalText_; }
  const Engine::Ref<Engine::Image>& Icon() const { return iconImage_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Confirm();

  Engine::Ref<Engine::Text> ownedText_;
  Engine::Ref<Engine::Image> iconImage_;
  std::vector<Engine::Ref<AmountOptionButton>> options_;
  Engine::Ref<Engine::Text> totalText_;
  Engine::Ref<Engine::Button> confirmButton_;
  GenerationCounter iconGeneration_;
  std::function<void(std::int32_t)> selected_;
  std::function<void()> confirm_;
};

class SpecialItemPurchasePopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpecialItemPurchasePopup, Engine::Behaviour)
  ENGINE_INVOKABLE(Hide, Confirm)

 public:
  using Purchase = std::function<Engine::Task<bool>(std::int32_t amount)>;

  void Open(std::int32_t owned, std::int32_t unitPrice, Purchase purchase);
  void Hide();
  void HideImmediate();
  // The confirm handler (the view's confirm button).
  void Confirm();
  void Select(std::int32_t amount);

  std::int32_t SelectedAmount() const { return selected_; }
  std::int64_t Total() const { return static_cast<std::int64_t>(selected_) * unitPrice_; }
  bool Busy() const { return busy_; }
  // The toast text for an amount (the name's plural for any amount but 1).
  static std::string ToastFor(std::int32_t amount);

 protected:
  void Awake() override { EnsureInit(); }

 private:
  void EnsureInit();

  std::string itemName_;
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<SpecialItemPurchaseView> view_;
  Purchase purchase_;
  std::int32_t unitPrice_ = 0;
  std::int32_t selected_ = 1;
  bool busy_ = false;
};

}  // namespace Tarv::UI
