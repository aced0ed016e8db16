// The board presenter's views and targeting: highlights, target choice, the session start,
// spawning the teams and rebuilding the opposing one.

#include <string_view>
#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/World/UnitHighlight.h"
#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardPresenter.h"
#include "Tarv.Game/Board/BoardReactionRelay.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/BoardTimelineTrack.h"
#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"

namespace Tarv::Game::Board {
namespace {

using BattlePrep::BattleSideKeys;
using Core::SceneReferenceRegistry;

// Any text other than the first side's key answers the first side's key.
std::string OtherSide(const std::string& side) {
  return side == BoardTexts::kFirstSideKey ? std::string(BoardTexts::kSecondSideKey)
                                           : std::string(BoardTexts::kFirstSideKey);
}

// Companions stand in their owner's slot, so they take no anchor of their own: five records with
// two companions count as 3.
std::int32_t CountNonCompanions(const std::vector<BoardTeamRecord>& records) {
  std::int32_t count = 0;
  for (const BoardTeamRecord& record : records) count += record.IsCompanion() ? 0 : 1;
  return count;
}

}  // namespace

// ---- targets and highlights ----

bool BattleBoardPresenter::CanChooseTarget() const {
  // Every condition must hold; has_value is tested before the state is read, so no state yet means
  // no choice.
  return inputEnabled_ && !awaitingStateSettle_ && !scriptPlaying_ && !ending_ && !spectating_ &&
         state_.has_value() && state_->actingUnitId == ownUnitId_;
}

// An empty or unregistered id is not an opponent. RefreshHighlights and ChooseTarget both rely on
// this to ignore a target whose view is gone.
bool BattleBoardPresenter::IsOpponent(const std::string& unitId) {
  if (unitId.empty()) return false;
  // Fills the own side on first need, for calls that come before BindViews has set it.
  if (ownSide_.empty() && ownView_) ownSide_ = ownView_->Side();
  ViewRef view = GetView(unitId);
  if (!view) return false;
  return view->Side() != ownSide_;
}

bool BattleBoardPresenter::IsOwnReactionViewReady() const {
  if (!IsActiveAndEnabled() || spectating_ || ownUnitId_.empty()) return false;
  ViewRef view = GetView(ownUnitId_);
  // The cast fails for a UnitView, so an own unit shown at a placeholder does not count as ready.
  return view && view.As<SlotUnitView>();
}

void BattleBoardPresenter::RefreshHighlights() {
  // Read once, so that all views in this pass are judged by the same answer.
  const bool choosing = CanChooseTarget();
  for (const auto& [id, view] : views_) {
    if (!view) continue;
    const bool alive = !view->IsDefeated();
    const bool selected = choosing && alive && id == ownUnitId_;
    const bool targeted = choosing && alive && id == targetId_ && IsOpponent(id);
    // Called for unselected views as well: two false values are what take the highlight off the
    // previous actor or target.
    DataGame::UnitHighlight::Set(view->HighlightObject(), selected, targeted);
  }
  for (const auto& [id, view] : views_) {
    if (view) view->RefreshMarkers();
  }
  // A spectator can pick nothing, so every view is made untargetable and the target display is
  // skipped.
  if (spectating_) {
    for (const auto& [id, view] : views_) {
      if (view) view->SetTargetable(false);
    }
    return;
  }
  for (const auto& [id, view] : views_) {
    if (!view) continue;
    const bool mine = id == ownUnitId_ || view->Side() == ownSide_;
    view->SetTargetable(choosing && !mine && !view->IsDefeated());
  }
  // Runs after the loops have refreshed every view's markers and targetable flag. A target
  // defeated since it was chosen is not shown, though targetId_ keeps its id.
  if (choosing && !targetId_.empty() && IsOpponent(targetId_)) {
    ViewRef target = GetView(targetId_);
    if (target && !target->IsDefeated()) target->ShowAsTarget();
  }
}

// Can be called again at any time: StartSessionFlow and RebuildFlow both end with it. Without an
// own view there is no side to compare with, and nothing is bound.
void BattleBoardPresenter::BindViews() {
  if (!ownView_) return;
  if (spectating_) {
    for (const auto& [id, view] : views_) {
      if (!view) continue;
      view->SetTargetable(false);
      view->RefreshMarkers();
    }
    return;
  }
  ownSide_ = ownView_->Side();
  for (const auto& [id, view] : views_) {
    if (!view) continue;
    // The old token is removed first, or each further call would leave one more handler on the
    // same view.
    auto attached = clickHandlers_.find(id);
    if (attached != clickHandlers_.end()) {
      view->RemoveClickHandler(attached->second);
      clickHandlers_.erase(attached);
    }
    view->SetTargetable(false);
    if (id == ownUnitId_ || view->Side() == ownSide_) {
      view->RefreshMarkers();
      continue;
    }
    Engine::Ref<BattleBoardPresenter> self(this);
    // The handler needs its own copy of the id, because the map entry behind the reference can be
    // erased by a rebuild while the handler lives on.
    const std::string unitId = id;
    clickHandlers_[id] = view->AddClickHandler([self, unitId] {
      if (self) self->ChooseTarget(unitId);
    });
  }
  RefreshHighlights();
}

void BattleBoardPresenter::ChooseTarget(const std::string& unitId) {
  // A repeated click on the current target ends here, so one choice is sent once.
  if (unitId.empty() || unitId == targetId_) return;
  ViewRef view = GetView(unitId);
  if (!view || !CanChooseTarget() || view->IsDefeated()) return;
  // Only opponents carry a click handler; a call for an ally or the own unit sends nothing.
  if (!IsOpponent(unitId)) return;
  // Must be set before RefreshHighlights, which reads it to mark the new target.
  targetId_ = unitId;
  RefreshHighlights();
  // A set targetSender_ takes the place of the realtime client. With neither present, the choice
  // is shown on the board but sent nowhere.
  if (targetSender_) {
    targetSender_(unitId);
  } else if (Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance()) {
    client->SendPresenterText(unitId);
  }
}

// ---- registering views ----

void BattleBoardPresenter::RegisterView(const BoardTeamRecord& record, const ViewRef& view,
                                        const std::string& markerKind) {
  // This check and the duplicate check come before any change, so a refused view leaves views_ and
  // the track as they were.
  if (!view) throw Engine::ArgumentNullError("BattleBoardPresenter.RegisterView: no view");
  if (views_.contains(record.unitId))
    throw Engine::ArgumentError(std::string(BoardTexts::kErrorDuplicateView) + record.unitId);
  views_.insert_or_assign(record.unitId, view);
  // A track made here would have no template marker to clone: only a scene's track is used.
  Engine::Ref<BoardTimelineTrack> track = BoardTimelineTrack::TryGetInstance();
  // The track uses the same key as views_, which is how RebuildFlow can later remove both by unit
  // id.
  if (track)
    track->AddMarker(record.unitId, view->TimelinePortrait(), markerKind,
                     record.unitId == ownUnitId_);
  Engine::Ref<BattleBoardPresenter> self(this);
  const std::string unitId = record.unitId;
  // A slot view can be registered again for the slot's next unit. The new subscription replaces
  // the old one, so its signal then names the new unit.
  view->OnReactionDone([self, unitId] {
    if (self) self->NotifyUnitDone(unitId);
  });
  const auto results = [self] {
    if (self) self->ApplyCurrentRoundResults();
  };
  view->OnResultsMoment(results);
  view->OnResultsMomentB(results);
}

// ---- session start ----

void BattleBoardPresenter::ThrowIfGone(const Engine::Ref<BattleBoardPresenter>& self) {
  // Called after awaits, since the presenter can be destroyed while a flow is suspended; the
  // exception ends the flow before it touches the presenter's fields.
  if (!self) throw Engine::OperationCanceledError("board: the presenter was destroyed");
}

// Answers a shared pointer, so a flow that holds it keeps the source alive across its awaits even
// if viewSource_ is replaced.
std::shared_ptr<IBoardViewSource> BattleBoardPresenter::RequireViewSource() const {
  if (!viewSource_)
    throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorNoViewSource));
  return viewSource_;
}

// Clears the play state of a session only; views_, clickHandlers_ and targetId_ are not touched
// here.
void BattleBoardPresenter::ResetSession() {
  defeatedIds_.clear();
  playedScripts_.clear();
  playedOrder_.clear();
  replaysLogged_.clear();
  defeatFlags_.clear();
  endRecord_.reset();
  ending_ = false;
  if (Core::IUnitPopupPresenterSlot* popup = SceneReferenceRegistry::GetSlot2().Get()) {
    popup->Reset();
    // Withdraws the pending resume callback before the queue it would continue is emptied.
    if (queueResumeCallback_) popup->CancelCall(queueResumeCallback_);
  }
  actionQueue_.clear();
  awaitingStateSettle_ = false;
  scriptPlaying_ = false;
  queueRunning_ = false;
  // The routine handle is used only while the flag is set, so the stop comes before both are
  // reset.
  if (endWaitRunning_) StopCoroutine(endWaitRoutine_);
  endWaitRunning_ = false;
  endWaitRoutine_ = {};
}

Engine::Task<void> BattleBoardPresenter::StartSessionAsync(
    Engine::Ref<BattleBoardPresenter> presenter, std::vector<BoardTeamRecord> teamA,
    std::vector<BoardTeamRecord> teamB, std::string ownUnitId) {
  // This function is no coroutine, so a missing presenter throws at the call itself and not when
  // the task is awaited.
  if (!presenter)
    throw Engine::ArgumentNullError("BattleBoardPresenter.StartSessionAsync: no presenter");
  return StartSessionFlow(std::move(presenter), std::move(teamA), std::move(teamB),
                          std::move(ownUnitId));
}

Engine::Task<void> BattleBoardPresenter::StartSessionFlow(Self self,
                                                          std::vector<BoardTeamRecord> teamA,
                                                          std::vector<BoardTeamRecord> teamB,
                                                          std::string ownUnitId) {
  // Fetched first so that a missing source fails before the own unit id and the session state are
  // changed.
  std::shared_ptr<IBoardViewSource> source = self->RequireViewSource();
  // Needed before the load: spawning compares each record with this id to find ownView_ and to
  // flag the own marker on the track.
  self->ownUnitId_ = std::move(ownUnitId);
  self->ResetSession();
  Engine::Ref<BoardReactionRelay> relay = self->GetGameObject()->GetComponent<BoardReactionRelay>();
  if (!relay) relay = self->GetGameObject()->AddComponent<BoardReactionRelay>();
  relay->Bind(self);
  if (Core::IAnchorHandlerSlot* setup = SceneReferenceRegistry::GetSlot3().Get())
    setup->SetBoardMode(1);
  if (Engine::Ref<RealtimeClient> client = RealtimeClient::TryGetInstance()) {
    if (client->SessionInterrupted()) self->applyFullStateOnce_ = true;
  }
  co_await LoadTeamsAsync(self, teamA, teamB);
  ThrowIfGone(self);
  // The slot is asked again, not kept from above, because its holder can change during the awaited
  // load.
  if (Core::IAnchorHandlerSlot* setup = SceneReferenceRegistry::GetSlot3().Get())
    setup->ArrangeAnchors(CountNonCompanions(teamA), CountNonCompanions(teamB));
  self->BindViews();
  // Comes after the load and BindViews, so the views are registered and bound by the time the
  // relay flushes.
  if (relay) relay->FlushPending();
  self->AttachTrack();
}

Engine::Task<void> BattleBoardPresenter::LoadTeamsAsync(Self self,
                                                        std::vector<BoardTeamRecord> teamA,
                                                        std::vector<BoardTeamRecord> teamB) {
  std::shared_ptr<IBoardViewSource> source = self->RequireViewSource();
  // Both teams are prepared in one call before either side spawns.
  co_await source->PrepareTeamsAsync(teamA, teamB, self->DestroyCancellationToken());
  ThrowIfGone(self);
  std::vector<Engine::Task<void>> sides;
  sides.push_back(SpawnTeamAsync(self, std::move(teamA), std::string(BoardTexts::kFirstSideKey)));
  sides.push_back(SpawnTeamAsync(self, std::move(teamB), std::string(BoardTexts::kSecondSideKey)));
  // The two sides are awaited together, so the order in which units of different sides register is
  // not fixed.
  co_await Engine::WhenAll(std::move(sides));
}

// Works in two passes: first all units with a slot of their own, then the companions, which need
// their owner's view to exist.
Engine::Task<void> BattleBoardPresenter::SpawnTeamAsync(Self self,
                                                        std::vector<BoardTeamRecord> records,
                                                        std::string side) {
  std::shared_ptr<IBoardViewSource> source = self->RequireViewSource();
  std::vector<Engine::Task<void>> primaries;
  std::int32_t slot = 0;
  for (const BoardTeamRecord& record : records) {
    if (record.IsCompanion()) continue;
    // Slots count from 1 and skip companions: a unit, its companion and a second unit give slots 1
    // and 2 to the two units.
    primaries.push_back(SpawnUnitViewAsync(self, record, side, ++slot));
  }
  // Without this wait, GetView could miss an owner that is still loading and the companion would
  // be refused.
  co_await Engine::WhenAll(std::move(primaries));
  ThrowIfGone(self);

  // Owners that already have a companion on this side; a second companion for the same owner is an
  // error.
  std::set<std::string> owners;
  for (const BoardTeamRecord& record : records) {
    if (!record.IsCompanion()) continue;
    const std::string& owner = record.ownerId;
    ViewRef ownerView = owner.empty() ? nullptr : self->GetView(owner);
    // The owner must be named, still be without a companion, be registered, stand on this side and
    // be shown by a slot view.
    if (owner.empty() || owners.count(owner) != 0 || !ownerView || ownerView->Side() != side ||
        !ownerView.As<SlotUnitView>()) {
      throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorOwnerless) +
                                          record.secondId);
    }
    owners.insert(owner);
    const bool ownCompanion = !self->spectating_ && owner == self->ownUnitId_;
    // Companions spawn one after another, each into the slot number of its owner.
    Engine::Ref<UnitView> view =
        co_await source->SpawnInSlotAsync(record, side, ownerView->SlotNumber(), ownCompanion);
    ThrowIfGone(self);
    self->RegisterView(record, view, std::string(BattleSideKeys::ModelKindKey));
  }
}

Engine::Task<void> BattleBoardPresenter::SpawnUnitViewAsync(Self self, BoardTeamRecord record,
                                                            std::string side, std::int32_t slot) {
  std::shared_ptr<IBoardViewSource> source = self->RequireViewSource();
  // Placeholder records get a UnitView, all others the slot's own view; both start at full health,
  // and a null view is an error.
  if (record.IsPlaceholder()) {
    Engine::Ref<UnitView> view = co_await source->SpawnAtPlaceholderAsync(record, side, slot);
    ThrowIfGone(self);
    if (!view) throw Engine::InvalidOperationError("board: no view spawned for " + record.unitId);
    view->SetHealthFraction(1.0f);
    self->RegisterView(record, view, std::string(BattleSideKeys::OpponentSideKey));
    co_return;
  }
  Engine::Ref<SlotUnitView> view = co_await source->ShowSlotViewAsync(record, side, slot);
  ThrowIfGone(self);
  if (!view) throw Engine::InvalidOperationError("board: no view shown for " + record.unitId);
  // The only place here that sets ownView_, so an own unit with a placeholder record leaves it
  // unset.
  if (record.unitId == self->ownUnitId_) self->ownView_ = view;
  view->SetHealthFraction(1.0f);
  self->RegisterView(record, view, std::string(BattleSideKeys::PlayerSideKey));
}

// ---- rebuilding the opposing team ----

Engine::Task<void> BattleBoardPresenter::RebuildAsync(std::vector<BoardTeamRecord> records) {
  // Passes a counted handle to the flow, which can then test after each await whether the
  // presenter still exists.
  return RebuildFlow(Self(this), std::move(records));
}

Engine::Task<void> BattleBoardPresenter::RebuildFlow(Self self,
                                                     std::vector<BoardTeamRecord> records) {
  if (self->ending_)
    throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorRebuildEnding));
  std::shared_ptr<IBoardViewSource> source = self->RequireViewSource();
  // This wait has no time limit, unlike the one for defeat animations below.
  while (!self->IsIdle()) {
    co_await Engine::NextFrame();
    ThrowIfGone(self);
  }
  // Measured in real time, so a changed time scale does not stretch the wait. At the deadline the
  // rebuild goes on even if a view is still animating.
  const double deadline = Engine::Time::RealtimeSinceStartupAsDouble() + kRebuildWaitCap;
  while (self->AnyDefeatedViewAnimating() &&
         Engine::Time::RealtimeSinceStartupAsDouble() < deadline) {
    co_await Engine::NextFrame();
    ThrowIfGone(self);
  }
  // The end may have begun while the board settled.
  if (self->ending_)
    throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorRebuildEnding));

  co_await source->PrepareTeamsAsync(records, {}, self->DestroyCancellationToken());
  ThrowIfGone(self);
  // Preparing and preloading finish before any old view is removed, so a failure up to here leaves
  // the old team on the board.
  co_await source->PreloadAsync(records, self->DestroyCancellationToken());
  ThrowIfGone(self);

  const std::string ownSide = self->ownView_ ? self->ownView_->Side() : std::string();
  // Ids are collected first, because erasing from views_ inside the loop over it would invalidate
  // the iteration. Entries whose view is gone are collected too.
  std::vector<std::string> removed;
  for (const auto& [id, view] : self->views_) {
    if (!view || view->Side() != ownSide) removed.push_back(id);
  }
  Engine::Ref<BoardTimelineTrack> track = BoardTimelineTrack::TryGetInstance();
  for (const std::string& id : removed) {
    // Held in a local, since the view is still needed after its map entry is erased.
    ViewRef view = self->GetView(id);
    auto handler = self->clickHandlers_.find(id);
    if (handler != self->clickHandlers_.end()) {
      if (view) view->RemoveClickHandler(handler->second);
      self->clickHandlers_.erase(handler);
    }
    if (track) track->RemoveMarker(id);
    self->views_.erase(id);
    // Drops the defeat records too, so that a new unit with the same id does not start out as
    // defeated.
    self->defeatedIds_.erase(id);
    self->defeatFlags_.erase(id);
    if (view) {
      view->GetGameObject()->SetActive(false);
      // A slot's view belongs to the stage's slot and is shown again for the slot's next
      // unit: destroying it would take the next unit's view with it.
      if (!view.As<SlotUnitView>()) Engine::Object::Destroy(view->GetGameObject());
    }
  }
  // Cleared because the chosen target belonged to the team just removed.
  self->targetId_.clear();
  // Slot numbers start again at 1, and ids from the old team can return because their entries were
  // erased above.
  co_await SpawnTeamAsync(self, records, OtherSide(ownSide));
  ThrowIfGone(self);
  // Counted from the views, since the records cover only the rebuilt side. Three own units on the
  // first side and four new ones give 3 and 4, companions left out.
  std::int32_t first = 0;
  std::int32_t second = 0;
  for (const auto& [id, view] : self->views_) {
    if (!view || self->IsCompanionView(view)) continue;
    (view->Side() == BoardTexts::kFirstSideKey ? first : second) += 1;
  }
  if (Core::IAnchorHandlerSlot* setup = SceneReferenceRegistry::GetSlot3().Get())
    setup->ArrangeAnchors(first, second);
  // Gives the new views their click handlers and ends with RefreshHighlights when not spectating.
  self->BindViews();
}

}  // namespace Tarv::Game::Board
