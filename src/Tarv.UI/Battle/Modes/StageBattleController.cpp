#include "Tarv.UI/Battle/Modes/StageBattleController.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/BattleSceneKey.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Battle/Modes/BattleModeStage.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Battle/Modes/StageBattleTexts.h"
#include "Tarv.UI/Battle/Launch/BattleModeController.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::DataScreens {
namespace {

namespace StageKeys = Config::KeyTexts;
using StageStore = Managers::ScreenStateStore;

// The battles' list the stage battle is opened from. The result popup's own default leads to
// a scene this program does not ship, and a scene left standing without a battle has no way
// out: a failed set-up and a closed result go back to the list.
const BattleModes::ModeRow kStageRow{StageBattleTexts::kStageTag,
                                     &Core::ScreenNavigator::OpenTeamBattleLobbyScene, true};

// The overlay, then the list.
void BackToList() {
  Core::LoadingOverlay::ShowShared();
  kStageRow.openReturn();
}

Engine::OperationCanceledError StageLeft() {
  return Engine::OperationCanceledError("the stage battle's scene was left");
}

}  // namespace

StageBattleController::StageBattleController() = default;

const BattleModes::ModeRow& StageBattleController::Row() const { return kStageRow; }

bool StageBattleController::ReadPending() {
  contentKey_ = Managers::BattleSceneKey::Value;
  Engine::Debug::Log(std::string(StageBattleTexts::kStageLoadLog) + stageKey_);
  // A missing key is not refused here: the backend and the content answer for it, through the
  // set-up's failure path.
  return true;
}

Engine::Task<void> StageBattleController::RunFlowAsync() {
  Engine::Ref<StageBattleController> self(this);
  BattleData data = co_await Http::PlayerDataApi::Post770(stageKey_);
  if (!self) co_return;
  if (!data) throw Engine::NullReferenceError(std::string(StageBattleTexts::kStageNoDataLog));
  co_await RunStageAsync(std::move(data));
}

Engine::Task<void> StageBattleController::RunStageAsync(BattleData data) {
  Engine::Ref<StageBattleController> self(this);
  stageText_ = data->battleKey.value_or("");
  title_ = data->playerSideName ? *data->playerSideName : PlayerName();
  subtitle_ = data->opponentSideName.value_or(std::string(StageBattleTexts::kStageDefaultSubtitle));

  MemberList team;
  if (data->party) team.assign(data->party->begin(), data->party->end());
  MemberList units;
  if (data->opponents) units.assign(data->opponents->begin(), data->opponents->end());
  co_await Loaders().PreloadScene(contentKey_, Game::BattlePrep::UnitEntriesFromWire(data->party),
                                  Game::BattlePrep::UnitEntriesFromWire(data->opponents),
                                  DestroyCancellationToken());
  if (!self) throw StageLeft();
  // The stage content carries the battle setup whose unit slots the builds below fill, so it is
  // placed before them; the stage step keeps that instance.
  co_await PlaceStageAsync(contentKey_);
  if (!self) throw StageLeft();

  // Every build is running before the first is awaited; each stage unit has its own slot.
  std::vector<Engine::Task<void>> builds;
  builds.push_back(BuildPlayerProfileAsync());
  builds.push_back(RefreshTeamAsync(std::move(team)));
  for (std::size_t i = 0; i < units.size(); ++i) {
    builds.push_back(BuildStageUnitProfileAsync(static_cast<std::int32_t>(i), units[i]));
  }
  co_await AwaitSheets(std::move(builds));
  if (!self) throw StageLeft();
  co_await PrepareStageAsync();
}

Engine::Task<void> StageBattleController::BuildPlayerProfileAsync() {
  Engine::Ref<StageBattleController> self(this);
  BattleModes::SheetRules rules;
  // Stat2, then Stat5, as the battle's HUD takes them.
  rules.hud = BattleModes::HudValues::CurrentOnly;
  Profile built = co_await BuildPlayerSheetAsync(std::move(rules));
  if (!self) co_return;
  playerProfile_ = built;
  co_await ApplyProfileAsync(false, 1, std::move(built), false);
}

Engine::Task<void> StageBattleController::BuildStageUnitProfileAsync(
    std::int32_t index, BattleModes::MemberRecord record) {
  Engine::Ref<StageBattleController> self(this);
  Profile built = co_await BuildOpponentSheetAsync(std::move(record), BattleModes::SheetRules());
  if (!self) co_return;
  // In completion order: the last one built is kept.
  lastStageProfile_ = built;
  co_await ApplyProfileAsync(true, index + 1, std::move(built), true);
}

Engine::Task<void> StageBattleController::RefreshTeamAsync(MemberList team) {
  Game::BattlePrep::BattlePrep::ProfileList profiles = co_await BuildTeamAsync(std::move(team));
  InstallTeam(profiles);
}

Engine::Task<void> StageBattleController::PrepareStageAsync() {
  Engine::Ref<StageBattleController> self(this);
  // Placed by the set-up before its builds; placed here only when nothing is.
  if (!StageInstance()) {
    co_await PlaceStageAsync(contentKey_);
    if (!self) throw StageLeft();
  }
  co_await BattleModes::RunStageIntroAsync(StageInstance(), Setup());
  if (!self) throw StageLeft();
  Host().SetReportSessionId(stageText_);
  PresenceHelper::SetTexts(PresenceDetails(stageKey_), StageBattleTexts::kStagePresenceState);
  co_await StartBattleAsync();
}

Engine::Task<void> StageBattleController::StartBattleAsync() {
  Engine::Ref<StageBattleController> self(this);
  BindFinish();
  co_await StartSidesAsync(std::nullopt, std::nullopt);
  if (!self) co_return;
  // The panel stays up until the battle proceeds; the guard's end hides the overlay once the
  // intro transition has started.
  ShowVersusThenBegin(title_, subtitle_, false);
}

std::string StageBattleController::PresenceDetails(std::string_view stageKey) {
  std::string details(StageBattleTexts::kStagePresencePrefix);
  const std::size_t suffix = StageBattleTexts::kStageKeySuffixLength;
  details.append(stageKey.size() < suffix ? stageKey : stageKey.substr(0, stageKey.size() - suffix));
  return details;
}

void StageBattleController::OnSetupFailed() {
  Engine::Debug::Log(std::string(StageBattleTexts::kStageFailedLog) + stageKey_);
}

void StageBattleController::OnFinished() { Managers::BattleSceneKey::Value.clear(); }

void StageBattleController::OnVictory(std::int64_t value) { ReportResultAsync(value); }

void StageBattleController::OnExit(const std::string& key) { ShowExitResult(key); }

void StageBattleController::ReportResultAsync(std::int64_t value) {
  Engine::Ref<StageBattleController> self(this);
  auto result = std::make_shared<BattleResult>();
  ScreenAction::Run(
      this,
      ReportOptions().AfterExit([self, result] {
        if (!*result) return;
        BattleResult answer = *result;
        Panels::LaunchSteps::TransitionThen([self, answer] {
          if (self) self->ShowResultPopup(answer);
        });
      }),
      // The equipment is read inside the action: a failure there is told like the call's.
      [self, key = stageKey_, text = stageText_, value]() -> Engine::Task<BattleResult> {
        if (!self || !self->playerProfile_) {
          throw Engine::NullReferenceError(std::string(StageBattleTexts::kStageNoPlayerLog));
        }
        BattleModes::ReportedEquipment equipment = EquipmentOf(self->playerProfile_);
        return Http::PlayerDataApi::Post771(key, text, std::move(equipment.first),
                                            std::move(equipment.texts), std::move(equipment.second),
                                            std::move(equipment.fifth), value);
      },
      [result](BattleResult answer) -> Engine::Task<void> {
        if (!answer) throw Engine::InvalidOperationError(std::string(StageBattleTexts::kStageNoResultLog));
        std::vector<GrantEntry> gains{
            GrantEntry{std::string(GrantPresets::kBattleGainKindA), std::string(), answer->amountA},
            GrantEntry{std::string(StageKeys::kGrantWalletB), std::string(), answer->amountB}};
        Engine::Task<std::vector<Services::RewardDisplayEntry>> credit =
            GrantApplier::ApplyAsync(GrantPresets::BattleGains(), std::move(gains));
        co_await std::move(credit);
        Managers::PlayerStateManager::Instance()->ResetList();
        *result = std::move(answer);
      })
      .Forget();
}

void StageBattleController::ShowResultPopup(const BattleResult& result) {
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) return;
  std::function<void()> callback = Game::BattlePrep::BattlePrep::ApplyPlayerValues(
      result->applyValues, result->playerValueE, result->profileValue, result->playerValueA);
  const RewardResultRecord summary{result->amountB, 0, result->amountA};
  // The level-up announcement starts before the list opens, as after the team battle.
  popup->Show(std::string(StageBattleTexts::kStagePopupText),
              std::string(BattleSceneController::PopupKindFor(StageKeys::kBattleOutcomeWon)),
              &summary,
              [callback = std::move(callback)] {
                if (callback) callback();
                BackToList();
              },
              false);
}

void StageBattleController::ShowExitResult(std::string_view key) {
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) return;
  popup->Show(std::string(StageBattleTexts::kStagePopupText),
              std::string(BattleSceneController::PopupKindFor(key)), nullptr, &BackToList, false);
}

}  // namespace Tarv::UI::DataScreens

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::StageBattleController)
