#pragma once
// BattleBoardPresenter: shows a battle that the server runs. The live session views turn the
// realtime client's events into EnqueueStateUpdate, EnqueueViewAction and BeginEnd; the
// presenter runs those one at a time behind the popup presenter (registry slot 2, the
// floating text hub: nothing is dequeued while it is busy, and it calls back once when it is
// idle), animates each round on the unit views, counts the completions the views report,
// slides the turn-order markers, and shows the target glow and the end. It lets the local
// player pick a target when it is the own unit's turn. Two derived presenters (player and
// spectator) add the screen's own reactions through the four overridable operations.
//
// An entry the board cannot apply (a unit id without a view, a status text without '|') is
// skipped with a warning and the rest applied, and its completion still counts: a queued
// action that failed would leave its flag set and the queue stopped for the rest of the run.
//
// Delays: the 0.5 s gap before the next round is scaled time (CoroutineHost::RunAfter, which
// cannot be cancelled, so every delayed callback first checks that its presenter lives); the
// settle wait, its time-out (WaitDiagnostics::TimeoutSeconds) and its 15 s cap are unscaled;
// RebuildAsync's 15 s is real time.
// Owned by: its GameObject; the views belong to the scene (the presenter holds Refs).
// Thread: main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Game/Board/BoardRecords.h"
#include "Tarv.Game/Board/BoardUnitView.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::Game::Board {

class BoardTimelineTrack;

// What the presenter reads of a unit record of a team (the battle preparation's unit record
// carries more; `source` keeps it for the spawner).
struct BoardTeamRecord {
  std::string unitId;
  std::string kind;
  // A companion's owner unit id; empty for every other record.
  std::string ownerId;
  std::string displayText;
  // The record's second identifier, named in the ownerless-companion error.
  std::string secondId;
  std::shared_ptr<const void> source;

  bool IsCompanion() const;
  bool IsPlaceholder() const;
};

// What a skill round reads of a skill's definition.
struct BoardSkillDefinition {
  std::string displayName;
  std::string presentationKind;
  std::int32_t targetKind = 0;  // 2: the skill hits the opposing side as a group
};

// How the presenter's session flows reach the scene: content preparation and the spawner.
// The scene's own source wraps the battle content and UnitViewSpawner; tests give their own.
// The battle layout (board mode, anchors, focus) is registry slot 3.
class IBoardViewSource {
 public:
  virtual ~IBoardViewSource() = default;
  // Collects and prepares the content of both teams (RebuildAsync passes an empty team B).
  virtual Engine::Task<void> PrepareTeamsAsync(std::vector<BoardTeamRecord> teamA,
                                               std::vector<BoardTeamRecord> teamB,
                                               Engine::CancellationToken token) = 0;
  // Loads the prepared content of records into the presenter's lease scope (RebuildAsync).
  virtual Engine::Task<void> PreloadAsync(std::vector<BoardTeamRecord> records,
                                          Engine::CancellationToken token) = 0;
  // A placeholder-kind record at the slot's placeholder.
  virtual Engine::Task<Engine::Ref<UnitView>> SpawnAtPlaceholderAsync(BoardTeamRecord record,
                                                                      std::string side,
                                                                      std::int32_t slot) = 0;
  // Any other record in the slot's own view, after its appearance and profile are ready.
  virtual Engine::Task<Engine::Ref<SlotUnitView>> ShowSlotViewAsync(BoardTeamRecord record,
                                                                    std::string side,
                                                                    std::int32_t slot) = 0;
  // The round flows' content: an action effect prefab by key (empty: none), and a skill's
  // definition (none: unknown). The second content family is the one whose keys hold
  // BoardTexts::kSecondFamilyMarker.
  virtual Engine::Task<Engine::Ref<Engine::GameObject>> LoadEffectPrefabAsync(
      std::string key, bool secondFamily) = 0;
  virtual Engine::Task<std::optional<BoardSkillDefinition>> LoadSkillDefinitionAsync(
      std::string key, bool secondFamily) = 0;
  // A companion in its owner's slot; ownCompanion when it belongs to the own unit.
  virtual Engine::Task<Engine::Ref<UnitView>> SpawnInSlotAsync(BoardTeamRecord record,
                                                               std::string side, std::int32_t slot,
                                                               bool ownCompanion) = 0;
};

// Published for the own unit's two counters.
struct OwnUnitValueAChanged {
  std::int64_t value = 0;
};
struct OwnUnitValueBChanged {
  std::int64_t value = 0;
};

// The battle's action panel (registry slot 12) may implement this; each operation the panel
// does not support is skipped (the base does nothing and answers false).
class IBoardActionPanel {
 public:
  virtual ~IBoardActionPanel() = default;
  virtual bool HasFirstPairCall() const { return false; }
  virtual void FirstPairCall(const std::string& text, std::int32_t value) {
    (void)text, (void)value;
  }
  virtual bool HasSecondPairCall() const { return false; }
  virtual void SecondPairCall(const std::string& text, std::int32_t value) {
    (void)text, (void)value;
  }
  virtual bool HasExtraCall() const { return false; }
  virtual void ExtraCall(const std::vector<std::string>& value) { (void)value; }
  virtual void Show() {}
  virtual void Hide() {}
  virtual bool IsOpen() const { return false; }
  virtual void SetLocked(bool locked) { (void)locked; }
  // A skill of the second content family that has no definition, as the panel knows it.
  virtual std::optional<BoardSkillDefinition> DescribeSkill(const std::string& key) {
    (void)key;
    return std::nullopt;
  }
};

class BattleBoardPresenter : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(BattleBoardPresenter, Engine::Behaviour)

 public:
  using ViewRef = Engine::Ref<BoardUnitView>;

  // The gap before the next round, scaled seconds.
  static constexpr float kNextRoundDelay = 0.5f;
  // The settle wait's cap on waiting for defeat animations, unscaled seconds.
  static constexpr float kDefeatWaitCap = 15.0f;
  // RebuildAsync's cap on waiting for defeat animations, real seconds.
  static constexpr double kRebuildWaitCap = 15.0;

  BattleBoardPresenter();
  ~BattleBoardPresenter() override;

  // ---- Events ----
  Engine::Event<bool, std::int32_t, std::string> Ended;
  Engine::Event<std::string> MessageRaised;
  Engine::Event<std::string, std::string> ActionSignal;
  Engine::Event<> Settled;

  // The player presenter's live instance, or none.
  static Engine::Ref<BattleBoardPresenter> Instance();

  // ---- Seams ----
  void SetViewSource(std::shared_ptr<IBoardViewSource> source) { viewSource_ = std::move(source); }
  // Where a target choice goes: the realtime client's presenter text unless set.
  void SetTargetSender(std::function<void(const std::string&)> sender) {
    targetSender_ = std::move(sender);
  }

  // ---- Queries ----
  ViewRef GetView(const std::string& unitId) const;
  const Engine::OrderedMap<std::string, ViewRef>& Views() const { return views_; }
  bool IsBusy() const;
  bool HasPendingEnd() const { return endRecord_.has_value(); }
  std::optional<BoardEndRecord> TakeEndRecord();
  const std::string& TargetId() const { return targetId_; }
  void SetTargetIdField(std::string id) { targetId_ = std::move(id); }
  bool ApplyFullStateOnce() const { return applyFullStateOnce_; }
  void SetApplyFullStateOnce(bool value) { applyFullStateOnce_ = value; }
  bool Spectating() const { return spectating_; }
  void SetSpectating(bool value) { spectating_ = value; }
  void SetTarget(const std::string& unitId);
  void SetInputEnabled(bool value);
  bool InputEnabled() const { return inputEnabled_; }
  const std::string& OwnUnitId() const { return ownUnitId_; }
  Engine::Ref<SlotUnitView> OwnView() const { return ownView_; }
  const std::optional<BoardState>& State() const { return state_; }
  bool Ending() const { return ending_; }
  bool ScriptPlaying() const { return scriptPlaying_; }
  bool AwaitingStateSettle() const { return awaitingStateSettle_; }
  bool ScriptFinished() const { return scriptFinished_; }
  bool RoundComplete() const { return roundComplete_; }
  std::int32_t RoundIndex() const { return roundIndex_; }
  std::int32_t CompletedTotal() const { return completedTotal_; }
  std::int32_t ExpectedTotal() const { return expectedTotal_; }
  std::size_t QueuedActions() const { return actionQueue_.size(); }
  bool EndWaitRunning() const { return endWaitRunning_; }
  const std::set<std::string>& DefeatedIds() const { return defeatedIds_; }
  Engine::Ref<Engine::GameObject> ActionEffect() const { return actionEffect_; }
  void SetActionEffect(Engine::Ref<Engine::GameObject> effect);
  const std::optional<BoardRoundScript>& RoundScript() const { return roundScript_; }
  const BoardRound* CurrentRound() const;

  // ---- The queue ----
  void EnqueueViewAction(std::optional<BoardRoundScript> script);
  void EnqueueStateUpdate(std::optional<BoardState> state);
  void BeginEnd(std::optional<BoardEndRecord> record);

  // ---- Session (views and targeting) ----
  static Engine::Task<void> StartSessionAsync(Engine::Ref<BattleBoardPresenter> presenter,
                                              std::vector<BoardTeamRecord> teamA,
                                              std::vector<BoardTeamRecord> teamB,
                                              std::string ownUnitId);
  Engine::Task<void> RebuildAsync(std::vector<BoardTeamRecord> records);
  // Adds a view (ArgumentError for an id already registered), its turn-order marker and its
  // moments.
  void RegisterView(const BoardTeamRecord& record, const ViewRef& view,
                    const std::string& markerKind);
  void ChooseTarget(const std::string& unitId);
  bool CanChooseTarget() const;
  bool IsOpponent(const std::string& unitId);
  bool IsOwnReactionViewReady() const;
  void RefreshHighlights();
  void BindViews();

  // ---- Rounds and results ----
  void ApplyStateEntries();
  void ApplyCurrentRoundResults();
  void NotifyUnitDone(const std::string& unitId);
  bool MarkDefeated(const std::string& unitId);
  void DestroyActionEffect();
  void ResetViews();
  bool AnyDefeatedViewAnimating() const;
  bool IsCurrentRoundActionOrSkill() const;
  // The board is idle: no settle awaited, no script playing, nothing queued, and the script
  // finished or every expected completion arrived.
  bool IsIdle() const;
  // The expected completions of one round (the actor's own result does not count for a
  // companion actor).
  std::int32_t ExpectedCompletions(const BoardRound& round) const;

  // The round flows (BoardRoundFlows.cpp).
  static void PlayBasicRound(Engine::Ref<BattleBoardPresenter> presenter, BoardRound round);
  static void PlaySkillRound(Engine::Ref<BattleBoardPresenter> presenter, BoardRound round);
  static Engine::Task<void> PlaySkillRoundAsync(Engine::Ref<BattleBoardPresenter> presenter,
                                                BoardRound round);
  void PlaySkillOnTarget(const Engine::Ref<UnitView>& actor, const ViewRef& target,
                         const UnitActionEntry& skill);
  static std::string CreatureAttackAnimation(const BoardAttackSettings& settings);

  // The popup object of registry slot 5 shows the record's text; false without one.
  static bool ShowPopupText(const std::string& text);

  // ---- Raisers ----
  void RaiseEnded(bool won, std::int32_t value, const std::string& text);
  void RaiseMessage(const std::string& message);
  void RaiseActionSignal(const std::string& kind, const std::string& value);
  void RaiseSettled();

 protected:
  // The overridable operations, in their declaration order.
  virtual void OnBoardSettled() {}
  virtual void OnStateSettled() {}
  virtual void ApplyStateUpdate(const BoardState& state);
  virtual void PlayRoundScript(const BoardRoundScript& script);

  void OnDestroy() override;

  // Used by the settle handler of the turn-order track.
  void OnTrackSettled();
  // OperationCanceledError once the presenter a flow holds is destroyed.
  static void ThrowIfGone(const Engine::Ref<BattleBoardPresenter>& self);

 private:
  void RunQueue();
  void StartRound();
  void FinishScript();
  void ApplyActionResult(const BoardResult& result);
  void ApplyStatusChanges(const ViewRef& view, const BoardResult& result);
  void ApplyFullState(const BoardState& state);
  void CallActionPanel(const BoardState& state);
  void ResetSession();
  void AttachTrack();
  Engine::Coroutine SettleWaitRoutine();
  // The flows hold their presenter by Ref and stop (cancelled) once it is destroyed.
  using Self = Engine::Ref<BattleBoardPresenter>;
  static Engine::Task<void> StartSessionFlow(Self self, std::vector<BoardTeamRecord> teamA,
                                             std::vector<BoardTeamRecord> teamB,
                                             std::string ownUnitId);
  static Engine::Task<void> RebuildFlow(Self self, std::vector<BoardTeamRecord> records);
  static Engine::Task<void> LoadTeamsAsync(Self self, std::vector<BoardTeamRecord> teamA,
                                           std::vector<BoardTeamRecord> teamB);
  static Engine::Task<void> SpawnTeamAsync(Self self, std::vector<BoardTeamRecord> records,
                                           std::string side);
  static Engine::Task<void> SpawnUnitViewAsync(Self self, BoardTeamRecord record, std::string side,
                                               std::int32_t slot);
  std::shared_ptr<IBoardViewSource> RequireViewSource() const;
  void AfterCompletion();
  void ScheduleNextRound();
  void WarnSkipped(std::string_view what, const std::string& id) const;
  std::uint64_t scriptGeneration_ = 0;
  void ArrangeForViews();
  void ArrangeForRecords(const std::vector<BoardTeamRecord>& teamA,
                         const std::vector<BoardTeamRecord>& teamB);
  bool IsCompanionView(const ViewRef& view) const;

  Engine::Ref<SlotUnitView> ownView_;
  std::string ownUnitId_;
  std::set<std::string> defeatedIds_;
  // The round scripts this battle has played, by id (bounded: the oldest go first), and the
  // replays already reported, so that a script played again is ignored and logged once.
  static constexpr std::size_t kPlayedScriptsKept = 4096;
  std::unordered_set<std::string> playedScripts_;
  std::deque<std::string> playedOrder_;
  std::unordered_set<std::string> replaysLogged_;
  Engine::OrderedMap<std::string, ViewRef> views_;
  std::unordered_map<std::string, bool> defeatFlags_;
  std::unordered_map<std::string, std::uint64_t> clickHandlers_;
  std::int32_t completedTotal_ = 0;
  std::int32_t completedInRound_ = 0;
  std::int32_t expectedTotal_ = 0;
  std::int32_t expectedInRound_ = 0;
  bool roundComplete_ = false;
  bool scriptFinished_ = false;
  std::int32_t roundIndex_ = 0;
  std::deque<std::function<void()>> actionQueue_;
  bool awaitingStateSettle_ = false;
  bool scriptPlaying_ = false;
  bool queueRunning_ = false;
  Core::IUnitPopupPresenterSlot::IdleCallback queueResumeCallback_;
  Engine::Ref<BoardTimelineTrack> timelineTrack_;
  Engine::EventToken trackToken_;
  Engine::Ref<Engine::GameObject> actionEffect_;
  bool spectating_ = false;
  std::string ownSide_;
  std::optional<BoardRoundScript> roundScript_;
  std::optional<BoardState> state_;
  std::optional<BoardEndRecord> endRecord_;
  bool ending_ = false;
  Engine::CoroutineHandle endWaitRoutine_;
  bool endWaitRunning_ = false;
  std::string targetId_;
  bool applyFullStateOnce_ = false;
  bool inputEnabled_ = false;

  std::shared_ptr<IBoardViewSource> viewSource_;
  std::function<void(const std::string&)> targetSender_;
};

}  // namespace Tarv::Game::Board
