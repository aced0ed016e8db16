#pragma once
// The online session screen of a player who watches a room's match: no controls of the
// player's own. It sets up the stage, the load board of both sides and the watching board
// from the stored session record, passes the board states, action results and the battle end
// to the watching board presenter, shows the presenter's messages in the state view and
// session errors in a dialog, and leaves on request (the leave signal, then the queue scene;
// the connection stays). The set-up runs once, whether the session controller or the delayed
// start reaches it first.
// Owned by: its GameObject (the observer scene's screen). Thread: main thread.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Tarv.Game/Board/SpectatorBoardPresenter.h"
#include "Tarv.UI/Live/OnlineSessionController.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class SessionObserverScreen final : public OnlineSessionController {
  ENGINE_COMPONENT(SessionObserverScreen, OnlineSessionController)
  ENGINE_FIELDS(leaveButton_, errorDialog_)
  ENGINE_INVOKABLE(RunSetUp, OnLeaveClicked)

 public:
  static constexpr float kSetUpDelaySeconds = 0.5f;

  SessionObserverScreen() = default;

  void SetObserverParts(Engine::Ref<Engine::Button> leaveButton, Engine::Ref<MessageDialog> dialog) {
    leaveButton_ = std::move(leaveButton);
    errorDialog_ = std::move(dialog);
  }

  // The delayed start's target: the set-up, once per screen.
  void RunSetUp() { OnSessionJoined(); }
  Engine::Task<void> SetUpAsync();
  void OnPresenterMessage(const std::string& text);
  // The leave signal (nothing goes on a closed socket), then the queue scene.
  void OnLeaveClicked();
  void OnErrorConfirmed();

  bool SetUpStarted() const { return setUpStarted_; }
  bool SetUpFinished() const { return setUpFinished_; }
  const Engine::Ref<MessageDialog>& ErrorDialog() const { return errorDialog_; }

  // The presenter's text with every comma turned into the separator.
  static std::string JoinParts(std::string_view text);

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
  static Engine::Ref<Game::Board::SpectatorBoardPresenter> Presenter();
  Engine::Task<void> RunSetUpAsync();
  void HideLoadBoard();
  void SetErrorConfirm(void (SessionObserverScreen::*onConfirm)());
  void OpenErrorDialog(const std::string& message, void (SessionObserverScreen::*onConfirm)());

  Engine::Ref<Engine::Button> leaveButton_;
  Engine::Ref<MessageDialog> errorDialog_;
  bool setUpStarted_ = false;
  bool setUpFinished_ = false;
  Engine::Ref<Game::Board::SpectatorBoardPresenter> messagePresenter_;
  Engine::EventToken messageToken_;
};

}  // namespace Tarv::UI
