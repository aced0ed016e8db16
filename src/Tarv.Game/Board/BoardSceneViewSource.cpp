/*
 * Forwards the presenter's requests for views and content to the scene's spawner, its stage and a
 * set of optional callbacks. Spawns go through Spawner(), which checks on each call that the
 * object still exists, while content calls return an already finished task when their callback is
 * absent. The methods pass on the task they get instead of awaiting it, so a missing spawner or
 * stage throws from the call itself. Showing a slot view has an order to keep: the stage's party
 * unit must exist before the spawner is asked.
 */
#include "Tarv.Game/Board/BoardSceneViewSource.h"

#include <utility>

#include "Tarv.Game/BattleView/BoardStageSetup.h"
#include "Tarv.Game/Board/UnitViewSpawner.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Game::Board {
namespace {

// The battle preparation's record travels to the view's load untouched; the views only read.
std::shared_ptr<void> SourceOf(const BoardTeamRecord& record) {
  // Shares ownership with the record, so the source can outlive the by-value record that the
  // calling method drops on return.
  return std::const_pointer_cast<void>(record.source);
}

}  // namespace

BoardSceneViewSource::BoardSceneViewSource(Engine::Ref<UnitViewSpawner> spawner,
                                           Engine::Ref<BattleView::BoardStageSetup> stage,
                                           Content content)
    : spawner_(std::move(spawner)), stage_(std::move(stage)), content_(std::move(content)) {
  // The members are tested because the parameters have already been moved from.
  if (!spawner_) throw Engine::ArgumentNullError("BoardSceneViewSource: no unit view spawner");
  if (!stage_) throw Engine::ArgumentNullError("BoardSceneViewSource: no board stage");
}

UnitViewSpawner& BoardSceneViewSource::Spawner() const {
  // The scene may be torn down while a session flow still runs.
  if (!spawner_) throw Engine::OperationCanceledError("BoardSceneViewSource: the spawner is gone");
  return *spawner_;
}

Engine::Task<void> BoardSceneViewSource::PrepareTeamsAsync(std::vector<BoardTeamRecord> teamA,
                                                           std::vector<BoardTeamRecord> teamB,
                                                           Engine::CancellationToken token) {
  // Calling an empty std::function would throw, so an absent step counts as done.
  if (!content_.prepareTeams) return Engine::CompletedTask();
  return content_.prepareTeams(std::move(teamA), std::move(teamB), std::move(token));
}

Engine::Task<void> BoardSceneViewSource::PreloadAsync(std::vector<BoardTeamRecord> records,
                                                      Engine::CancellationToken token) {
  if (!content_.preload) return Engine::CompletedTask();
  return content_.preload(std::move(records), std::move(token));
}

Engine::Task<Engine::Ref<UnitView>> BoardSceneViewSource::SpawnAtPlaceholderAsync(
    BoardTeamRecord record, std::string side, std::int32_t slot) {
  return Spawner().SpawnAtPlaceholderAsync(std::move(side), record.unitId, slot, SourceOf(record),
                                           nullptr, 0);
}

Engine::Task<Engine::Ref<SlotUnitView>> BoardSceneViewSource::ShowSlotViewAsync(
    BoardTeamRecord record, std::string side, std::int32_t slot) {
  if (!stage_) throw Engine::OperationCanceledError("BoardSceneViewSource: the stage is gone");
  // The slot view lives under the stage's party unit of the slot: one the scene placed, or
  // else one made from the stage's prefab (once per slot).
  if (!stage_->SlotViewAt(side, slot)) stage_->CreatePartyUnitAt(side, slot);
  std::shared_ptr<Managers::UnitProfile> profile =
      content_.profileOf ? content_.profileOf(record) : nullptr;
  // The side text is moved only in this last call because both stage calls above still read it.
  return Spawner().ShowSlotViewAsync(std::move(side), record.unitId, slot, std::move(profile));
}

Engine::Task<Engine::Ref<Engine::GameObject>> BoardSceneViewSource::LoadEffectPrefabAsync(
    std::string key, bool secondFamily) {
  // An empty key also gives an empty Ref without reaching the callback; the skill lookup below
  // passes its key on even when it is empty.
  if (!content_.loadEffectPrefab || key.empty())
    return Engine::FromResult(Engine::Ref<Engine::GameObject>());
  return content_.loadEffectPrefab(std::move(key), secondFamily);
}

Engine::Task<std::optional<BoardSkillDefinition>> BoardSceneViewSource::LoadSkillDefinitionAsync(
    std::string key, bool secondFamily) {
  if (!content_.loadSkillDefinition)
    return Engine::FromResult(std::optional<BoardSkillDefinition>());
  return content_.loadSkillDefinition(std::move(key), secondFamily);
}

Engine::Task<Engine::Ref<UnitView>> BoardSceneViewSource::SpawnInSlotAsync(BoardTeamRecord record,
                                                                           std::string side,
                                                                           std::int32_t slot,
                                                                           bool ownCompanion) {
  // This request also carries the record's kind, which the placeholder spawn does not pass.
  UnitViewRequest request{record.unitId, record.kind, SourceOf(record), nullptr, 0};
  return Spawner().SpawnInSlotAsync(std::move(request), std::move(side), slot,
                                    ownCompanion ? kOwnCompanionOption : 0);
}

}  // namespace Tarv::Game::Board
