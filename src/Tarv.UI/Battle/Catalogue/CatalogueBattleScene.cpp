/*
 * Runs one battle from its scene's start to the reward popup. Begin takes the context key and a
 * record handed over for it, and StartAsync fetches the record if there was none, then prepares
 * the battle and waits for the stage. A victory passes through Finish, ReportVictory and
 * ShowVictoryPopup, each started by a callback of the step before. Those callbacks and the code
 * after a wait test a Ref to the scene first, because the scene may have been left meanwhile.
 */
#include "Tarv.UI/Battle/Catalogue/CatalogueBattleScene.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Dto/Endpoints/AccountRecord415.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Kit/Scenes/SessionShortcuts.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueTexts.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "Tarv.UI/Battle/Launch/OpponentTables.h"
#include "Tarv.UI/Battle/Launch/StageFlowLaunch.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::Panels {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = CatalogueTexts;

struct PendingBattle {
  std::string key;
  CatalogueBattleScene::Record record;
};

// A function-local static, so the pair outlives the scene that sets it and is still there when the
// battle scene starts.
PendingBattle& Pending() {
  static PendingBattle pending;
  return pending;
}

Dto::TextArray AsTexts(const std::vector<std::string>& texts) {
  return std::vector<std::optional<std::string>>(texts.begin(), texts.end());
}

}  // namespace

// Drops a record that was handed over but never taken, so it is not found after a static reset.
ENGINE_STATIC_RESET("Tarv::UI::Panels::CatalogueBattleScene", { Pending() = PendingBattle(); })

void CatalogueBattleScene::SetPending(std::string key, Record record) {
  // Replaces a pair still waiting, so only the latest hand-over can be taken.
  Pending() = PendingBattle{std::move(key), std::move(record)};
}

CatalogueBattleScene::Record CatalogueBattleScene::TakePending(const std::string& key) {
  PendingBattle& pending = Pending();
  if (pending.key != key) return nullptr;
  // The record is moved out before the pair is emptied; the other order would lose it. After
  // SetPending("b", r), a take for "a" returns null and r keeps waiting for "b".
  Record record = std::move(pending.record);
  pending = PendingBattle();
  return record;
}

void CatalogueBattleScene::Start() {
  BindHudButton();
  Begin();
}

void CatalogueBattleScene::OnDestroy() {
  // The guided first battle ends with its scene, whichever way the player left.
  Managers::SessionValues::SetGuidedBattle(false);
  Managers::SessionValues::SetGuidedFinish(false);
  ResumePlaylist();
  BattleModeController::OnDestroy();
}

std::string_view CatalogueBattleScene::PresenceText() const { return Texts::kBattlePresenceState; }

void CatalogueBattleScene::RouteFailure(std::exception_ptr error) {
  // A stale context cannot be mended here: the player starts again from the hub.
  if (ScreenShortcuts::IsStateResetError(error)) {
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  Game::ApiErrorHandler::Handle(std::move(error));
}

void CatalogueBattleScene::Begin() {
  // The overlay is still up from the scene change.
  if (Managers::ScreenStateStore::SectionText.empty()) {
    // Hidden by hand, because this exit starts no action. Without a context key there is neither a
    // record nor a stage to ask for.
    Core::LoadingOverlay::HideShared();
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  contextKey_ = Managers::ScreenStateStore::SectionText;
  record_ = TakePending(contextKey_);
  // Has to be noted here: StartAsync may fill record_ from the backend, and then a record no
  // longer tells whether its content was prepared beforehand. PreloadStageAsync relies on the
  // difference.
  fromHandoff_ = record_ != nullptr;
  Engine::Ref<CatalogueBattleScene> self(this);
  ScreenAction::Run(this,
                    ScreenActionOptions()
                        .Id("catalogue battle")
                        .OverlayShownByCaller()
                        .FailWith(&CatalogueBattleScene::RouteFailure, ActionFailure::Handle),
                    [self] { return self->StartAsync(); })
      .Forget();
}

Engine::Task<void> CatalogueBattleScene::StartAsync() {
  Engine::Ref<CatalogueBattleScene> self(this);
  if (!record_) {
    Record record = co_await Http::AccountApi::Post414(contextKey_);
    // The scene may have been destroyed during the request, so no member is touched before this
    // test.
    if (!self) co_return;
    record_ = std::move(record);
  }
  // Reached when the backend answers without a record. The throw ends the start and goes to
  // RouteFailure like a failed request.
  if (!record_) throw Engine::NullReferenceError("CatalogueBattleScene: no battle record");
  // ReportVictory sends this id back with the result. A record without a run id gives an empty
  // text.
  SetBattleId(record_->runId.value_or(std::string()));
  SetContentKey(contextKey_);
  co_await PrepareBattleAsync();
  if (!self) co_return;
  co_await AwaitStageLoading();
}

Engine::Task<void> CatalogueBattleScene::PreloadStageAsync() {
  // The entry detail prepared the content before it opened the scene.
  if (fromHandoff_) return Engine::CompletedTask();
  // A record without opponents leaves the list empty, and the preload then gets the context key
  // alone.
  BattleLaunchLoaders::OpponentIds ids;
  if (record_ && record_->opponents) {
    for (const Dto::OpponentStatEntry& opponent : *record_->opponents) ids.push_back(opponent.id);
  }
  return Loaders().Preload(contextKey_, std::move(ids), DestroyCancellationToken());
}

std::shared_ptr<BattleModeController::OpponentTable> CatalogueBattleScene::StageOpponents() {
  if (record_ && record_->opponents && !record_->opponents->empty()) {
    return OpponentTables::Team(record_->opponents);
  }
  // Without opponents of its own the battle keeps the stage script's.
  DataGame::ChoiceScript* script = StageScript();
  // Null when there is no stage script either.
  return script ? script->EnemyOverrides : nullptr;
}

void CatalogueBattleScene::AfterStageBound() {
  // Without a stage script the text is the prefix alone; a script without a title key puts the
  // context key after it.
  std::string details(Texts::kBattlePresencePrefix);
  if (DataGame::ChoiceScript* script = StageScript())
    details += script->TitleKey().value_or(contextKey_);
  PresenceHelper::SetTexts(details, Texts::kBattlePresenceState);
}

int CatalogueBattleScene::EndingListFor(std::string_view kind) const {
  // Only the outcome of leaving picks the second ending; every other kind, an unknown one
  // included, gets the first.
  return kind == Keys::kBattleOutcomeLeft ? LaunchSteps::kSecondEnding : LaunchSteps::kFirstEnding;
}

void CatalogueBattleScene::OnVictory(std::int64_t value) { Finish(value); }

void CatalogueBattleScene::Finish(std::int64_t value) {
  // The script names the component whose effect closes the battle. Without a script an empty Ref
  // is passed on, and the chain to the report still goes through PlayEffectThen.
  DataGame::ChoiceScript* script = StageScript();
  Engine::Ref<Engine::Component> finish =
      script ? script->GetHiddenOnInitB() : Engine::Ref<Engine::Component>();
  Engine::Ref<CatalogueBattleScene> self(this);
  LaunchSteps::PlayEffectThen(finish, [self, value] {
    if (!self) return;
    // The stage script is asked for again here instead of being kept from before the effect, as
    // the effect ends later than this method.
    LaunchSteps::AnnounceThen(self->StageScript(), LaunchSteps::kVictory, [self, value] {
      if (self) self->ReportVictory(value);
    });
  });
}

Engine::Task<BattleModeController::ResultAnswer> CatalogueBattleScene::ReportResultCall(
    std::string battleId, LaunchReportIds ids, std::int64_t value) {
  return Http::AccountApi::Post415(std::move(battleId), std::move(ids.itemA), AsTexts(ids.itemList),
                                   std::move(ids.itemB), std::move(ids.itemC), value);
}

void CatalogueBattleScene::ReportVictory(std::int64_t value) {
  const LaunchReportIds ids = ReportIdsOfStage(StageInstance());
  Engine::Ref<CatalogueBattleScene> self(this);
  // Shared by the two steps below: the success step fills it and the step after the exit reads it.
  // It stays null when the report fails, so no popup opens then.
  auto answer = std::make_shared<ResultAnswer>();
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("catalogue result")
          .FailWith(&CatalogueBattleScene::RouteFailure, ActionFailure::Handle)
          .AfterExit([self, answer] {
            if (!*answer || !self) return;
            LaunchSteps::TransitionThen([self, answer] {
              if (self) self->ShowVictoryPopup(*answer);
            });
          }),
      [self, ids, value] { return self->ReportResultCall(self->BattleId(), ids, value); },
      [answer](ResultAnswer result) {
        // Thrown before the first credit, so a missing result leaves the wallet values as they
        // were.
        if (!result) throw Engine::NullReferenceError("CatalogueBattleScene: no result");
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        // The amounts are read before the result is moved into the shared answer; after the move,
        // result would be null.
        state->AddWalletValueA(result->AmountA);
        state->AddWalletValueB(result->AmountB);
        state->AddWalletValueD(result->AmountD);
        state->ResetList();
        *answer = std::move(result);
      })
      .Forget();
}

void CatalogueBattleScene::ShowVictoryPopup(ResultAnswer answer) {
  if (!answer) return;
  RewardResultRecord values;
  // The popup takes the amounts in the order B, D, A, not in the order of the credits: A 10, B 20
  // and D 30 give first 20, second 30 and third 10.
  values.first = answer->AmountB;
  values.second = answer->AmountD;
  values.third = answer->AmountA;
  // What comes back is the step to run when the popup closes, and it may be empty.
  std::function<void()> close = Game::BattlePrep::BattlePrep::ApplyPlayerValues(
      answer->Apply, answer->ValueA, answer->ValueB, answer->ValueC);
  // Without a follow-up the popup leads to the hub (its own default is not a scene here).
  if (!close) close = &Core::ScreenNavigator::OpenHomeScene;
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) {
    // With no popup to close, the follow-up runs at once; otherwise the player would stay in the
    // finished battle.
    close();
    return;
  }
  popup->Show(std::string(),
              std::string(BattleSceneController::PopupKindFor(Keys::kBattleOutcomeWon)), &values,
              std::move(close), true);
}

}  // namespace Tarv::UI::Panels
