/*
 * Drives the watching screen from set-up to leaving. Start schedules the set-up, which may also
 * come from OnSessionJoined; it prepares content, stage, load board and presenter strictly in that
 * order. Battle records are converted and handed to the presenter, and its messages come back
 * through an event to the state view. A failed set-up and a session error share one dialog, and
 * confirming it leads to OnLeaveClicked.
 */
#include "Tarv.UI/Live/SessionObserverScreen.h"

#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Game/Board/BoardRecords.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/KeyTextMap.h"
#include "Tarv.Models/Wire/BoardSidesPayload.h"
#include "Tarv.Models/Wire/BoardSnapshot.h"
#include "Tarv.Models/Wire/ProgressResetPayload.h"
#include "Tarv.Models/Wire/SessionEndedPayload.h"
#include "Tarv.UI/Kit/Widgets/TransitionEffect.h"
#include "Tarv.UI/Live/BoardTeamRecords.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {

using Members = std::vector<std::shared_ptr<Models::ParticipantRecord>>;
namespace Texts = Live::LiveTexts;

void HideOverlay() {
  if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
}

}  // namespace

Engine::Ref<Game::Board::SpectatorBoardPresenter> SessionObserverScreen::Presenter() {
  return Game::Board::SpectatorBoardPresenter::Instance();
}

// Each comma is replaced on its own, with no trimming and no parts dropped: "a,b" gets one
// separator and "a,,b" gets two in a row. The reserved size is just a starting point, as a longer
// separator makes the text grow.
std::string SessionObserverScreen::JoinParts(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (const char c : text) {
    if (c == ',') {
      joined += Texts::kObserverMessageSeparator;
    } else {
      joined += c;
    }
  }
  return joined;
}

void SessionObserverScreen::Start() {
  OnlineSessionController::Start();
  if (leaveButton_) {
    leaveButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &SessionObserverScreen::OnLeaveClicked));
  }
  // Whatever the base decided: the set-up still comes once the delay is over, while the
  // screen exists (an invoke ends with its object).
  Invoke("RunSetUp", kSetUpDelaySeconds);
}

void SessionObserverScreen::OnDisable() {
  OnlineSessionController::OnDisable();
  // The token belongs to the presenter that issued it, so that one is remembered instead of asking
  // for the current instance, which could be another or gone.
  if (messagePresenter_) messagePresenter_->MessageRaised.Remove(messageToken_);
  messagePresenter_ = nullptr;
}

void SessionObserverScreen::OnSessionJoined() {
  // The controller and the delayed start may both get here: the set-up runs once.
  if (setUpStarted_) return;
  // Set before the task starts, because a coroutine can run some way before it first waits. It
  // stays set after a failure, so the set-up is not tried again.
  setUpStarted_ = true;
  RunSetUpAsync().Forget();
}

// Nobody awaits this task, so exceptions from the set-up are caught here and turned into a log
// entry and a dialog.
Engine::Task<void> SessionObserverScreen::RunSetUpAsync() {
  Engine::Ref<SessionObserverScreen> self(this);
  std::exception_ptr failure;
  try {
    Engine::Task<void> setUp = SetUpAsync();
    co_await std::move(setUp);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure || !self) co_return;  // a failure after the screen went is dropped
  Engine::Debug::LogException(failure);
  // The set-up may have stopped before or after its own HideOverlay, so both covers are removed
  // here; otherwise they could stay over the dialog.
  HideLoadBoard();
  HideOverlay();
  OpenErrorDialog(std::string(Texts::kObserverSetUpFailedMessage), &SessionObserverScreen::OnLeaveClicked);
}

// The screen can be destroyed during any of the awaits, so self is tested after each one before
// members are used again.
Engine::Task<void> SessionObserverScreen::SetUpAsync() {
  Engine::Ref<SessionObserverScreen> self(this);
  StartReports();
  PlayDefaultMusic();
  Engine::Task<void> content = PrepareContentAsync();
  co_await std::move(content);
  if (!self) co_return;
  Engine::Task<void> stage = LoadStageAsync();
  co_await std::move(stage);
  if (!self) co_return;
  const auto record = StoredRecord();
  // A missing record or side becomes an empty list. The lists are copies, so replacing the stored
  // record during the awaits below does not affect them.
  const Members sideA = record && record->SideA ? *record->SideA : Members();
  const Members sideB = record && record->SideB ? *record->SideB : Members();
  Engine::Task<void> board = TeamLoadBoard::ShowAllAsync(sideA, sideB, LoadBoard());
  co_await std::move(board);
  if (!self) co_return;
  // The overlay stays up until the load board has finished showing, and the load board itself
  // stays until OnBattleStart.
  HideOverlay();
  if (auto presenter = Presenter()) {
    Engine::Task<void> start = presenter->StartAsync(ToBoardTeamRecords(sideA), ToBoardTeamRecords(sideB));
    co_await std::move(start);
    if (!self) co_return;
    // The presenter is tested again because it may have gone during the await. One token is kept,
    // so a second subscription must not be added while messagePresenter_ is set.
    if (presenter && !messagePresenter_) {
      messagePresenter_ = presenter;
      messageToken_ = presenter->MessageRaised.Add([self](const std::string& text) {
        if (self) self->OnPresenterMessage(text);
      });
    }
  }
  setUpFinished_ = true;
}

void SessionObserverScreen::OnPresenterMessage(const std::string& text) {
  if (text.empty()) return;
  if (StateView()) StateView()->ShowMessage(JoinParts(text));
}

// Takes a member function so that callers can choose what confirming does; the action tests self
// in case the dialog outlives the screen.
void SessionObserverScreen::SetErrorConfirm(void (SessionObserverScreen::*onConfirm)()) {
  if (!errorDialog_) return;
  Engine::Ref<SessionObserverScreen> self(this);
  errorDialog_->SetConfirmAction([self, onConfirm] {
    if (self) ((*self).*onConfirm)();
  });
}

void SessionObserverScreen::OpenErrorDialog(const std::string& message,
                                            void (SessionObserverScreen::*onConfirm)()) {
  SetErrorConfirm(onConfirm);
  if (!errorDialog_) return;
  errorDialog_->SetMessage(message);
  errorDialog_->Open();
}

void SessionObserverScreen::OnSessionError(std::shared_ptr<Models::ProgressResetPayload> record) {
  // Without a record there is no text to show, so the confirm action is set but the dialog is not
  // opened from here.
  if (!record) {
    SetErrorConfirm(&SessionObserverScreen::OnErrorConfirmed);
    return;
  }
  OpenErrorDialog(std::string(Game::KeyTextMap::GetOrDefault(record->Text0)),
                  &SessionObserverScreen::OnErrorConfirmed);
}

void SessionObserverScreen::OnErrorConfirmed() {
  // Removed before leaving, so confirming again does not send the leave signal twice.
  if (errorDialog_) errorDialog_->SetConfirmAction(nullptr);
  OnLeaveClicked();
}

void SessionObserverScreen::HideLoadBoard() {
  if (LoadBoard()) LoadBoard()->GetGameObject()->SetActive(false);
}

// The load board goes at once instead of in the effect's callback, so it is also hidden when there
// is no effect. That is why the callback is empty.
void SessionObserverScreen::OnBattleStart() {
  static const std::function<void()> kNothing = [] {};
  if (auto effect = TransitionEffect::TryGetInstance()) effect->Play(kNothing);
  HideLoadBoard();
}

// A null record is passed on as an empty optional, not dropped, so the presenter still learns that
// an update came. OnActionResult and OnBattleEnd do the same.
void SessionObserverScreen::OnBoardState(std::shared_ptr<Models::BoardSnapshot> record) {
  auto presenter = Presenter();
  if (!presenter) return;
  presenter->EnqueueStateUpdate(record ? std::optional(Game::Board::BoardRecords::ToState(*record)) : std::nullopt);
}

void SessionObserverScreen::OnActionResult(std::shared_ptr<Models::BoardSidesPayload> record) {
  auto presenter = Presenter();
  if (!presenter) return;
  presenter->EnqueueViewAction(record ? std::optional(Game::Board::BoardRecords::ToScript(*record)) : std::nullopt);
}

void SessionObserverScreen::OnBattleEnd(std::shared_ptr<Models::SessionEndedPayload> record) {
  auto presenter = Presenter();
  if (!presenter) return;
  presenter->BeginEnd(record ? std::optional(Game::Board::BoardRecords::ToEnd(*record)) : std::nullopt);
}

void SessionObserverScreen::OnLeaveClicked() {
  if (auto client = Game::RealtimeClient::TryGetInstance()) client->SendClientSignalC();
  Open(Destination::Queue);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SessionObserverScreen)
