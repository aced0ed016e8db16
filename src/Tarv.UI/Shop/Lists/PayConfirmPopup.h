#pragma once
// PayConfirmPopup asks the player to confirm a payment before its owner carries the action out.
// Its panel shows what the player holds (the balance, the first profile amount, the counts of
// the two ticket items), marks the payment kind and words the message after how the cost will
// be paid: the profile amount for the first kind, else a ticket of either item when the player
// has one, else the balance. Confirming checks the player can pay (an alert when not) and hands
// the confirmation to the owner, then closes. Nothing is sent or charged here.
// Owned by: its prefab (the popup registry's instance). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// How a cost is paid, in the message's order of preference.
enum class PayWay { ProfileAmount, TicketA, TicketB, Balance };

class PayConfirmPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(PayConfirmPanel, Engine::Behaviour)
  ENGINE_FIELDS(ticketAText_, ticketBText_, balanceText_, amountText_, messageText_, firstKindMark_,
                secondKindMark_, confirmButton_)

 public:
  // The kind compared with the fixed kind texts, ordinally ignoring case.
  static bool IsKind(std::string_view kind, std::string_view fixed);
  static PayWay WayFor(std::string_view kind, std::int64_t ticketsA, std::int64_t ticketsB);

  void Setup(std::string kind, std::int32_t cost);
  void OnConfirmClicked();
  void SetConfirm(std::function<void()> confirm) { confirm_ = std::move(confirm); }
  const Engine::Ref<Engine::Text>& Message() const { return messageText_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<Engine::Text> ticketAText_;
  Engine::Ref<Engine::Text> ticketBText_;
  Engine::Ref<Engine::Text> balanceText_;
  Engine::Ref<Engine::Text> amountText_;
  Engine::Ref<Engine::Text> messageText_;
  Engine::Ref<Engine::GameObject> firstKindMark_;
  Engine::Ref<Engine::GameObject> secondKindMark_;
  Engine::Ref<Engine::Button> confirmButton_;
  std::string kind_;
  std::int32_t cost_ = 0;
  std::function<void()> confirm_;
};

class PayConfirmPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(PayConfirmPopup, Engine::Behaviour)
  ENGINE_INVOKABLE(Close)

 public:
  void Show(std::string kind, std::int32_t cost);
  void Close();
  void OnPanelConfirmed();
  // The owner's step, run when a confirmation passes its checks.
  void SetOnConfirm(std::function<void()> confirm) { confirm_ = std::move(confirm); }

 protected:
  void Awake() override { BindParts(); }

 private:
  void BindParts();

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<PayConfirmPanel> panel_;
  std::string kind_;
  std::int32_t cost_ = 0;
  std::function<void()> confirm_;
};

}  // namespace Tarv::UI
