/*
 * Runs the battle screen of an online session: it sets up the board, hands incoming states,
 * results and the end to the board presenter, and sends the player's actions back. Start leads
 * through BeginSetUp to SetUpAsync, which orders the teams, loads content and stage and subscribes
 * to the presenter; after a delay AfterSetUp sends the ready signal. The flags fresh_,
 * awaitingFirstState_, readySignalled_ and timeoutArmed_ tie that path to the incoming records. In
 * flow mode the OnlineSessionFlow component takes over errors, the result and the exit. OnDisable
 * takes the handlers off.
 */
#include "Tarv.UI/Live/OnlineBattleHud.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/Board/BoardRecords.h"
#include "Tarv.Game/Board/PlayerBoardPresenter.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Game/Session/KeyTextMap.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Widgets/TransitionEffect.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Live/BoardTeamRecords.h"
#include "Tarv.UI/Live/LiveTexts.h"
#include "Tarv.UI/Live/ModeStore.h"
#include "Tarv.UI/Live/OnlineSessionFlow.h"
#include "Tarv.UI/Live/RoomMemberFields.h"
#include "Tarv.UI/Live/SessionNoticeScreen.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI {

namespace {

using Managers::ScreenStateStore;
namespace Texts = Live::LiveTexts;

// May be empty, so each use in this code tests it first.
Engine::Ref<Game::RealtimeClient> Client() { return Game::RealtimeClient::TryGetInstance(); }

// One slot shared by all huds, created on first use. While it is empty, SetUpAsync starts the
// board with StartPlayerBoard.
OnlineBattleHud::BoardSetUp& BoardSetUpSlot() {
  static OnlineBattleHud::BoardSetUp setUp;
  return setUp;
}

OnlineBattleHud::Hooks& HooksSlot() {
  static OnlineBattleHud::Hooks hooks;
  return hooks;
}

// A null member and a member without the text both give an empty string, which OrderTeams does not
// accept as an own id.
std::string IdText(const std::shared_ptr<Models::ParticipantRecord>& member) {
  return member ? member->Text6.value_or(std::string()) : std::string();
}

// The player presenter of the scene starts the board; a scene without one cannot play.
Engine::Task<void> StartPlayerBoard(OnlineBattleHud::Members teamA, OnlineBattleHud::Members teamB,
                                    std::string ownId) {
  auto presenter = Game::Board::PlayerBoardPresenter::Instance();
  if (!presenter) throw Engine::InvalidOperationError(std::string(Texts::kHudNoPresenterError));
  // The start loads the action bar with the own member's party (its action buttons).
  auto task = presenter->StartAsync(std::move(ownId), ToBoardTeamRecords(teamA),
                                    ToBoardTeamRecords(teamB), OwnRecordExtrasOf);
  co_await std::move(task);
}

void ShowNotice(std::string_view text) {
  if (auto panel = AnimatedPanel::TryGetInstance()) panel->Show(std::string(text));
}

// Declared ahead of its definition in the second unnamed namespace block further down; both blocks
// are the same namespace.
std::string CodeOf(const std::shared_ptr<Models::ProgressResetPayload>& record);

}  // namespace

void OnlineBattleHud::SetBoardSetUp(BoardSetUp setUp) { BoardSetUpSlot() = std::move(setUp); }
void OnlineBattleHud::SetHooks(Hooks hooks) { HooksSlot() = std::move(hooks); }

void OnlineBattleHud::SetHudParts(Engine::Ref<MessageDialog> dialog,
                                  Engine::Ref<BattleActionBar> bar,
                                  Engine::Ref<HudStatBubbles> bubbles) {
  messageDialog_ = std::move(dialog);
  actionBar_ = std::move(bar);
  statBubbles_ = std::move(bubbles);
}

// Puts the own member's side first and the own member at its front. With a = [P, Q], b = [R, Me,
// S] and Me as own id, the sides are swapped and the result is teamA = [Me, R, S], teamB = [P, Q].
// An empty id, or one found on neither side, gives none; null members are passed over.
std::optional<OnlineBattleHud::OrderedTeams> OnlineBattleHud::OrderTeams(Members a, Members b,
                                                                        const std::string& ownId) {
  const auto isOwn = [&](const std::shared_ptr<Models::ParticipantRecord>& m) {
    return m && !ownId.empty() && IdText(m) == ownId;
  };
  if (std::none_of(a.begin(), a.end(), isOwn)) std::swap(a, b);
  const auto own = std::find_if(a.begin(), a.end(), isOwn);
  if (own == a.end()) return std::nullopt;
  // Moves only the own member to the front; those before it shift back by one and keep their
  // order.
  std::rotate(a.begin(), own, own + 1);
  OrderedTeams teams;
  // Has to be read before the list is moved into teamA on the next line.
  teams.own = a.front();
  teams.teamA = std::move(a);
  teams.teamB = std::move(b);
  return teams;
}

// Rounds up so that the wait does not end early: a minimum of 3 and 1.25 elapsed give 1750, and
// 0.0004 s left gives 1. The negated comparison also turns a NaN into 0.
std::int64_t OnlineBattleHud::RemainingDisplayMs(float minimum, float elapsed) {
  const float remaining = minimum - elapsed;
  if (!(remaining > 0.0f)) return 0;
  return static_cast<std::int64_t>(std::ceil(static_cast<double>(remaining) * 1000.0));
}

void OnlineBattleHud::Start() {
  // The search includes inactive objects, so a button that starts hidden is found as well.
  quickSlot_ = Engine::Object::FindAnyObjectByType<QuickSlotButton>(Engine::FindObjectsInactive::Include);
  if (quickSlot_) quickSlot_->SetAvailable(false);
  OnlineSessionController::Start();
  // The base Start may already have begun to leave the scene; no handler or set-up should be added
  // then.
  if (Leaving()) return;
  if (!ScreenStateStore::FlowMode) {
    if (auto client = Client(); client && !readyAgainSubscribed_) {
      // The flag keeps the handler from being added twice. The handler holds a bare this, so
      // RemoveOwnHandlers has to take it off before the object goes away.
      readyAgainSubscribed_ = true;
      readyAgainToken_ = client->SessionJoined.Add([this](auto) { OnSessionReadyAgain(); });
    }
    // The session was joined in the queue scene: let the scene settle before the set-up.
    if (StoredRecord()) Invoke("StartSetUp", kSetUpDelay);
  }
}

// Start schedules this method by its name as text, so both have to be renamed together.
void OnlineBattleHud::StartSetUp() { OnSessionJoined(); }

void OnlineBattleHud::OnSessionJoined() { BeginSetUp().Forget(); }

// Wraps the set-up so that its exceptions end here: the caller forgets the task, and nobody else
// would see them.
Engine::Task<void> OnlineBattleHud::BeginSetUp() {
  Engine::Ref<OnlineBattleHud> self(this);
  std::string failure;
  try {
    auto task = SetUpAsync(self);
    co_await std::move(task);
    co_return;
  } catch (const std::exception& error) {
    failure = error.what();
  }
  // The hud may have been destroyed while the set-up was waiting; no member may be touched before
  // this check.
  if (!self) co_return;
  Engine::Debug::LogError(std::string(Texts::kHudSetUpFailedLog) + failure);
  if (self->reporter_) self->reporter_->Finish();
  if (ScreenStateStore::FlowMode) {
    if (auto flow = self->GetComponent<OnlineSessionFlow>()) {
      flow->ShowError(std::string(Texts::kHudSetUpFailedMessage) + " " + failure,
                      [] { OnlineSessionFlow::Exit(); });
    }
    co_return;
  }
  // The load board and the overlay are taken down first so that they do not stay up with the
  // failure message.
  if (self->LoadBoard()) self->LoadBoard()->GetGameObject()->SetActive(false);
  Core::LoadingOverlay::HideShared();
  self->ShowFailure(Texts::kHudSetUpFailedMessage);
}

// Looks for a dialog in two places, the assigned part and then the popup registry. Confirming it
// leads to ReturnToLobby.
void OnlineBattleHud::ShowFailure(std::string_view message) {
  Engine::Ref<MessageDialog> dialog = messageDialog_;
  if (!dialog) {
    if (auto registry = PopupRegistry::Instance()) {
      dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog);
    }
  }
  if (!dialog) {
    // No dialog to confirm: go back at once rather than leave the player on a dead screen.
    ReturnToLobby();
    return;
  }
  // The dialog may be confirmed after this object is gone, so the action holds a checked reference
  // instead of this.
  Engine::Ref<OnlineBattleHud> self(this);
  // The dialog drops the action itself once it has run.
  dialog->SetConfirmAction([self] {
    if (self) self->ReturnToLobby();
  });
  dialog->SetMessage(std::string(message));
  dialog->Open();
}

// Works on the passed reference rather than on this, and tests it after each wait, because the
// scene can close while a step is loading. A thrown error goes to BeginSetUp, which shows it.
Engine::Task<void> OnlineBattleHud::SetUpAsync(Engine::Ref<OnlineBattleHud> self) {
  // Read once, so that all steps of this set-up follow the same mode even if the shared value
  // changes during a wait.
  const bool flow = ScreenStateStore::FlowMode;
  if (self->quickSlot_) {
    self->quickSlot_->SetAvailable(false);
    auto preload = self->quickSlot_->Preload();
    // Not awaited: the set-up goes on while the button loads.
    preload.Forget();
    if (!flow && self->LoadBoard()) {
      if (auto canvas = self->LoadBoard()->GetComponentInParent<Engine::Canvas>(true)) {
        self->quickSlot_->PlaceBelow(canvas);
      }
    }
  }
  self->PlayDefaultMusic();
  self->StartReports();

  auto client = Client();
  // The client's flag: the session became ready without a join request of ours (the service
  // put us straight into it); such a session waits for its first board state.
  self->fresh_ = self->timeoutArmed_ = client && client->SessionInterrupted();
  // From here until AfterSetUp the ready signal counts as not sent, and OnBoardState drops the
  // states of an interrupted session.
  self->awaitingFirstState_ = true;
  self->readySignalled_ = false;
  // A timeout left from an earlier set-up would otherwise send the player away during this one.
  if (self->timeout_) {
    self->StopCoroutine(*self->timeout_);
    self->timeout_.reset();
  }
  if (!self->reporter_) {
    self->reporter_ = std::make_unique<SessionProgressReporter>(Engine::Ref<Engine::Behaviour>(self));
  }
  self->reporter_->Start(std::string(Texts::kHudStageContent));

  // The shared pointer keeps the record alive through the waits below, even if the store drops it
  // meanwhile; its Status is read again near the end.
  auto record = StoredRecord();
  if (!record) throw Engine::InvalidOperationError(std::string(Texts::kHudNoRecordError));
  const std::string ownId = record->Text3.value_or(std::string());
  auto ordered = OrderTeams(record->SideA ? *record->SideA : Members(),
                            record->SideB ? *record->SideB : Members(), ownId);
  if (!ordered) throw Engine::InvalidOperationError(std::string(Texts::kHudNoOwnMemberError));
  self->teamA_ = ordered->teamA;
  self->teamB_ = ordered->teamB;
  // The load board is shown outside flow mode, and in flow mode only while ModeStore is active.
  const bool showBoard = !flow || ModeStore::Active();
  {
    auto content = self->PrepareContentAsync();
    co_await std::move(content);
    if (!self) co_return;
  }
  self->reporter_->SetStage(std::string(Texts::kHudStageBoard));

  auto board = self->LoadBoard();
  if (showBoard && board) {
    if (ModeStore::Active()) board->GetGameObject()->SetActive(true);
    auto show = TeamLoadBoard::ShowAllAsync(self->teamA_, self->teamB_, board);
    co_await std::move(show);
    if (!self) co_return;
  } else if (board) {
    board->GetGameObject()->SetActive(false);
  }
  float start = 0.0f;
  if (showBoard) {
    Core::LoadingOverlay::HideShared();
    // The clock starts before the stage loads, so loading time counts towards the minimum display.
    // With a minimum of 3 s and a load of 2 s, only 1 s is waited below.
    start = Engine::Time::RealtimeSinceStartup();
  }
  {
    auto stage = self->LoadStageAsync();
    co_await std::move(stage);
    if (!self) co_return;
  }
  // The load board is asked for again, since it may have gone during the stage load.
  if (showBoard && self->LoadBoard()) {
    const auto& own = ordered->own;
    const std::string display = own->Text9.value_or(std::string());
    std::int64_t displayId = 0;
    try {
      // An empty Text9 uses the record's Id, and so does one that std::stoll rejects as not
      // numeric or out of range. The parse stops at the first character that is no digit, so
      // "12ab" gives 12.
      displayId = display.empty() ? own->Id : std::stoll(display);
    } catch (const std::exception&) {
      displayId = own->Id;
    }
    self->LoadBoard()->SetOwnMemberId(displayId);
    self->LoadBoard()->Refresh();
    const auto wait = RemainingDisplayMs(self->minimumDisplay_,
                                         Engine::Time::RealtimeSinceStartup() - start);
    if (wait > 0) {
      auto delay = Engine::Delay(static_cast<double>(wait) / 1000.0);
      co_await std::move(delay);
      if (!self) co_return;
    }
  }

  auto initialTurn = record->Status;
  // The turn record's Text0 comes first; when there is no turn record, or its text is absent or
  // empty, the own member's Text17 is used.
  std::string mainKey = initialTurn && initialTurn->Text0 && !initialTurn->Text0->empty()
                            ? *initialTurn->Text0
                            : ordered->own->Text17.value_or(std::string());
  if (self->actionBar_) {
    auto prepare = self->actionBar_->PrepareAsync();
    co_await std::move(prepare);
    if (!self) co_return;
  }
  // The board and the action bar are set up side by side, and the code goes on only when both are
  // done.
  std::vector<Engine::Task<void>> both;
  // The conditional makes a copy of the stored function, so replacing the slot during the wait
  // does not affect this set-up.
  const BoardSetUp& setUp = BoardSetUpSlot() ? BoardSetUpSlot() : BoardSetUp(StartPlayerBoard);
  both.push_back(setUp(self->teamA_, self->teamB_, ownId));
  if (self->actionBar_) both.push_back(self->actionBar_->SetUpAsync(mainKey, initialTurn));
  auto all = Engine::WhenAll(std::move(both));
  co_await std::move(all);
  if (!self) co_return;

  if (self->statBubbles_ && self->actionBar_) self->statBubbles_->Attach(self->actionBar_);
  if (auto presenter = Game::Board::BattleBoardPresenter::Instance();
      presenter && !self->presenterSubscribed_) {
    // A repeated set-up must not subscribe again, or each action would be sent twice.
    self->presenterSubscribed_ = true;
    // Remembered so that RemoveOwnHandlers takes the handlers off the same presenter they were
    // added to, even if Instance has changed.
    self->presenter_ = presenter;
    Engine::Ref<OnlineBattleHud> hud = self;
    self->actionToken_ = presenter->ActionSignal.Add([hud](std::string a, std::string b) {
      if (hud) hud->ForwardAction(a, b);
    });
    self->settledToken_ = presenter->Settled.Add([] { ForwardSignal(); });
    self->endedToken_ = presenter->Ended.Add([hud](bool won, std::int32_t, std::string) {
      if (hud) hud->OnBattleFinished(won);
    });
  }
  if (!self->fresh_) {
    // A resumed session: whoever follows the own member's values hears them again.
    Core::TypeEventBus::Publish(OwnValueAMessage{RoomMemberFields::ValueA(*ordered->own)});
    Core::TypeEventBus::Publish(OwnValueBMessage{RoomMemberFields::ValueB(*ordered->own)});
  }
  // Awaited before the set-up counts as done, so in flow mode the ready signal goes out only after
  // the intro.
  if (flow && !self->fresh_) {
    auto intro = self->PlayIntroAsync(*ordered);
    co_await std::move(intro);
    if (!self) co_return;
  }
  self->setUpDone_ = true;
  Engine::Ref<OnlineBattleHud> later = self;
  // The delayed call belongs to the coroutine host, not to this object, and may fire after the hud
  // is gone; hence the check inside.
  Core::CoroutineHost::RunAfter(
      [later] {
        if (later) later->AfterSetUp();
      },
      kAfterSetUpDelay);
}

// Finds the opponent and shows the matchup. The teams come by reference and belong to SetUpAsync,
// which has to stay suspended on this task while it runs.
Engine::Task<void> OnlineBattleHud::PlayIntroAsync(const OrderedTeams& teams) {
  const bool mode = ModeStore::Active();
  std::shared_ptr<Models::ParticipantRecord> opponent;
  for (const auto& member : teams.teamB) {
    if (!member) continue;
    const std::string status = member->Text17.value_or(std::string());
    // With the mode active, the first member whose Text17 is not the vacant status is the
    // opponent; otherwise it is the first whose Text17 equals the opponent status. Finding none
    // fails the whole set-up.
    if (mode ? status != Config::KeyTexts::kLiveVacantStatus : status == Texts::kHudOpponentStatus) {
      opponent = member;
      break;
    }
  }
  if (!opponent) throw Engine::InvalidOperationError(std::string(Texts::kHudNoOpponentError));
  if (mode && LoadBoard()) LoadBoard()->GetGameObject()->SetActive(false);
  auto flow = GetComponent<OnlineSessionFlow>();
  if (!flow) co_return;
  // The matchup shows both figures as the board has just drawn them: the own unit's appearance
  // and the visual the opponent's view reports (none when the board has no view of it yet).
  Engine::Ref<Engine::GameObject> ownLook;
  Engine::Ref<Engine::GameObject> opponentLook;
  if (auto presenter = Game::Board::BattleBoardPresenter::Instance()) {
    if (auto* own = dynamic_cast<ILossAppearance*>(presenter->OwnView().Get())) {
      ownLook = own->AppearanceObject();
    }
    const auto view = presenter->GetView(IdText(opponent));
    // A unit view gives its visual root; any other kind of view falls back to its highlight
    // object.
    if (auto* unit = dynamic_cast<Game::Board::UnitView*>(view.Get())) {
      opponentLook = unit->VisualRoot();
    } else if (view) {
      opponentLook = view->HighlightObject();
    }
  }
  std::string ownName = teams.own ? teams.own->Text1.value_or(std::string()) : std::string();
  std::string opponentName = opponent->Text1.value_or(std::string());
  Engine::Task<void> intro = flow->ShowIntroAsync(ownLook, opponentLook, std::move(ownName),
                                                  std::move(opponentName));
  co_await std::move(intro);
}

void OnlineBattleHud::AfterSetUp() {
  if (reporter_) reporter_->Stop();
  // Armed only when the client reported an interrupted session at set-up, and disarmed by the
  // first accepted board state.
  if (timeoutArmed_) timeout_ = StartCoroutine(TimeoutRoutine(kFirstStateTimeout));
  if (ScreenStateStore::FlowMode) Engine::Debug::Log(Texts::kHudReadyLog);
  // Has to be set before the signal goes out, because OnBoardState drops an interrupted session's
  // states while it is false.
  readySignalled_ = true;
  if (auto client = Client()) client->SendClientSignalA();
}

Engine::Coroutine OnlineBattleHud::TimeoutRoutine(float seconds) {
  co_yield Engine::WaitForSecondsRealtime(seconds);
  // The handle is dropped first, since this routine is about to end and must not be stopped
  // through it later.
  timeout_.reset();
  if (!timeoutArmed_) co_return;
  timeoutArmed_ = false;
  ShowNotice(Texts::kHudNoFirstStateNotice);
  ReturnToLobby();
}

// Repeats the ready signal when the session is joined again before the first board state. Before
// AfterSetUp there is nothing to repeat, as it sends the signal itself; after the first state none
// is needed.
void OnlineBattleHud::OnSessionReadyAgain() {
  if (!readySignalled_ || !awaitingFirstState_) return;
  if (auto client = Client()) client->SendClientSignalA();
}

// True means the flow component has taken the call for later and the handler must return at once.
// Without flow mode or the component it answers false and the handler carries on.
bool OnlineBattleHud::Deferred(std::function<void()> again) {
  if (!ScreenStateStore::FlowMode) return false;
  auto flow = GetComponent<OnlineSessionFlow>();
  return flow && flow->Defer(std::move(again));
}

void OnlineBattleHud::ResetBubbles() {
  if (statBubbles_) statBubbles_->ResetBubbles();
}

void OnlineBattleHud::PlayTransition() {
  Engine::Ref<OnlineBattleHud> self(this);
  auto done = [self] {
    if (self) self->OnTransitionDone();
  };
  if (auto effect = TransitionEffect::TryGetInstance()) {
    try {
      effect->Play(done);
      // Ends here so that done is left to the effect; if Play throws, control falls through and
      // done runs directly.
      return;
    } catch (const std::exception& error) {
      Engine::Debug::LogWarning(std::string(Texts::kHudTransitionLog) + error.what());
    }
  }
  // No effect in the scene (or not started): the battle goes on without it.
  done();
}

void OnlineBattleHud::OnBoardState(std::shared_ptr<Models::BoardSnapshot> record) {
  auto client = Client();
  const bool interrupted = client && client->SessionInterrupted();
  // Together with the next line this drops states that arrive before the ready signal, whether the
  // interruption was noted at set-up or has only come since.
  if (!fresh_ && interrupted && !readySignalled_) return;
  if (fresh_ && !readySignalled_) return;
  Engine::Ref<OnlineBattleHud> self(this);
  if (Deferred([self, record] {
        if (self) self->OnBoardState(record);
      })) {
    return;
  }
  if (ScreenStateStore::FlowMode) Core::LoadingOverlay::HideShared();
  ResetBubbles();
  // The action bar gets the new turn record before the state is queued on the board.
  if (record && actionBar_) actionBar_->SetTurnRecord(record->Status);
  if (auto presenter = Game::Board::BattleBoardPresenter::Instance(); presenter && record) {
    presenter->EnqueueStateUpdate(Game::Board::BoardRecords::ToState(*record));
  }
  // Only a session that is not fresh gets the button here. A fresh one gets it from
  // OnTransitionDone, after the transition started below.
  if (ScreenStateStore::FlowMode && !fresh_ && quickSlot_) quickSlot_->SetAvailable(true);
  // Runs for the first accepted state alone. A fresh session then hides the load board, clears the
  // client's interruption flag and plays the transition; from here on it is handled like any
  // other.
  if (awaitingFirstState_) {
    awaitingFirstState_ = false;
    if (fresh_) {
      if (LoadBoard()) LoadBoard()->GetGameObject()->SetActive(false);
      fresh_ = false;
      if (client) client->ClearSessionInterrupted();
      if (ReconnectNotice() && ReconnectNotice()->GetGameObject()->ActiveSelf()) {
        ReconnectNotice()->Hide();
      }
      PlayTransition();
    }
  }
  // The first state has come in time. The flag is cleared besides stopping the coroutine, so a
  // routine that still resumes ends without leaving.
  if (timeoutArmed_) {
    timeoutArmed_ = false;
    if (timeout_) {
      StopCoroutine(*timeout_);
      timeout_.reset();
    }
  }
}

void OnlineBattleHud::OnTransitionDone() {
  // The effect can finish after the hud was switched off, and the button must then stay
  // unavailable.
  if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) return;
  if (quickSlot_) quickSlot_->SetAvailable(true);
}

void OnlineBattleHud::OnBattleStart() {
  if (ScreenStateStore::FlowMode) {
    Engine::Debug::Log(Texts::kHudBattleStartLog);
    Core::LoadingOverlay::HideShared();
    return;
  }
  // A fresh session plays its transition from OnBoardState; playing it here too would show it
  // twice.
  if (fresh_) return;
  if (LoadBoard()) LoadBoard()->GetGameObject()->SetActive(false);
  PlayTransition();
}

// Deferred may hold the record back; the whole method then runs again later, so nothing may be
// changed before that check.
void OnlineBattleHud::OnActionResult(std::shared_ptr<Models::BoardSidesPayload> record) {
  Engine::Ref<OnlineBattleHud> self(this);
  if (Deferred([self, record] {
        if (self) self->OnActionResult(record);
      })) {
    return;
  }
  ResetBubbles();
  if (!record) return;
  if (actionBar_) actionBar_->SetTurnRecord(record->Status);
  // The record's text is the script's own id, which the board needs to play it (it skips a
  // script without one); a refused action comes back as the failed answer to our send and
  // reaches OnActionFailed through the send's callback. Reading the text as an error code
  // would either show every round the service plays as an error or never play one.
  if (auto presenter = Game::Board::BattleBoardPresenter::Instance()) {
    presenter->EnqueueViewAction(Game::Board::BoardRecords::ToScript(*record));
  }
}

void OnlineBattleHud::OnBattleEnd(std::shared_ptr<Models::SessionEndedPayload> record) {
  Engine::Ref<OnlineBattleHud> self(this);
  if (Deferred([self, record] {
        if (self) self->OnBattleEnd(record);
      })) {
    return;
  }
  ResetBubbles();
  if (!record) return;
  if (auto presenter = Game::Board::BattleBoardPresenter::Instance()) {
    // Only starts the ending on the board. The result follows when the presenter raises Ended,
    // which calls OnBattleFinished.
    presenter->BeginEnd(Game::Board::BoardRecords::ToEnd(*record));
  }
}

// Picks the first result view available: the flow in flow mode, then the showResult hook, then the
// scene's state view, and last a plain message dialog.
void OnlineBattleHud::OnBattleFinished(bool won) {
  ResetBubbles();
  if (ReconnectNotice() && ReconnectNotice()->GetGameObject()->ActiveSelf()) ReconnectNotice()->Hide();
  if (ScreenStateStore::FlowMode) {
    if (auto flow = GetComponent<OnlineSessionFlow>()) flow->FinishSession(won).Forget();
    return;
  }
  if (HooksSlot().showResult) {
    HooksSlot().showResult(won);
    return;
  }
  if (StateView()) {
    StateView()->Show(won);
    return;
  }
  ShowFailure(won ? Texts::kHudWonMessage : Texts::kHudLostMessage);
}

namespace {
std::string CodeOf(const std::shared_ptr<Models::ProgressResetPayload>& record) {
  return record ? record->Text0.value_or(std::string()) : std::string();
}
}  // namespace

void OnlineBattleHud::OnSessionError(std::shared_ptr<Models::ProgressResetPayload> record) {
  if (!record) return;
  const std::string code = CodeOf(record);
  if (ScreenStateStore::FlowMode) {
    auto flow = GetComponent<OnlineSessionFlow>();
    if (!flow) return;
    // In flow mode this one code ends the session as a loss without an error message; the others
    // show their text and leave through Exit.
    if (code == Config::KeyTexts::kLiveCodeQ) {
      flow->EndWithLoss();
      return;
    }
    flow->ShowError(std::string(Game::KeyTextMap::Get(code)), [] { OnlineSessionFlow::Exit(); });
    return;
  }
  ShowFailure(Game::KeyTextMap::Get(code));
}

void OnlineBattleHud::ReturnToLobby() {
  if (ScreenStateStore::FlowMode) {
    OnlineSessionFlow::Exit();
    return;
  }
  // Dropped before either way out, so the stored session does not outlast this screen.
  ScreenStateStore::SessionRecord->Value.reset();
  auto client = Client();
  // Without a connection the queue cannot be used, so the player leaves altogether; with one, the
  // client's session is reset and the queue scene opens.
  if (!client || !client->IsConnected()) {
    Leave();
    return;
  }
  client->ResetSession();
  Open(Destination::Queue);
}

void OnlineBattleHud::ForwardAction(const std::string& a, const std::string& b) {
  auto client = Client();
  if (!client) return;
  Engine::Ref<OnlineBattleHud> self(this);
  // The answer can arrive after the scene has closed, so the callback checks the hud before using
  // it. An absent error text is passed on as an empty one.
  client->SendBoardSides(a, b, [self](const Models::TextOrNil& error) {
    if (self) self->OnActionFailed(error.value_or(std::string()));
  });
}

// Gives the turn back after a refused action: the action bar stops being busy and the presenter
// resumes the turn, so the player can choose again.
void OnlineBattleHud::OnActionFailed(const std::string& error) {
  ShowNotice(Game::KeyTextMap::Get(error));
  if (actionBar_) actionBar_->ClearBusy();
  if (auto presenter = Game::Board::PlayerBoardPresenter::Instance()) presenter->ResumeTurn();
}

void OnlineBattleHud::ForwardSignal() {
  if (auto client = Client()) client->SendClientSignalB();
}

void OnlineBattleHud::RemoveOwnHandlers() {
  if (auto client = Client(); client && readyAgainSubscribed_) {
    client->SessionJoined.Remove(readyAgainToken_);
  }
  // Cleared even when the client is already gone, as no handler is left to remove then.
  readyAgainSubscribed_ = false;
  if (statBubbles_) statBubbles_->Detach();
  // The tokens are valid only for the remembered presenter, so it is released after all three
  // handlers are off.
  if (presenter_ && presenterSubscribed_) {
    presenter_->ActionSignal.Remove(actionToken_);
    presenter_->Settled.Remove(settledToken_);
    presenter_->Ended.Remove(endedToken_);
  }
  presenterSubscribed_ = false;
  presenter_ = {};
}

void OnlineBattleHud::OnDisable() {
  if (reporter_) reporter_->Stop();
  if (quickSlot_) quickSlot_->SetAvailable(false);
  ResetBubbles();
  // Own handlers come off before the base class does its part, so no presenter or client event
  // reaches a hud that is shutting down.
  RemoveOwnHandlers();
  OnlineSessionController::OnDisable();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OnlineBattleHud)
