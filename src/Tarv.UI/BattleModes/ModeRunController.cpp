/*
 * Runs one battle scene visit as a chain of screen actions: the start request, the unit rebuild,
 * the stage set-up, then a finish or outcome step once the stage flow reports its key. A request's
 * handler and its after-exit step share a heap-held result that is filled last, so the next link
 * starts only when the previous one fully succeeded. The loading overlay is raised again between
 * links and comes down in PlayThenHide, once the stage flow's set-up has ended. Callbacks hold a
 * Ref to the controller and test it, because the scene can be left while a request or load is
 * pending.
 */
#include "Tarv.UI/BattleModes/ModeRunController.h"

#include <optional>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/TextArray.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/MenuPanelApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/ActionPanels/TransitionEffect.h"
#include "Tarv.UI/Actions/ScreenAction.h"
#include "Tarv.UI/BattleModes/StageModeRules.h"
#include "Tarv.UI/BattleModes/StageModesTexts.h"
#include "Tarv.UI/Boot/PresenceHelper.h"
#include "Tarv.UI/PopupNames.h"
#include "Tarv.UI/Popups/AlertPopup.h"
#include "Tarv.UI/Popups/PopupRegistry.h"
#include "Tarv.UI/Popups/RewardPopup.h"
#include "Tarv.UI/TeamBattle/StageFlowLaunch.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace Texts = StageModesTexts;
namespace Keys = Config::KeyTexts;
using Store = Managers::ScreenStateStore;

// Rethrowing is the way to reach the type behind an exception_ptr. The pointer must not be null,
// and anything not derived from std::exception gives a fixed text.
std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Engine::OperationCanceledError&) {
    return true;
  } catch (...) {
    return false;
  }
}

// The transition plays only where it can end: an effect whose animator has its state.
void AfterTransition(std::function<void()> done) {
  // Without a playable effect, done runs synchronously before this returns, so callers must have
  // everything ready by the time they call.
  Engine::Ref<TransitionEffect> effect = TransitionEffect::TryGetInstance();
  const Engine::Ref<Engine::Animator> animator = effect ? effect->CachedAnimator() : nullptr;
  if (animator &&
      animator->HasState(0, Engine::Animator::StringToHash(TransitionEffect::kStateName))) {
    effect->Play(std::move(done));
  } else {
    done();
  }
}

}  // namespace

ModeRunController::ModeRunController() : loaders_(BattleLaunchLoaders::Default()) {}

void ModeRunController::Start() { StartFlow(); }

void ModeRunController::ReturnToLobby() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenMenuItemScene1();
}

// Both conditions are needed for silence: a cancellation while the controller still lives is
// reported, and so is any other error after it died. The overlay hidden here goes up again in
// ReturnToLobby, so it also covers the change of scene.
void ModeRunController::FailSetUp(const Engine::Ref<ModeRunController>& self,
                                  std::exception_ptr error) {
  if (!self && IsCancellation(error)) return;
  Engine::Debug::LogError(Engine::Format(Texts::kModeRunSetupFailureLog, Texts::kModeRunTag,
                                         Describe(error)));
  Game::ApiErrorHandler::Handle(error);
  Core::LoadingOverlay::HideShared();
  ReturnToLobby();
}

void ModeRunController::StartFlow() {
  Core::LoadingOverlay::ShowShared();
  PresenceHelper::SetTexts(/*details=*/Texts::kModeRunPresence, /*state=*/Texts::kModeRunPresence);
  // Kept in a member as well as sent, so ModeKey() still tells which mode this run was started
  // with if the store changes later.
  modeKey_ = Store::ModeText.value_or("");
  Engine::Debug::Log(
      Engine::Format(Texts::kModeRunStartLog, Texts::kModeRunTag, modeKey_, Store::StageKey));
  Engine::Ref<ModeRunController> self(this);
  // Stays null until the answer handler reaches its last line. A failed request or a missing run
  // id therefore leaves it null, and the after-exit step goes no further.
  auto started = std::make_shared<StartAnswer>();
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("mode run start")
          .OverlayShownByCaller()
          .FailWith([self](std::exception_ptr error) { FailSetUp(self, error); })
          .AfterExit([self, started] {
            // Shown again in the clean-up's own call chain: never down between two frames.
            if (!*started || !self) return;
            Core::LoadingOverlay::ShowShared();
            StartAnswer start = *started;
            // The answer travels by value into the continuation, since the unit rebuild may finish
            // long after this call chain has ended.
            self->EnsureUnits([self, start] {
              if (self) self->PlayThenHide(start).Forget();
            });
          }),
      [key = modeKey_] { return Http::MenuPanelApi::Post506(key); },
      [self, started](StartAnswer start) {
        // The finish request is keyed by the run id, so a run without one is treated as a failed
        // start instead of being played.
        if (!start || !start->runId || start->runId->empty()) {
          throw Engine::InvalidOperationError("the mode run started without a run id");
        }
        Engine::Debug::Log(Engine::Format(Texts::kModeRunSummaryLog, Texts::kModeRunTag,
                                          *start->runId,
                                          start->opponents ? start->opponents->size() : 0));
        self->runId_ = *start->runId;
        *started = std::move(start);
      })
      .Forget();
}

// An absent list and an empty one are treated alike: no request is made and onDone runs inside
// this call. Otherwise onDone runs after the action's clean-up, and not at all if the request or
// the rebuild fails, because FailSetUp then takes the player to the lobby.
void ModeRunController::EnsureUnits(std::function<void()> onDone) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state->PickList || state->PickList->empty()) {
    if (onDone) onDone();
    return;
  }
  Engine::Ref<ModeRunController> self(this);
  auto done = std::make_shared<bool>(false);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("mode run units")
          .OverlayShownByCaller()
          .FailWith([self](std::exception_ptr error) { FailSetUp(self, error); })
          .AfterExit([done, onDone] {
            if (!*done) return;
            Core::LoadingOverlay::ShowShared();
            if (onDone) onDone();
          }),
      [] { return Http::AccountApi::GetEntries(); },
      [done](std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>> answer)
          -> Engine::Task<void> {
        // The entries stay a named local because BuildUnitsAsync gets their address and is
        // awaited; the coroutine frame keeps them alive until the units are built.
        const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
            Game::BattlePrep::UnitEntriesFromWire(answer);
        Game::BattlePrep::BattlePrep::ProfileList units =
            co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
        Managers::PlayerStateManager::Instance()->RefreshFrom(&units);
        *done = true;
      })
      .Forget();
}

Engine::Task<void> ModeRunController::PlayAsync(StartAnswer start) {
  // A repeated call replaces the stage. The reference is cleared at once, so a load that fails
  // further down leaves no stage instance behind.
  if (stageInstance_) Engine::Object::Destroy(stageInstance_);
  stageInstance_ = Engine::Ref<Engine::GameObject>();
  // Copied before the first wait: the store is shared state, and the preload and the stage load
  // must use the same key even if it changes in between.
  const std::string key = Store::StageKey;

  BattleLaunchLoaders::OpponentIds ids;
  if (start->opponents) {
    for (const Dto::OpponentStatEntry& entry : *start->opponents) {
      Engine::Debug::Log(Engine::Format(
          Texts::kModeRunEntryLog, Texts::kModeRunTag, entry.id.value_or(""), entry.value1,
          entry.value2, entry.value3, entry.value4,
          entry.speed ? std::to_string(*entry.speed) : std::string()));
      // Each entry adds its id, including repeated and absent ones, so the preload list has the
      // length and order of the run's entries. Entries for a, a, b give a, a, b here, while the
      // stat table is built separately by RunTable.
      ids.push_back(entry.id);
    }
  }
  Engine::Ref<ModeRunController> self(this);
  co_await loaders_.Preload(key, std::move(ids), DestroyCancellationToken());
  // The controller may have been destroyed during the wait, and its members must not be touched
  // then. Throwing a cancellation with self gone is the combination that FailSetUp passes over in
  // silence.
  if (!self) throw Engine::OperationCanceledError("the mode run's scene was left");
  Engine::Ref<Engine::GameObject> prefab = co_await loaders_.LoadStage(key, GetGameObject());
  if (!self) throw Engine::OperationCanceledError("the mode run's scene was left");
  if (!prefab) throw Engine::InvalidOperationError("the mode run's stage did not load: " + key);

  stageInstance_ = Engine::Object::Instantiate(prefab, stageRoot_ ? stageRoot_ : GetTransform());
  StageFlowLaunch launch;
  launch.runIdentifier = runId_;
  launch.opponents = StageModeRules::RunTable(*start);
  // The flow calls this when the fights are over, long after PlayAsync has returned, hence the
  // tested Ref and not a bare this.
  launch.onOutcome = [self](const std::string& key, std::int64_t value) {
    if (self) self->OnKey(key, value);
  };
  launch.beforeAdvance = [self] {
    if (!self) return;
    PresenceHelper::SetTexts(/*details=*/Texts::kModeRunStageDetails,
                             /*state=*/Texts::kModeRunStageState);
    self->PlayMusic();
    Engine::Debug::Log(Engine::Format(Texts::kModeRunStageLog, Texts::kModeRunTag));
  };
  co_await RunStageFlowAsync(stageInstance_, std::move(launch));
}

Engine::Task<void> ModeRunController::PlayThenHide(StartAnswer start) {
  // Taken before the wait, because afterwards this may no longer exist; FailSetUp gets the Ref and
  // can tell the two cases apart.
  Engine::Ref<ModeRunController> self(this);
  std::exception_ptr failure;
  try {
    co_await PlayAsync(std::move(start));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    FailSetUp(self, failure);
    co_return;
  }
  Core::LoadingOverlay::HideShared();
}

// The music stops for whatever key arrives, before the key is looked at. The value matters only
// for a victory, where it is sent with the finish request.
void ModeRunController::OnKey(const std::string& key, std::int64_t value) {
  StopMusic();
  if (key == Keys::kBattleOutcomeWon) {
    FinishAsync(value);
  } else if (key == Keys::kBattleOutcomeLost || key == Keys::kBattleOutcomeLeft) {
    ShowOutcome(key);
  }
}

void ModeRunController::FinishAsync(std::int64_t value) {
  // The report is read before the request starts, while the stage is still at hand. Without a
  // stage or report data the ids stay empty and texts is a present but empty list, so the request
  // is sent all the same.
  std::string first, second, third;
  Dto::TextArray texts = std::vector<std::optional<std::string>>();
  if (stageInstance_) {
    if (auto data = stageInstance_->GetComponentInChildren<BattleReportData>(true)) {
      first = data->FirstId();
      second = data->SecondId();
      third = data->ThirdId();
      for (const std::string& text : data->Texts()) texts->push_back(text);
    }
  }
  Engine::Ref<ModeRunController> self(this);
  auto result = std::make_shared<FinishAnswer>();
  auto cooldown = std::make_shared<std::optional<std::string>>();
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id("mode run finish").FailWithHandle().AfterExit(
          [self, result, cooldown] {
            // No result means the request failed or its handler threw; the player then stays in
            // the scene without a transition.
            if (!*result) return;
            if (*cooldown) {
              std::string text = **cooldown;
              // The cooldown alert needs no controller, so only its text is captured. The reward
              // step calls a member and tests self first.
              AfterTransition([text] { ShowCooldownText(text); });
              return;
            }
            FinishAnswer answer = *result;
            AfterTransition([self, answer] {
              if (self) self->ShowRewards(answer);
            });
          }),
      [run = runId_, first, texts, second, third, value] {
        return Http::MenuPanelApi::Post507(run, first, texts, second, third, value);
      },
      [result, cooldown](FinishAnswer answer) {
        if (!answer) throw Engine::InvalidOperationError("the mode run's finish has no answer");
        // An unreadable cooldown end only adds a warning. Whether the run counts is decided by the
        // cooldown text alone.
        bool unreadable = false;
        *cooldown = StageModeRules::CooldownText(answer->cooldownEnd, Engine::Clock::Now(),
                                                 &unreadable);
        if (unreadable) {
          Engine::Debug::LogWarning(Engine::Format(Texts::kCooldownUnreadableLog,
                                                   Texts::kModeRunTag,
                                                   answer->cooldownEnd.value_or("")));
        }
        // The wallets are credited here, before any popup or transition, so the gains do not
        // depend on the popup being found or closed.
        if (!*cooldown) {
          Engine::Ref<Managers::PlayerStateManager> state =
              Managers::PlayerStateManager::Instance();
          state->AddWalletValueA(answer->walletAGain);
          state->AddWalletValueB(answer->walletBGain);
          state->ResetList();
        }
        *result = std::move(answer);
      })
      .Forget();
}

void ModeRunController::ShowRewards(const FinishAnswer& result) {
  // Wallet B comes first and wallet A last in this record. Gains of A 50 and B 3 give {3, 0, 50};
  // swapping them would show the amounts under the wrong wallets.
  const RewardResultRecord summary{result->walletBGain, 0, result->walletAGain};
  // Called before the popup is looked up, so the answer's player values are handled even when no
  // popup exists. The returned action may be empty, which is why leave tests it.
  std::function<void()> close = Game::BattlePrep::BattlePrep::ApplyPlayerValues(
      result->applyValues, result->playerValue1, result->playerValue2, result->playerValue3);
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  auto leave = [close] {
    if (close) {
      close();
    }
    // The popup's own default is not a scene of this program: without a close action the
    // player goes home.
    Core::ScreenNavigator::OpenHomeScene();
  };
  if (!popup) {
    leave();
    return;
  }
  popup->Show(std::string(Texts::kModeRunTag),
              std::string(BattleSceneController::PopupKindFor(Keys::kBattleOutcomeWon)), &summary,
              leave, true);
  // Like summary, this list is a local passed by address, so the pointers are valid only until
  // this function returns. The tuples are filled in after Show has set the popup up.
  const std::vector<RewardTupleEntry> tuples{RewardTupleEntry(0, result->rewardAmount, nullptr)};
  popup->FillFromTuples(&tuples);
}

void ModeRunController::ShowCooldownText(const std::string& text) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup) : nullptr;
  // Without a registry or alert nothing is shown and the player stays in the scene; this path has
  // no navigation of its own.
  if (!alert) return;
  alert->Show(std::string(Texts::kCooldownTitle),
              std::string(Texts::kCooldownPrefix) + text + std::string(Texts::kCooldownSuffix));
}

void ModeRunController::ShowOutcome(std::string_view key) {
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  // The popup's close action is the way out of the battle, so without a popup the home scene opens
  // directly. No summary is passed below, as a lost or left run has no rewards to show.
  if (!popup) {
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  popup->Show(
      std::string(Texts::kModeRunTag), std::string(BattleSceneController::PopupKindFor(key)),
      nullptr, [] { Core::ScreenNavigator::OpenHomeScene(); }, true);
}

}  // namespace Tarv::UI::BattleModes
