#pragma once
// The paid choice popup: one profile setting changed to one of five fixed choices for a price
// in the balance (1000 with status A, 2000 without; a balance equal to the price is enough).
// The current choice is marked; the player picks one, confirms the price in the message
// dialog, and the choice is posted; then the balance is charged locally, the profile keeps the
// choice's code and the opener's callback gets the chosen key.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Character/Profile/HubMailTexts.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class PaidChoicePopup : public PopupScreen {
  ENGINE_COMPONENT(PaidChoicePopup, PopupScreen)
  ENGINE_FIELDS(choiceButtons_, confirmButton_, cancelButton_, priceWithStatus_, priceWithoutStatus_)
  ENGINE_INVOKABLE(Cancel, Confirm)

 public:
  PaidChoicePopup() = default;

  // currentCode: the profile's choice code as the opener has it (none counts as empty).
  void Show(std::optional<std::string> currentCode, std::function<void(std::string)> onDone);
  void Cancel();
  void Confirm();
  void Choose(const Engine::Ref<TabButton>& button);
  std::int32_t GetPrice() const;

  // The key's display name, else the key itself.
  static std::string DisplayName(std::string_view key);

  const std::vector<Engine::Ref<TabButton>>& ChoiceButtons() const { return choiceButtons_; }
  const Engine::Ref<Engine::Button>& ConfirmButton() const { return confirmButton_; }
  const Engine::Ref<TabButton>& Chosen() const { return chosen_; }
  bool HasCallback() const { return static_cast<bool>(onDone_); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Purchase(std::string key);

  std::vector<Engine::Ref<TabButton>> choiceButtons_;
  Engine::Ref<Engine::Button> confirmButton_;
  Engine::Ref<Engine::Button> cancelButton_;
  std::int32_t priceWithStatus_ = HubMailTexts::kPaidChoiceStatusPrice;
  std::int32_t priceWithoutStatus_ = HubMailTexts::kPaidChoicePrice;

  std::function<void(std::string)> onDone_;
  Engine::Ref<TabButton> chosen_;
  std::string currentCode_;
};

}  // namespace Tarv::UI
