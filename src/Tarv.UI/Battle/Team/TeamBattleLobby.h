#pragma once
// TeamBattleLobby: the screen from which the player enters a team battle of a timed event. One
// load (PlayerDataApi::Get733 with the event id) gives the event, the attempts left and the
// standing; the lobby shows the attempts as markers, the account balance, the time left until
// the event's end and, while the event is open, a countdown to the next half hour (the local
// clock, the attempt hub's function). Entering stores the entry's battle key as the pending
// battle key and loads the battle scene; with no attempts left (also before the load) an alert
// says so. A refill buys eight attempts back for 30 of the balance after a confirmation (a
// lower balance opens the link popup, no request). Back opens the back scene or the hub; exit
// the hub.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Models/Records/MenuEntryRecords.h"
#include "Tarv.UI/Kit/Controls/EndTimeCountdownLabel.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class TeamBattleLobby final : public Engine::Behaviour {
  ENGINE_COMPONENT(TeamBattleLobby, Engine::Behaviour)
  ENGINE_FIELDS(eventId_, entryKeys_, battleSceneName_, backSceneName_, refillButton_, linkButton_,
                backButton_, exitButton_, balanceLabel_, attemptMarkers_, entryButtons_,
                countdownLabel_, confirmDialog_, endTimeLabel_)

 public:
  TeamBattleLobby() = default;

  void BindButtons();
  void Enter(const std::string& key);
  // The key becomes the pending battle key and the team battle scene opens: no attempt check.
  void OpenWithKey(const std::string& key);
  bool HasAttempts();
  void Refresh();
  void OnRefillClicked();
  void RefillAsync();
  void OpenLink();
  void Exit();
  void Back();
  void UpdateMarkers();
  void UpdateBalanceLabel();
  void UpdateCountdown();
  // The end time as the end-time label takes it: an instant (UTC, with its "Z"), or the empty
  // text without one.
  static std::string EndTimeText(const std::optional<Engine::DateTime>& endTime);

  // ---- read-backs
  const std::optional<Models::MenuEntry>& Event() const { return eventRecord_; }
  const std::optional<Models::EntryStatus>& Attempts() const { return attemptsRecord_; }
  const std::optional<Models::StandingRecord>& Standing() const { return extraRecord_; }
  const std::vector<Engine::Ref<Engine::GameObject>>& Markers() const { return attemptMarkers_; }
  const std::vector<Engine::Ref<Engine::Button>>& EntryButtons() const { return entryButtons_; }
  const Engine::Ref<Engine::Text>& CountdownLabel() const { return countdownLabel_; }
  const Engine::Ref<Engine::Text>& BalanceLabel() const { return balanceLabel_; }
  void SetBattleSceneName(std::string name) { battleSceneName_ = std::move(name); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void LoadAsync();
  void ShowEntryButtons();
  std::int32_t Remaining() const { return attemptsRecord_ ? attemptsRecord_->CounterA : 0; }

  std::string eventId_;
  std::vector<std::string> entryKeys_;
  std::string battleSceneName_;
  std::string backSceneName_;
  Engine::Ref<Engine::Button> refillButton_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::Button> exitButton_;
  Engine::Ref<Engine::Text> balanceLabel_;
  std::vector<Engine::Ref<Engine::GameObject>> attemptMarkers_;
  std::vector<Engine::Ref<Engine::Button>> entryButtons_;
  Engine::Ref<Engine::Text> countdownLabel_;
  Engine::Ref<MessageDialog> confirmDialog_;
  Engine::Ref<EndTimeCountdownLabel> endTimeLabel_;

  std::optional<Models::MenuEntry> eventRecord_;
  std::optional<Models::EntryStatus> attemptsRecord_;
  std::optional<Models::StandingRecord> extraRecord_;
};

}  // namespace Tarv::UI
