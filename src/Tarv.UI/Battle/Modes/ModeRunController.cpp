/*
 * Carries one mode run from the stored keys to the popup or alert that ends it. RunFlowAsync
 * starts the run on the backend, keeps its id and rebuilds the units, then hands the answer to
 * PlayAsync, which places the stage and launches its flow. The flow reports back through
 * callbacks, and a victory reaches FinishAsync, which sends the kept run id and leads to the
 * rewards or the cooldown text. Much of this resumes after an await or a transition, when the
 * controller may be gone, so such code tests a Ref to it before touching members.
 */
#include "Tarv.UI/Battle/Modes/ModeRunController.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Dto/Endpoints/TextArray.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/MenuPanelApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Battle/Modes/StageModeRules.h"
#include "Tarv.UI/Battle/Modes/StageModesTexts.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Battle/Launch/BattleModeController.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/StageFlowLaunch.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace RunTexts = StageModesTexts;
namespace Keys = Config::KeyTexts;
using Store = Managers::ScreenStateStore;

const ModeRow kModeRunRow{RunTexts::kModeRunTag, &Core::ScreenNavigator::OpenMenuItemScene1, false};

}  // namespace

// Starts with the default loaders' preload step; SetRunPreload swaps it for this controller alone.
ModeRunController::ModeRunController() : preload_(BattleLaunchLoaders::Default().Preload) {}

const ModeRow& ModeRunController::Row() const { return kModeRunRow; }

bool ModeRunController::ReadPending() {
  // The hub's own button stores no variant: the lobby then shows the first, and so does its
  // start (the same default as ModeLobbyPanel's).
  modeKey_ = Store::ModeText.value_or(std::string(Keys::kModeKeyFirst));
  contentKey_ = Store::StageKey;
  // An unset ModeText has become the first key by now, but one set to an empty string stays empty
  // and makes this false.
  return !modeKey_.empty() && !contentKey_.empty();
}

Engine::Task<void> ModeRunController::RunFlowAsync() {
  PresenceHelper::SetTexts(/*details=*/RunTexts::kModeRunPresence, /*state=*/RunTexts::kModeRunPresence);
  Engine::Debug::Log(
      Engine::Format(RunTexts::kModeRunStartLog, RunTexts::kModeRunTag, modeKey_, contentKey_));
  // Turns false once the controller is destroyed, so it is tested after each await here before any
  // member is used.
  Engine::Ref<ModeRunController> self(this);
  StartAnswer start = co_await Http::MenuPanelApi::Post506(modeKey_);
  if (!self) co_return;
  // Keeping the run is part of the set-up: a start the client cannot keep is told and leaves,
  // instead of leaving the player under the overlay without a stage.
  if (!start || !start->runId || start->runId->empty()) {
    throw Engine::InvalidOperationError("the mode run started without a run id");
  }
  Engine::Debug::Log(Engine::Format(RunTexts::kModeRunSummaryLog, RunTexts::kModeRunTag, *start->runId,
                                    start->opponents ? start->opponents->size() : 0));
  // Stored before the units are rebuilt, so RunId() answers even when that rebuild fails.
  runId_ = *start->runId;
  // The failure is held rather than handled in the catch, so that self is tested first: one that
  // arrives after the controller is gone is dropped without a message.
  std::exception_ptr unitFailure;
  try {
    co_await EnsureUnitsAsync();
  } catch (...) {
    unitFailure = std::current_exception();
  }
  if (!self) co_return;
  if (unitFailure) {
    // The run has started: the player is told, and stays on the battle field without a stage
    // (its Leave button leads home) instead of being sent back to start another run.
    Game::ApiErrorHandler::Handle(unitFailure);
    Core::LoadingOverlay::HideShared();
    // A normal end keeps the failure from the caller, whose failure path would open the lobby.
    co_return;
  }
  co_await PlayAsync(std::move(start));
}

// Uses no member of the controller, so it needs no Ref to itself across its awaits.
Engine::Task<void> ModeRunController::EnsureUnitsAsync() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // The pick list only decides whether to rebuild; the entries then come from the account and are
  // not filtered by it.
  if (!state->PickList || state->PickList->empty()) co_return;
  const auto answer = co_await Http::AccountApi::GetEntries();
  // The build gets a pointer to this vector, so it has to live until that await ends.
  const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
      Game::BattlePrep::UnitEntriesFromWire(answer);
  Game::BattlePrep::BattlePrep::ProfileList units =
      co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
  Managers::PlayerStateManager::Instance()->RefreshFrom(&units);
}

Engine::Task<void> ModeRunController::PlayAsync(StartAnswer start) {
  DestroyStage();
  BattleLaunchLoaders::OpponentIds ids;
  if (start->opponents) {
    for (const Dto::OpponentStatEntry& entry : *start->opponents) {
      Engine::Debug::Log(Engine::Format(
          RunTexts::kModeRunEntryLog, RunTexts::kModeRunTag, entry.id.value_or(""), entry.value1,
          entry.value2, entry.value3, entry.value4,
          entry.speed ? std::to_string(*entry.speed) : std::string()));
      // Pushed as it stands: ids "a", "a" and a missing one give three elements, since repeats are
      // not dropped here.
      ids.push_back(entry.id);
    }
  }
  Engine::Ref<ModeRunController> self(this);
  co_await preload_(contentKey_, std::move(ids), DestroyCancellationToken());
  // Thrown instead of returning, so that a caller cannot take an abandoned set-up for a finished
  // one.
  if (!self) throw Engine::OperationCanceledError("the mode run's scene was left");
  co_await PlaceStageAsync(contentKey_);
  if (!self) throw Engine::OperationCanceledError("the mode run's scene was left");

  StageFlowLaunch launch;
  launch.runIdentifier = runId_;
  launch.opponents = StageModeRules::RunTable(*start);
  // Both callbacks hold a Ref and not a bare this, because the flow may call them after the
  // controller has died.
  launch.onOutcome = [self](const std::string& key, std::int64_t value) {
    if (self) self->OnKey(key, value);
  };
  launch.beforeAdvance = [self] {
    if (!self) return;
    PresenceHelper::SetTexts(/*details=*/RunTexts::kModeRunStageDetails,
                             /*state=*/RunTexts::kModeRunStageState);
    self->PlayMusic();
    Engine::Debug::Log(Engine::Format(RunTexts::kModeRunStageLog, RunTexts::kModeRunTag));
  };
  co_await RunStageFlowAsync(StageInstance(), std::move(launch));
}

void ModeRunController::OnVictory(std::int64_t value) { FinishAsync(value); }

void ModeRunController::OnExit(const std::string& key) { ShowOutcome(key); }

void ModeRunController::FinishAsync(std::int64_t value) {
  // The ids are the equipment of the leader the stage's flow built for the battle.
  const ReportedEquipment equipment = EquipmentOf(StageLeaderOf(StageInstance()));
  // The values are copied before the action starts, so the report does not read the stage again.
  // Note that third takes equipment.fifth, and that the post places texts between first and
  // second.
  const std::string first = equipment.first;
  const std::string second = equipment.second;
  const std::string third = equipment.fifth;
  const Dto::TextArray texts = equipment.texts;
  Engine::Ref<ModeRunController> self(this);
  // The success handler fills these two holders and the exit step reads them; sharing them keeps
  // them alive after this method returns.
  auto result = std::make_shared<FinishAnswer>();
  auto cooldown = std::make_shared<std::optional<std::string>>();
  ScreenAction::Run(
      this,
      ReportOptions().AfterExit(
          [self, result, cooldown] {
            // Still null when the call failed or its handler threw, because the handler sets it as
            // its last act; nothing is shown then.
            if (!*result) return;
            if (*cooldown) {
              std::string text = **cooldown;
              // Captures only the text: the alert is static and does not need the controller,
              // unlike the rewards below.
              Panels::LaunchSteps::TransitionThen([text] { ShowCooldownText(text); });
              return;
            }
            FinishAnswer answer = *result;
            Panels::LaunchSteps::TransitionThen([self, answer] {
              if (self) self->ShowRewards(answer);
            });
          }),
      [run = runId_, first, texts, second, third, value] {
        return Http::MenuPanelApi::Post507(run, first, texts, second, third, value);
      },
      [result, cooldown](FinishAnswer answer) {
        if (!answer) throw Engine::InvalidOperationError("the mode run's finish has no answer");
        bool unreadable = false;
        *cooldown = StageModeRules::CooldownText(answer->cooldownEnd, Engine::Clock::Now(),
                                                 &unreadable);
        // The flag only adds a warning; what follows depends on whether cooldown holds a text.
        if (unreadable) {
          Engine::Debug::LogWarning(Engine::Format(RunTexts::kCooldownUnreadableLog,
                                                   RunTexts::kModeRunTag,
                                                   answer->cooldownEnd.value_or("")));
        }
        // With gains of 50 for A and 20 for B and no cooldown text, the wallets get 50 and 20 and
        // the list is reset; with a text, none of the three happens.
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
  // Gain B comes first and gain A last: B 20 and A 50 give {20, 0, 50}.
  const RewardResultRecord summary{result->walletBGain, 0, result->walletAGain};
  // Called before the popup is looked up; the function it returns may be empty and is kept for the
  // close.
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
  // Without a popup the close action runs at once, so the returned function is not lost and the
  // player still gets home.
  if (!popup) {
    leave();
    return;
  }
  popup->Show(std::string(RunTexts::kModeRunTag),
              std::string(BattleSceneController::PopupKindFor(Keys::kBattleOutcomeWon)), &summary,
              leave, true);
  const std::vector<RewardTupleEntry> tuples{RewardTupleEntry(0, result->rewardAmount, nullptr)};
  popup->FillFromTuples(&tuples);
}

void ModeRunController::ShowCooldownText(const std::string& text) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  Engine::Ref<AlertPopup> alert =
      registry ? registry->GetByName<AlertPopup>(PopupNames::kAlertPopup) : nullptr;
  // Without a registry or its alert the text is dropped silently.
  if (!alert) return;
  alert->Show(std::string(RunTexts::kCooldownTitle),
              std::string(RunTexts::kCooldownPrefix) + text + std::string(RunTexts::kCooldownSuffix));
}

// The null summary means no gains are passed. The close action captures nothing, so it works after
// the controller is gone.
void ModeRunController::ShowOutcome(std::string_view key) {
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) {
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  popup->Show(
      std::string(RunTexts::kModeRunTag), std::string(BattleSceneController::PopupKindFor(key)),
      nullptr, [] { Core::ScreenNavigator::OpenHomeScene(); }, true);
}

}  // namespace Tarv::UI::BattleModes
