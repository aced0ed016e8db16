/*
 * Runs a one-against-one battle on the shared mode battle flow. The stored target id is read
 * first, then the fighters are moved onto the field, two server calls are made in order, and both
 * unit sheets are built side by side into playerProfile_ and opponentProfile_. Those two fields
 * feed the content preparation and then the slot units, and only after that does the battle start.
 * A coroutine tests its Ref to the controller after an await before it touches a member again,
 * because the scene may have been left meanwhile. The popups and the way back are static and need
 * no live controller.
 */
#include "Tarv.UI/Battle/Modes/DuelModeController.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/BattleView/BattleSceneServices.h"
#include "Tarv.Game/BattleView/BattleSetup.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/ActionPanelApi.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Modes/FeatureStatePanel.h"
#include "Tarv.UI/Battle/Modes/BattleModeTexts.h"
#include "Tarv.UI/Battle/Launch/BattleModeController.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = BattleModeTexts;

// The base takes OpenHomeScene from this row when the setup fails. A missing target goes through
// LeaveAtOnce instead.
const ModeRow kDuelRow{Texts::kDuelTag, &Core::ScreenNavigator::OpenHomeScene, true};

// The display name of the first unit of the list when it is a party unit, else none.
std::optional<std::string> FirstName(const DataGame::BattleUnitList& units) {
  if (units.empty()) return std::nullopt;
  // The cast gives null for a unit of another type and for a null entry alike, so the test below
  // covers both.
  auto* unit = dynamic_cast<DataGame::PartyUnit*>(units.front());
  if (!unit || !unit->GetProfile()) return std::nullopt;
  return unit->GetProfile()->Name;
}

}  // namespace

const ModeRow& DuelModeController::Row() const { return kDuelRow; }

bool DuelModeController::ReadPending() {
  // Read, never cleared: a repeat fights the same player.
  target_ = Managers::ScreenStateStore::PendingId;
  // Zero means no chosen player: Initialize then calls LeaveAtOnce and the flow never starts.
  return target_ != 0;
}

// Replaces the base's exit, which takes the overlay down: ReturnToHub raises it before the home
// scene opens.
void DuelModeController::LeaveAtOnce() { ReturnToHub(); }

void DuelModeController::MountFighters() {
  // The duel loads no stage: its two fighters are the scene's own, and stand on the battle
  // field where a stage would (under its stage root, so the field's panels stay above them).
  Engine::Ref<Game::BattleView::BattleSetup> setup = Game::BattleView::BattleSetup::TryGetInstance();
  Engine::Ref<Game::BattleView::BattleFieldParts> field =
      Game::BattleView::BattleFieldParts::Near(*this);
  // With one of the three absent the fighters stay where they are and the flow goes on without an
  // error.
  if (!setup || !field || !field->StageRoot()) return;
  // Already mounted fighters are left alone, which makes a second call harmless.
  if (setup->GetTransform()->Parent() == field->StageRoot()) return;
  setup->GetTransform()->SetParent(field->StageRoot(), false);
}

Engine::Task<void> DuelModeController::RunFlowAsync() {
  Engine::Ref<DuelModeController> self(this);
  MountFighters();
  // Copied before the first await, so both calls carry the same id whatever happens to the
  // controller.
  const std::int64_t target = target_;
  // The answer is not used, but the call must succeed: an error here ends the flow before the
  // record is fetched.
  co_await Http::ActionPanelApi::Post942(target);
  if (!self) co_return;
  auto record = co_await Http::AccountApi::Post397(target);
  if (!self) co_return;
  // Ends in the failure handler of RunGuarded, which takes the overlay down and leaves the scene.
  if (!record) throw Engine::NullReferenceError(std::string(Texts::kNoRecordLog));
  co_await PrepareAsync(std::move(record));
}

Engine::Task<void> DuelModeController::PrepareAsync(MemberRecord record) {
  Engine::Ref<DuelModeController> self(this);
  // The host must already stand in the scene registry, or this throws. Binding comes before the
  // battle starts, so its outcome has a receiver.
  BindFinish();
  if (Engine::Ref<FeatureStatePanel> states = FeatureStatePanel::TryGetInstance()) {
    states->HideStates();
  }
  SheetRules rules;
  // Keeps the maxima from being published; the current energy and HP events still go out.
  rules.hud = HudValues::CurrentOnly;
  std::vector<Engine::Task<void>> sheets;
  sheets.push_back(PlayerSheetInto(self, rules));
  sheets.push_back(OpponentSheetInto(self, std::move(record), rules));
  // The sheets may finish in either order, since each writes its own field, but both must be done
  // before the profiles are read below.
  co_await AwaitSheets(std::move(sheets));
  if (!self) co_return;

  const Engine::CancellationToken token = DestroyCancellationToken();
  std::vector<Profile> encounter;
  encounter.push_back(playerProfile_);
  encounter.push_back(opponentProfile_);
  Core::ContentKeySet keys = co_await Loaders().PrepareEncounter(std::move(encounter), token);
  if (!self) co_return;
  // The content of both units is prepared before either slot unit receives its profile.
  co_await Loaders().PrepareKeys(std::move(keys), token);
  if (!self) co_return;

  std::vector<Engine::Task<void>> applied;
  applied.push_back(ApplyProfileAsync(false, 1, playerProfile_, false));
  applied.push_back(ApplyProfileAsync(true, 1, opponentProfile_, false));
  co_await Engine::WhenAll(std::move(applied));
  if (!self) co_return;
  // Both profiles were applied without activation, so the opponent is shown only once both are in
  // place. The slot is looked up now because applying a profile may have replaced its unit.
  if (DataGame::PartyUnit* opponent = SlotUnit(true, 1)) {
    opponent->Engine::Component::GetGameObject()->SetActive(true);
  }
  co_await RunBattleAsync();
}

// Static, with the Ref passed by value: the coroutine owns its copy and can still test it after
// the controller is gone.
Engine::Task<void> DuelModeController::PlayerSheetInto(Engine::Ref<DuelModeController> self,
                                                       SheetRules rules) {
  Profile built = co_await self->BuildPlayerSheetAsync(std::move(rules));
  if (self) self->playerProfile_ = std::move(built);
}

Engine::Task<void> DuelModeController::OpponentSheetInto(Engine::Ref<DuelModeController> self,
                                                         MemberRecord record, SheetRules rules) {
  Profile built = co_await self->BuildOpponentSheetAsync(std::move(record), std::move(rules));
  if (self) self->opponentProfile_ = std::move(built);
}

Engine::Task<void> DuelModeController::RunBattleAsync() {
  Engine::Ref<DuelModeController> self(this);
  // No percent for either side leaves the attack percent in both side states as it stands.
  co_await StartSidesAsync(std::nullopt, std::nullopt);
  if (!self) co_return;
  // The names come from the live units, so they are read after the profiles were applied. The last
  // argument closes the versus panel before the battle begins.
  ShowVersusThenBegin(FirstName(Setup().GetPartyUnits()), FirstName(Setup().GetOpponentUnits()),
                      true);
}

// The duel sends no report, so the value is dropped.
void DuelModeController::OnVictory(std::int64_t) { ShowVictory(); }

void DuelModeController::OnExit(const std::string& key) { ShowOutcome(key); }

void DuelModeController::ShowVictory() {
  Core::LoadingOverlay::ShowShared();
  // Nothing is captured, so the delayed steps run whether or not the controller still exists.
  Core::CoroutineHost::RunAfter(
      [] {
        Panels::LaunchSteps::TransitionThen([] {
          const RewardResultRecord zeros;
          // The overlay raised at the start comes down before the popup shows. Without a popup,
          // ReturnToHub raises it again.
          Core::LoadingOverlay::HideShared();
          Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
          if (!popup) {
            ReturnToHub();
            return;
          }
          popup->Show(std::string(Texts::kDuelPopupText),
                      std::string(BattleSceneController::PopupKindFor(Keys::kBattleOutcomeWon)),
                      &zeros, &DuelModeController::ReturnToHub, false);
        });
      },
      Texts::kDuelVictoryDelay);
}

void DuelModeController::ShowOutcome(const std::string& key) {
  Panels::LaunchSteps::ShowEndingPopup(key);
}

void DuelModeController::ReturnToHub() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenHomeScene();
}

}  // namespace Tarv::UI::BattleModes
