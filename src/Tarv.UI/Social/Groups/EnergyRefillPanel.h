#pragma once
// EnergyRefillPanel: the player's group energy (current / cap as text and fill bar) with two
// actions, each confirmed first and checked against the player's funds before the question:
// - Refill: sets the energy from the backend's answer (capped). Paid with one free pass when the
//   player has any, else the refill price in wallet B (the refill kind names it) or the
//   account balance. Refused for too little (two codes), it shows the shortage notice.
// - Raise the cap by 50 for 500 of the balance; hidden at cap 200. Refused for too little or at
//   the top cap, it shows that notice.
// Both hide the overlay at their end and route other failures to the error handler. A cap of 0
// fills the bar to 0.
// The component sits on the document's root with its window and dialogs below: a notice shown
// as the panel closes stays up, and the panel goes once it is closed.
// Owned by: its GameObject (the facility panel opens it). Thread: main thread.

#include <cstdint>
#include <exception>
#include <string>

#include "Tarv.UI/Social/Groups/GroupPanelTargets.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class EnergyRefillPanel final : public GroupEnergyRefillTarget {
  ENGINE_COMPONENT(EnergyRefillPanel, GroupEnergyRefillTarget)
  ENGINE_FIELDS(freePassLabel_, energyLabel_, capLabel_, raiseLabel_, energyFill_,
                balancePriceObject_, freePassObject_, walletBPriceObject_, priceLabel_, closeButton_,
                refillButton_, raiseButton_, infoDialog_, confirmDialog_, banner_, window_)
  ENGINE_INVOKABLE(Close, ConfirmRefill, ConfirmRaise)

 public:
  EnergyRefillPanel() = default;

  void RefreshCounter() override;
  void RefreshCap() override;
  void RefreshAll();
  void Open();
  void Close();
  void ConfirmRefill();
  void ConfirmRaise();
  std::string InsufficientText() const;

  // current / cap in single precision; 0 for a cap of 0 or less.
  static float FillOf(std::int64_t current, std::int64_t cap);

  bool HasFreePass() const { return hasFreePass_; }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  // Hides the panel; while the info notice is up only the window goes, the rest when it closes.
  void CloseBehindNotice();
  void RefillAsync();
  void RaiseCapAsync();
  void OnRefillRefused(std::exception_ptr error);
  void OnRaiseRefused(std::exception_ptr error);
  void Notice(std::string_view title, std::string_view text);
  void ClearConfirmListeners();

  Engine::Ref<Engine::Text> freePassLabel_;
  Engine::Ref<Engine::Text> energyLabel_;
  Engine::Ref<Engine::Text> capLabel_;
  Engine::Ref<Engine::Text> raiseLabel_;
  Engine::Ref<Engine::Image> energyFill_;
  Engine::Ref<Engine::GameObject> balancePriceObject_;
  Engine::Ref<Engine::GameObject> freePassObject_;
  Engine::Ref<Engine::GameObject> walletBPriceObject_;
  Engine::Ref<Engine::Text> priceLabel_;
  Engine::Ref<Engine::Button> closeButton_;
  Engine::Ref<Engine::Button> refillButton_;
  Engine::Ref<Engine::Button> raiseButton_;
  Engine::Ref<MessageDialog> infoDialog_;
  Engine::Ref<MessageDialog> confirmDialog_;
  Engine::Ref<AnimatedPanel> banner_;
  Engine::Ref<Engine::GameObject> window_;
  bool closePending_ = false;
  bool hasFreePass_ = false;
};

}  // namespace Tarv::UI
