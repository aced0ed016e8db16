#pragma once
// AttemptPurchasePopup: asks the player to confirm buying one attempt of the two-variant mode.
// Open stores the mode key and the price, writes them into its message and shows the popup;
// Confirm runs the confirm action the caller set (at most once per Open) and hides it; Close
// only hides it. A confirm without an Open, or a second confirm, does nothing.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class AttemptPurchasePopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(AttemptPurchasePopup, Engine::Behaviour)
  ENGINE_FIELDS(panel_, titleText_, messageText_)
  ENGINE_INVOKABLE(Confirm, Close)

 public:
  AttemptPurchasePopup() = default;

  // Runs when the player confirms; replaced by every caller that sets it.
  std::function<void()> ConfirmAction;

  void Open(std::string modeKey, std::int32_t price);
  void Confirm();
  void Close();

  bool IsOpen() const;
  const std::string& ModeKey() const { return modeKey_; }
  std::int32_t Price() const { return price_; }
  const Engine::Ref<Engine::Text>& MessageText() const { return messageText_; }

 private:
  Engine::Ref<Engine::GameObject> panel_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> messageText_;
  std::string modeKey_;
  std::int32_t price_ = 0;
  bool armed_ = false;
};

}  // namespace Tarv::UI
