/*
 * Carries one live battle from its ticket to its result, keeping the screen's session controller
 * switched off until a ticket is stored and the set-up handler is subscribed. Participant lists
 * from the realtime client are checked, rebuilt on the board one round at a time and written back
 * to the stored session, while work handed to Defer waits for the rebuild. Errors go to a dialog,
 * or, while ModeStore is active, to a stored message key and an immediate exit. The loss, win and
 * mode endings share the finishing_, resultShown_ and isExiting_ flags, which keep two endings
 * from running together. The usual way out is Exit, which clears the shared session state before
 * it opens the home scene. Coroutines hold a self reference and test it after a wait, because the
 * component may be destroyed meanwhile.
 */
#include "Tarv.UI/Live/OnlineSessionFlow.h"

#include <exception>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.Http/Endpoints/SessionViewApiB.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Models/Wire/SessionJoinedPayload.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Game/BattlePrep/StageDefinitionAsset.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Widgets/TransitionEffect.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Live/BoardTeamRecords.h"
#include "Tarv.UI/Live/FlowTexts.h"
#include "Tarv.UI/Live/LiveBoardViews.h"
#include "Tarv.UI/Live/ModeStore.h"
#include "Tarv.UI/Live/SessionTraceSettings.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Tarv::UI {
namespace {

using Managers::ScreenStateStore;

// True for no value, an empty string or whitespace alone: find_first_not_of returns npos in the
// last two cases. " \t" is blank, " a " is not.
bool FlowBlank(const std::optional<std::string>& text) {
  return !text || text->find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

// A missing side and a missing or empty id count as not found, so an empty id never matches a
// member whose Text6 is empty too.
bool FlowSideHolds(const Models::RecordList<Models::ParticipantRecord>& side,
                   const Models::TextOrNil& memberId) {
  if (!side || !memberId || memberId->empty()) return false;
  for (const std::shared_ptr<Models::ParticipantRecord>& member : *side) {
    if (member && member->Text6 == memberId) return true;
  }
  return false;
}

// Rethrows the stored exception to learn its type. The pointer must not be null, as
// std::rethrow_exception requires a real exception; a type not derived from std::exception gives
// an empty text.
std::string FlowMessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return std::string();
  }
}

void FlowShowOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
}
void FlowHideOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
}

// The live presenter's rebuild with the set-up's units: the id text, the kind and the name.
Engine::Task<void> FlowRebuildOnPresenter(const Models::RecordList<Models::ParticipantRecord>& units) {
  Engine::Ref<Game::Board::BattleBoardPresenter> presenter =
      Game::Board::BattleBoardPresenter::Instance();
  // The throw surfaces at the co_await in OnBoardSetup, which turns it into an error for the
  // player and leaves the round unapplied.
  if (!presenter) throw Engine::InvalidOperationError("no board presenter");
  std::vector<Game::Board::BoardTeamRecord> records =
      ToBoardTeamRecords(units ? *units : std::vector<std::shared_ptr<Models::ParticipantRecord>>());
  co_await presenter->RebuildAsync(std::move(records));
}

}  // namespace

// The board rebuild and the source of the loss animation are held as callables. Both defaults look
// the presenter up when they are called, not here, so the flow can be constructed before a
// presenter exists.
OnlineSessionFlow::OnlineSessionFlow()
    : defaultSessionCode_(Config::KeyTexts::kLiveDefaultSessionCode),
      applyUnits_(FlowRebuildOnPresenter),
      lossUnitSource_([]() -> ILossAppearance* {
        Engine::Ref<Game::Board::BattleBoardPresenter> presenter =
            Game::Board::BattleBoardPresenter::Instance();
        if (!presenter || !presenter->OwnView()) return nullptr;
        // A view that does not implement ILossAppearance gives null, and EndWithLoss then goes to
        // the result without an animation.
        return dynamic_cast<ILossAppearance*>(presenter->OwnView().Get());
      }) {}

void OnlineSessionFlow::SetParts(Engine::Ref<Engine::Behaviour> controller,
                                 Engine::Ref<MessageDialog> dialog,
                                 Engine::Ref<MatchResultPanel> resultPanel) {
  sessionController_ = std::move(controller);
  errorDialog_ = std::move(dialog);
  resultPanel_ = std::move(resultPanel);
  // The controller is switched off here as well as in Awake, so it stays off whichever of the two
  // runs first. Only StartAsync switches it on.
  if (sessionController_) sessionController_->SetEnabled(false);
}

// isExiting_ is shared with the static Exit and stays true after a screen has been left. It must
// be cleared here, or the next screen could never exit.
void OnlineSessionFlow::Awake() {
  isExiting_ = false;
  ScreenStateStore::FlowMode = true;
  if (sessionController_) sessionController_->SetEnabled(false);
}

void OnlineSessionFlow::Start() { StartAsync().Forget(); }

// Static counterpart of the choice made in StartAsync: the stored code if there is one, otherwise
// the configured default. LoadStageAsync uses it as the key for the stage definition.
std::string OnlineSessionFlow::DisplayCode() {
  return ScreenStateStore::SessionCode.empty() ? std::string(Config::KeyTexts::kLiveDefaultSessionCode)
                                               : ScreenStateStore::SessionCode;
}

// Takes one of two paths. A ticket already in SessionText starts the session at once; otherwise
// one is requested for the session code, stored, and the same begin step runs from the success
// callback. A failed request ends in ShowError, whose close action leaves the screen.
Engine::Task<void> OnlineSessionFlow::StartAsync() {
  Engine::Ref<OnlineSessionFlow> self(this);
  FlowShowOverlay();
  const auto begin = [self] {
    if (!self) return;
    Engine::Ref<Game::RealtimeClient> client = Game::RealtimeClient::Instance();
    // A clear ready flag: the controller starts from a clean connection.
    if (client && !client->SessionInterrupted()) client->Disconnect();
    // Subscribed before the controller is enabled, so that a participant list arriving soon after
    // the connection already finds its handler.
    self->SubscribeSetups();
    if (self->sessionController_) self->sessionController_->SetEnabled(true);
  };
  if (!ScreenStateStore::SessionText.empty()) {
    begin();
    co_return;
  }
  const std::string code = ScreenStateStore::SessionCode.empty() ? defaultSessionCode_
                                                                 : ScreenStateStore::SessionCode;
  // The overlay is the controller's to hide once it has connected.
  Engine::Task<void> run = ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("session ticket")
          .OverlayShownByCaller()
          .HideInline()
          .FailWith([self](std::exception_ptr error) {
            if (self) self->ShowError(FlowMessageOf(error), [] { Exit(); });
          }),
      [code] { return Http::SessionViewApiB::Call1129(std::optional<std::string>(code)); },
      [self, begin](std::shared_ptr<Dto::SessionViewRecord1129> ticket) {
        if (!self) return;
        ScreenStateStore::SessionText = ticket && ticket->Result ? *ticket->Result : std::string();
        begin();
      });
  // Awaited as a named task: the call and step objects live in the runner's frame.
  co_await std::move(run);
}

void OnlineSessionFlow::SubscribeSetups() {
  // Guards against a second handler, which would run OnBoardSetup twice for one list. With no
  // client the flag stays false, so a later call can still subscribe.
  if (subscribed_) return;
  Engine::Ref<Game::RealtimeClient> client = Game::RealtimeClient::Instance();
  if (!client) return;
  Engine::Ref<OnlineSessionFlow> self(this);
  setupToken_ = client->ParticipantListReceived.Add(
      [self](std::shared_ptr<Models::ParticipantListPayload> record) {
        if (self) self->OnBoardSetup(std::move(record)).Forget();
      });
  subscribed_ = true;
}

void OnlineSessionFlow::OnDestroy() {
  // Cancelled ahead of the subscription check, so that result polling and stage preparation
  // receive the cancellation even if no set-up handler was ever added.
  destroyed_.Cancel();
  if (!subscribed_) return;
  if (Engine::Ref<Game::RealtimeClient> client =
          Game::RealtimeClient::TryGetInstance()) {
    client->ParticipantListReceived.Remove(setupToken_);
  }
  subscribed_ = false;
}

// Stores the code and drops the old ticket and session record before the scene opens. With
// SessionText empty, the new screen's StartAsync requests a ticket for this code instead of
// reusing the last one. A blank code throws before anything is changed.
void OnlineSessionFlow::OpenForContent(const std::string& code) {
  if (FlowBlank(code)) throw Engine::ArgumentError(std::string(FlowTexts::kBlankCode) + " (code)");
  ScreenStateStore::SessionCode = code;
  ScreenStateStore::SessionText.clear();
  ScreenStateStore::SessionRecord->Value.reset();
  Core::ScreenNavigator::OpenLiveDataScene();
}

// Returns true when the callback was queued, to be run after the current rebuild. On false nothing
// was kept, and the caller has to do the work itself. A queued callback is dropped if the rebuild
// fails.
bool OnlineSessionFlow::Defer(std::function<void()> callback) {
  if (!applying_) return false;
  deferred_.push_back(std::move(callback));
  return true;
}

// Accepts a set-up only if it can be applied whole, so OnBoardSetup can use the record's fields
// without further null checks.
bool OnlineSessionFlow::IsValidSetup(const Models::ParticipantListPayload* record) {
  if (record == nullptr) return false;
  // Int0 counts from zero and must stay below Int1: with Int1 = 3 the values 0, 1 and 2 pass,
  // while 3 and -1 are refused.
  if (record->Int0 < 0 || record->Int0 >= record->Int1) return false;
  if (!record->Participants) return false;
  const std::size_t count = record->Participants->size();
  if (count < 1 || count > 3) return false;
  std::set<std::string> ids;
  for (const std::shared_ptr<Models::ParticipantRecord>& unit : *record->Participants) {
    if (!unit || unit->KindText != Config::KeyTexts::kLiveUnitKind) return false;
    if (!unit->Text6 || unit->Text6->empty() || !unit->ContentKey || unit->ContentKey->empty()) {
      return false;
    }
    ids.insert(*unit->Text6);
  }
  // The set drops duplicates, so a repeated id makes it smaller than the list: ids 7, 8, 7 leave a
  // set of 2 against a count of 3, and the set-up is refused.
  return ids.size() == count;
}

// Applies one round: log, validate, drop stale rounds, rebuild, update the stored session, run the
// deferred work, then signal the client. applying_ is true only during the rebuild and the
// bookkeeping right after it, and the round counts as applied only once the rebuild has succeeded.
Engine::Task<void> OnlineSessionFlow::OnBoardSetup(
    std::shared_ptr<Models::ParticipantListPayload> record) {
  Engine::Ref<OnlineSessionFlow> self(this);
  // The arguments are evaluated before the call, so present cannot protect a dereference inside
  // them. That is why each value below carries its own null check as well. Logging comes before
  // validation, so refused set-ups appear in the log too.
  const auto valueOr = [](bool present, std::int64_t value) {
    return present ? std::to_string(value) : std::string(FlowTexts::kNullValue);
  };
  Engine::Debug::Log(Engine::Format(
      FlowTexts::kSetupLog, valueOr(record != nullptr, record ? record->Int0 : 0),
      valueOr(record != nullptr, record ? record->Int1 : 0),
      valueOr(record && record->Participants,
              record && record->Participants
                  ? static_cast<std::int64_t>(record->Participants->size())
                  : 0)));
  if (!IsValidSetup(record.get())) {
    ShowError(std::string(Config::KeyTexts::kLiveCodeInvalidSetup), [] { Exit(); });
    co_return;
  }
  // With round 1 applied, a repeated 1 or a late 0 is dropped without an error and 2 goes on. The
  // test precedes the applying_ check, so an old round arriving during a rebuild does no harm.
  if (record->Int0 <= lastAppliedRound_) co_return;  // stale: already applied
  // Rounds are not queued. A newer one arriving during a rebuild is an error, and so is a repeat
  // of the round being rebuilt, because lastAppliedRound_ has not moved yet.
  if (applying_) {
    ShowError(std::string(Config::KeyTexts::kLiveCodeOutOfOrder), [] { Exit(); });
    co_return;
  }
  applying_ = true;
  std::exception_ptr failure;
  try {
    co_await applyUnits_(record->Participants);
    if (self) {
      self->lastAppliedRound_ = record->Int0;
      if (auto stored = std::static_pointer_cast<Models::SessionJoinedPayload>(
              ScreenStateStore::SessionRecord->Value)) {
        // The units are the other side's, as the board replaces them: the own member's side
        // stays, so a resumed set-up still finds the own member in the stored session.
        if (FlowSideHolds(stored->SideB, stored->Text3) && !FlowSideHolds(stored->SideA, stored->Text3)) {
          // Reached only when the own member is found in SideB and not in SideA. If the member is
          // in both sides or in neither, SideB is replaced.
          stored->SideA = record->Participants;
        } else {
          stored->SideB = record->Participants;
        }
      }
      // Cleared before the queue is drained, so a callback that calls Defer gets false and carries
      // on instead of queuing itself again.
      self->applying_ = false;
      while (!self->deferred_.empty()) {
        // Each callback is moved out and popped before it runs, so the queue is already consistent
        // if the callback changes it or throws.
        std::function<void()> next = std::move(self->deferred_.front());
        self->deferred_.pop_front();
        if (next) next();
      }
      if (Engine::Ref<Game::RealtimeClient> client =
              Game::RealtimeClient::TryGetInstance()) {
        // Sent last, after the board, the stored session and the deferred work have caught up with
        // the round. A failed rebuild sends nothing.
        client->SendClientSignalA();
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  self->applying_ = false;
  // After a success the queue is already empty. After a failure this discards callbacks that were
  // waiting for a board that was never rebuilt.
  self->deferred_.clear();
  if (failure) {
    self->ShowError(std::string(FlowTexts::kApplyFailedPrefix) + FlowMessageOf(failure), [] { Exit(); });
  }
}

// Outside a mode session the code is shown and closing the dialog exits. In a mode session that is
// set to end quietly, a quiet-end code disconnects and leaves after a delay, and other codes fail.
// Otherwise a renewable code earns one fresh ticket and a second join, and the rest fail.
Engine::Task<void> OnlineSessionFlow::OnSessionError(std::string code) {
  Engine::Ref<OnlineSessionFlow> self(this);
  if (!ModeStore::Active()) {
    ShowError(code, [] { Exit(); });
    co_return;
  }
  const bool renewable = ModeStore::IsRenewableCode(code);
  if (ModeStore::EndQuietly()) {
    if (ModeStore::IsQuietEndCode(code)) {
      co_await EndQuietlyAsync(code);
    } else {
      FailInModeStore(code);
    }
    co_return;
  }
  if (!renewable || joinRetried_) {
    FailInModeStore(code);
    co_return;
  }
  // Set before the request and not reset here. A failed second join comes back through
  // OnSessionError, and this flag sends it to FailInModeStore instead of round the loop again.
  joinRetried_ = true;
  Engine::Task<void> run = ScreenAction::Run(
      this,
      ScreenActionOptions().Id("mode ticket renewal").NoOverlay().FailWith(
          [self](std::exception_ptr error) {
            if (self) self->FailInModeStore(FlowMessageOf(error));
          }),
      [] { return Http::MessageScreenApi::Post861(); },
      [self](std::shared_ptr<Dto::MessageScreenRecord861> record) {
        if (!self) return;
        const std::string ticket = record && record->Ticket ? *record->Ticket : std::string();
        ModeStore::SetTicket(ticket);
        if (Engine::Ref<Game::RealtimeClient> client =
                Game::RealtimeClient::Instance()) {
          client->SendJoinSession(ticket, [self](const Models::TextOrNil& error) {
            if (self) self->OnSessionError(error.value_or(std::string())).Forget();
          });
        }
      });
  // Awaited as a named task: the call and step objects live in the runner's frame.
  co_await std::move(run);
}

Engine::Task<void> OnlineSessionFlow::EndQuietlyAsync(std::string code) {
  Engine::Ref<OnlineSessionFlow> self(this);
  Engine::Debug::Log(std::string(FlowTexts::kQuietEndLog) + code + std::string(FlowTexts::kQuietEndSuffix));
  if (Engine::Ref<Game::RealtimeClient> client =
          Game::RealtimeClient::TryGetInstance()) {
    client->Disconnect();
  }
  FlowShowOverlay();
  // The connection is already closed and the overlay covers the board during this pause. If the
  // screen is destroyed meanwhile, whatever destroyed it has already moved on, so Exit is skipped.
  co_await Engine::Delay(kQuietEndSeconds);
  if (self) Exit();
}

// Ends the battle as lost on this side, without waiting for a message from the session. It does
// nothing once a result, a finish, an exit or an earlier loss is under way. With a unit to
// animate, the result waits for the animation's completion callback; without one it follows at
// once.
void OnlineSessionFlow::EndWithLoss() {
  if (resultShown_ || finishing_ || isExiting_ || lossStarted_) return;
  lossStarted_ = true;
  Engine::Debug::Log(FlowTexts::kLossLog);
  // Switched off before the disconnect, so the controller is already disabled when the connection
  // closes.
  if (sessionController_) sessionController_->SetEnabled(false);
  if (Engine::Ref<Game::RealtimeClient> client =
          Game::RealtimeClient::TryGetInstance()) {
    client->Disconnect();
  }
  // The action bar closes as it does when a step of the board ends.
  if (auto* panel = dynamic_cast<Game::Board::IBoardActionPanel*>(
          Core::SceneReferenceRegistry::GetSlot12().Get())) {
    panel->Hide();
  }
  ILossAppearance* unit = lossUnitSource_ ? lossUnitSource_() : nullptr;
  if (unit == nullptr) {
    FinishSession(false).Forget();
    return;
  }
  unit->StopRoutineAndHide();
  unit->ResetStateValue();
  Engine::Ref<OnlineSessionFlow> self(this);
  // The callback is set before ReplayAppearanceState starts the animation, so even an immediate
  // completion is caught. It checks the state again because the screen may have exited or shown a
  // result while the animation ran.
  unit->SetAppearanceDone([self, unit] {
    if (!self || isExiting_ || self->resultShown_) return;
    // Taken first: the next line replaces this very callback.
    Engine::Ref<OnlineSessionFlow> flow = self;
    ILossAppearance* appearance = unit;
    // A second completion of the same animation finds nothing left to do.
    static const ILossAppearance::Callback kNothing = [] {};
    appearance->SetAppearanceDone(kNothing);
    appearance->HideAppearance();
    flow->FinishSession(false).Forget();
  });
  unit->ReplayAppearanceState();
}

// In a mode session no dialog opens and onClose is never called; the message is handed on as the
// code and FailInModeStore exits by itself. Otherwise the flow's own dialog is preferred, then the
// one from the popup registry.
void OnlineSessionFlow::ShowError(const std::string& message, std::function<void()> onClose) {
  if (ModeStore::Active()) {
    FailInModeStore(message);
    return;
  }
  Engine::Debug::LogError(std::string(FlowTexts::kErrorLogPrefix) + message);
  FlowHideOverlay();
  Engine::Ref<MessageDialog> dialog = errorDialog_;
  if (!dialog) {
    if (Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance()) {
      dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog);
    }
  }
  if (!dialog) {
    // No dialog to close: the way out is taken at once rather than leaving the player stuck.
    if (onClose) onClose();
    return;
  }
  dialog->ShowWithConfirm(std::string(), message, std::move(onClose));
}

// Leaves without asking the player: the reason is stored as a message key, and the overlay stays
// up while the home scene opens.
void OnlineSessionFlow::FailInModeStore(const std::string& code) {
  Engine::Debug::LogError(std::string(FlowTexts::kModeFailLogPrefix) + code);
  ModeStore::SetPendingMessageKey(ModeStore::MessageKeyForCode(code));
  FlowShowOverlay();
  Exit();
}

// Clears the session state that outlives the scene. It is called by Exit and directly after a won
// result, where the next screen may be a different one. SessionCode is left as it is.
void OnlineSessionFlow::ResetState() {
  isExiting_ = true;
  ScreenStateStore::SessionText.clear();
  ScreenStateStore::SessionRecord->Value.reset();
  if (ModeStore::Active()) {
    ModeStore::SetEndedFlag(true);
    ModeStore::SetEndedValue(true);
    ModeStore::Clear();
  }
  // This method is static, so the flow has to be looked up in the scene. If none is found, the
  // disconnect and the FlowMode reset below still happen.
  if (Engine::Ref<OnlineSessionFlow> flow = Engine::Object::FindAnyObjectByType<OnlineSessionFlow>()) {
    if (flow->sessionController_) flow->sessionController_->SetEnabled(false);
  }
  if (Engine::Ref<Game::RealtimeClient> client =
          Game::RealtimeClient::TryGetInstance()) {
    client->Disconnect();
  }
  ScreenStateStore::FlowMode = false;
}

void OnlineSessionFlow::Exit() {
  if (isExiting_) return;
  // A mode session came from the opponent lobby, which lives in the hub: the hub's link router
  // opens it again on the mode's ended flag. The message screens' own scene is not built, and
  // leaving for it would leave the player on the finished battle.
  ResetState();
  Core::ScreenNavigator::OpenHomeScene();
}

// Has three endings. A mode session ignores won and waits for the mode's own status; a loss shows
// zero rewards without asking the server; a win fetches the result, credits the wallets and shows
// the reward.
Engine::Task<void> OnlineSessionFlow::FinishSession(bool won) {
  if (finishing_ || resultShown_) co_return;
  Engine::Ref<OnlineSessionFlow> self(this);
  if (ModeStore::Active()) {
    WaitForModeResult().Forget();
    co_return;
  }
  if (!won) {
    resultShown_ = true;
    FlowHideOverlay();
    static const RewardResultRecord kZeros{};
    if (Engine::Ref<RewardPopup> popup = RewardPopup::Instance()) {
      popup->Show(std::string(FlowTexts::kResultLabel), std::string(FlowTexts::kOutcomeLoss), &kZeros,
                  [] { Exit(); }, false);
    } else {
      Exit();
    }
    co_return;
  }
  finishing_ = true;
  FlowShowOverlay();
  std::shared_ptr<Dto::AccountRecord415> result;
  std::exception_ptr failure;
  try {
    // Only a thrown error is retried, with a pause after each failure. An answer ends the loop
    // even if it is null, and a null result then becomes the kNoResult error below.
    for (int attempt = 0; attempt < kResultAttempts && !result; ++attempt) {
      bool failed = false;
      try {
        result = co_await Http::SessionViewApiB::Call1130(
            std::optional<std::string>(ScreenStateStore::SessionText));
      } catch (...) {
        // Only noted here, because C++ does not allow co_await inside a catch handler; the pause
        // before the next attempt has to come after it.
        failed = true;
      }
      if (!failed) break;
      co_await Engine::Delay(kResultRetrySeconds);
      if (!self) co_return;
    }
    if (!self) co_return;
    if (!result) throw Engine::InvalidOperationError(std::string(FlowTexts::kNoResult));
    self->resultShown_ = true;
    // The wallets are credited once, here; an answer without its state part was not
    // committed and credits nothing.
    if (result->State) {
      if (Engine::Ref<Managers::PlayerStateManager> manager =
              Managers::PlayerStateManager::TryGetInstance()) {
        manager->AddWalletValueA(result->AmountA);
        manager->AddWalletValueB(result->AmountB);
        manager->AddWalletValueD(result->AmountD);
      }
    }
    std::function<void()> continuation;
    // The follow-up step needs both the state part and the values to apply. Without it, closing
    // the result leads to the home scene.
    if (result->State && result->Apply) {
      continuation = Game::BattlePrep::BattlePrep::ApplyPlayerValues(result->Apply, result->ValueA,
                                                         result->ValueB, result->ValueC);
    }
    FlowHideOverlay();
    // The record takes its values by position in the order B, D, A, unlike the crediting above.
    // Amounts A = 5, B = 2, D = 1 become {2, 1, 5}, and without a state part all three are 0.
    const RewardResultRecord values{result->State ? result->AmountB : 0,
                                    result->State ? result->AmountD : 0,
                                    result->State ? result->AmountA : 0};
    // Holds its own copy of the continuation, since the popup may call it after this coroutine has
    // ended. It uses ResetState rather than Exit, because Exit would open the home scene even when
    // the continuation decides what comes next.
    auto afterResult = [continuation] {
      ResetState();
      if (continuation) {
        continuation();
      } else {
        Core::ScreenNavigator::OpenHomeScene();
      }
    };
    if (Engine::Ref<RewardPopup> popup = RewardPopup::Instance()) {
      popup->Show(std::string(FlowTexts::kResultLabel), std::string(FlowTexts::kOutcomeWin), &values,
                  afterResult, true);
    } else {
      afterResult();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  // Must be cleared before the error is shown: closing the dialog calls FinishSession again, which
  // would return at its first check while finishing_ is set.
  self->finishing_ = false;
  if (failure) {
    self->ShowError(std::string(FlowTexts::kResultErrorPrefix) + FlowMessageOf(failure),
                    [self, won] {
                      if (self) self->FinishSession(won).Forget();
                    });
  }
}

// Polls for the mode's status under the overlay, then shows it in the result panel. No status
// means a retry offer, while a thrown error is logged and leaves through ShowError.
Engine::Task<void> OnlineSessionFlow::WaitForModeResult() {
  if (finishing_ || resultShown_ || isExiting_) co_return;
  Engine::Ref<OnlineSessionFlow> self(this);
  finishing_ = true;
  FlowShowOverlay();
  std::exception_ptr failure;
  try {
    // The token is the one OnDestroy cancels, which ties the polling to the life of this screen.
    std::shared_ptr<Dto::MessageScreenRecord863> status =
        co_await ModeStore::PollStatusAsync(ModeStore::Ticket(), destroyed_.Token());
    if (!self) co_return;
    if (status) {
      self->resultShown_ = true;
      ModeStore::SetResultShown(true);
      FlowHideOverlay();
      if (self->resultPanel_) self->resultPanel_->Show(status, [] { Exit(); }, std::string());
    } else {
      // Cleared before the retry is offered, because the retry enters this method again and its
      // first check would otherwise end it at once.
      self->finishing_ = false;
      FlowHideOverlay();
      if (self->resultPanel_) {
        self->resultPanel_->ShowRetry([self] {
          if (self) self->WaitForModeResult().Forget();
        });
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  self->finishing_ = false;
  if (failure) {
    Engine::Debug::LogError(std::string(FlowTexts::kModeResultErrorPrefix) + FlowMessageOf(failure));
    self->ShowError(std::string(FlowTexts::kModeResultErrorPrefix) + FlowMessageOf(failure), [] { Exit(); });
  }
}

// Finds the stage template for the current code and places one copy under first or second. Missing
// pieces are thrown to the caller, and nothing is instantiated until the definition, the template
// and the parent are all there.
Engine::Task<void> OnlineSessionFlow::LoadStageAsync(Engine::Ref<Engine::GameObject> first,
                                                     Engine::Ref<Engine::GameObject> second) {
  Engine::Ref<OnlineSessionFlow> self(this);
  const std::string code = DisplayCode();
  Engine::Task<Engine::Ref<Services::ContentGetters::OtherDefinition>> definitionLoad =
      Services::ContentGetters::GetBattleDefinitionAsync(code);
  Engine::Ref<Services::ContentGetters::OtherDefinition> loaded = co_await std::move(definitionLoad);
  if (!self) co_return;
  Engine::Ref<Game::BattlePrep::StageDefinitionAsset> definition =
      loaded.As<Game::BattlePrep::StageDefinitionAsset>();
  if (!definition) throw Engine::InvalidOperationError(std::string(FlowTexts::kNoDefinition) + code);
  const std::int32_t kind = definition->KindNumber;
  Engine::Ref<Engine::GameObject> stageTemplate;
  // Kind 0 takes a named child of the asset stored under the code itself. Other kinds name a
  // separate prefab through BackdropKey, whose content is prepared before it is loaded.
  if (kind == 0) {
    Engine::Task<Engine::Ref<Engine::GameObject>> assetLoad =
        Services::ContentGetters::GetScopedAsync(code, GetGameObject());
    Engine::Ref<Engine::GameObject> asset = co_await std::move(assetLoad);
    if (!self) co_return;
    // A missing asset or child raises no error here; stageTemplate stays empty and the shared
    // check below throws.
    if (asset) {
      if (Engine::Ref<Engine::Transform> child =
              asset->GetTransform()->Find(std::string(FlowTexts::kStageChild))) {
        stageTemplate = child->GetGameObject();
      }
    }
  } else {
    const std::string key = definition->BackdropKey.value_or(std::string());
    if (key.empty()) throw Engine::InvalidOperationError(std::string(FlowTexts::kNoPrefabKey) + code);
    std::vector<std::string> keys{key};
    Engine::Task<bool> prepare =
        Core::ContentPreparer::PrepareAsync(std::move(keys), destroyed_.Token(), std::string(), true);
    co_await std::move(prepare);
    if (!self) co_return;
    Engine::Task<Engine::Ref<Engine::GameObject>> load =
        Services::ContentGetters::GetScopedPrefabAsync(key, GetGameObject());
    stageTemplate = co_await std::move(load);
    if (!self) co_return;
  }
  if (!stageTemplate) throw Engine::InvalidOperationError(std::string(FlowTexts::kNoTemplate) + code);
  // kBackdropKind puts the stage under first and hides second. Other kinds put it under second,
  // which is made active and loses its own image.
  const bool onFirst = kind == Game::BattlePrep::StageDefinitionAsset::kBackdropKind;
  Engine::Ref<Engine::GameObject> parent = onFirst ? first : second;
  if (!parent) throw Engine::InvalidOperationError(std::string(FlowTexts::kNoParent));
  Engine::Ref<Engine::GameObject> stage =
      Engine::Object::Instantiate(stageTemplate, parent->GetTransform(), false);
  stage->SetActive(true);
  stage->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (second) {
    second->SetActive(!onFirst);
    // The stage brings its own backdrop: the root's plain one would only be drawn over.
    if (!onFirst) {
      if (Engine::Ref<Engine::Image> backdrop = second->GetComponent<Engine::Image>()) {
        backdrop->SetEnabled(false);
      }
    }
  }
  const std::string templateName = stageTemplate->Name();
  const std::string parentName = parent->Name();
  Engine::Debug::Log(Engine::Format(FlowTexts::kStageLog, code, templateName, kind, parentName));
}

// Shows the preview panel, waits for the transition effect and then for the hold time, and hides
// the panel again. The two waits follow each other, so a playing effect lengthens the intro. A
// missing panel throws before anything is shown.
Engine::Task<void> OnlineSessionFlow::ShowIntroAsync(Engine::Ref<Engine::GameObject> background,
                                                     Engine::Ref<Engine::GameObject> prefab,
                                                     std::string title, std::string subtitle) {
  if (!previewPanel_) throw Engine::InvalidOperationError(std::string(FlowTexts::kNoPreview));
  Engine::Ref<OnlineSessionFlow> self(this);
  previewPanel_->ShowOne(background, prefab, std::optional<std::string>(std::move(title)),
                         std::optional<std::string>(std::move(subtitle)), ModeStore::Active());
  // Hidden only after the panel has been filled, so the player sees the intro and not the
  // unfinished board behind it.
  FlowHideOverlay();
  Engine::TaskCompletionSource<bool> played;
  bool playing = false;
  if (Engine::Ref<TransitionEffect> effect = TransitionEffect::TryGetInstance()) {
    try {
      // The callback captures a copy of the completion source, and completing that copy must
      // release the wait on played below. If Play throws, playing stays false and the source is
      // completed by hand, so a broken effect does not block the intro.
      effect->Play([played] { played.TrySetResult(true); });
      playing = true;
    } catch (const std::exception& error) {
      Engine::Debug::LogWarning(std::string(FlowTexts::kErrorLogPrefix) + error.what());
    }
  }
  // No effect that plays: the intro holds for its own time only.
  if (!playing) played.TrySetResult(true);
  co_await played.GetTask();
  co_await Engine::Delay(kIntroHoldSeconds);
  if (!self) co_return;
  if (self->previewPanel_) self->previewPanel_->Hide();
  Engine::Debug::Log(FlowTexts::kIntroLog);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::OnlineSessionFlow)
