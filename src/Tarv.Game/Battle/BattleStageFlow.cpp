/*
 * Runs a stage as a sequence of script steps and sets up the battles that steps ask for. Begin
 * must come first: it binds the slots, the host's finish callback and the script that nearly
 * everything else reads. PlayBattleAsync prepares content, loads both sides, hands them to the
 * host and shows the matchup; after the transition and a delay, FinishStage calls the host again.
 * The host's result comes back through OnStepResult, which either ends the run or adds to total_
 * and moves to the next step. Work that outlives a call holds a Ref to the flow and tests it,
 * since the stage may be destroyed meanwhile.
 */
#include "Tarv.Game/Battle/BattleStageFlow.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/StageScripts/EnemyDefinition.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game {

namespace {

namespace Keys = Config::BattleKeys;

constexpr const char* kLabelPrefix = "stage:";
constexpr const char* kStartFailedText = "The battle could not be started.";

// Looks the controller up on each call instead of caching it, so a replaced one is picked up. An
// empty slot and an object that is no BattleHost both give null from the cast and end in the same
// error, which names the calling step.
DataGame::BattleHost& Host(const char* step) {
  auto* host = dynamic_cast<DataGame::BattleHost*>(Core::SceneReferenceRegistry::GetSlot0().Get());
  if (host == nullptr) {
    throw Engine::NullReferenceError(std::string("BattleStageFlow.") + step +
                                     ": no battle controller in slot 0");
  }
  return *host;
}

void HideOverlay() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::TryGetInstance()) {
    overlay->Hide();
  }
}

bool IsNoTeamMode(const std::string& mode) {
  return std::find(std::begin(BattleStageFlow::kNoTeamModes),
                   std::end(BattleStageFlow::kNoTeamModes),
                   mode) != std::end(BattleStageFlow::kNoTeamModes);
}

std::string Joined(const std::vector<std::string>& keys) {
  std::string joined;
  for (std::size_t i = 0; i < keys.size(); ++i) joined += (i == 0 ? "" : ", ") + keys[i];
  return joined;
}

}  // namespace

Engine::Ref<DataGame::ChoiceScript> BattleStageFlow::Script() const {
  if (!script_) throw Engine::NullReferenceError("BattleStageFlow: Begin has not bound a script");
  return script_;
}

// Gives an empty text when the script has no settings, but still throws before Begin has bound a
// script.
std::string BattleStageFlow::ModeKey() const {
  const Engine::Ref<DataGame::ChoiceScript> script = Script();
  return script->Settings ? script->Settings->Kind : std::string();
}

void BattleStageFlow::Begin(BattleStageSlots* stage) {
  stage_ = stage;
  Engine::Ref<BattleStageFlow> self(this);
  // The host keeps this callback and may outlive the stage, so it goes through self and does
  // nothing once the flow is gone.
  Host("Begin").SetFinishCallback([self](const std::string& result, std::int64_t amount) {
    if (self) self->OnStepResult(result, amount);
  });
  script_ = GetComponent<DataGame::ChoiceScript>();
  if (!script_) throw Engine::NullReferenceError("BattleStageFlow.Begin: the stage has no script");
  // script_ is already set here, so code reached from Init can use Script() and ModeKey().
  script_->Init(this);
  if (auto panel = Core::SceneReferenceRegistry::GetSlot12()) panel->OnStageBound();
}

// Moves on without a result: unlike OnStepResult it adds nothing to total_ and does not call
// stepResultCallback_.
void BattleStageFlow::Advance() {
  Engine::Debug::Log("BattleStageFlow: advance");
  RunNextStep();
}

void BattleStageFlow::RunNextStep() {
  Engine::Ref<DataGame::ChoiceScript> script = Script();
  // CurrentStep counts from 1 and is raised before use. Starting at 0 with three handlers, the
  // calls run Handlers[0], [1] and [2]; the fourth reaches index 4, which is past the count, and
  // reports completion with total_. The counter lives on the script, so a value written there
  // decides which step comes next.
  script->CurrentStep += 1;
  const std::int32_t index = script->CurrentStep;
  const auto count = static_cast<std::int32_t>(script->Handlers.size());
  Engine::Debug::LogFormat("BattleStageFlow: step {0} of {1}", index, count);
  if (index > count || index < 1) {
    Engine::Debug::Log("BattleStageFlow: the script is done");
    if (finishCallback_) finishCallback_(std::string(kCompletionText), total_);
    return;
  }
  // A copy: the step may change the script's list.
  const std::function<void()> callback =
      script->Handlers[static_cast<std::size_t>(index - 1)].Action;
  Engine::Debug::LogFormat("BattleStageFlow: step {0} has {1}", index,
                           callback ? "a callback" : "no callback");
  // A step without a callback leaves the flow where it is until Advance or a step result moves it
  // on.
  if (callback) callback();
}

// Losing or escaping ends the run with an amount of 0, whatever earlier steps earned. Any other
// result counts as success: amounts of 30 and 20 followed by the end of the script report 50,
// while 30 followed by a loss reports 0.
void BattleStageFlow::OnStepResult(const std::string& result, std::int64_t amount) {
  if (stepResultCallback_) stepResultCallback_();
  if (result == Keys::LoseResult || result == Keys::EscapeKind) {
    if (finishCallback_) finishCallback_(result, 0);
    return;
  }
  total_ += amount;
  RunNextStep();
}

void BattleStageFlow::ShowAnnouncements(std::function<void()> done) {
  // The list itself, not a copy: the panel empties it after its last line, even when the
  // stage is gone by then.
  const DataGame::ChoiceOptionListPtr entries = Script()->OptionsA;
  auto panel = Core::SceneReferenceRegistry::GetSlot11();
  Engine::Debug::LogFormat("BattleStageFlow: {0} announcements, panel {1}", entries->size(),
                           panel ? "present" : "missing");
  // With nothing to announce, done runs at once and no panel is needed.
  if (entries->empty()) {
    if (done) done();
    return;
  }
  if (!panel) return;
  std::vector<std::string> lines;
  for (const DataGame::ChoiceOption& entry : *entries) lines.push_back(entry.Text);
  panel->Show(lines, [entries, done = std::move(done)] {
    // Cleared before done runs, so a done that leads back into ShowAnnouncements does not show the
    // same lines again.
    entries->clear();
    if (done) done();
  });
}

// The choice by mode has to agree with ShowTeamAsync: the keys returned here go into
// PrepareEncounterAsync, and ShowTeamAsync later shows the team for the same mode.
std::vector<std::string> BattleStageFlow::GetTeamKeys() const {
  const std::string mode = ModeKey();
  if (mode == kFixedTeamMode) {
    return {std::string(kFixedTeamKeys[0]), std::string(kFixedTeamKeys[1])};
  }
  if (IsNoTeamMode(mode)) return {};
  return prep_ != nullptr ? prep_->GetTeamList() : std::vector<std::string>{};
}

Engine::Task<void> BattleStageFlow::ShowTeamAsync() {
  const std::string mode = ModeKey();
  if (IsNoTeamMode(mode) || prep_ == nullptr || stage_ == nullptr) co_return;
  if (mode == kFixedTeamMode) {
    // Named first: a braced list inside co_await trips g++ 12.
    std::vector<std::string> team;
    team.emplace_back(kFixedTeamKeys[0]);
    team.emplace_back(kFixedTeamKeys[1]);
    co_await prep_->ShowFixedPartyAsync(*stage_, team);
  } else {
    co_await prep_->ShowPartyAsync(*stage_);
  }
}

void BattleStageFlow::StartBattle(const std::vector<std::string>& opponentKeys) {
  Engine::Debug::LogFormat("BattleStageFlow: start with {0}", Joined(opponentKeys));
  // The task is kept rather than awaited, so errors that PlayBattleAsync rethrows end up in
  // battleTask_ and not with the caller.
  battleTask_ = PlayBattleAsync(opponentKeys);
}

// The keys are taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle after the first suspension.
Engine::Task<void> BattleStageFlow::PlayBattleAsync(std::vector<std::string> opponentKeys) {
  Engine::Ref<BattleStageFlow> self(this);
  // Token and self are taken before the first await, so later checks can tell that the stage is
  // gone without touching its members.
  const Engine::CancellationToken destroyed = DestroyCancellationToken();
  if (prep_ == nullptr || stage_ == nullptr) {
    throw Engine::InvalidOperationError(
        "BattleStageFlow.PlayBattleAsync: the stage has no preparation or no slots");
  }
  // Shown only after the checks above, so their throw leaves no overlay standing.
  Core::LoadingOverlay::ShowShared();
  Engine::Debug::Log("BattleStageFlow: preparing the battle");
  const std::string mode = ModeKey();
  try {
    // Stored in the member because SetupLeaderAsync reads it from there; it has to be set before
    // that task is created.
    leaderProfile_ = co_await prep_->BuildOwnedUnitsAsync();
    destroyed.ThrowIfCancellationRequested();
    // At most three opponents are prepared, the same limit LoadOpponentVisualsAsync applies. Five
    // keys give the first three; the min keeps a list of one or two from being read past its end.
    std::vector<std::string> keys(
        opponentKeys.begin(), opponentKeys.begin() + std::min<std::size_t>(3, opponentKeys.size()));
    std::vector<std::shared_ptr<Managers::UnitProfile>> profiles;
    // The leader goes first and the player's other entries follow; without a PlayerStateManager
    // the leader is the only profile.
    profiles.push_back(leaderProfile_);
    if (Engine::Ref<Managers::PlayerStateManager> state =
            Managers::PlayerStateManager::TryGetInstance()) {
      for (auto& entry : state->GetEntriesCopy()) profiles.push_back(entry);
    }
    // Content is prepared before any visual is loaded below. The label joins prefix and mode, so a
    // mode "x" gives "stage:x".
    const Core::ContentKeySet keySet =
        co_await prep_->PrepareEncounterAsync(profiles, GetTeamKeys(), keys, destroyed);
    (void)co_await keySet.PrepareAsync(destroyed, kLabelPrefix + mode);
    std::vector<Engine::Task<void>> both;
    both.push_back(SetupLeaderAsync());
    both.push_back(LoadOpponentVisualsAsync(opponentKeys));
    co_await Engine::WhenAll(std::move(both));
    destroyed.ThrowIfCancellationRequested();
  } catch (...) {
    // A destroyed stage stops without touching the overlay.
    if (self && !destroyed.IsCancellationRequested()) HideOverlay();
    throw;
  }

  Engine::Debug::Log("BattleStageFlow: both sides are set up");
  // Called before the unit lists are read from the stage, so changes it makes to the slots still
  // reach the host.
  if (readyCallback_) readyCallback_();
  const DataGame::BattleUnitList party = stage_->GetPartyUnits();
  const DataGame::BattleUnitList opponents = stage_->GetAltOpponentUnits();
  const DataGame::BattleUnitList extra = stage_->GetExtraPartyUnits();
  Engine::Debug::LogFormat("BattleStageFlow: {0} party, {1} opponents, {2} extra", party.size(),
                           opponents.size(), extra.size());
  const DataGame::BattleUnitList merged = MergeParty(party, extra);
  DataGame::BattleHost& host = Host("PlayBattleAsync");
  // Both sides are handed over before OnRotate and StartBattleAsync run, so either can rely on the
  // host having them.
  host.SetPlayerParty(merged);
  host.SetOpponents(opponents);
  // A copy: the callback may replace the script's own.
  if (const std::function<void()> onRotate = Script()->OnRotate) onRotate();

  try {
    co_await host.StartBattleAsync();
  } catch (const std::exception& error) {
    // A destroyed stage shows no message and leaves the overlay alone; the error is rethrown
    // either way.
    if (self && !destroyed.IsCancellationRequested()) {
      HideOverlay();
      Engine::Debug::LogErrorFormat("BattleStageFlow: the battle did not start: {0}", error.what());
      if (auto panel = Core::SceneReferenceRegistry::GetSlot5()) panel->ShowText(kStartFailedText);
    }
    throw;
  }
  HideOverlay();
  co_await Engine::NextFrame();
  // The stage may have been destroyed during the awaited frame, and PresentMatchup and the
  // transition should then not start.
  if (!self) co_return;
  PresentMatchup(merged, opponents);
  auto transition = Core::SceneReferenceRegistry::GetSlot13();
  Engine::Debug::LogFormat("BattleStageFlow: transition {0}", transition ? "present" : "missing");
  if (transition) {
    transition->Play([self] {
      if (self) self->ScheduleFinish();
    });
  }
}

// Two party units and one extra put the extra in the middle: {p0, p1} and {e0} give {p0, e0, p1}.
// A single party unit is followed by all extras. Any other mix returns the party alone, so two and
// two stay {p0, p1}. The first party unit stays in front in each case, which PresentMatchup relies
// on for the leader's name.
DataGame::BattleUnitList BattleStageFlow::MergeParty(const DataGame::BattleUnitList& party,
                                                     const DataGame::BattleUnitList& extra) {
  if (party.size() == 2 && extra.size() == 1) return {party[0], extra[0], party[1]};
  if (party.size() == 1) {
    DataGame::BattleUnitList merged = party;
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
  }
  return party;
}

Engine::Task<void> BattleStageFlow::SetupLeaderAsync() {
  const std::shared_ptr<Managers::UnitProfile> profile = leaderProfile_;
  // Without a profile both events still go out, with 0.
  Core::TypeEventBus::Publish(StageLeaderValueA{profile ? profile->MaxHp : 0});
  Core::TypeEventBus::Publish(StageLeaderValueB{profile ? profile->MaxEnergy : 0});
  std::vector<Engine::Task<void>> both;
  // An empty place and a unit of another type both give null here. That costs only the leader's
  // profile: a warning is logged and the team is still shown.
  auto* leader =
      dynamic_cast<DataGame::PartyUnit*>(stage_->GetPartyUnitAt(std::string(kLeaderAnchor), 1));
  if (leader != nullptr) {
    both.push_back(leader->SetProfileAsync(profile));
  } else {
    Engine::Debug::LogWarning("BattleStageFlow: no party unit at the leader anchor");
  }
  both.push_back(ShowTeamAsync());
  co_await Engine::WhenAll(std::move(both));
}

Engine::Task<void> BattleStageFlow::LoadOpponentVisualsAsync(
    std::vector<std::string> opponentKeys) {
  // Reset before any unit is fetched, so the loads below start from cleared slots.
  stage_->ResetOpponentSlots();
  std::vector<Engine::Task<void>> loads;
  for (std::size_t i = 0; i < opponentKeys.size() && i < 3; ++i) {
    auto* enemy = dynamic_cast<DataGame::EnemyUnit*>(
        stage_->GetOpponentUnitAt(std::string(kOpponentAnchor), static_cast<std::int32_t>(i + 1)));
    // Slots count from 1 and follow the key's position. If slot 2 has no enemy unit, the second
    // key is skipped and the third still goes to slot 3.
    if (enemy == nullptr) {
      Engine::Debug::LogWarningFormat("BattleStageFlow: no opponent at slot {0}", i + 1);
      continue;
    }
    // The callback holds the script and not the flow, so it does not depend on the flow being
    // alive; if the script is gone, the stats pass unchanged.
    Engine::Ref<DataGame::ChoiceScript> script = script_;
    loads.push_back(enemy->LoadVisualAsync(
        opponentKeys[i], [script](std::shared_ptr<DataGame::EnemyStats> stats) {
          return script ? ApplyOpponentOverride(*script, std::move(stats)) : stats;
        }));
  }
  co_await Engine::WhenAll(std::move(loads));
}

std::shared_ptr<DataGame::EnemyStats> BattleStageFlow::ApplyOpponentOverride(
    const DataGame::ChoiceScript& script, std::shared_ptr<DataGame::EnemyStats> stats) {
  if (!stats || !script.EnemyOverrides || !script.EnemyOverrides->contains(stats->Key)) {
    return stats;
  }
  // The script may be captured by reference because ChangeAsDefinition calls the change before it
  // returns.
  return ChangeAsDefinition(std::move(stats),
                            [&script](std::shared_ptr<DataGame::EnemyDefinition>& definition) {
                              script.ApplyEnemyOverride(definition);
                            });
}

std::shared_ptr<DataGame::EnemyStats> BattleStageFlow::ChangeAsDefinition(
    std::shared_ptr<DataGame::EnemyStats> stats, const DefinitionChange& change) {
  if (!stats || !change) return stats;
  // The figures are copied into a definition, changed there and copied back. The two lists must
  // stay mirrored: MaxEnergy travels as FurtherA and returns from FurtherA, so a field mapped
  // differently on one side would land in the wrong figure.
  auto definition = std::make_shared<DataGame::EnemyDefinition>();
  definition->Key = stats->Key;
  definition->FirstValue = stats->Level;
  definition->Speed = stats->Speed;
  definition->MaxHp = stats->MaxHp;
  definition->FurtherA = stats->MaxEnergy;
  definition->FurtherB = stats->ExtraB;
  definition->FurtherC = stats->ExtraC;
  definition->FurtherD = stats->BaseValue;
  definition->LargeA = stats->RecoveryChance;
  definition->LargeB = stats->ReflectChance;
  definition->LargeC = stats->EvasionChance;
  definition->LargeD = stats->CritChance;
  definition->LargeE = stats->Accuracy;
  change(definition);
  // The change receives the pointer by reference and may replace or reset it; a reset one means no
  // change.
  if (!definition) return stats;
  // A value the answer leaves out arrives as 0 (a new definition's default): the figure keeps
  // its own. Taken over, a missing speed would make the opponent the slowest, a missing HP
  // would have it fall before its first turn and missing chances would blind it.
  const auto take = [](auto& field, auto value) {
    // Example: stats with Speed 12 and MaxHp 200, answered by a new definition that sets only
    // MaxHp 300, end with Speed 12 and MaxHp 300. It follows that a change cannot set a figure to
    // 0.
    if (value != 0) field = value;
  };
  // Key is not taken back, so a change cannot turn the figure into another enemy.
  take(stats->Level, definition->FirstValue);
  take(stats->Speed, definition->Speed);
  take(stats->MaxHp, definition->MaxHp);
  take(stats->MaxEnergy, definition->FurtherA);
  take(stats->ExtraB, definition->FurtherB);
  take(stats->ExtraC, definition->FurtherC);
  take(stats->BaseValue, definition->FurtherD);
  take(stats->RecoveryChance, definition->LargeA);
  take(stats->ReflectChance, definition->LargeB);
  take(stats->EvasionChance, definition->LargeC);
  take(stats->CritChance, definition->LargeD);
  take(stats->Accuracy, definition->LargeE);
  return stats;
}

void BattleStageFlow::PresentMatchup(const DataGame::BattleUnitList& party,
                                     const DataGame::BattleUnitList& opponents) {
  auto panel = Core::SceneReferenceRegistry::GetSlot10();
  if (!panel || party.empty() || party.front() == nullptr) return;
  std::optional<std::string> leaderText;
  // The name stays unset when the first unit is no PartyUnit or has no profile; the matchup is
  // shown all the same.
  if (auto* leader = dynamic_cast<DataGame::PartyUnit*>(party.front())) {
    if (leader->GetProfile()) leaderText = leader->GetProfile()->Name;
  }
  // Without a first opponent the panel gets an empty reference in its place.
  const Engine::Ref<Engine::GameObject> first = opponents.empty() || opponents.front() == nullptr
                                                    ? Engine::Ref<Engine::GameObject>()
                                                    : opponents.front()->GetVisualObject();
  panel->ShowOne(party.front()->GetVisualObject(), first, leaderText, std::nullopt, false);
}

void BattleStageFlow::ScheduleFinish() {
  Engine::Ref<BattleStageFlow> self(this);
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->FinishStage();
      },
      kFinishDelaySeconds);
}

// Runs after the delay that follows the transition. It leaves CurrentStep and total_ alone: the
// script moves on only when the host reports a result to OnStepResult or Advance is called. The
// host's task is not awaited, so the matchup panel closes without waiting for it.
void BattleStageFlow::FinishStage() {
  Engine::Debug::Log("BattleStageFlow: finishing the stage");
  Host("FinishStage").BeginBattleAsync().Forget();
  if (auto panel = Core::SceneReferenceRegistry::GetSlot10()) panel->Close();
}

}  // namespace Tarv::Game
