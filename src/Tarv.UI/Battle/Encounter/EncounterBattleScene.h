#pragma once
// The battle scene of one encounter (DownloadDetail): a row of the battle launch family with a
// start, preparation and fight of its own. The encounter is the screen state's section text;
// its start record (the encounter id and the opponents' overrides) and the player's own unit
// profile come from the selection screen's preload when the ids match, with the encounter's
// content prepared already, else from the backend here, after which the team is refreshed, the
// own profile built and the content prepared. The stage is the encounter's; on it the player's
// side (the own profile's pool and health maxima published, the profile bound to the leader,
// the team shown), the encounter's own opponent (the two-opponent encounter also its
// companion), each definition with the first override of its key
// (EnemyDefinition::ApplyOverride), then both sides to the battle controller, the versus
// preview, the transition and, 1.5 s later, the fight. A victory reports the result
// (MarkerPanelApiC::Post1035) with the own profile's equipment, credits wallet values A and B,
// resets the pick list and, after the transition, shows the reward popup (B, 0, A) and grants
// the reward items into it; an ending shows the ending popup.
// Owned by: its GameObject; the pending encounter is static. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/MarkerPanelRecord1034.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.DataGame/StageScripts/EnemyDefinition.h"
#include "Tarv.UI/Battle/Encounter/EncounterStage.h"
#include "Tarv.UI/Battle/Launch/BattleModeController.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::UI::Panels {

struct PendingEncounter {
  std::string id;
  std::shared_ptr<Dto::MarkerPanelRecord1034> record;
  // The player's own unit as the preload built it.
  std::shared_ptr<Managers::UnitProfile> profile;
};

class EncounterBattleScene final : public BattleModeController {
  ENGINE_COMPONENT(EncounterBattleScene, BattleModeController)

 public:
  using Record = std::shared_ptr<Dto::MarkerPanelRecord1034>;
  using Victory = std::shared_ptr<Dto::PlayerDataRecord743>;

  EncounterBattleScene() = default;

  // Clears the pending encounter, asks for the encounter's start record, refreshes a team
  // that has members, builds the own profile, prepares the content and keeps the three; a
  // failure or a cancellation ends the task with it and leaves nothing pending.
  static Engine::Task<void> PreloadEncounterAsync(std::string id,
                                                  Engine::CancellationToken cancellation);
  static std::optional<PendingEncounter>& Pending();
  // What an encounter's content is prepared with: the units' content (the own profile and
  // the account's team), the team keys, the opponent keys, then the stage's key and, for the
  // selection's preload, the extra key.
  struct ContentRequest {
    std::vector<std::shared_ptr<Managers::UnitProfile>> units;
    std::vector<std::string> teamKeys;
    std::vector<std::string> opponentKeys;
    std::vector<std::string> addedKeys;
    // The progress label of the download.
    std::string label;
  };
  // What the preload and the scene prepare the encounter's content with (the battle
  // preparation's encounter keys, then the content preparer, unless a test installs another;
  // an empty one restores it).
  using ContentPreparer =
      std::function<Engine::Task<void>(ContentRequest request, Engine::CancellationToken cancellation)>;
  static void SetContentPreparer(ContentPreparer preparer);
  // What builds the player's own unit profile (the program's leader unless a test installs
  // another; an empty one restores it).
  using ProfileBuilder = std::function<Engine::Task<std::shared_ptr<Managers::UnitProfile>>()>;
  static void SetProfileBuilder(ProfileBuilder builder);

  // The steps on the placed stage (EncounterStage's unless a test installs others; an empty
  // member is the program's step).
  struct StageSteps {
    std::function<void(EncounterStage::FinishCallback, const std::string&)> bind;
    std::function<Engine::Task<void>(Engine::Ref<Engine::GameObject>,
                                     std::shared_ptr<Managers::UnitProfile>)>
        showPlayerSide;
    std::function<Engine::Task<void>(Engine::Ref<Engine::GameObject>, std::vector<std::string>,
                                     EncounterStage::DefinitionChange)>
        loadOpponents;
    std::function<Engine::Task<void>(Engine::Ref<Engine::GameObject>)> startSides;
    std::function<void()> beginFight;
  };
  static void SetStageSteps(StageSteps steps);

  // The opponent keys beside the encounter's own: none, but the two-opponent encounter adds
  // its companion's.
  static std::vector<std::string> CompanionKeysFor(std::string_view encounterKey);
  // The record's opponents as overrides, in the record's order (entries without a key left out).
  static std::vector<DataGame::EnemyOverride> OverridesOf(const Dto::MarkerPanelRecord1034& record);

  // The first override of the definition's key applied to it (none: unchanged); the same
  // definition back. NullReferenceError for no definition.
  std::shared_ptr<DataGame::EnemyDefinition> ApplyOpponentOverride(
      std::shared_ptr<DataGame::EnemyDefinition> definition) const;

  // The selected encounter's start: the pending record when its id matches (the pending one
  // is cleared in every case), else the backend's and a team refresh; then the run.
  void Begin() override;
  void ReportVictory(std::int64_t value) override;
  void ShowVictoryPopup(Victory result);
  // Each granted item looked up, added to the inventory and listed in the reward popup. Not
  // awaited by anyone: a failure ends the task.
  static Engine::Task<void> GrantRewardsAsync(
      std::optional<std::vector<Dto::GrantedItemEntry>> items);

  // ---- The encounter's own run, in its order
  // The controller bound (finish, encounter id), the own profile built when none came, the
  // content prepared unless preloaded, the stage placed, the player's side and the opponents,
  // one frame, the battle started; the overlay goes at the end, and a failure is logged and
  // handled with it down.
  void RunEncounter();
  Engine::Task<void> RunEncounterAsync();
  // The own profile's energy maximum (PlayerPoolEvent), then its HP maximum
  // (PlayerHealthEvent), then the profile bound to the leader and the team shown.
  Engine::Task<void> ShowPlayerSideAsync();
  Engine::Task<void> LoadStageAsync();
  // The encounter's opponent at slot 1; the two-opponent encounter's companion at slot 2.
  Engine::Task<void> LoadOpponentsAsync();
  // The music, both sides to the controller, its start, the versus preview, the transition.
  Engine::Task<void> StartBattleAsync();
  // The transition's end: BeginFight 1.5 s later.
  static void OnPreviewTransitionDone();
  static void BeginFight();
  static constexpr float kFightDelaySeconds = 1.5f;
  // The battle controller's finish: its win is the family's victory kind, the rest as given.
  void OnBattleFinished(const std::string& kind, std::int64_t value);

  // The opponent keys of an encounter: its own, and the two-opponent encounter's companion.
  static std::vector<std::string> OpponentKeysFor(std::string_view encounterKey);

  const std::string& EncounterId() const { return encounterId_; }
  bool Preloaded() const { return preloaded_; }
  const std::shared_ptr<Managers::UnitProfile>& OwnProfile() const { return ownProfile_; }
  const Engine::Ref<Engine::GameObject>& Stage() const { return stage_; }

 protected:
  // No HUD binding, no exit button, no delay: the start runs at once.
  void Start() override { Begin(); }

  std::string_view PresenceText() const override;
  bool ClearsSecondCourse() const override { return false; }
  bool SkipsRefresh(std::string_view) const override { return false; }
  std::string_view SpecialContentKey() const override { return {}; }
  std::function<void()> OnSpecialVictory() override { return nullptr; }
  Engine::Task<ResultAnswer> ReportResultCall(std::string, LaunchReportIds, std::int64_t) override;
  // The endings go straight to their popup, without announcements.
  int EndingListFor(std::string_view) const override { return LaunchSteps::kNoList; }

 private:
  Engine::Task<void> RequestAsync(std::string key);
  void TakeRecord(Record record, const std::string& key);
  // The team refreshed when it has members (no delay, no skip), then onDone; a failure is
  // handled with the overlay down and onDone never runs.
  void RefreshTeamThen(std::function<void()> onDone);
  static ContentRequest RequestFor(const std::string& key,
                                   std::shared_ptr<Managers::UnitProfile> profile);

  std::string encounterId_;
  Record record_;
  std::vector<DataGame::EnemyOverride> overrides_;
  std::shared_ptr<Managers::UnitProfile> ownProfile_;
  bool preloaded_ = false;
  Engine::Ref<Engine::GameObject> stage_;
};

}  // namespace Tarv::UI::Panels
