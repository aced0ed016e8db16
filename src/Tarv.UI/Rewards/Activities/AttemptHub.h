#pragma once
// The attempt hub family: the hub panel of one backend activity that the player enters a
// limited number of times. One load (PlayerDataApi::Get733 with the panel's activity key) gives
// the activity's info and counter records; the panel shows the remaining attempts as pips, the
// account balance, the end date and, while the activity is open, a countdown to the next half
// hour and the start buttons. A start button writes its id into LaunchSelection and opens the
// activity scene, or shows an alert when no attempts are left; the refill button buys a full set
// of attempts for a fixed price after a confirmation (a balance below the price gives the link
// popup, no request).
//   AttemptHubScreen  also keeps the answer's list record and can open the activity's view scene
//                     without an attempt check (OpenWithId)
//   AttemptHubPanel   the second member: info and counter records only
// Until a load succeeded the timer does not run and the start buttons and the refill do nothing.
// Owned by: its GameObject (a component of its scene). Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Rewards/Activities/ActivityRecords.h"
#include "Tarv.UI/Kit/Controls/EndTimeCountdownLabel.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class AttemptHubBase : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(AttemptHubBase, Engine::Behaviour)
  ENGINE_FIELDS(activityKey_, refillButton_, linkButton_, secondSceneButton_, mainSceneButton_,
                balanceText_, pips_, startButtons_, idTexts_, timerText_, refillDialog_,
                endDateLabel_)

 public:
  static constexpr std::size_t kStartPairs = 5;
  // Start buttons 1 to 4 follow the open flag; the fifth stays as the scene set it.
  static constexpr std::size_t kFlaggedStartButtons = 4;

  void WireButtons();
  void Refresh();
  void UpdatePips();
  void UpdateBalance();
  bool HasAttemptsLeft();
  void StartWithId(const std::string& id);
  void OnRefillClicked();
  void RefillAsync();
  void OpenLink();
  void OpenMainScene();
  void OpenSecondScene();
  // The timer text at this moment (local time).
  void UpdateTimer();
  // Minutes and seconds left from now until the next full or half hour, as the timer shows
  // them.
  static std::string TimerText(Engine::DateTime now);
  // The refill's question, the same on every screen that refills attempts: a balance below the
  // price opens the link popup and nothing else; otherwise the screen's own dialog (its texts
  // its own), else the registry's message dialog with title and message, confirms before
  // onConfirm runs.
  static void AskToRefill(std::int64_t price, const Engine::Ref<MessageDialog>& ownDialog,
                          std::string title, std::string message, std::function<void()> onConfirm);

  const std::string& ActivityKey() const { return activityKey_; }
  void SetActivityKey(std::string key) { activityKey_ = std::move(key); }
  const std::optional<AttemptInfoRecord>& Info() const { return info_; }
  const std::optional<ActivityStateRecord>& Counter() const { return counter_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Pips() const { return pips_; }
  const std::vector<Engine::Ref<Engine::Button>>& StartButtons() const { return startButtons_; }
  const std::vector<std::string>& IdTexts() const { return idTexts_; }
  const Engine::Ref<Engine::Text>& TimerTextField() const { return timerText_; }
  const Engine::Ref<Engine::Text>& BalanceText() const { return balanceText_; }
  const Engine::Ref<EndTimeCountdownLabel>& EndDateLabel() const { return endDateLabel_; }

 protected:
  AttemptHubBase();
  void Start() override;
  void Update() override;

  void LoadAsync();
  // What a member keeps of the answer beyond the info and counter parts.
  virtual void KeepExtra(const Dto::PlayerDataRecord733& answer) = 0;

 private:
  void ShowStartButtons();

  std::string activityKey_;
  Engine::Ref<Engine::Button> refillButton_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::Button> secondSceneButton_;
  Engine::Ref<Engine::Button> mainSceneButton_;
  Engine::Ref<Engine::Text> balanceText_;
  std::vector<Engine::Ref<Engine::GameObject>> pips_;
  std::vector<Engine::Ref<Engine::Button>> startButtons_;
  std::vector<std::string> idTexts_;
  Engine::Ref<Engine::Text> timerText_;
  Engine::Ref<MessageDialog> refillDialog_;
  Engine::Ref<EndTimeCountdownLabel> endDateLabel_;

  std::optional<AttemptInfoRecord> info_;
  std::optional<ActivityStateRecord> counter_;
};

class AttemptHubScreen final : public AttemptHubBase {
  ENGINE_COMPONENT(AttemptHubScreen, AttemptHubBase)

 public:
  AttemptHubScreen() = default;

  // The id becomes the launch selection and the activity's view scene opens: no attempt check,
  // no overlay.
  void OpenWithId(const std::string& id);
  const std::optional<AttemptListRecord>& List() const { return list_; }

 protected:
  void KeepExtra(const Dto::PlayerDataRecord733& answer) override;

 private:
  std::optional<AttemptListRecord> list_;
};

class AttemptHubPanel final : public AttemptHubBase {
  ENGINE_COMPONENT(AttemptHubPanel, AttemptHubBase)

 public:
  AttemptHubPanel() = default;

 protected:
  void KeepExtra(const Dto::PlayerDataRecord733&) override {}
};

}  // namespace Tarv::UI
