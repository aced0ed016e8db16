#pragma once
// The attempts popup in front of a game mode the player enters a limited number of times: the
// remaining attempts as a row of indicators, the balance, an enter button (while attempts
// remain; else the no-attempt alert), a refill (30 balance units set the count to 8, through
// the shared refill question: a balance below the price gives the link popup) and a button to
// the mode's web page where links are allowed. Its opener hands it the attempt record, which
// it shares (the refill writes the count), and whether entering is allowed.
// Owned by: its GameObject (a root of the hub placed by a slot, hidden until opened).
// Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Scenes/SmallPanelLink.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

// The opener's count of remaining attempts, shared with the popup.
struct AttemptRecord {
  std::int32_t Remaining = 0;
};
struct AttemptOptions {
  bool EnterAllowed = false;
};

class AttemptsPopup final : public PopupScreen, public SmallPanelTarget {
  ENGINE_COMPONENT(AttemptsPopup, PopupScreen)
  ENGINE_FIELDS(refillButton_, pageButton_, enterButton_, balanceText_, indicators_)
  ENGINE_INVOKABLE(Open, OnRefill)

 public:
  AttemptsPopup() = default;

  void Show(std::shared_ptr<AttemptRecord> attempts, AttemptOptions options);
  // The hub launcher's opening: a record of its own until the screens that own the count
  // open the popup.
  void Open() override;
  void Enter(std::string_view key);
  bool HasAttempts();
  void OnRefill();
  void RefillAsync();
  static void OpenExternalPage();
  void RefreshIndicators();
  void RefreshBalance();

  const std::shared_ptr<AttemptRecord>& Attempts() const { return attempts_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Indicators() const { return indicators_; }
  const Engine::Ref<Engine::Button>& EnterButton() const { return enterButton_; }
  const Engine::Ref<Engine::Button>& PageButton() const { return pageButton_; }
  const Engine::Ref<Engine::Text>& BalanceText() const { return balanceText_; }

 protected:
  void Awake() override;

 private:
  static void ShowNoAttempts();

  Engine::Ref<Engine::Button> refillButton_;
  Engine::Ref<Engine::Button> pageButton_;
  Engine::Ref<Engine::Button> enterButton_;
  Engine::Ref<Engine::Text> balanceText_;
  std::vector<Engine::Ref<Engine::GameObject>> indicators_;
  std::shared_ptr<AttemptRecord> attempts_ = std::make_shared<AttemptRecord>();
  AttemptOptions options_;
  std::shared_ptr<AttemptRecord> launcherAttempts_;
};

}  // namespace Tarv::UI::Panels
