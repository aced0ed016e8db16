#pragma once
// The coordinator of the online battle screen. Once the session is joined it orders the two
// teams so that the local player's comes first, shows the team load board for at least 4.0 s
// of real time, hands both teams to the board presenter, prepares the action bar and, 0.5 s
// later, tells the server the client is ready. During the battle it passes board states and
// action results to the presenter and the bar, forwards the presenter's requests to the
// server and ends with the result view or a message. A fresh session whose first board state
// does not come within 20.0 s of the ready message shows a notice and returns to the queue.
// Every failure shows a message whose confirm takes the player back to the queue. While it
// sets up, its progress reporter tells the service how far loading has come; the result shows
// on the state view's notice.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Live/BattleActionBar.h"
#include "Tarv.UI/Live/HudStatBubbles.h"
#include "Tarv.UI/Live/OnlineSessionController.h"
#include "Tarv.UI/Live/QuickSlotButton.h"
#include "Tarv.UI/Live/SessionProgressReporter.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::UI {

class OnlineBattleHud : public OnlineSessionController {
  ENGINE_COMPONENT(OnlineBattleHud, OnlineSessionController)
  ENGINE_FIELDS(messageDialog_, actionBar_, statBubbles_)
  ENGINE_INVOKABLE(StartSetUp)

 public:
  using Members = std::vector<std::shared_ptr<Models::ParticipantRecord>>;
  // Starts the board with both teams (own team first) and the own member id; the player
  // presenter's start by default.
  using BoardSetUp =
      std::function<Engine::Task<void>(Members teamA, Members teamB, std::string ownId)>;
  // Replaces where the battle's result goes (tests); empty: the state view's notice, or,
  // in a scene without one, the message dialog, whose confirm returns to the queue.
  struct Hooks {
    std::function<void(bool won)> showResult;
  };
  // Published at the set-up of a resumed session: the own member's two values.
  struct OwnValueAMessage {
    std::int32_t value = 0;
  };
  struct OwnValueBMessage {
    std::int32_t value = 0;
  };

  static constexpr float kDefaultMinimumDisplay = 4.0f;
  static constexpr float kFirstStateTimeout = 20.0f;
  static constexpr float kSetUpDelay = 0.5f;
  static constexpr float kAfterSetUpDelay = 0.5f;

  OnlineBattleHud() = default;

  static void SetBoardSetUp(BoardSetUp setUp);
  static void SetHooks(Hooks hooks);

  void SetHudParts(Engine::Ref<MessageDialog> dialog, Engine::Ref<BattleActionBar> bar,
                   Engine::Ref<HudStatBubbles> bubbles);
  void SetMinimumDisplay(float seconds) { minimumDisplay_ = seconds; }

  // The own team first: the lists are swapped when the first does not hold the own id, and
  // the own member moves to the front. None when neither list holds it.
  struct OrderedTeams {
    Members teamA;
    Members teamB;
    std::shared_ptr<Models::ParticipantRecord> own;
  };
  static std::optional<OrderedTeams> OrderTeams(Members a, Members b, const std::string& ownId);
  // The flow's matchup intro before the battle: the opponent the other side names.
  Engine::Task<void> PlayIntroAsync(const OrderedTeams& teams);
  // The rest of the minimum display, rounded up to whole milliseconds; 0 when it has passed.
  static std::int64_t RemainingDisplayMs(float minimum, float elapsed);

  void StartSetUp();
  Engine::Task<void> BeginSetUp();
  void AfterSetUp();
  void ReturnToLobby();
  void OnSessionReadyAgain();
  void OnBattleFinished(bool won);
  void OnTransitionDone();
  void ForwardAction(const std::string& a, const std::string& b);
  void OnActionFailed(const std::string& error);
  static void ForwardSignal();

  bool FreshSession() const { return fresh_; }
  bool ReadySignalled() const { return readySignalled_; }
  bool AwaitingFirstState() const { return awaitingFirstState_; }
  bool TimeoutArmed() const { return timeoutArmed_; }
  bool SetUpDone() const { return setUpDone_; }
  const Members& TeamA() const { return teamA_; }
  const Members& TeamB() const { return teamB_; }
  // Made at the first set-up, with this screen as its host.
  const SessionProgressReporter* Reporter() const { return reporter_.get(); }

 protected:
  void Start() override;
  void OnDisable() override;
  void OnSessionJoined() override;
  void OnSessionError(std::shared_ptr<Models::ProgressResetPayload> record) override;
  void OnBattleStart() override;
  void OnBoardState(std::shared_ptr<Models::BoardSnapshot> record) override;
  void OnActionResult(std::shared_ptr<Models::BoardSidesPayload> record) override;
  void OnBattleEnd(std::shared_ptr<Models::SessionEndedPayload> record) override;

 private:
  static Engine::Task<void> SetUpAsync(Engine::Ref<OnlineBattleHud> self);
  Engine::Coroutine TimeoutRoutine(float seconds);
  void ShowFailure(std::string_view message);
  void PlayTransition();
  void ResetBubbles();
  void RemoveOwnHandlers();
  bool Deferred(std::function<void()> again);

  Engine::Ref<MessageDialog> messageDialog_;
  Engine::Ref<BattleActionBar> actionBar_;
  Engine::Ref<HudStatBubbles> statBubbles_;
  Engine::Ref<QuickSlotButton> quickSlot_;
  std::unique_ptr<SessionProgressReporter> reporter_;
  float minimumDisplay_ = kDefaultMinimumDisplay;
  bool fresh_ = false;
  bool readySignalled_ = false;
  bool awaitingFirstState_ = false;
  bool timeoutArmed_ = false;
  bool setUpDone_ = false;
  std::optional<Engine::CoroutineHandle> timeout_;
  Members teamA_;
  Members teamB_;

  Engine::EventToken readyAgainToken_;
  Engine::EventToken actionToken_;
  Engine::EventToken settledToken_;
  Engine::EventToken endedToken_;
  bool readyAgainSubscribed_ = false;
  bool presenterSubscribed_ = false;
  Engine::Ref<Game::Board::BattleBoardPresenter> presenter_;
};

}  // namespace Tarv::UI
