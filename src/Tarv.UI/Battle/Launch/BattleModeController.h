#pragma once
// The shared run of a battle scene that an entry screen prepared: the pending battle (the
// screen state's Selection: TextA battle id, TextC content key, Flag second course; the
// opponent table beside it) is read when the scene begins, the player's team is refreshed when
// it has members, the stage named by the content key is preloaded, placed under the stage root
// and bound to its stage flow, the opening announcements and the intro effect play, and the
// flow runs the fights. Its finish either reports the victory (overlay, the member's result
// call, the transition, the finish effect, the victory announcements, the reward popup) or
// shows an ending (the ending announcements, the popup; no call). Every failure on the way
// hides the overlay and goes to the error handler; nothing is reported twice.
// A member supplies its presence text, its result call and what a victory on its special
// battle does; the other battle scenes take single steps (see docs/ui.md, "Battle launch").
// Owned by: its GameObject (one per battle scene visit). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Tarv.Game/BattleView/BattleSceneServices.h"
#include "Tarv.UI/Battle/Launch/StageFlowLaunch.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::Dto {
struct AccountRecord415;
}
namespace Tarv::DataGame {
class ChoiceScript;
class EnemyDefinition;
}
namespace Tarv::UI {
struct BattleLaunchLoaders;
}

namespace Tarv::UI::Panels {

// The steps the battle scenes share, usable one by one.
class LaunchSteps {
 public:
  LaunchSteps() = delete;

  // One of the script's announcement lists (kOpening...) on the announcement panel (slot 11),
  // then done. No script, an empty list, or no panel to show them on runs done at once: the
  // player is never left waiting on a panel that is not there. The list is emptied after its
  // last line, so a script that shows it again later shows nothing twice.
  static void AnnounceThen(const DataGame::ChoiceScript* script, int list,
                           std::function<void()> done);
  // The effect played off its parent, then done (a missing effect: done at once).
  static void PlayEffectThen(const Engine::Ref<Engine::Component>& effect,
                             std::function<void()> done);
  // The transition, then done; without a playable transition done runs at once.
  static void TransitionThen(std::function<void()> done);
  // The reward popup for an ending kind: no values, no close callback (it leads home).
  static void ShowEndingPopup(std::string_view kind);

  // Which of the stage script's announcement lists.
  static constexpr int kOpening = 0;
  static constexpr int kFirstEnding = 1;
  static constexpr int kSecondEnding = 2;
  static constexpr int kVictory = 3;
  // A list no script has: nothing is announced and done runs at once.
  static constexpr int kNoList = -1;
};

class BattleModeController : public Game::BattleView::BattleScene {
  ENGINE_ABSTRACT_COMPONENT(BattleModeController, Game::BattleView::BattleScene)
  ENGINE_FIELDS(stageRoot_)

 public:
  using ResultAnswer = std::shared_ptr<Dto::AccountRecord415>;

  // Seconds from the engine start to Begin, and from a refreshed team to the run.
  static constexpr float kBeginDelay = 0.4f;
  static constexpr float kRefreshDelay = 0.2f;

  ~BattleModeController() override;

  // ---- The flow, in its order
  // The battle id, the second course (read before a member clears it), the overlay, the
  // presence, then the party refresh with Run after it.
  virtual void Begin();
  // onDone at once when the member skips the refresh or the team is empty; otherwise the
  // account's units are fetched and rebuilt and onDone runs 0.2 s later with the overlay up.
  // A failure is handled with the overlay down and onDone never runs.
  void RefreshParty(std::function<void()> onDone);
  // The stage prepared, then the flow's loading awaited; the overlay goes at the end, and a
  // failure is handled with it down.
  void Run();
  // Replaces the stage instance: preload, load, place, bind the flow (finish to OnKey, the
  // battle id to the controller of slot 0, the opponent table to the script), then the
  // opening announcements and the intro start; the task ends there.
  Engine::Task<void> PrepareBattleAsync();
  // The flow's finish: the music stops; the victory kind runs OnVictory, the two ending kinds
  // ShowEnding, any other text nothing more.
  void OnKey(const std::string& kind, std::int64_t value);
  // The victory kind's step (ReportVictory unless a member orders it otherwise).
  virtual void OnVictory(std::int64_t value);
  // The member's result call with the stage's ids; then the transition and the rewards.
  virtual void ReportVictory(std::int64_t value);
  // The team list reset, the finish effect, the victory announcements, the victory popup.
  void ShowVictoryRewards();
  // The first ending list (for either ending kind), then the ending popup.
  void ShowEnding(const std::string& kind);
  // The flow's loading (its battle preparation) once the stage is placed.
  Engine::Task<void> AwaitStageLoading();
  // The popup with zeros; on the member's special battle its close callback is the member's.
  virtual void ShowVictoryPopup();

  // ---- Set-up and read-backs
  void SetLaunchLoaders(BattleLaunchLoaders loaders);
  void SetStageRoot(Engine::Ref<Engine::Transform> root) { stageRoot_ = std::move(root); }
  const Engine::Ref<Engine::Transform>& StageRoot() const { return stageRoot_; }
  const Engine::Ref<Engine::GameObject>& StageInstance() const { return stageInstance_; }
  const std::string& BattleId() const { return battleId_; }
  // The second-course flag as the entry screen wrote it, kept from Begin on.
  bool SecondCourse() const { return secondCourse_; }
  DataGame::ChoiceScript* StageScript() const;

 protected:
  BattleModeController();
  // Binds the HUD button, wires the member's exit and runs Begin 0.4 s later.
  void Start() override;

  // ---- What a member says
  virtual std::string_view PresenceText() const = 0;
  // Whether Begin clears the pending second-course flag (the flag is read before).
  virtual bool ClearsSecondCourse() const = 0;
  // Whether the refresh is skipped for this content key (the team is not fetched).
  virtual bool SkipsRefresh(std::string_view contentKey) const = 0;
  virtual std::string_view SpecialContentKey() const = 0;
  // What a victory on the special battle does; answers the popup's close callback (none:
  // the popup leads home).
  virtual std::function<void()> OnSpecialVictory() = 0;
  virtual Engine::Task<ResultAnswer> ReportResultCall(std::string battleId, LaunchReportIds ids,
                                                      std::int64_t value) = 0;
  // Runs at Start; members with an exit button wire it here.
  virtual void WireExit() {}

  // ---- Preparation hooks (the series keep these; the other battle scenes change them)
  using OpponentTable = std::unordered_map<std::string, std::shared_ptr<DataGame::EnemyDefinition>>;
  // The stage's content and its opponents' (default: the content key and the pending table's
  // keys through the launch loaders).
  virtual Engine::Task<void> PreloadStageAsync();
  // The key the stage prefab is looked up under (default: the content key).
  virtual std::string StageKey() const { return contentKey_; }
  // The opponent table the stage's script gets (default: the pending table of the entry).
  virtual std::shared_ptr<OpponentTable> StageOpponents();
  // Between the opponent table and the opening announcements.
  virtual void AfterStageBound() {}
  // The announcement list an ending kind shows (default: the first ending list for both).
  virtual int EndingListFor(std::string_view kind) const;

  void SetBattleId(std::string id) { battleId_ = std::move(id); }
  void SetContentKey(std::string key) { contentKey_ = std::move(key); }
  const std::string& ContentKey() const { return contentKey_; }
  BattleLaunchLoaders& Loaders() { return *loaders_; }

 private:
  void PlayIntro();
  void AdvanceSteps();
  Engine::Task<void> RunStageAsync();

  Engine::Ref<Engine::Transform> stageRoot_;
  Engine::Ref<Engine::GameObject> stageInstance_;
  std::string battleId_;
  std::string contentKey_;
  bool secondCourse_ = false;
  std::unique_ptr<BattleLaunchLoaders> loaders_;
};

}  // namespace Tarv::UI::Panels
