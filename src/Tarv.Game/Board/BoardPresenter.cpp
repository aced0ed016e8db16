// The board presenter's queue, state updates, rounds, results and end.

#include "Tarv.Game/Board/BoardPresenter.h"

#include <string_view>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Core/Ui/TextHelpers.h"
#include "Tarv.DataGame/World/UnitHighlight.h"
#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardRoundFlows.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/BoardTimelineTrack.h"
#include "Tarv.Game/Board/PlayerBoardPresenter.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Time.h"

namespace Tarv::Game::Board {
namespace {

using Core::SceneReferenceRegistry;

Core::IUnitPopupPresenterSlot* Popup() { return SceneReferenceRegistry::GetSlot2().Get(); }

bool PopupBusy() {
  Core::IUnitPopupPresenterSlot* popup = Popup();
  return popup != nullptr && popup->IsBusy();
}

// The cast gives null both for an empty slot and for an occupant that is not an IBoardActionPanel,
// so callers need a single null check.
IBoardActionPanel* ActionPanel() {
  return dynamic_cast<IBoardActionPanel*>(SceneReferenceRegistry::GetSlot12().Get());
}

void HideActionPanel() {
  if (IBoardActionPanel* panel = ActionPanel()) panel->Hide();
}

// The kinds for which ExpectedCompletions counts one completion for the actor's own action, apart
// from any reactions.
bool IsFourKinds(const std::string& kind) {
  return kind == BoardTexts::kBasicActionKind || kind == BoardTexts::kSkillKind ||
         kind == BoardTexts::kKindC || kind == BoardTexts::kKindD;
}

}  // namespace

// ---- records ----

bool BoardTeamRecord::IsCompanion() const {
  return kind == BattlePrep::BattleSideKeys::ModelKindKey;
}

bool BoardTeamRecord::IsPlaceholder() const {
  return kind == BattlePrep::BattleSideKeys::OpponentSideKey ||
         kind == BattlePrep::BattleSideKeys::FurtherOpponentKind;
}

// ---- life ----

BattleBoardPresenter::BattleBoardPresenter() = default;
BattleBoardPresenter::~BattleBoardPresenter() = default;

Engine::Ref<BattleBoardPresenter> BattleBoardPresenter::Instance() {
  return Engine::Ref<BattleBoardPresenter>(PlayerBoardPresenter::Instance());
}

// Undoes each hold that outside objects have on this presenter: the popup's pending call, the
// track subscription, the click handlers and the running end wait. Views may already be gone, so
// each one is tested before use.
void BattleBoardPresenter::OnDestroy() {
  if (queueResumeCallback_) {
    if (Core::IUnitPopupPresenterSlot* popup = Popup()) popup->CancelCall(queueResumeCallback_);
  }
  for (const auto& [id, view] : views_) {
    if (view) DataGame::UnitHighlight::Set(view->HighlightObject(), false, false);
  }
  actionQueue_.clear();
  DestroyActionEffect();
  if (endWaitRunning_) StopCoroutine(endWaitRoutine_);
  endWaitRunning_ = false;
  if (timelineTrack_) timelineTrack_->OnAllMovesDone.Remove(trackToken_);
  timelineTrack_.Reset();
  trackToken_ = {};
  for (const auto& [id, token] : clickHandlers_) {
    if (ViewRef view = GetView(id)) view->RemoveClickHandler(token);
  }
  clickHandlers_.clear();
}

// ---- queries ----

BattleBoardPresenter::ViewRef BattleBoardPresenter::GetView(const std::string& unitId) const {
  // A destroyed view can still sit in views_ under its id; it is turned into null here, so callers
  // see no difference between an unknown unit and a lost one.
  auto found = views_.find(unitId);
  if (found == views_.end()) return nullptr;
  return found->second ? found->second : nullptr;
}

// Does not look at awaitingStateSettle_: a state update that is still settling counts as busy only
// if something else is queued, playing or ending. IsIdle does include it.
bool BattleBoardPresenter::IsBusy() const {
  return !actionQueue_.empty() || scriptPlaying_ || ending_;
}

std::optional<BoardEndRecord> BattleBoardPresenter::TakeEndRecord() {
  // Moving from an optional leaves it engaged, so the reset is what makes a second call return
  // nothing.
  std::optional<BoardEndRecord> record = std::move(endRecord_);
  endRecord_.reset();
  return record;
}

void BattleBoardPresenter::SetTarget(const std::string& unitId) {
  targetId_ = unitId;
  RefreshHighlights();
}

void BattleBoardPresenter::SetInputEnabled(bool value) {
  inputEnabled_ = value;
  RefreshHighlights();
}

// The previous effect is destroyed before the new one is stored, so the presenter owns at most
// one; the argument must not be the effect it already holds.
void BattleBoardPresenter::SetActionEffect(Engine::Ref<Engine::GameObject> effect) {
  DestroyActionEffect();
  actionEffect_ = std::move(effect);
}

// The pointer leads into roundScript_ and is invalid once that is reset or replaced. Code that may
// trigger either copies what it needs first.
const BoardRound* BattleBoardPresenter::CurrentRound() const {
  if (!roundScript_ || roundIndex_ < 0 ||
      static_cast<std::size_t>(roundIndex_) >= roundScript_->rounds.size())
    return nullptr;
  return &roundScript_->rounds[static_cast<std::size_t>(roundIndex_)];
}

// Used by the end wait. An unfinished script also counts as idle once its completions reach the
// expected total, but only if nothing is queued, playing or settling.
bool BattleBoardPresenter::IsIdle() const {
  return !awaitingStateSettle_ && !scriptPlaying_ && actionQueue_.empty() &&
         (scriptFinished_ || completedTotal_ >= expectedTotal_);
}

bool BattleBoardPresenter::AnyDefeatedViewAnimating() const {
  for (const auto& [id, view] : views_) {
    if (view && view->IsDefeated() && view->IsDefeatAnimating()) return true;
  }
  return false;
}

bool BattleBoardPresenter::IsCurrentRoundActionOrSkill() const {
  const BoardRound* round = CurrentRound();
  return round != nullptr && (round->actionKind == BoardTexts::kBasicActionKind ||
                              round->actionKind == BoardTexts::kSkillKind);
}

bool BattleBoardPresenter::IsCompanionView(const ViewRef& view) const {
  if (!view) return false;
  Engine::Ref<UnitView> unit = view.As<UnitView>();
  return unit && unit->IsAttachedKind();
}

void BattleBoardPresenter::WarnSkipped(std::string_view what, const std::string& id) const {
  Engine::Debug::LogWarning(std::string(what) + ": " + id, this);
}

// Predicts how many NotifyUnitDone calls a round will bring. For a basic action by an actor that
// is no companion, with two surviving targets hit and a third hit and defeated, the answer is 1 +
// 2 = 3: a defeated target is not waited for. PlayRoundScript sums this over all rounds and
// StartRound takes it again for its own round.
std::int32_t BattleBoardPresenter::ExpectedCompletions(const BoardRound& round) const {
  std::int32_t expected = IsFourKinds(round.actionKind) ? 1 : 0;
  const bool companionActor = IsCompanionView(GetView(round.actorId));
  for (const BoardResult& result : round.results) {
    // A unit the battle does not have never reports: counting it would hold the round (and
    // every state after it, the player's turn with them) for good.
    if (!GetView(result.unitId)) continue;
    const bool isActor = result.unitId == round.actorId;
    if (!(isActor || !result.defeated) || !(result.hit || result.secondReaction)) continue;
    if (isActor && companionActor) continue;
    ++expected;
  }
  return expected;
}

// ---- the queue ----

void BattleBoardPresenter::EnqueueViewAction(std::optional<BoardRoundScript> script) {
  // Scripts refused here are not remembered as played, because the id is recorded only further
  // down.
  if (!script || script->scriptId.empty() || ending_) return;
  // A round the service sends again (late, or replayed by a hostile peer) must not play a
  // second time: its completions would be counted against the battle's next turn.
  if (playedScripts_.count(script->scriptId) != 0) {
    if (replaysLogged_.insert(script->scriptId).second) {
      WarnSkipped(BoardTexts::kWarnReplayedScript, script->scriptId);
    }
    return;
  }
  // Recorded on queueing, not on playing, so a repeat is refused even while the first copy still
  // waits its turn.
  playedScripts_.insert(script->scriptId);
  playedOrder_.push_back(script->scriptId);
  // Keeps the memory bounded by dropping the oldest id from all three containers together; an id
  // that has been dropped would be accepted again.
  if (playedOrder_.size() > kPlayedScriptsKept) {
    playedScripts_.erase(playedOrder_.front());
    replaysLogged_.erase(playedOrder_.front());
    playedOrder_.pop_front();
  }
  actionQueue_.push_back([this, script = std::move(*script)] {
    // Set before playing starts, because an empty script finishes inside PlayRoundScript and
    // clears the flag there. Setting it afterwards would leave the queue blocked.
    scriptPlaying_ = true;
    PlayRoundScript(script);
  });
  RunQueue();
}

void BattleBoardPresenter::EnqueueStateUpdate(std::optional<BoardState> state) {
  if (!state || ending_) return;
  actionQueue_.push_back([this, state = std::move(*state)] {
    // Must be set before the update is applied: without a timeline track the update settles at
    // once, and OnTrackSettled ignores calls while this flag is false.
    awaitingStateSettle_ = true;
    ApplyStateUpdate(state);
  });
  RunQueue();
}

// Runs queued actions one after another until one of them leaves something to wait for. A state
// update holds the queue until OnTrackSettled, a script until FinishScript, and a busy popup until
// it reports idle; each of these calls RunQueue again.
void BattleBoardPresenter::RunQueue() {
  const auto waitForPopup = [this] {
    Core::IUnitPopupPresenterSlot* popup = Popup();
    if (popup == nullptr) return;
    if (!queueResumeCallback_) {
      Engine::Ref<BattleBoardPresenter> self(this);
      // One callback object is made and reused, so that OnDestroy can cancel the call with the
      // same pointer. It holds a Ref rather than a bare this, and does nothing once the presenter
      // is gone.
      queueResumeCallback_ = std::make_shared<const std::function<void()>>([self] {
        if (self) self->RunQueue();
      });
    }
    popup->CallWhenIdle(queueResumeCallback_);
  };

  if (PopupBusy()) {
    waitForPopup();
    return;
  }
  // An action can finish at once and call RunQueue from inside the loop below. The inner call
  // returns here and the outer loop carries on, so actions never nest.
  if (queueRunning_) return;
  queueRunning_ = true;
  try {
    while (!awaitingStateSettle_ && !scriptPlaying_) {
      if (actionQueue_.empty() || PopupBusy()) break;
      // Taken off the queue before it runs, since the action itself may add entries or look at
      // whether the queue is empty.
      std::function<void()> action = std::move(actionQueue_.front());
      actionQueue_.pop_front();
      action();
    }
  } catch (...) {
    // Without this, one throwing action would leave the flag set and every later RunQueue would
    // return without doing anything.
    queueRunning_ = false;
    throw;
  }
  queueRunning_ = false;
  // A popup may have opened during the loop. A wait is registered only if the popup is the sole
  // obstacle; in the other cases the settling or the script's end resumes the queue.
  if (actionQueue_.empty() || awaitingStateSettle_ || scriptPlaying_ || !PopupBusy()) return;
  waitForPopup();
}

// ---- state updates ----

void BattleBoardPresenter::ApplyStateUpdate(const BoardState& state) {
  inputEnabled_ = false;
  RefreshHighlights();
  // From here CurrentRound() is null and NotifyUnitDone returns early, so late completions of the
  // previous script have no effect.
  roundScript_.reset();
  state_ = state;
  HideActionPanel();
  if (!spectating_ && !state.defaultTargetId.empty()) {
    targetId_ = state.defaultTargetId;
    RefreshHighlights();
  }
  RefreshHighlights();
  if (applyFullStateOnce_) {
    ApplyFullState(state);
    applyFullStateOnce_ = false;
  }

  std::vector<TimelineMove> moves;
  moves.reserve(state.moves.size());
  for (const BoardBarEntry& entry : state.moves)
    moves.push_back(TimelineMove{BoardRecords::Finite(entry.duration),
                                 BoardRecords::Finite(entry.percent), entry.unitId});
  Engine::Ref<BoardTimelineTrack> track = BoardTimelineTrack::TryGetInstance();
  if (track) {
    // The subscription has to be on the live track before MoveAll, whose finish is what releases
    // the queue through OnTrackSettled.
    if (!(track == timelineTrack_)) AttachTrack();
    track->MoveAll(moves, state.actingUnitId);
  } else if (awaitingStateSettle_) {
    OnTrackSettled();
  }

  if (spectating_ || !ownView_ || ownView_->UnitId() != state.actingUnitId) return;
  CallActionPanel(state);
}

// The track reports every finished move, also ones no state update is waiting for; the flag
// filters those out. It is cleared only after OnStateSettled, so a RunQueue call made from that
// hook cannot start the next action too early.
void BattleBoardPresenter::OnTrackSettled() {
  if (!awaitingStateSettle_) return;
  OnStateSettled();
  awaitingStateSettle_ = false;
  RefreshHighlights();
  RunQueue();
}

void BattleBoardPresenter::AttachTrack() {
  Engine::Ref<BoardTimelineTrack> live = BoardTimelineTrack::TryGetInstance();
  // The token belongs to the old track, so it is removed there before both members are
  // overwritten.
  if (timelineTrack_) timelineTrack_->OnAllMovesDone.Remove(trackToken_);
  trackToken_ = {};
  timelineTrack_ = live;
  if (!live) return;
  Engine::Ref<BattleBoardPresenter> self(this);
  trackToken_ = live->OnAllMovesDone.Add([self] {
    if (self) self->OnTrackSettled();
  });
}

void BattleBoardPresenter::CallActionPanel(const BoardState& state) {
  IBoardActionPanel* panel = ActionPanel();
  if (panel == nullptr) return;
  if (panel->HasFirstPairCall()) {
    for (const auto& [text, value] : state.firstPairs) panel->FirstPairCall(text, value);
  }
  if (panel->HasSecondPairCall()) {
    for (const auto& [text, value] : state.secondPairs) panel->SecondPairCall(text, value);
  }
  if (panel->HasExtraCall()) panel->ExtraCall(state.extraValue);
}

// Brings the views to the given state without playing hits or reactions. Defeats are entered in
// defeatedIds_ and defeatFlags_ directly, so later results for the same units find them already
// handled.
void BattleBoardPresenter::ApplyFullState(const BoardState& state) {
  for (const BoardResult& entry : state.units) {
    ViewRef view = GetView(entry.unitId);
    if (!view) continue;
    if (Engine::Ref<UnitView> unit = view.As<UnitView>()) unit->ApplyResult(entry);
    view->SetHealthFraction(BoardRecords::Finite(entry.health));
    view->SetDefeated(entry.defeated);
    if (entry.defeated) {
      if (IsCompanionView(view) && timelineTrack_) timelineTrack_->RemoveMarker(entry.unitId);
      defeatedIds_.insert(entry.unitId);
      defeatFlags_[entry.unitId] = true;
      view->SetDefeatShown(true);
      view->PlayDefeat();
    } else {
      defeatFlags_[entry.unitId] = false;
    }
  }
  if (GetView(ownUnitId_)) {
    Core::TypeEventBus::Publish(OwnUnitValueAChanged{state.counterA});
    Core::TypeEventBus::Publish(OwnUnitValueBChanged{state.counterB});
  }
  if (spectating_ || !ownView_ || ownUnitId_ != state.actingUnitId || ActionPanel() == nullptr)
    return;
  CallActionPanel(state);
}

void BattleBoardPresenter::ApplyStateEntries() {
  if (!state_) return;
  for (const BoardResult& entry : state_->units) ApplyActionResult(entry);
}

// ---- round scripts ----

void BattleBoardPresenter::PlayRoundScript(const BoardRoundScript& script) {
  RefreshHighlights();
  HideActionPanel();
  if (ownView_) ownView_->StopTurnCountdown();
  DestroyActionEffect();
  for (const auto& [id, view] : views_) {
    if (view) view->ResetPose();
  }
  // Makes a delayed StartRound left over from an earlier script recognise that it is outdated.
  ++scriptGeneration_;
  roundIndex_ = 0;
  completedTotal_ = completedInRound_ = 0;
  scriptFinished_ = false;
  roundComplete_ = false;
  roundScript_ = script;
  if (!script.rounds.empty()) {
    expectedTotal_ = 0;
    // The total is fixed before the first round starts, from the views present now. Rounds
    // expecting 3 and 1 completions give 4, so the third completion ends the first round but not
    // the script.
    for (const BoardRound& round : script.rounds) expectedTotal_ += ExpectedCompletions(round);
    StartRound();
  } else {
    FinishScript();
    RunQueue();
  }
}

void BattleBoardPresenter::StartRound() {
  const BoardRound* current = CurrentRound();
  if (current == nullptr) return;
  // A copy, because playing the round can finish the script, and a queued state update then resets
  // roundScript_ under the pointer.
  const BoardRound round = *current;
  expectedInRound_ = ExpectedCompletions(round);
  roundComplete_ = false;
  Engine::Ref<BattleBoardPresenter> self(this);
  const std::string& kind = round.actionKind;
  if (kind == BoardTexts::kBasicActionKind) {
    PlayBasicRound(self, round);
  } else if (kind == BoardTexts::kSkillKind) {
    PlaySkillRound(self, round);
  } else if (kind == BoardTexts::kKindC || kind == BoardTexts::kKindD) {
    ViewRef actor = GetView(round.actorId);
    if (!actor) {
      // The actor's own completion would never come: count it so the script goes on.
      WarnSkipped(BoardTexts::kWarnNoView, round.actorId);
      ApplyCurrentRoundResults();
      NotifyUnitDone(round.actorId);
    } else if (kind == BoardTexts::kKindC) {
      actor->PlayKindC();
    } else {
      actor->PlayKindD();
    }
  } else if (expectedInRound_ == 0 && !roundComplete_ && !scriptFinished_) {
    // Nothing in this round reports a completion: go on as if its last one had arrived.
    AfterCompletion();
  }
}

void BattleBoardPresenter::NotifyUnitDone(const std::string& unitId) {
  // Completions that arrive after the round is complete, during the delay before the next one, are
  // dropped; counted, they would shorten the following round.
  if (roundComplete_ || scriptFinished_ || !roundScript_) return;
  ++completedTotal_;
  ++completedInRound_;
  const BoardRound* round = CurrentRound();
  ViewRef view = GetView(unitId);
  if (!view || round == nullptr) {
    if (!view) WarnSkipped(BoardTexts::kWarnNoView, unitId);
    AfterCompletion();
    return;
  }
  const std::string kind = round->actionKind;
  const bool basic = kind == BoardTexts::kBasicActionKind;
  const bool skill = kind == BoardTexts::kSkillKind;
  if (unitId == round->actorId) {
    if (Core::IAnchorHandlerSlot* setup = SceneReferenceRegistry::GetSlot3().Get())
      setup->ClearFocus();
    if (basic || (skill && view.As<UnitView>())) view->EndAction();
    // ApplyActionResult leaves a defeated actor standing so that it can finish its action. Its
    // defeat starts here, once a basic or skill action has ended.
    if ((basic || skill) && view->IsDefeated()) MarkDefeated(unitId);
  }
  const bool kindDActing = kind == BoardTexts::kKindD && state_ && unitId == state_->actingUnitId;
  if (!kindDActing) {
    if (!view->IsDefeated()) {
      // A surviving unit ends its reaction. A defeated one starts its defeat only when its view is
      // ready and the defeat has not been started already, for example by the actor branch above.
      view->FinishReaction();
    } else if (view->IsDefeatReady() && defeatedIds_.count(unitId) == 0) {
      view->SetMarked(false);
      MarkDefeated(unitId);
    }
  }
  AfterCompletion();
}

// Decides what a completion leads to: the end of the script, a further wait, or the next round.
// The script total is tested first, so once it is reached, remaining rounds that expect nothing
// are not started.
void BattleBoardPresenter::AfterCompletion() {
  if (scriptFinished_ || !roundScript_) return;
  if (completedTotal_ >= expectedTotal_) {
    FinishScript();
    return;
  }
  if (completedInRound_ < expectedInRound_) return;
  roundComplete_ = true;
  completedInRound_ = 0;
  expectedInRound_ = 0;
  if (static_cast<std::size_t>(roundIndex_) + 1 < roundScript_->rounds.size()) {
    // The index moves on before the delay, so CurrentRound() already names the coming round while
    // nothing is playing.
    ++roundIndex_;
    ScheduleNextRound();
  } else {
    // The last round is over although fewer completions came than counted: end the script
    // rather than wait for completions no round will send.
    FinishScript();
  }
}

void BattleBoardPresenter::ScheduleNextRound() {
  Engine::Ref<BattleBoardPresenter> self(this);
  const std::uint64_t generation = scriptGeneration_;
  Core::CoroutineHost::RunAfter(
      [self, generation] {
        // The host's delays cannot be cancelled: the presenter may be gone or on a new script.
        if (!self || self->scriptGeneration_ != generation || self->scriptFinished_) return;
        self->StartRound();
      },
      kNextRoundDelay);
}

void BattleBoardPresenter::FinishScript() {
  // The finished and playing flags are settled before OnBoardSettled, so that hook sees a board
  // that is no longer playing. While ending, the call is left to SettleWaitRoutine, which makes it
  // after the defeat animations.
  scriptFinished_ = true;
  completedTotal_ = completedInRound_ = expectedTotal_ = expectedInRound_ = 0;
  scriptPlaying_ = false;
  if (!ending_) OnBoardSettled();
  RunQueue();
}

// ---- results ----

void BattleBoardPresenter::ApplyCurrentRoundResults() {
  if (!scriptPlaying_) return;
  const BoardRound* round = CurrentRound();
  if (round == nullptr) return;
  // A copy: a result's reaction may call back into the presenter.
  const std::vector<BoardResult> results = round->results;
  for (const BoardResult& result : results) ApplyActionResult(result);
}

// Brings one view in line with a result and picks its reaction. defeatFlags_ holds the defeat
// state of the latest result, while defeatedIds_ holds the units whose defeat display has been
// started; an actor can be in the first and not yet in the second.
void BattleBoardPresenter::ApplyActionResult(const BoardResult& result) {
  ViewRef view = GetView(result.unitId);
  if (!view) {
    WarnSkipped(BoardTexts::kWarnNoView, result.unitId);
    return;
  }
  auto previous = defeatFlags_.find(result.unitId);
  // Read before the flag is overwritten below, since only the change from standing to defeated
  // starts the defeat display.
  const bool wasDefeated = previous != defeatFlags_.end() && previous->second;
  Engine::Ref<UnitView> unit = view.As<UnitView>();
  const bool companion = unit && unit->IsAttachedKind();
  if (unit) unit->ApplyResult(result);
  // The view is asked after ApplyResult, so a companion whose view counts as defeated stays so
  // even if the result does not say it.
  const bool defeated = result.defeated || (companion && view->IsDefeated());

  defeatFlags_[result.unitId] = defeated;
  // A defeated unit shows an empty bar whatever health came with the result: 0.4 together with
  // defeated gives 0.
  view->SetHealthFraction(defeated ? 0.0f : BoardRecords::Finite(result.health));
  view->SetDefeated(defeated);
  if (defeated && companion && timelineTrack_) timelineTrack_->RemoveMarker(result.unitId);
  view->SetMarked(result.marked);

  if (!spectating_ && result.unitId == ownUnitId_) {
    Core::TypeEventBus::Publish(OwnUnitValueAChanged{result.counterA});
    Core::TypeEventBus::Publish(OwnUnitValueBChanged{result.counterB});
  }

  // A result with both flags plays the hit alone, which agrees with ExpectedCompletions counting
  // such a result once.
  const auto react = [&] {
    if (result.hit)
      view->PlayHit();
    else if (result.secondReaction)
      view->PlaySecondReaction();
  };
  const BoardRound* round = CurrentRound();
  if (round != nullptr && result.unitId == round->actorId) {
    // A companion actor plays no reaction, and ExpectedCompletions leaves it out for the same
    // reason: a reaction nobody plays would never report back.
    if (!companion && !defeated) react();
    ApplyStatusChanges(view, result);
    return;
  }
  // Covers units still standing and units that were defeated before; the latter get their status
  // changes but no second defeat.
  if (!defeated || wasDefeated) {
    if (!defeated) react();
    ApplyStatusChanges(view, result);
    return;
  }
  MarkDefeated(result.unitId);
  ApplyStatusChanges(view, result);
}

void BattleBoardPresenter::ApplyStatusChanges(const ViewRef& view, const BoardResult& result) {
  for (const std::string& text : result.statusChanges) {
    // Tested for each entry, because applying a status may destroy the view that the next one
    // needs.
    if (!view) return;
    // An entry without the separator is logged and skipped; the entries after it are still
    // applied.
    if (text.find(BoardTexts::kStatusSeparator) == std::string::npos) {
      WarnSkipped(BoardTexts::kWarnBadStatus, text);
      continue;
    }
    const StatusChange change = StatusChange::Parse(text);
    if (change.IsKindA())
      view->ApplyStatusKindA(change.value);
    else if (change.IsKindB())
      view->ApplyStatusKindB(change.value);
    else
      view->ApplyStatus(change.value, change.tag);
  }
}

bool BattleBoardPresenter::MarkDefeated(const std::string& unitId) {
  if (unitId.empty() || defeatedIds_.count(unitId) != 0) return false;
  ViewRef view = GetView(unitId);
  if (!view) return false;
  // Inserted before the defeat plays, so a call made from within PlayDefeat returns false instead
  // of starting it again.
  defeatedIds_.insert(unitId);
  view->SetDefeatShown(true);
  view->PlayDefeat();
  return true;
}

// ---- the end ----

void BattleBoardPresenter::BeginEnd(std::optional<BoardEndRecord> record) {
  // The first end record wins. From then on new scripts and states are refused, but those already
  // queued still play, and the routine started below waits for them.
  if (!record || ending_) return;
  endRecord_ = std::move(record);
  ending_ = true;
  RefreshHighlights();
  if (!endWaitRunning_) {
    endWaitRunning_ = true;
    endWaitRoutine_ = StartCoroutine(SettleWaitRoutine());
  }
}

Engine::Coroutine BattleBoardPresenter::SettleWaitRoutine() {
  // A limit of zero or less means waiting without a timeout. Time is unscaled, so a slowed or
  // paused game clock does not stretch the wait.
  const float limit = Core::WaitDiagnostics::TimeoutSeconds();
  float elapsed = 0.0f;
  while (!IsIdle()) {
    co_yield nullptr;
    elapsed += Engine::Time::UnscaledDeltaTime();
    // Idleness is tested once more, so a board that settles in the very step that reaches the
    // limit logs no warning.
    if (limit > 0.0f && elapsed >= limit && !IsIdle()) {
      Engine::Debug::LogWarning(
          std::string(BoardTexts::kWarnSettleTimeout) + " after " + std::to_string(elapsed) + " s",
          this);
      break;
    }
  }
  float waited = 0.0f;
  // Has its own timer, so the defeat animations get up to kDefeatWaitCap even when the first wait
  // used up its limit.
  while (AnyDefeatedViewAnimating() && waited < kDefeatWaitCap) {
    co_yield nullptr;
    waited += Engine::Time::UnscaledDeltaTime();
  }
  // Cleared before the hook runs, so if that destroys the presenter, OnDestroy does not try to
  // stop this routine.
  endWaitRunning_ = false;
  endWaitRoutine_ = {};
  OnBoardSettled();
}

void BattleBoardPresenter::DestroyActionEffect() {
  if (actionEffect_) Engine::Object::Destroy(actionEffect_);
  actionEffect_.Reset();
}

void BattleBoardPresenter::ResetViews() {
  DestroyActionEffect();
  for (const auto& [id, view] : views_) {
    if (!view) continue;
    view->ResetPose();
    view->EndAction();
    view->ResetTransient();
  }
}

bool BattleBoardPresenter::ShowPopupText(const std::string& text) {
  Core::IAnimatedPanelSlot* panel = SceneReferenceRegistry::GetSlot5().Get();
  return panel != nullptr && panel->ShowText(text);
}

// ---- raisers ----

void BattleBoardPresenter::RaiseEnded(bool won, std::int32_t value, const std::string& text) {
  // Views are put back before the event goes out, so listeners find no leftover effect, pose or
  // running action.
  ResetViews();
  Ended.Invoke(won, value, text);
}

void BattleBoardPresenter::RaiseMessage(const std::string& message) {
  MessageRaised.Invoke(message);
}

void BattleBoardPresenter::RaiseActionSignal(const std::string& kind, const std::string& value) {
  ActionSignal.Invoke(kind, value);
}

void BattleBoardPresenter::RaiseSettled() { Settled.Invoke(); }

}  // namespace Tarv::Game::Board
