#pragma once
// The board scene's IBoardViewSource: the presenter's session flows reach the scene's slots
// through it. Slot views and spawned views come from the scene's UnitViewSpawner; a party
// unit's slot view lives under the board stage's party unit of the slot: one the scene placed
// in the stage's lists, else one the stage makes from its party-unit prefab (once per slot).
// Content (team preparation, preloads, effect prefabs, skill definitions and the profile a slot
// view loads) comes from the callbacks the scene gives; one not given does nothing (preparation),
// gives no prefab, no definition or no profile. A record's source (the battle preparation's unit
// record) is handed to a spawned view's load as its request's first value. Owned by: the presenter
// (shared). Thread: main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Game/Board/BoardPresenter.h"

namespace Tarv::Game::BattleView {
class BoardStageSetup;
}

namespace Tarv::Game::Board {

class UnitViewSpawner;

class BoardSceneViewSource final : public IBoardViewSource {
 public:
  struct Content {
    std::function<Engine::Task<void>(std::vector<BoardTeamRecord>, std::vector<BoardTeamRecord>,
                                     Engine::CancellationToken)>
        prepareTeams;
    std::function<Engine::Task<void>(std::vector<BoardTeamRecord>, Engine::CancellationToken)>
        preload;
    std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(std::string, bool)>
        loadEffectPrefab;
    std::function<Engine::Task<std::optional<BoardSkillDefinition>>(std::string, bool)>
        loadSkillDefinition;
    std::function<std::shared_ptr<Managers::UnitProfile>(const BoardTeamRecord&)> profileOf;
  };

  // ArgumentNullError without a spawner or a stage.
  BoardSceneViewSource(Engine::Ref<UnitViewSpawner> spawner,
                       Engine::Ref<BattleView::BoardStageSetup> stage, Content content = {});

  Engine::Task<void> PrepareTeamsAsync(std::vector<BoardTeamRecord> teamA,
                                       std::vector<BoardTeamRecord> teamB,
                                       Engine::CancellationToken token) override;
  Engine::Task<void> PreloadAsync(std::vector<BoardTeamRecord> records,
                                  Engine::CancellationToken token) override;
  Engine::Task<Engine::Ref<UnitView>> SpawnAtPlaceholderAsync(BoardTeamRecord record,
                                                              std::string side,
                                                              std::int32_t slot) override;
  Engine::Task<Engine::Ref<SlotUnitView>> ShowSlotViewAsync(BoardTeamRecord record,
                                                            std::string side,
                                                            std::int32_t slot) override;
  Engine::Task<Engine::Ref<Engine::GameObject>> LoadEffectPrefabAsync(std::string key,
                                                                      bool secondFamily) override;
  Engine::Task<std::optional<BoardSkillDefinition>> LoadSkillDefinitionAsync(
      std::string key, bool secondFamily) override;
  Engine::Task<Engine::Ref<UnitView>> SpawnInSlotAsync(BoardTeamRecord record, std::string side,
                                                       std::int32_t slot,
                                                       bool ownCompanion) override;

  // The spawn option of a companion of the own unit (any other spawn passes 0).
  static constexpr std::int32_t kOwnCompanionOption = 1;

 private:
  UnitViewSpawner& Spawner() const;

  Engine::Ref<UnitViewSpawner> spawner_;
  Engine::Ref<BattleView::BoardStageSetup> stage_;
  Content content_;
};

}  // namespace Tarv::Game::Board
