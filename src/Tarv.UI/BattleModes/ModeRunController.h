#pragma once
// The battle scene of the two-variant mode run: when the scene starts it asks the backend to
// start a run of the mode the hub chose (ScreenStateStore::ModeText), rebuilds the player's units
// when the player has a team, preloads and places the stage of the mode's content key
// (ScreenStateStore::StageKey), gives the stage's script one stat record per run entry (the
// first of an id wins) and lets the stage flow play the fights. The flow's finish key: the
// victory finishes the run (MenuPanelApi::Post507 with the stage's report ids and the flow's
// total): a run that counted credits wallets A and B, resets the team list and shows the reward
// popup after the transition; a run answered with a cooldown credits nothing and shows the
// remaining time in the alert. Defeat and retreat show the outcome popup; closing a popup leads
// home (or runs the level-up of the answer first).
// Every failure before the stage runs (the start, keeping the run, the unit rebuild, the stage
// set-up) is logged, shown through ApiErrorHandler::Handle, the overlay hidden, and the player
// sent back to the mode's lobby; a cancellation after the controller died stays silent. A
// failed finish is shown and the player stays in the scene.
// Owned by: its GameObject (one per battle scene visit). Thread: main thread.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Dto/Endpoints/MenuPanelRecord507.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Game/BattleView/BattleSceneServices.h"
#include "Tarv.UI/TeamBattle/BattleSceneController.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI::BattleModes {

class ModeRunController final : public Game::BattleView::BattleScene {
  ENGINE_COMPONENT(ModeRunController, Game::BattleView::BattleScene)
  ENGINE_FIELDS(stageRoot_)

 public:
  using StartAnswer = std::shared_ptr<Dto::PlayerDataRecord742>;
  using FinishAnswer = std::shared_ptr<Dto::MenuPanelRecord507>;

  ModeRunController();

  // ---- The flow, in its order
  // Overlay, presence, the mode key, then the start request; its answer is kept and the units
  // are made sure of, then the stage is played.
  void StartFlow();
  // onDone at once without a team; otherwise the account's units rebuilt first.
  void EnsureUnits(std::function<void()> onDone);
  // The stage replaced, preloaded, placed and started; ends once the flow has set the battle up.
  Engine::Task<void> PlayAsync(StartAnswer start);
  // The flow's finish: music stops; victory finishes the run, defeat and retreat show the
  // outcome popup, anything else nothing more.
  void OnKey(const std::string& key, std::int64_t value);
  void FinishAsync(std::int64_t value);
  void ShowRewards(const FinishAnswer& result);
  static void ShowCooldownText(const std::string& text);
  static void ShowOutcome(std::string_view key);
  // The mode's lobby, with the overlay up.
  static void ReturnToLobby();

  // ---- Set-up and read-backs
  void SetLaunchLoaders(BattleLaunchLoaders loaders) { loaders_ = std::move(loaders); }
  void SetStageRoot(Engine::Ref<Engine::Transform> root) { stageRoot_ = std::move(root); }
  const Engine::Ref<Engine::GameObject>& StageInstance() const { return stageInstance_; }
  const std::string& RunId() const { return runId_; }
  const std::string& ModeKey() const { return modeKey_; }

 protected:
  void Start() override;

 private:
  Engine::Task<void> PlayThenHide(StartAnswer start);
  // The set-up failure: logged, handled, overlay down, back to the lobby; silent for a
  // cancellation once this controller is gone.
  static void FailSetUp(const Engine::Ref<ModeRunController>& self, std::exception_ptr error);

  Engine::Ref<Engine::Transform> stageRoot_;
  Engine::Ref<Engine::GameObject> stageInstance_;
  std::string runId_;
  std::string modeKey_;
  BattleLaunchLoaders loaders_;
};

}  // namespace Tarv::UI::BattleModes
