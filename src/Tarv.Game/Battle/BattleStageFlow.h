#pragma once
// BattleStageFlow: runs one scripted battle stage. It initialises the stage's encounter script
// with itself as the script's sink and binds the battle controller in slot 0 (as the receiver
// of step results), walks the script's step handlers, one per Advance or step result, adding
// up the amounts the steps report, and tells the screen the outcome. When the script names
// opponents it prepares their content, places the leader and the opponents, hands both sides to the
// controller, starts the battle, previews the matchup and finishes the stage after the transition
// effect. Owned by: its GameObject (the stage prefab, beside the script). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Game/Battle/BattleStageSlots.h"
#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {
class EnemyStats;
}  // namespace Tarv::DataGame

namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::Game {

// The battle preparation a stage uses: the leader's profile, the player's team and its
// display, and the encounter's content.
class BattlePrep {
 public:
  virtual ~BattlePrep() = default;
  virtual Engine::Task<std::shared_ptr<Managers::UnitProfile>> BuildOwnedUnitsAsync() = 0;
  // The player's team unit keys, or an empty list.
  virtual std::vector<std::string> GetTeamList() = 0;
  virtual Engine::Task<void> ShowPartyAsync(BattleStageSlots& stage) = 0;
  virtual Engine::Task<void> ShowFixedPartyAsync(BattleStageSlots& stage,
                                                 const std::vector<std::string>& unitKeys) = 0;
  // Registers the encounter's content keys and answers the key set to prepare.
  virtual Engine::Task<Core::ContentKeySet> PrepareEncounterAsync(
      const std::vector<std::shared_ptr<Managers::UnitProfile>>& profiles,
      const std::vector<std::string>& teamKeys, const std::vector<std::string>& opponentKeys,
      Engine::CancellationToken cancellation) = 0;
};

// The two leader-value events of a stage's set-up (TypeEventBus): the leader profile's
// maximum HP, then its maximum energy.
struct StageLeaderValueA {
  std::int64_t value = 0;
};
struct StageLeaderValueB {
  std::int64_t value = 0;
};

class BattleStageFlow final : public Engine::Behaviour, public DataGame::ChoiceSink {
  ENGINE_COMPONENT(BattleStageFlow, Engine::Behaviour)

 public:
  using FinishCallback = std::function<void(const std::string& result, std::int64_t amount)>;

  // ---- Fixed texts
  // The finish text of a script walked to its end.
  static constexpr std::string_view kCompletionText = "StageComplete";
  // The mode keys: the fixed-team mode, and three modes without a team display.
  static constexpr std::string_view kFixedTeamMode = "FixedTeam";
  static constexpr std::string_view kNoTeamModes[3] = {"NoTeamA", "NoTeamB", "NoTeamC"};
  // The fixed team of the fixed-team mode, in order.
  static constexpr std::string_view kFixedTeamKeys[2] = {"FixedUnitA", "FixedUnitB"};
  static constexpr std::string_view kLeaderAnchor = BattleStageSlots::kLeaderAnchor;
  static constexpr std::string_view kOpponentAnchor = BattleStageSlots::kOpponentAnchor;
  // Seconds from the end of the transition effect to the stage's finish.
  static constexpr float kFinishDelaySeconds = 1.5f;

  // ---- Set-up by the screen
  void SetFinishCallback(FinishCallback callback) { finishCallback_ = std::move(callback); }
  void SetReadyCallback(std::function<void()> callback) { readyCallback_ = std::move(callback); }
  void SetStepResultCallback(std::function<void()> callback) {
    stepResultCallback_ = std::move(callback);
  }
  // The preparation services (not owned; they must outlive the stage). Without them the stage
  // shows no team and a battle start fails with InvalidOperationError.
  void SetPrep(BattlePrep* prep) { prep_ = prep; }

  // ---- The flow
  // Binds the stage: the controller in slot 0 reports step results here (NullReferenceError
  // without a controller), the sibling script's Init runs with this flow as its sink
  // (NullReferenceError without a script), the command panel is told.
  void Begin(BattleStageSlots* stage);
  Engine::Task<void> ShowTeamAsync();
  // CurrentStep + 1, then handler CurrentStep - 1 (an empty one does nothing); past the last
  // handler the finish callback gets the completion text and the total, whatever the
  // script's StepCount says.
  void Advance();
  // A battle's result: an ending text (loss, escape) stops the steps with amount 0; any other
  // result adds its amount and runs the next step.
  void OnStepResult(const std::string& result, std::int64_t amount);
  // The script's OptionsA lines on the announcement panel; none: done at once. With lines
  // but no panel nothing is shown and done never runs. After the last line the list is
  // emptied, then done runs.
  void ShowAnnouncements(std::function<void()> done);
  // Prepares and starts the battle (not awaited; see BattleTask).
  void StartBattle(const std::vector<std::string>& opponentKeys);
  // ---- the script's sink
  void StartEncounter(const std::vector<std::string>& keys) override { StartBattle(keys); }
  void ShowOptionsThen(std::function<void()> callback) override {
    ShowAnnouncements(std::move(callback));
  }
  Engine::Task<void> PlayBattleAsync(std::vector<std::string> opponentKeys);
  Engine::Task<void> SetupLeaderAsync();
  Engine::Task<void> LoadOpponentVisualsAsync(std::vector<std::string> opponentKeys);
  std::vector<std::string> GetTeamKeys() const;
  void PresentMatchup(const DataGame::BattleUnitList& party,
                      const DataGame::BattleUnitList& opponents);
  // The transition's completion: FinishStage 1.5 s later.
  void ScheduleFinish();
  // Starts the controller's finishing operation (not awaited) and closes the preview.
  void FinishStage();

  // ---- Queries
  std::int64_t Total() const { return total_; }
  // The running battle preparation; a completed task before the first start.
  const Engine::Task<void>& BattleTask() const { return battleTask_; }
  const std::shared_ptr<Managers::UnitProfile>& LeaderProfile() const { return leaderProfile_; }
  // The party order of PlayBattleAsync's merge: two party units and one extra put the extra
  // in the middle; one party unit takes every extra after it; otherwise extras are not used.
  static DataGame::BattleUnitList MergeParty(const DataGame::BattleUnitList& party,
                                             const DataGame::BattleUnitList& extra);
  // An opponent's stats with what the battle's start answer says of its kind (the script's
  // EnemyOverrides, through ChoiceScript::ApplyEnemyOverride): the stats as an opponent
  // definition (level, speed, max HP, max energy, the two further ints, base value; the five
  // chances in content order), the override applied, and back; a value the override leaves
  // at 0 keeps the stats' own. A kind the table does not name keeps its stats. The base value
  // is the action set's again once it builds its entries.
  static std::shared_ptr<DataGame::EnemyStats> ApplyOpponentOverride(
      const DataGame::ChoiceScript& script, std::shared_ptr<DataGame::EnemyStats> stats);
  // The same round trip with any change of the definition: the stats as an opponent
  // definition, the change, and back (a value the change leaves at 0 keeps the stats' own).
  // Null stats, or no change, give the stats back as they are.
  using DefinitionChange = std::function<void(std::shared_ptr<DataGame::EnemyDefinition>&)>;
  static std::shared_ptr<DataGame::EnemyStats> ChangeAsDefinition(
      std::shared_ptr<DataGame::EnemyStats> stats, const DefinitionChange& change);

 private:
  void RunNextStep();
  Engine::Ref<DataGame::ChoiceScript> Script() const;
  // The script's Settings.Kind; the empty text when the script has no settings.
  std::string ModeKey() const;

  Engine::Ref<DataGame::ChoiceScript> script_;
  std::int64_t total_ = 0;
  FinishCallback finishCallback_;
  std::function<void()> readyCallback_;
  BattleStageSlots* stage_ = nullptr;
  std::function<void()> stepResultCallback_;
  std::shared_ptr<Managers::UnitProfile> leaderProfile_;
  Engine::Task<void> battleTask_ = Engine::CompletedTask();
  BattlePrep* prep_ = nullptr;
};

}  // namespace Tarv::Game
