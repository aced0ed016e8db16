/*
 * Drives one battle as a chain of asynchronous steps: BeginAsync requests the start,
 * RefreshBeforeLaunch leads on to LaunchThenHide and LaunchAsync, and OnKey later picks the result
 * request or the outcome popup. Each request hands its outcome on through a shared holder that its
 * handler fills last, and the AfterExit callback goes on only when it is filled. runText_ comes
 * from the start answer before the launch reads it, and battleObject_ from the launch before the
 * result ids are read from it. Callbacks that need the controller hold a Ref and test it, since
 * the scene can go while they wait.
 */
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"

#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Battle/Launch/LaunchTexts.h"
#include "Tarv.UI/Kit/Widgets/TransitionEffect.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/StageFlowLaunch.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {
namespace {

namespace Texts = Panels::LaunchTexts;
namespace Keys = Config::KeyTexts;

// The error must not be null, because rethrowing a null exception_ptr is undefined; LaunchThenHide
// calls this only after its own null check.
std::string BattleErrorMessage(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// The transition plays only where it can end: an effect whose animator has its state.
bool TransitionCanPlay(const Engine::Ref<TransitionEffect>& effect) {
  if (!effect) return false;
  const Engine::Ref<Engine::Animator>& animator = effect->CachedAnimator();
  return animator &&
         animator->HasState(0, Engine::Animator::StringToHash(TransitionEffect::kStateName));
}

}  // namespace

BattleLaunchLoaders BattleLaunchLoaders::Default() {
  BattleLaunchLoaders loaders;
  loaders.Preload = [](std::string key, OpponentIds opponents, Engine::CancellationToken token) {
    std::vector<std::shared_ptr<const Game::BattlePrep::OpponentIdRecord>> records;
    // Every opponent gets a record, even one without an id, so the list keeps its length and
    // order: "a", nothing, "b" gives three records, the second with an empty Id.
    for (std::optional<std::string>& id : opponents) {
      auto record = std::make_shared<Game::BattlePrep::OpponentIdRecord>();
      record->Id = std::move(id);
      records.push_back(std::move(record));
    }
    return Game::BattlePrep::BattleContent::PreloadKeysAsync(std::move(key), std::move(records),
                                                             token);
  };
  loaders.LoadStage = [](std::string key, Engine::Ref<Engine::GameObject> owner) {
    return Services::ContentGetters::GetScopedAsync(std::move(key), std::move(owner));
  };
  return loaders;
}

BattleSceneController::BattleSceneController() : loaders_(BattleLaunchLoaders::Default()) {}

void BattleSceneController::Start() { BeginAsync(); }

void BattleSceneController::BeginAsync() {
  Core::LoadingOverlay::ShowShared();
  const std::string key = PendingKey();
  if (key.empty()) {
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  ShowStartPresence();
  Engine::Ref<BattleSceneController> self(this);
  // Shared by the handler and AfterExit. A failed request or a refused answer leaves it null, and
  // then no refresh or launch follows.
  auto started = std::make_shared<StartAnswer>();
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("battle start")
          .OverlayShownByCaller()
          .FailWithHandle()
          .AfterExit([self, started] {
            // The overlay stays up through the refresh and the launch: shown again in the
            // clean-up's own call chain, so it is never down between two frames.
            if (!*started || !self) return;
            Core::LoadingOverlay::ShowShared();
            // A copy of the shared pointer keeps the answer alive for the continuation, which may
            // run long after this callback has returned.
            StartAnswer response = *started;
            self->RefreshBeforeLaunch(*response, [self, response] {
              if (self) self->LaunchThenHide(response).Forget();
            });
          }),
      [self, key] { return self->StartCall(key); },
      [self, started](StartAnswer response) {
        // The tests run left to right, so each dereference is guarded by the one before it. A
        // throw here counts as a failure of the action, and nothing has been stored yet.
        if (!response || !response->runId || response->runId->empty() || !response->opponents ||
            response->opponents->empty()) {
          throw Engine::InvalidOperationError(std::string(Texts::kNoRunLog));
        }
        // Copied before response is moved into the holder, since the move leaves response null.
        self->runText_ = *response->runId;
        *started = std::move(response);
      })
      .Forget();
}

void BattleSceneController::RefreshWith(
    std::function<
        Engine::Task<std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>>>()>
        fetch,
    bool pruneTeam, std::function<void()> onDone) {
  // Set only as the handler's last step, so a failed fetch or rebuild never reaches onDone.
  auto done = std::make_shared<bool>(false);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("team refresh")
          .OverlayShownByCaller()
          .FailWithHandle()
          .AfterExit([done, onDone] {
            if (!*done) return;
            Core::LoadingOverlay::ShowShared();
            if (onDone) onDone();
          }),
      std::move(fetch),
      [done, pruneTeam](std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>> answer)
          -> Engine::Task<void> {
        // A named local of the coroutine, because BuildUnitsAsync gets its address and the list
        // must live until that await ends.
        const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
            Game::BattlePrep::UnitEntriesFromWire(answer);
        Game::BattlePrep::BattlePrep::ProfileList units =
            co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        if (pruneTeam) {
          // Tops the pick list up towards two ids from the fetched units, in their order. The size
          // is read anew for each unit and a missing list counts as 0, so with two ids already
          // picked nothing is added. Null units are skipped.
          for (const auto& unit : units) {
            const std::size_t count = state->PickList ? state->PickList->size() : 0;
            if (unit && count < 2) state->AddPickedId(unit->Points);
          }
        }
        state->RefreshFrom(&units);
        *done = true;
      })
      .Forget();
}

void BattleSceneController::RefreshTeamUnitsAsync(std::function<void()> onDone) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // On this path onDone runs before the method returns, and the overlay is left as it is.
  if (!state->PickList || state->PickList->empty()) {
    if (onDone) onDone();
    return;
  }
  // With false the pick list is not topped up; only the unit records are refreshed.
  RefreshWith([] { return Http::AccountApi::GetEntries(); }, false, std::move(onDone));
}

Engine::Task<void> BattleSceneController::LaunchAsync(StartAnswer response) {
  // The old stage goes before anything is loaded, and the reference is cleared with it, so a
  // launch that fails below leaves BattleObject() empty rather than pointing at a destroyed
  // object.
  if (battleObject_) Engine::Object::Destroy(battleObject_);
  battleObject_ = Engine::Ref<Engine::GameObject>();
  const std::string key = PendingKey();

  BattleLaunchLoaders::OpponentIds opponents;
  if (response->opponents) {
    // The ids are copied, not moved, because BuildOpponentTable reads the same response after the
    // loads.
    for (const Dto::OpponentStatEntry& entry : *response->opponents) opponents.push_back(entry.id);
  }
  Engine::Ref<BattleSceneController> self(this);
  co_await loaders_.Preload(key, std::move(opponents), DestroyCancellationToken());
  // The scene may have been destroyed during the await. From here on loaders_ and the other
  // members may be touched only while self still holds.
  if (!self) co_return;
  Engine::Ref<Engine::GameObject> prefab = co_await loaders_.LoadStage(key, GetGameObject());
  if (!self) co_return;
  // Turned into an exception so that LaunchThenHide reports a missing stage in the same way as a
  // failed load.
  if (!prefab) throw Engine::InvalidOperationError("the battle's stage did not load: " + key);

  battleObject_ = Engine::Object::Instantiate(prefab, StageParent(battleRoot_));
  StageFlowLaunch launch;
  // Filled by BeginAsync's handler; a direct call of LaunchAsync without it sends an empty text.
  launch.runIdentifier = runText_;
  launch.opponents = BuildOpponentTable(*response);
  launch.onOutcome = [self](const std::string& outcome, std::int64_t value) {
    if (self) self->OnKey(outcome, value);
  };
  // RunStageFlowAsync calls this just before the flow advances, so a stage that fails to bind
  // starts neither the music nor the running presence.
  launch.beforeAdvance = [self] {
    if (!self) return;
    self->ShowRunningPresence();
    self->PlayMusic();
  };
  co_await RunStageFlowAsync(battleObject_, std::move(launch));
}

Engine::Task<void> BattleSceneController::LaunchThenHide(StartAnswer response) {
  Engine::Ref<BattleSceneController> self(this);
  std::exception_ptr failure;
  try {
    co_await LaunchAsync(std::move(response));
  } catch (...) {
    // Kept instead of handled inside the catch block, so that success and failure both pass the
    // line that hides the overlay.
    failure = std::current_exception();
  }
  Core::LoadingOverlay::HideShared();
  if (!failure) co_return;
  Engine::Debug::LogError(std::string(Texts::kLaunchFailedLog) + BattleErrorMessage(failure),
                          self.Get());
  // The backend has started the battle; what failed is this client's content or stage, so the
  // player is told that, not that the server is out of reach, and can leave the scene.
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  Engine::Ref<AlertPopup> alert = registry
                                      ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup)
                                      : Engine::Ref<AlertPopup>();
  if (alert) {
    alert->Show(std::string(Texts::kLaunchFailedTitle), std::string(Texts::kLaunchFailedMessage));
  } else {
    // Without a registry or an alert popup the general error handler still gets the failure.
    Game::ApiErrorHandler::Handle(failure);
  }
}

std::string_view BattleSceneController::PopupKindFor(std::string_view outcome) {
  if (outcome == Keys::kBattleOutcomeWon) return UiKitTexts::kRewardKindB;
  if (outcome == Keys::kBattleOutcomeLost) return UiKitTexts::kRewardKindLost;
  if (outcome == Keys::kBattleOutcomeLeft) return UiKitTexts::kRewardKindLeft;
  // An empty view stands for an unknown outcome. OnKey lets only lost and left through to
  // ShowOutcome, and won is asked for by ShowRewardsAfterTransition.
  return {};
}

void BattleSceneController::OnKey(const std::string& key, std::int64_t value) {
  // These two steps run for every key, also an unknown one, and ahead of the result request, so
  // they do not depend on its answer.
  StopMusic();
  ReleasePendingKey();
  if (key == Keys::kBattleOutcomeWon) {
    SubmitResultAsync(value);
  } else if (key == Keys::kBattleOutcomeLost || key == Keys::kBattleOutcomeLeft) {
    ShowOutcome(key);
  }
}

void BattleSceneController::ShowOutcome(std::string_view outcome) {
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  // Closing the popup is what leads home, so without a popup the home scene is opened directly.
  if (!popup) {
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  popup->Show(
      std::string(), std::string(PopupKindFor(outcome)), nullptr,
      [] { Core::ScreenNavigator::OpenHomeScene(); }, false);
}

void BattleSceneController::SubmitResultAsync(std::int64_t value) {
  // The ids are read from the stage object before the request is built; without a stage object
  // they are all empty.
  LaunchReportIds ids = ReportIdsOfStage(battleObject_);
  std::string first = std::move(ids.itemA), second = std::move(ids.itemB),
              third = std::move(ids.itemC);
  // The optional is engaged from the start, so a stage without texts sends an empty list, not an
  // absent one.
  Dto::TextArray texts = std::vector<std::optional<std::string>>();
  for (std::string& text : ids.itemList) texts->push_back(std::move(text));
  Engine::Ref<BattleSceneController> self(this);
  auto result = std::make_shared<ResultAnswer>();
  ScreenAction::Run(
      this, ScreenActionOptions().Id("battle result").FailWithHandle().AfterExit([self, result] {
        if (!*result || !self) return;
        ResultAnswer answer = *result;
        Engine::Ref<TransitionEffect> effect = TransitionEffect::TryGetInstance();
        // The rewards hang on the transition's callback, so when it cannot play they are shown at
        // once; otherwise the player would never get to them.
        if (TransitionCanPlay(effect)) {
          effect->Play([self, answer] {
            if (self) self->ShowRewardsAfterTransition(answer);
          });
        } else {
          self->ShowRewardsAfterTransition(answer);
        }
      }),
      [self, first, texts, second, third, value] {
        // The list of texts goes between the first and the second id, as ResultCall declares it;
        // three of the arguments are plain strings, so the compiler would not notice a swap.
        return self->ResultCall(first, texts, second, third, value);
      },
      [result](ResultAnswer answer) {
        // Checked before the wallets change, so an answer that is missing credits nothing.
        if (!answer) throw Engine::InvalidOperationError("the battle result has no answer");
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        // The credit happens here, before any transition or popup, and so does not depend on
        // whether the rewards are ever shown.
        state->AddWalletValueA(answer->amountA);
        state->AddWalletValueB(answer->amountB);
        state->ResetList();
        *result = std::move(answer);
      })
      .Forget();
}

// The result must not be null; SubmitResultAsync tests it before either of its two calls.
void BattleSceneController::ShowRewardsAfterTransition(ResultAnswer result) {
  // The amounts go in as B, 0, A: amountA 50 and amountB 20 give {20, 0, 50}. The record is a
  // local, so the pointer handed to Show is good only until this method returns.
  RewardResultRecord values{result->amountB, 0, result->amountA};
  // Stays empty when the answer has no values to apply, which is why both paths below test it
  // before the call.
  std::function<void()> levelUp;
  if (result->applyValues) {
    levelUp = Game::BattlePrep::BattlePrep::ApplyPlayerValues(
        true, result->playerValueE, result->profileValue, result->playerValueA);
  }
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) {
    if (levelUp) levelUp();
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  // Closing the rewards leads home after the level-up announcement has started, so the player
  // always has the way back.
  popup->Show(
      std::string(), std::string(PopupKindFor(Keys::kBattleOutcomeWon)), &values,
      [levelUp] {
        if (levelUp) levelUp();
        Core::ScreenNavigator::OpenHomeScene();
      },
      false);
  // Started after Show, because the items are filled into a popup that is already up. The task
  // runs detached and takes its own copy of the list.
  ShowGrantedItemsAsync(result->grantedItems).Forget();
}

Engine::Task<void> BattleSceneController::ShowGrantedItemsAsync(GrantedItems items) {
  if (!items) co_return;
  std::vector<RewardPopupItem> rows;
  // The lookups are awaited one by one, so the rows keep the order of the answer. An id that
  // occurs twice is added twice and gets two rows.
  for (const Dto::GrantedItemEntry& entry : *items) {
    Services::ContentGetters::Item definition;
    try {
      definition = co_await Services::ContentGetters::GetItemAsync(entry.category, entry.id);
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string(Texts::kMissingItemLog) + entry.id.value_or("") + " (" +
                              e.what() + ")");
      // Only this item is dropped; the ones after it are still granted.
      continue;
    }
    if (!definition) {
      Engine::Debug::LogError(std::string(Texts::kMissingItemLog) + entry.id.value_or(""));
      continue;
    }
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
    // Granted whether or not a popup is there to list it.
    if (state->Inventory) state->Inventory->Add(definition, 1);
    rows.push_back(RewardPopupItem{definition, 0});
  }
  // Looked up only now, since the popup may have gone during the awaits above.
  if (Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance()) popup->FillItems(&rows);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::BattleReportData)
ENGINE_DEFINE_FIELDS(Tarv::UI::BattleSceneController)
