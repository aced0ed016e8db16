#pragma once
// The battle scene of one encounter (DownloadDetail): the battle run of the launch family with a
// start of its own. The encounter is the screen state's section text; its start record (the
// encounter id and the opponents' overrides) and the player's own unit profile come from the
// selection screen's preload when the ids match, with the encounter's content prepared
// already, else from the backend here, after which the team is refreshed, the own profile
// built and the content prepared. Each opponent definition takes the first override of its key
// (EnemyDefinition::ApplyOverride); the two-opponent encounter prepares its companion's
// content with its own. The stage is the encounter's, placed and bound like the series battles' (the party order, the
// matchup preview and the fight are the stage flow's); before its fight the scene publishes
// the own profile's pool and health maxima and the flow binds that profile to the leader. A
// victory reports the result (MarkerPanelApiC::Post1035), credits wallet values A and B,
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
#include "Tarv.UI/Panels/Launch/BattleModeController.h"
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
  // What the preload prepares the encounter's content with (the battle scenes' content
  // preloader unless a test installs another; an empty one restores it).
  using ContentPreparer = std::function<Engine::Task<void>(
      std::string key, std::vector<std::optional<std::string>> opponents,
      Engine::CancellationToken cancellation)>;
  static void SetContentPreparer(ContentPreparer preparer);
  // What builds the player's own unit profile (the program's leader unless a test installs
  // another; an empty one restores it).
  using ProfileBuilder = std::function<Engine::Task<std::shared_ptr<Managers::UnitProfile>>()>;
  static void SetProfileBuilder(ProfileBuilder builder);

  // The opponent keys of an encounter's content: none of its own, but the two-opponent
  // encounter adds its companion's.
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

  // The player's side before the fight: a PlayerPoolEvent with the own profile's energy
  // maximum, then a PlayerHealthEvent with its HP maximum, and the stage's flow told to bind
  // that profile to the leader (instead of building another).
  void ShowPlayerSide();

  const std::string& EncounterId() const { return encounterId_; }
  bool Preloaded() const { return preloaded_; }
  const std::shared_ptr<Managers::UnitProfile>& OwnProfile() const { return ownProfile_; }

 protected:
  // No HUD binding, no exit button, no delay: the start runs at once.
  void Start() override { Begin(); }

  std::string_view PresenceText() const override;
  bool ClearsSecondCourse() const override { return false; }
  bool SkipsRefresh(std::string_view) const override { return false; }
  std::string_view SpecialContentKey() const override { return {}; }
  std::function<void()> OnSpecialVictory() override { return nullptr; }
  Engine::Task<ResultAnswer> ReportResultCall(std::string, LaunchReportIds, std::int64_t) override;
  std::shared_ptr<OpponentTable> StageOpponents() override;
  // The own profile built when the preload did not bring one; then nothing more after a
  // preload (it prepared the content), else the stage, its opponents' and the companion's
  // content.
  Engine::Task<void> PreloadStageAsync() override;
  void AfterStageBound() override { ShowPlayerSide(); }
  // The endings go straight to their popup, without announcements.
  int EndingListFor(std::string_view) const override { return LaunchSteps::kNoList; }

 private:
  Engine::Task<void> RequestAsync(std::string key);
  void TakeRecord(Record record, const std::string& key);

  std::string encounterId_;
  Record record_;
  std::vector<DataGame::EnemyOverride> overrides_;
  std::shared_ptr<Managers::UnitProfile> ownProfile_;
  bool preloaded_ = false;
};

}  // namespace Tarv::UI::Panels
