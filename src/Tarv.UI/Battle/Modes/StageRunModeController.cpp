/*
 * Runs one stage-run battle from the pending run id to the reward or outcome popup. The set-up is
 * a chain of coroutines: RunFlowAsync fetches the run, PrepareAsync installs its party and
 * preloads content, and StartStageAsync places the stage, adds the backdrop and launches the stage
 * flow. The party lives in the shared PlayerStateManager, so a snapshot is taken before it is
 * touched and put back at the finish, on failure and on destruction. The flow's finish key comes
 * back through OnKey, and a victory submits its result before any reward is shown.
 */
#include "Tarv.UI/Battle/Modes/StageRunModeController.h"

#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/TextArray.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Managers/ContentEntryArgs.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Battle/Modes/StageModeRules.h"
#include "Tarv.UI/Battle/Modes/StageModesTexts.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Battle/Launch/BattleModeController.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "Tarv.UI/Battle/Launch/StageFlowLaunch.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace StageTexts = StageModesTexts;
namespace Keys = Config::KeyTexts;

// Row() returns a reference to this constant, so it has to outlive every controller. The own
// failure line it announces is the one LogSetupFailure writes.
const ModeRow kStageRunRow{StageTexts::kStageRunTag, &Core::ScreenNavigator::OpenListDetailScene,
                           true, /*logsFinish=*/true, /*ownFailureLine=*/true};

std::string StageRunLine(std::string_view text) {
  return std::string(StageTexts::kStageRunTag) + " " + std::string(text);
}

// Also serves as the popups' close callback. Being a plain function, it needs no living controller
// when the player closes the popup.
void ReturnToListDetail() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenListDetailScene();
}

// A granted item is one of its category: the category is the grant's kind.
std::vector<GrantEntry> StageRunGrants(const std::optional<std::vector<Dto::GrantedItemEntry>>& items) {
  // Each item becomes its own entry with a count of 1, so the same id listed twice gives two
  // entries. A missing category or id becomes an empty string instead of dropping the item.
  std::vector<GrantEntry> entries;
  if (!items) return entries;
  for (const Dto::GrantedItemEntry& item : *items) {
    entries.push_back(GrantEntry{item.category.value_or(""), item.id.value_or(""), 1});
  }
  return entries;
}

}  // namespace

StageModeLoaders StageModeLoaders::Default() {
  StageModeLoaders loaders;
  loaders.PreloadList = [](std::string key, std::vector<std::string> texts,
                           Engine::CancellationToken token) {
    std::vector<Game::BattlePrep::Text> ids(texts.begin(), texts.end());
    return Game::BattlePrep::BattleContent::PreloadListAsync(std::move(key), std::move(ids),
                                                             token);
  };
  // This coroutine lambda captures nothing on purpose: its by-value id lives in the coroutine
  // frame across the await, while a capture would last only as long as the lambda object.
  loaders.StageDefinition =
      [](std::string id) -> Engine::Task<Engine::Ref<Game::BattlePrep::StageDefinitionAsset>> {
    Engine::Ref<Services::ContentGetters::OtherDefinition> loaded =
        co_await Services::ContentGetters::GetBattleDefinitionAsync(std::move(id));
    co_return loaded.As<Game::BattlePrep::StageDefinitionAsset>();
  };
  loaders.Backdrop = [](std::string key, Engine::Ref<Engine::GameObject> owner) {
    return Services::ContentGetters::GetScopedPrefabAsync(std::move(key), std::move(owner));
  };
  loaders.RewardVisual = [](std::string key) {
    return Services::ContentGetters::GetSpriteSetGAsync(std::move(key));
  };
  return loaders;
}

StageRunModeController::StageRunModeController() : stageLoaders_(StageModeLoaders::Default()) {}

const ModeRow& StageRunModeController::Row() const { return kStageRunRow; }

bool StageRunModeController::ReadPending() {
  // Not checked: a run id of 0 is fetched as it is, and the backend's refusal is the set-up
  // failure the player is told of.
  runId_ = Managers::ContentEntryArgs::Current ? Managers::ContentEntryArgs::Current->EntryValue : 0;
  Engine::Debug::Log(StageRunLine("run id " + std::to_string(runId_)));
  return true;
}

// Fetches the run by runId_ and passes it on. An answer without a record is thrown, so it takes
// the same set-up failure path as a refused fetch.
Engine::Task<void> StageRunModeController::RunFlowAsync() {
  Engine::Ref<StageRunModeController> self(this);
  RunRecord run = co_await Http::MessageLinkApi::Post892(runId_);
  if (!self) co_return;
  if (!run) throw Engine::NullReferenceError(StageRunLine("the stage run has no record"));
  // A reference into the run, meant for the log line only; the run itself is moved on right after
  // it.
  const auto& stage = run->stage;
  Engine::Debug::Log(StageRunLine(
      "mode " + run->modeId.value_or("") + ", stage " + run->stageId.value_or("") + " with " +
      std::to_string(run->units ? run->units->size() : 0) + " units, record " +
      (stage ? stage->id.value_or("") + " " + std::to_string(stage->a) + " " +
                   std::to_string(stage->b) + " " + std::to_string(stage->c) + " " +
                   (stage->d ? std::to_string(*stage->d) : std::string()) + " " +
                   std::to_string(stage->e)
             : std::string())));
  co_await PrepareAsync(std::move(run));
}

// Takes the run by value, which keeps the record alive while SetupPartyAsync holds a reference to
// its units across awaits.
Engine::Task<void> StageRunModeController::PrepareAsync(RunRecord run) {
  Engine::Ref<StageRunModeController> self(this);
  modeId_ = run->modeId.value_or("");
  co_await SetupPartyAsync(run->units);
  if (!self) co_return;
  const std::string stageId = run->stageId.value_or("");
  // The preload gets at most one text, the stage record's id: a record with id "x" gives a list of
  // "x", a run without a record an empty list.
  std::vector<std::string> texts;
  if (run->stage) texts.push_back(run->stage->id.value_or(""));
  co_await stageLoaders_.PreloadList(stageId, std::move(texts), DestroyCancellationToken());
  // Ends the flow as a cancellation, so nothing below uses a controller that was destroyed during
  // the preload.
  if (!self) throw Engine::OperationCanceledError("the stage run's scene was left");
  co_await StartStageAsync(stageId, run->stage);
}

// Replaces the shared party with the run's units, or falls back to the player's own when the run
// brings none. The units are borrowed, so the caller must keep them alive until the task ends.
Engine::Task<void> StageRunModeController::SetupPartyAsync(const Units& units) {
  // A snapshot of an earlier run is replaced as it is (kept: that run's finish gave it back).
  snapshot_ = std::make_unique<PlayerStateSnapshot>(GetGameObject()->GetScene());
  if (!units || units->empty()) {
    co_await LoadDefaultPartyAsync();
    co_return;
  }
  // Held in a local because the build receives only its address and is awaited.
  const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
      Game::BattlePrep::UnitEntriesFromWire(units);
  Game::BattlePrep::BattlePrep::ProfileList built =
      co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // Reset before the picks are added, since the loop below counts what the list already holds. An
  // empty build therefore leaves the list reset and adds nothing.
  state->ResetList();
  if (built.empty()) {
    Engine::Debug::Log(StageRunLine("the run's party is empty"));
    co_return;
  }
  Engine::Debug::Log(StageRunLine("party of " + std::to_string(built.size())));
  for (const auto& unit : built) {
    // The count is read again on each pass because the add may have changed it. With three built
    // units and a list that grows by one per add, the first two are picked, yet all three go to
    // RefreshFrom.
    const std::size_t count = state->PickList ? state->PickList->size() : 0;
    if (unit && count < 2) state->AddPickedId(unit->Points);
  }
  state->RefreshFrom(&built);
}

Engine::Task<void> StageRunModeController::LoadDefaultPartyAsync() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  const std::size_t count = state->PickList ? state->PickList->size() : 0;
  // Only a party that has picks but no entries yet needs the fetch. No picks means there is
  // nothing to rebuild, and existing entries are used as they stand.
  if (count == 0 || state->Entries()) {
    Engine::Debug::Log(StageRunLine("the player's own party of " + std::to_string(count)));
    co_return;
  }
  const auto answer = co_await Http::AccountApi::GetEntries();
  const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
      Game::BattlePrep::UnitEntriesFromWire(answer);
  Game::BattlePrep::BattlePrep::ProfileList built =
      co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
  Managers::PlayerStateManager::Instance()->RefreshFrom(&built);
}

// Loads and places the stage, then its backdrop, and only then starts the flow. Both parameters
// are by value because they are used again after the awaits.
Engine::Task<void> StageRunModeController::StartStageAsync(
    std::string stageId, std::optional<Dto::StageStatRecord892> stage) {
  Engine::Ref<StageRunModeController> self(this);
  DestroyStage();
  Engine::Debug::Log(StageRunLine("stage " + stageId));
  Engine::Ref<Engine::GameObject> prefab = co_await Loaders().LoadStage(stageId, GetGameObject());
  if (!self) co_return;
  if (!prefab) {
    // Kept as it was described: no failure, the scene stays without a stage.
    Engine::Debug::LogError(StageRunLine(std::string(StageTexts::kStageRunNoStageLog) + stageId));
    // Nothing is thrown here, so OnSetupFailed does not run; the overlay and the party have to be
    // dealt with on the spot.
    Core::LoadingOverlay::HideShared();
    RestoreParty();
    co_return;
  }
  // The prefab just loaded is the one placed: a second load of the same key would lease it
  // twice.
  PlaceLoadedStage(prefab);
  co_await LoadBackdropAsync(stageId);
  // LoadBackdropAsync returns quietly when the controller is gone, so the test has to be repeated
  // before the flow is launched.
  if (!self) throw Engine::OperationCanceledError("the stage run's scene was left");

  StageFlowLaunch launch;
  launch.runIdentifier = modeId_;
  launch.opponents = StageModeRules::StageTable(stage);
  // The stage's flow can call back after this coroutine has ended, so both callbacks hold their
  // own reference and do nothing once the controller is destroyed.
  launch.onOutcome = [self](const std::string& key, std::int64_t value) {
    if (self) self->OnKey(key, value);
  };
  launch.beforeAdvance = [self] {
    if (!self) return;
    PresenceHelper::SetTexts(/*details=*/StageTexts::kStageRunDetails, /*state=*/StageTexts::kStageRunState);
    self->PlayMusic();
  };
  Engine::Debug::Log(StageRunLine("preparing record " + (stage ? stage->id.value_or("") : "")));
  co_await RunStageFlowAsync(StageInstance(), std::move(launch));
  Engine::Debug::Log(StageRunLine("the stage is prepared"));
}

// The backdrop is optional: a missing definition, another kind, a blank key or a missing prefab
// returns normally, and the battle goes on without it. An exception from a loader still ends the
// set-up.
Engine::Task<void> StageRunModeController::LoadBackdropAsync(std::string stageId) {
  Engine::Ref<StageRunModeController> self(this);
  Engine::Ref<Game::BattlePrep::StageDefinitionAsset> definition =
      co_await stageLoaders_.StageDefinition(stageId);
  if (!self || !definition ||
      definition->KindNumber != Game::BattlePrep::StageDefinitionAsset::kBackdropKind) {
    co_return;
  }
  const std::optional<std::string>& key = definition->BackdropKey;
  if (Services::ContentGetters::IsBlankId(key)) {
    Engine::Debug::LogError(StageRunLine(std::string(StageTexts::kStageRunNoBackdropKeyLog) + stageId));
    co_return;
  }
  Engine::Ref<Engine::GameObject> prefab = co_await stageLoaders_.Backdrop(*key, GetGameObject());
  if (!self) co_return;
  if (!prefab) {
    Engine::Debug::LogError(
        StageRunLine(std::string(StageTexts::kStageRunNoBackdropLog) + *key + " for stage " + stageId));
    co_return;
  }
  // The old backdrop goes only now that its replacement has loaded, so the early returns above
  // leave it standing.
  if (Backdrop()) Engine::Object::Destroy(Backdrop());
  Engine::Ref<Engine::GameObject> backdrop = Engine::Object::Instantiate(prefab);
  backdrop->GetTransform()->SetLocalPosition(Engine::Vector3(0, 0, 0));
  // Puts the backdrop in the controller's own scene, whichever scene Instantiate left it in.
  Engine::SceneManager::MoveGameObjectToScene(backdrop, GetGameObject()->GetScene());
  SetBackdrop(backdrop);
  // The backdrop takes the place of the stage root's own picture.
  if (Engine::Ref<Engine::GameObject> stage = StageInstance()) {
    // A stage without a parent, or a parent without an Image, is left as it is. The picture is
    // disabled, not removed.
    if (Engine::Ref<Engine::Transform> root = stage->GetTransform()->Parent()) {
      if (auto picture = root->GetComponent<Engine::Image>()) picture->SetEnabled(false);
    }
  }
}

// Does nothing before SetupPartyAsync has taken a snapshot. The snapshot is kept afterwards, so
// Restore can run more than once on it, for example from OnFinished and then from OnDestroy.
void StageRunModeController::RestoreParty() {
  if (snapshot_) snapshot_->Restore();
}

void StageRunModeController::OnSetupFailed() { RestoreParty(); }

void StageRunModeController::LogSetupFailure(const std::exception_ptr& error) {
  LogFailure(StageTexts::kStageRunSetupContext, error);
}

// Rethrows the unwrapped error to sort it by type, from the narrowest handler to the broadest. A
// refusal with status 409, code "busy" and text "later" in the submission context logs "[StageRun]
// submission failed: status 409, code busy: later"; a missing code or text prints as empty.
void StageRunModeController::LogFailure(std::string_view context, const std::exception_ptr& error) {
  try {
    std::rethrow_exception(Game::ApiErrorHandler::Unwrap(error));
  } catch (const Http::ApiException& refused) {
    const std::optional<Http::ApiErrorBody>& body = refused.ErrorBody();
    Engine::Debug::LogErrorFormat(StageTexts::kStageRunRefusedLog, StageTexts::kStageRunTag,
                                  context, refused.StatusCode(),
                                  body && body->Code ? *body->Code : std::string(),
                                  refused.ErrorText().value_or(std::string()));
  } catch (const std::exception& failure) {
    Engine::Debug::LogErrorFormat(StageTexts::kStageRunFailedLog, StageTexts::kStageRunTag,
                                  context, failure.what());
  } catch (...) {
    // Takes exceptions that do not derive from std::exception, so that logging a failure does not
    // itself throw one onward.
    Engine::Debug::LogErrorFormat(StageTexts::kStageRunFailedLog, StageTexts::kStageRunTag,
                                  context, "unknown failure");
  }
}

void StageRunModeController::OnDestroy() {
  // The party goes back before the base class does its own teardown.
  RestoreParty();
  ModeBattleController::OnDestroy();
}

void StageRunModeController::OnFinished() {
  RestoreParty();
  // Clears the handed-over id, so that a later ReadPending does not fetch the finished run again.
  if (Managers::ContentEntryArgs::Current) Managers::ContentEntryArgs::Current->EntryValue = 0;
}

// A victory waits for the backend's answer before a popup appears, whereas OnExit shows its
// outcome popup at once.
void StageRunModeController::OnVictory(std::int64_t value) { SubmitResultAsync(value); }

void StageRunModeController::OnExit(const std::string& key) { ShowOutcome(key); }

// Sends the victory and applies the answer in three steps run by ScreenAction: the request, the
// handling of the result, and the popup after the exit. Data passes between the last two through a
// shared Outcome.
void StageRunModeController::SubmitResultAsync(std::int64_t value) {
  // The ids are the equipment of the leader the stage's flow built for the battle.
  const ReportedEquipment ids = EquipmentOf(StageLeaderOf(StageInstance()));
  const Dto::TextArray texts = ids.texts;
  Engine::Debug::Log(StageRunLine("submit " + modeId_ + " " + ids.first + " " + std::to_string(value)));
  Engine::Ref<StageRunModeController> self(this);
  struct Outcome {
    ResultRecord result;
    std::vector<Services::RewardDisplayEntry> items;
    Engine::Ref<Engine::Sprite> visual;
  };
  // Shared because the result step fills it and the exit step reads it, both after this method has
  // returned.
  auto outcome = std::make_shared<Outcome>();
  // A copy, so the result step can load the picture without reaching back into the controller.
  StageModeLoaders loaders = stageLoaders_;
  ScreenAction::Run(
      this,
      ReportOptions()
          .FailWithOwnLog([](std::exception_ptr error) {
            // Logs the failure in the stage run's own form first, then passes the same error to
            // ApiErrorHandler.
            LogFailure(StageTexts::kStageRunSubmitContext, error);
            Game::ApiErrorHandler::Handle(error);
          })
          .AfterExit([self, outcome] {
        // No result means the request or its handling failed, so there are no rewards to show.
        if (!outcome->result) return;
        Panels::LaunchSteps::TransitionThen([self, outcome] {
          if (self) self->ShowRewards(outcome->result, outcome->items, outcome->visual);
        });
      }),
      [mode = modeId_, ids, texts, value] {
        // Works on values copied when the action was set up, so a later change of modeId_ does not
        // alter what is sent.
        return Http::MessageLinkApi::Post893(mode, ids.first, texts, ids.second, ids.fifth, value);
      },
      [outcome, loaders](ResultRecord result) -> Engine::Task<void> {
        if (!result) throw Engine::InvalidOperationError(StageRunLine("the result has no answer"));
        Engine::Debug::Log(StageRunLine("gains " + std::to_string(result->walletBGain) + " " +
                                  std::to_string(result->walletAGain) + ", counts " +
                                  std::to_string(result->rewardCountOne) + " " +
                                  std::to_string(result->rewardCountTwo)));
        // The wallets are credited before the awaits below, so a failure while granting items or
        // loading the picture does not undo the gains.
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        state->AddWalletValueA(result->walletAGain);
        state->AddWalletValueB(result->walletBGain);
        GrantRules rules = GrantPresets::PlayerInline(GrantIcons(), false, false);
        rules.showDialog = true;  // the lines go to the reward popup, not to a dialog
        outcome->items =
            co_await GrantApplier::ApplyAsync(std::move(rules), StageRunGrants(result->grantedItems));
        const std::string key = result->rewardVisualKey.value_or("");
        // A missing picture is only worth a warning: the visual stays null and the popup is still
        // filled.
        if (key.empty()) {
          Engine::Debug::LogWarning(StageRunLine(StageTexts::kStageRunNoVisualLog));
        } else {
          outcome->visual = co_await loaders.RewardVisual(key);
        }
        // Set last, because a non-null result is the exit step's sign that everything before it
        // succeeded.
        outcome->result = std::move(result);
      })
      .Forget();
}

// Shows the popup first and fills it afterwards. Without a popup there would be nothing for the
// player to close, so the list detail scene opens directly.
void StageRunModeController::ShowRewards(const ResultRecord& result,
                                         std::vector<Services::RewardDisplayEntry> items,
                                         Engine::Ref<Engine::Sprite> visual) {
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) {
    ReturnToListDetail();
    return;
  }
  // Wallet B comes first and wallet A last: gains of 50 for A and 20 for B give {20, 0, 50}. The
  // popup gets the address of this local, which is valid only during this call.
  const RewardResultRecord summary{result->walletBGain, 0, result->walletAGain};
  popup->Show(std::string(StageTexts::kStageRunTag),
              std::string(BattleSceneController::PopupKindFor(Keys::kBattleOutcomeWon)), &summary,
              &ReturnToListDetail, false);
  // The index tells the two counts apart, and only the second carries the loaded picture: counts
  // of 3 and 1 become (0, 3, no picture) and (1, 1, visual).
  const std::vector<RewardTupleEntry> tuples{
      RewardTupleEntry(0, result->rewardCountOne, nullptr),
      RewardTupleEntry(1, result->rewardCountTwo, std::move(visual))};
  popup->FillFromTuples(&tuples);
  popup->FillLines(&items);
}

// Static, as it needs nothing from the run: the key alone picks the popup kind, and the null
// summary means there are no gains to list.
void StageRunModeController::ShowOutcome(std::string_view key) {
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) {
    ReturnToListDetail();
    return;
  }
  popup->Show(std::string(StageTexts::kStageRunTag),
              std::string(BattleSceneController::PopupKindFor(key)), nullptr, &ReturnToListDetail,
              false);
}

}  // namespace Tarv::UI::BattleModes
