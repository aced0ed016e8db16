#pragma once
// The one run every battle-mode scene follows, from the scene's start until the player is sent
// back to the mode's fixed scene:
//   1. the pending values the mode's entry screen left are read once (incomplete: the return
//      scene at once, nothing loaded);
//   2. the preparation runs under the loading overlay, guarded: any failure is logged, goes to
//      the error handler, hides the overlay and opens the return scene (a cancellation after
//      the controller died stays silent); the stat sheets a mode builds are all started before
//      the first await and awaited together;
//   3. the stage is placed (a rerun destroys the previous stage and backdrop first), both sides
//      go to the battle controller of slot 0 and the versus panel and transition play;
//   4. the finish key arrives (the music stops, the mode clears its pending values): victory,
//      defeat and retreat each run the mode's step, other keys nothing more;
//   5. closing the outcome opens the return scene.
// A mode is a row (ModeRow: its log tag, return scene, whether it binds the HUD button) plus
// the steps it says differently (the pending read, the flow, the finish steps). See
// docs/ui.md, "Battle modes".
// Owned by: its GameObject (one per battle scene visit). Thread: main thread.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Dto/Endpoints/TextArray.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/BattleRecords.h"
#include "Tarv.Game/BattleView/BattleSceneServices.h"
#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {
class BattleHost;
class PartyUnit;
}  // namespace Tarv::DataGame
namespace Tarv::UI::BattleModes {

using Profile = std::shared_ptr<Managers::UnitProfile>;
using MemberRecord = std::shared_ptr<const Dto::AccountRecord395>;
using MemberList = std::vector<MemberRecord>;

// What a mode says as data.
struct ModeRow {
  // Names the mode in its log lines and actions.
  std::string_view logTag;
  // The mode's fixed return scene.
  void (*openReturn)() = nullptr;
  // Whether the scene's start binds the HUD button first.
  bool bindsHud = true;
  // Whether the finish key and its value are logged as they arrive.
  bool logsFinish = false;
  // Whether a failed set-up's error line is the mode's own (LogSetupFailure) instead of the
  // action runner's.
  bool ownFailureLine = false;
};

// Which of the player's HUD values the player sheet announces.
enum class HudValues {
  All,          // maximum HP, maximum pool, pool, HP
  CurrentOnly,  // pool, HP
};

// How a stat sheet is built beyond the formulas.
struct SheetRules {
  // The side's four facility levels: index 1 raises maximum HP, index 2 the maximum pool.
  std::array<std::int32_t, 4> levels{};
  bool bonuses = false;
  // The display name from the unit's name; none: the name unchanged.
  std::function<std::optional<std::string>(const std::optional<std::string>&)> rename;
  HudValues hud = HudValues::All;
};

// What the modes load; tests and tools install their own.
struct ModeBattleLoaders {
  using Entries = std::vector<Game::BattlePrep::UnitEntryPtr>;
  std::function<Engine::Task<void>(std::string key, Entries party, Entries opponents,
                                   Engine::CancellationToken token)>
      PreloadScene;
  std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(std::string key,
                                                              Engine::Ref<Engine::GameObject> owner)>
      LoadStage;
  std::function<Engine::Task<Core::ContentKeySet>(std::vector<Profile> profiles,
                                                  Engine::CancellationToken token)>
      PrepareEncounter;
  std::function<Engine::Task<bool>(Core::ContentKeySet keys, Engine::CancellationToken token)>
      PrepareKeys;
  Game::BattlePrep::PrepLoaders Prep;

  static ModeBattleLoaders Default();
};

// What a victory report sends of the player's unit: the ids of its equipment definitions 1, 2
// and 5 (empty when absent) and its text list.
struct ReportedEquipment {
  std::string first;
  std::string second;
  std::string fifth;
  Dto::TextArray texts;
};

class ModeBattleController : public Game::BattleView::BattleScene {
  ENGINE_ABSTRACT_COMPONENT(ModeBattleController, Game::BattleView::BattleScene)
  ENGINE_FIELDS(stageRoot_, battleSetup_)

 public:
  // Seconds from the end of the transition to the battle's first turn.
  static constexpr float kBeginDelay = 1.5f;

  ~ModeBattleController() override;

  // ---- Facility bonuses
  // Level 0..3 -> 0, 30, 60, 90 percent; a level outside that range gives none (a warning).
  static std::int32_t BonusPercent(std::int32_t level);
  // value + trunc((p / 100) x value) in single precision, p converted first.
  static std::int64_t WithBonus(std::int64_t value, std::int32_t percent);
  // Four levels from the list's entries first..first + 3; missing entries are 0.
  static std::array<std::int32_t, 4> LevelsOf(const std::vector<std::int32_t>& list,
                                              std::size_t first);

  // ---- The run
  // The pending values read once; incomplete: LeaveAtOnce. Otherwise the overlay and the
  // mode's flow under the set-up guard.
  void Initialize();
  // The battle's finish: the music stops, the mode's finish step, then its victory or exit step.
  void OnKey(const std::string& key, std::int64_t value);
  // The overlay, then the return scene.
  void ReturnToScene();

  // ---- Shared steps
  // Every task is already running; they are awaited together.
  static Engine::Task<void> AwaitSheets(std::vector<Engine::Task<void>> sheets);
  // The player's own unit from the player state, renamed and raised by the rules; the HUD
  // values announced.
  Engine::Task<Profile> BuildPlayerSheetAsync(SheetRules rules);
  // One backend unit record, renamed and raised by the rules.
  Engine::Task<Profile> BuildOpponentSheetAsync(MemberRecord record, SheetRules rules);
  // The slot unit of the side (party or opponent) takes the profile; activate shows it.
  Engine::Task<void> ApplyProfileAsync(bool opponentSide, std::int32_t slot, Profile profile,
                                       bool activate);
  // The slot unit as a party unit, else none.
  DataGame::PartyUnit* SlotUnit(bool opponentSide, std::int32_t slot) const;
  // Destroys the previous stage and backdrop, then loads the stage prefab and places it under
  // the stage root. A key without a prefab is an InvalidOperationError.
  Engine::Task<void> PlaceStageAsync(std::string key);
  // A prefab loaded already, placed the same way (the previous stage and backdrop destroyed).
  void PlaceLoadedStage(const Engine::Ref<Engine::GameObject>& prefab);
  void DestroyStage();
  // The mode's backdrop of this run (destroyed with the stage).
  void SetBackdrop(Engine::Ref<Engine::GameObject> backdrop) { backdrop_ = std::move(backdrop); }
  // The finish callback on the battle controller of slot 0 (NullReferenceError without one).
  void BindFinish();
  // The scene's sides to the controller, the side damage percents when given, the music, then
  // the controller's start awaited.
  Engine::Task<void> StartSidesAsync(std::optional<std::int32_t> partyPercent,
                                     std::optional<std::int32_t> opponentPercent);
  // The versus panel over the first party and opponent units, the transition, and 1.5 s
  // later the battle's first turn with the panel hidden (hideFirst: hidden before Begin).
  void ShowVersusThenBegin(std::optional<std::string> title, std::optional<std::string> subtitle,
                           bool hideFirst);
  // The runner's options of the mode's report: its id, the overlay, the error handler.
  ScreenActionOptions ReportOptions() const;
  // The player's reported equipment; none without a profile (every id empty, no texts).
  static ReportedEquipment EquipmentOf(const Profile& player);
  // The team's unit records built into profiles with the default loaders (absent records stay
  // absent).
  static Engine::Task<Game::BattlePrep::BattlePrep::ProfileList> BuildTeamAsync(MemberList team);
  // The built team becomes the player's list: the list reset, the first two picked, refreshed.
  static void InstallTeam(const Game::BattlePrep::BattlePrep::ProfileList& profiles);
  // The player's own name, the versus panel's default; empty without a profile.
  static std::string PlayerName();

  // The battle controller of slot 0; NullReferenceError without one.
  static DataGame::BattleHost& Host();

  // ---- Set-up and read-backs
  void SetLoaders(ModeBattleLoaders loaders);
  ModeBattleLoaders& Loaders() { return *loaders_; }
  void SetStageRoot(Engine::Ref<Engine::Transform> root) { stageRoot_ = std::move(root); }
  void SetBattleSetup(Engine::Ref<Game::BattleView::BattleSetup> setup);
  Game::BattleView::BattleSetup& Setup() const;
  const Engine::Ref<Engine::GameObject>& StageInstance() const { return stageInstance_; }
  const Engine::Ref<Engine::GameObject>& Backdrop() const { return backdrop_; }

 protected:
  ModeBattleController();
  // Binds the HUD button when the row says so, then Initialize.
  void Start() override;

  // ---- What a mode says
  virtual const ModeRow& Row() const = 0;
  // Reads the entry screen's values into the controller; false when they are incomplete.
  virtual bool ReadPending() = 0;
  // The preparation up to the running battle; its end hides the overlay.
  virtual Engine::Task<void> RunFlowAsync() = 0;
  // First step of every finish key (the pending values cleared, a party given back).
  virtual void OnFinished() {}
  virtual void OnVictory(std::int64_t value) = 0;
  // Defeat and retreat.
  virtual void OnExit(const std::string& key) = 0;
  // An incomplete pending state: the overlay hidden, the return scene.
  virtual void LeaveAtOnce();
  // Before the return after a failed set-up (a party given back).
  virtual void OnSetupFailed() {}
  // The error line of a failed set-up, for a row whose failure line is its own.
  virtual void LogSetupFailure(const std::exception_ptr& error) { (void)error; }

 private:
  void RunGuarded();

  Engine::Ref<Engine::Transform> stageRoot_;
  Engine::Ref<Game::BattleView::BattleSetup> battleSetup_;
  Engine::Ref<Engine::GameObject> stageInstance_;
  Engine::Ref<Engine::GameObject> backdrop_;
  std::unique_ptr<ModeBattleLoaders> loaders_;
};

}  // namespace Tarv::UI::BattleModes
