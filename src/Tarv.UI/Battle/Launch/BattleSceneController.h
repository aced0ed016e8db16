#pragma once
// What the team battle and the encounter battle scenes share: the scene object that, when the
// scene starts, asks the backend to start the pending battle, brings the player's team unit
// records up to date, loads and places the battle's stage object under the battle root, binds
// its stage flow and hands the run to the battle controller (slot 0), and once the flow reports
// an outcome either submits the result (wallets A and B credited, the team list reset, the
// transition, then the reward popup with the granted items) or shows the outcome popup alone.
// The loading overlay stays up from the start request until the stage is set up; every failure
// on the way (a request, the unit rebuild, the content and the stage) hides it and reports.
// The two scenes differ in the pending key they read, the endpoints, the opponent stats they
// read, the presence lines, and whether an outcome clears the pending key.
// Owned by: its GameObject (one per battle scene). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Dto/Endpoints/TextArray.h"
#include "Tarv.Game/BattleView/BattleSceneServices.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

// What the launch loads: the battle's content (preloaded by key and opponents) and its stage
// prefab (leased by the owner). Tests and tools install their own.
struct BattleLaunchLoaders {
  using OpponentIds = std::vector<std::optional<std::string>>;
  std::function<Engine::Task<void>(std::string key, OpponentIds opponents,
                                   Engine::CancellationToken token)>
      Preload;
  std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(
      std::string key, Engine::Ref<Engine::GameObject> owner)>
      LoadStage;

  static BattleLaunchLoaders Default();
};

// The result's ids: three optional definitions and a list of texts the stage sets during the
// battle; what is not set goes as the empty text.
class BattleReportData final : public Engine::Behaviour {
  ENGINE_COMPONENT(BattleReportData, Engine::Behaviour)
  ENGINE_FIELDS(first_, second_, third_, texts_)

 public:
  BattleReportData() = default;

  std::string FirstId() const { return IdOf(first_); }
  std::string SecondId() const { return IdOf(second_); }
  std::string ThirdId() const { return IdOf(third_); }
  const std::vector<std::string>& Texts() const { return texts_; }

  void SetFirst(Engine::Ref<Data::DataDefinition> definition) { first_ = std::move(definition); }
  void SetTexts(std::vector<std::string> texts) { texts_ = std::move(texts); }

 private:
  static std::string IdOf(const Engine::Ref<Data::DataDefinition>& definition) {
    return definition && definition->Id ? *definition->Id : std::string();
  }

  Engine::Ref<Data::DataDefinition> first_;
  Engine::Ref<Data::DataDefinition> second_;
  Engine::Ref<Data::DataDefinition> third_;
  std::vector<std::string> texts_;
};

class BattleSceneController : public Game::BattleView::BattleScene {
  ENGINE_ABSTRACT_COMPONENT(BattleSceneController, Game::BattleView::BattleScene)
  ENGINE_FIELDS(battleRoot_)

 public:
  using StartAnswer = std::shared_ptr<Dto::PlayerDataRecord742>;
  using ResultAnswer = std::shared_ptr<Dto::PlayerDataRecord743>;
  using GrantedItems = std::optional<std::vector<Dto::GrantedItemEntry>>;

  // ---- The flows
  // The entry flow, once per scene start: the overlay, then the common exit screen when no
  // battle is pending (the overlay stays for it), else the start request.
  void BeginAsync();
  // Replaces the previous stage object, loads and binds the new one and waits until its flow
  // has set the battle up. A failure ends the task with it.
  Engine::Task<void> LaunchAsync(StartAnswer response);
  // The launch, then the overlay hidden; a failed launch is reported.
  Engine::Task<void> LaunchThenHide(StartAnswer response);
  // The stage flow's completion: the music stops, then won submits, lost and left show the
  // outcome popup; any other key does nothing more.
  void OnKey(const std::string& key, std::int64_t value);
  void SubmitResultAsync(std::int64_t value);
  void ShowRewardsAfterTransition(ResultAnswer result);
  // Empty team list: onDone at once, no request. Otherwise the account's units are fetched and
  // rebuilt, the player state takes them, then onDone (the overlay up again for it).
  void RefreshTeamUnitsAsync(std::function<void()> onDone);
  // The outcome popup: its title by kind, no values; closing it opens the common exit screen.
  static void ShowOutcome(std::string_view outcome);
  // Each item resolved, added once to the inventory and listed, then the live reward popup's
  // items filled; an item without a definition is left out (an error line names it).
  static Engine::Task<void> ShowGrantedItemsAsync(GrantedItems items);
  // The reward popup's kind for an outcome key.
  static std::string_view PopupKindFor(std::string_view outcome);

  // ---- Set-up and read-backs
  void SetLaunchLoaders(BattleLaunchLoaders loaders) { loaders_ = std::move(loaders); }
  void SetBattleRoot(Engine::Ref<Engine::Transform> root) { battleRoot_ = std::move(root); }
  const Engine::Ref<Engine::GameObject>& BattleObject() const { return battleObject_; }
  const std::string& RunText() const { return runText_; }

 protected:
  BattleSceneController();
  void Start() override;

  // ---- What each battle kind says
  virtual std::string PendingKey() const = 0;
  // What an outcome does to the pending key.
  virtual void ReleasePendingKey() = 0;
  virtual Engine::Task<StartAnswer> StartCall(std::string key) = 0;
  virtual Engine::Task<ResultAnswer> ResultCall(std::string first, Dto::TextArray texts,
                                                std::string second, std::string third,
                                                std::int64_t value) = 0;
  virtual void ShowStartPresence() = 0;
  virtual void ShowRunningPresence() = 0;
  virtual std::shared_ptr<DataGame::ChoiceScript::EnemyOverrideMap> BuildOpponentTable(
      const Dto::PlayerDataRecord742& response) = 0;
  // The unit refresh that precedes the launch (onDone launches).
  virtual void RefreshBeforeLaunch(const Dto::PlayerDataRecord742& response,
                                   std::function<void()> onDone) = 0;

  // The unit rebuild shared by both refreshes: fetch, build, prune (optional), store, onDone.
  void RefreshWith(
      std::function<
          Engine::Task<std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>>>()>
          fetch,
      bool pruneTeam, std::function<void()> onDone);

 private:
  Engine::Ref<Engine::Transform> battleRoot_;
  Engine::Ref<Engine::GameObject> battleObject_;
  std::string runText_;
  BattleLaunchLoaders loaders_;
};

}  // namespace Tarv::UI
