/*
 * Carries a mode battle from the scene's start to its outcome, with derived controllers supplying
 * the steps that differ. Start leads to Initialize, which asks ReadPending for a stored battle and
 * then runs RunFlowAsync under a guard that handles failure. The remaining methods are parts for
 * that flow: build the sheets, place a stage, apply profiles to slot units, bind the finish
 * callback, start the sides and show the versus panel. The host must be bound before it starts,
 * since its callback is what reaches OnKey and from there OnVictory or OnExit.
 */
#include "Tarv.UI/Battle/Modes/ModeBattleController.h"

#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <vector>
#include <string>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Game/BattlePrep/StagePreparation.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Modes/BattleModeStage.h"
#include "Tarv.UI/Battle/Modes/BattleModeTexts.h"
#include "Tarv.UI/Battle/Launch/BattleModeController.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "Tarv.UI/Battle/Launch/StageFlowLaunch.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace Keys = Config::KeyTexts;

std::string SideKey(bool opponentSide) {
  return std::string(opponentSide ? Game::BoardTexts::kSecondSideKey
                                  : Game::BoardTexts::kFirstSideKey);
}

// A cancelled preparation of a controller that is gone ends quietly: the scene was left.
Engine::Task<void> QuietWhenGone(Engine::Ref<ModeBattleController> self, Engine::Task<void> work) {
  // Only a cancellation is caught, and it is thrown on while the controller lives, so the failure
  // handler of RunGuarded still sees it. Any other error passes straight through.
  bool cancelledAfterDeath = false;
  try {
    co_await std::move(work);
  } catch (const Engine::OperationCanceledError&) {
    if (self) throw;
    cancelledAfterDeath = true;
  }
  if (cancelledAfterDeath) {
    Engine::Debug::Log(std::string(BattleModeTexts::kCancelledLog));
  }
}

void RenameAndRaise(Managers::UnitProfile& profile, const SheetRules& rules) {
  // Missing sources are filled before the name and the maxima are changed.
  Game::StagePreparation::FillMissingSources(profile);
  if (rules.rename) profile.Name = rules.rename(profile.Name);
  // Of the four levels this reads 1 for HP and 2 for energy. The group battle passes level 3 to
  // StartSidesAsync as the side's attack percent instead.
  if (rules.bonuses) {
    profile.MaxHp = ModeBattleController::WithBonus(
        profile.MaxHp, ModeBattleController::BonusPercent(rules.levels[1]));
    profile.MaxEnergy = ModeBattleController::WithBonus(
        profile.MaxEnergy, ModeBattleController::BonusPercent(rules.levels[2]));
  }
}

}  // namespace

// ---- Loaders --------------------------------------------------------------------------------

ModeBattleLoaders ModeBattleLoaders::Default() {
  // Each step is a replaceable function, so SetLoaders can swap the content loading without
  // touching the flow.
  ModeBattleLoaders loaders;
  loaders.PreloadScene = [](std::string key, Entries party, Entries opponents,
                            Engine::CancellationToken token) {
    return Game::BattlePrep::BattleContent::PreloadSceneAsync(std::move(key), std::move(party),
                                                             std::move(opponents), token);
  };
  // The stage prefab is leased by its owner, as every battle scene's stage is.
  loaders.LoadStage = BattleLaunchLoaders::Default().LoadStage;
  loaders.PrepareEncounter = [](std::vector<Profile> profiles, Engine::CancellationToken token) {
    // The same shared (empty) id lists for every call: the encounter is its two profiles.
    static const std::vector<Game::BattlePrep::Text> kNoIds;
    return Game::BattlePrep::BattleContent::PrepareEncounterAsync(std::move(profiles), kNoIds,
                                                                 kNoIds, token);
  };
  // The key set is taken by value because the coroutine's frame must own it until the preparation
  // ends. The lambda captures nothing, since a capture would live in the lambda object and not in
  // that frame.
  loaders.PrepareKeys = [](Core::ContentKeySet keys,
                           Engine::CancellationToken token) -> Engine::Task<bool> {
    co_return co_await keys.PrepareAsync(token);
  };
  loaders.Prep = Game::BattlePrep::PrepLoaders::Default();
  return loaders;
}

// ---- Bonuses --------------------------------------------------------------------------------

std::int32_t ModeBattleController::BonusPercent(std::int32_t level) {
  static constexpr std::array<std::int32_t, 4> kPercents = {0, 30, 60, 90};
  // Tested before the cast below, where a negative level would turn into a huge index. A level
  // outside 0 to 3 is logged and gives no bonus; level 2 gives 60.
  if (level < 0 || level >= static_cast<std::int32_t>(kPercents.size())) {
    Engine::Debug::LogWarningFormat(BattleModeTexts::kUnknownLevelLog, level);
    return 0;
  }
  return kPercents[static_cast<std::size_t>(level)];
}

std::int64_t ModeBattleController::WithBonus(std::int64_t value, std::int32_t percent) {
  // The bonus is computed in float and cut toward zero: 30 percent of 55 is 16.5, which adds 16
  // and gives 71. The value itself is added as a whole number, so 0 percent returns it unchanged.
  const float product = (static_cast<float>(percent) / 100.0f) * static_cast<float>(value);
  return value + static_cast<std::int64_t>(std::trunc(product));
}

std::array<std::int32_t, 4> ModeBattleController::LevelsOf(const std::vector<std::int32_t>& list,
                                                           std::size_t first) {
  std::array<std::int32_t, 4> levels{};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // A list that is too short leaves zeros: from a list of six with first at 4, the result is its
    // last two numbers followed by 0 and 0.
    if (first + i < list.size()) levels[i] = list[first + i];
  }
  return levels;
}

// ---- The run --------------------------------------------------------------------------------

ModeBattleController::ModeBattleController()
    : loaders_(std::make_unique<ModeBattleLoaders>(ModeBattleLoaders::Default())) {}

ModeBattleController::~ModeBattleController() = default;

// Replaces the whole set at once, so it has to come before Start for a run to use the new loaders
// from its first step.
void ModeBattleController::SetLoaders(ModeBattleLoaders loaders) { *loaders_ = std::move(loaders); }

void ModeBattleController::SetBattleSetup(Engine::Ref<Game::BattleView::BattleSetup> setup) {
  battleSetup_ = std::move(setup);
}

Game::BattleView::BattleSetup& ModeBattleController::Setup() const {
  // A setup given by hand wins over the scene's own. The scene's is looked up on every call and
  // not stored, so one that arrives with a later stage is found.
  if (battleSetup_) return *battleSetup_;
  Engine::Ref<Game::BattleView::BattleSetup> live = Game::BattleView::BattleSetup::TryGetInstance();
  if (!live) throw Engine::NullReferenceError(std::string(BattleModeTexts::kNoSetupLog));
  return *live;
}

void ModeBattleController::Start() {
  if (Row().bindsHud) {
    // A scene without a HUD button (its own or the battle field's) still runs its battle.
    if (HudButton() || Game::BattleView::BattleFieldParts::Near(*this)) {
      BindHudButton();
    } else {
      Engine::Debug::LogWarning(std::string(BattleModeTexts::kNoHudLog));
    }
  }
  Initialize();
}

void ModeBattleController::Initialize() {
  // Asked before anything is loaded or shown. On false the flow does not start and the mode's own
  // way out is taken.
  if (!ReadPending()) {
    Engine::Debug::LogFormat(BattleModeTexts::kIncompleteLog, Row().logTag);
    LeaveAtOnce();
    return;
  }
  // Binding the HUD button took the scene transition's overlay down: the preparation runs
  // under it again.
  Core::LoadingOverlay::ShowShared();
  RunGuarded();
}

void ModeBattleController::LeaveAtOnce() {
  Core::LoadingOverlay::HideShared();
  // A row without a way back only has its overlay taken down.
  if (Row().openReturn) Row().openReturn();
}

void ModeBattleController::RunGuarded() {
  Engine::Ref<ModeBattleController> self(this);
  // The row's values are copied out now, because Row is a virtual call and the failure handler may
  // run when the controller no longer exists.
  void (*back)() = Row().openReturn;
  const bool ownLine = Row().ownFailureLine;
  auto failed = [self, back, ownLine](std::exception_ptr error) {
    // The order matters: the mode cleans up and logs while the controller is still there, then the
    // error is handled, and the overlay comes down before the scene is left.
    if (self) self->OnSetupFailed();
    if (self && ownLine) self->LogSetupFailure(error);
    Game::ApiErrorHandler::Handle(error);
    Core::LoadingOverlay::HideShared();
    // Without the controller the scene is gone already: nowhere to leave from.
    if (self && back) back();
  };
  ScreenActionOptions options;
  // Initialize raised the overlay already, and the options say so. The id is the row's tag plus a
  // suffix.
  options.Id(std::string(Row().logTag) + std::string(BattleModeTexts::kSetupActionSuffix))
      .OverlayShownByCaller();
  // A mode that writes its own failure line registers the same handler through FailWithOwnLog; the
  // handler has then logged the error itself.
  if (ownLine) {
    options.FailWithOwnLog(std::move(failed));
  } else {
    options.FailWith(std::move(failed));
  }
  // The run is not awaited by anyone, so its errors surface only through the handler above. The
  // Ref is captured by value to tell whether the controller is still alive.
  ScreenAction::Run(
      this, std::move(options),
      [self] { return QuietWhenGone(self, self->RunFlowAsync()); })
      .Forget();
}

// Every finish key stops the music and runs OnFinished; only the won, lost and left keys lead on
// to an outcome, and another key ends there.
void ModeBattleController::OnKey(const std::string& key, std::int64_t value) {
  if (Row().logsFinish) Engine::Debug::LogFormat(BattleModeTexts::kFinishLog, Row().logTag, key, value);
  if (Engine::Ref<Core::AudioPlayer> player = Core::AudioPlayer::TryGetInstance()) {
    player->StopMusic();
  }
  // Runs before the outcome is handled, so a mode can drop its pending state whichever way the
  // battle ended.
  OnFinished();
  // A stage flow reports a won battle with the stage's completion text; a battle that runs
  // without one (the duel, the group battle) reaches this callback straight from the battle
  // controller, which names the win by its own key. Both are the same victory.
  if (key == Keys::kBattleOutcomeWon || key == Config::BattleKeys::WinResult) {
    OnVictory(value);
  } else if (key == Keys::kBattleOutcomeLost || key == Keys::kBattleOutcomeLeft) {
    OnExit(key);
  }
}

// Unlike LeaveAtOnce this raises the overlay, so that it covers the change of scene.
void ModeBattleController::ReturnToScene() {
  Core::LoadingOverlay::ShowShared();
  if (Row().openReturn) Row().openReturn();
}

ScreenActionOptions ModeBattleController::ReportOptions() const {
  return ScreenActionOptions()
      .Id(std::string(Row().logTag) + std::string(BattleModeTexts::kReportActionSuffix))
      .FailWithHandle();
}

ReportedEquipment ModeBattleController::EquipmentOf(const Profile& player) {
  LaunchReportIds ids = ReportIdsOfLeader(player);
  ReportedEquipment equipment;
  // The three item ids go to the first, second and fifth places of the report, in that order.
  equipment.first = std::move(ids.itemA);
  equipment.second = std::move(ids.itemB);
  equipment.fifth = std::move(ids.itemC);
  // Created empty before the loop, so a player without listed items reports an empty list and not
  // a missing one.
  equipment.texts = std::vector<std::optional<std::string>>();
  for (std::string& id : ids.itemList) equipment.texts->push_back(std::move(id));
  return equipment;
}

Engine::Task<Game::BattlePrep::BattlePrep::ProfileList> ModeBattleController::BuildTeamAsync(
    MemberList team) {
  std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>> records;
  // Makes the optional hold a list even when the team is empty.
  records.emplace();
  for (const MemberRecord& member : team) {
    // The members are const, so each is copied into a changeable record. A null member stays null
    // and keeps its position in the list.
    records->push_back(member ? std::make_shared<Dto::AccountRecord395>(*member) : nullptr);
  }
  const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
      Game::BattlePrep::UnitEntriesFromWire(records);
  // The entries are passed by address and live in this coroutine's frame until the await is over.
  Engine::Task<Game::BattlePrep::BattlePrep::ProfileList> built =
      Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
  co_return co_await std::move(built);
}

std::string ModeBattleController::PlayerName() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // Gives the empty text when the state, its profile or the name in it is missing.
  return state && state->Profile ? state->Profile->TextA.value_or("") : std::string();
}

void ModeBattleController::InstallTeam(const Game::BattlePrep::BattlePrep::ProfileList& profiles) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // The reset comes first, so that the count below starts from this team alone.
  state->ResetList();
  for (const auto& profile : profiles) {
    // Counted again on each round because AddPickedId changes the list. A missing list counts as
    // zero picks, and null profiles are passed over without using up one of the two.
    const std::size_t count = state->PickList ? state->PickList->size() : 0;
    if (profile && count < 2) state->AddPickedId(profile->Points);
  }
  // Receives the whole team, including the members that were not picked.
  state->RefreshFrom(&profiles);
}

// ---- Sheets ---------------------------------------------------------------------------------

Engine::Task<void> ModeBattleController::AwaitSheets(std::vector<Engine::Task<void>> sheets) {
  // Returns only when the whole list is done, so a caller may then read what the sheets wrote. An
  // error in a sheet comes out here.
  co_await Engine::WhenAll(std::move(sheets));
}

Engine::Task<Profile> ModeBattleController::BuildPlayerSheetAsync(SheetRules rules) {
  Profile profile = co_await Game::BattlePrep::BattlePrep::BuildPlayerUnitAsync(loaders_->Prep);
  // Comes before the events below, so the HUD receives the raised numbers.
  RenameAndRaise(*profile, rules);
  if (rules.hud == HudValues::All) {
    PublishPlayerMaxima(profile->MaxHp, profile->MaxEnergy);
  }
  // The player starts full: the current energy and HP are published with the maximum values,
  // whichever HUD rule is set.
  Core::TypeEventBus::Publish(DataGame::PartyEnergyChanged{profile->MaxEnergy});
  Core::TypeEventBus::Publish(DataGame::PartyHpChanged{profile->MaxHp});
  co_return profile;
}

Engine::Task<Profile> ModeBattleController::BuildOpponentSheetAsync(MemberRecord record,
                                                                    SheetRules rules) {
  // Tested before the record is dereferenced below.
  if (!record) throw Engine::NullReferenceError(std::string(BattleModeTexts::kNoRecordLog));
  std::vector<Game::BattlePrep::UnitEntryPtr> entries;
  entries.push_back(Game::BattlePrep::UnitEntryFromWire(*record));
  Game::BattlePrep::BattlePrep::ProfileList built =
      co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries, loaders_->Prep);
  // One entry went in, so the first profile is this opponent's.
  Profile profile = built.front();
  RenameAndRaise(*profile, rules);
  co_return profile;
}

DataGame::PartyUnit* ModeBattleController::SlotUnit(bool opponentSide, std::int32_t slot) const {
  Game::BattleView::BattleSetup& setup = Setup();
  // The opponents' own slots (not the team's extra slots the second side's lookup reads).
  const auto index =
      static_cast<std::size_t>(Game::BattleView::BattleSetup::SlotIndex(SideKey(opponentSide), slot));
  const Game::BattleView::BattleSetup::PartyList& list =
      opponentSide ? setup.OpponentSlots() : setup.PartySlots();
  // A slot beyond the list gives null and not an error, so callers have to test the result:
  // ApplyProfileAsync throws on it, while the duel skips the activation.
  return index < list.size() ? list[index].Get() : nullptr;
}

Engine::Task<void> ModeBattleController::ApplyProfileAsync(bool opponentSide, std::int32_t slot,
                                                           Profile profile, bool activate) {
  // Held as a Ref because the unit is used across an await. Slots are counted from 1.
  Engine::Ref<DataGame::PartyUnit> unit(SlotUnit(opponentSide, slot));
  if (!unit) {
    throw Engine::NullReferenceError(std::string(BattleModeTexts::kNoSlotUnitLog) +
                                     SideKey(opponentSide) + " " + std::to_string(slot));
  }
  // Every unit but the player's own is played by the battle.
  if (opponentSide || slot != 1) unit->ChooseAutomatically();
  co_await unit->SetProfileAsync(std::move(profile));
  // Without activation the caller decides when the unit is shown, as the duel does for its
  // opponent.
  if (!activate) co_return;
  // Looked up again: the profile's application may have replaced the slot's unit.
  if (DataGame::PartyUnit* shown = SlotUnit(opponentSide, slot)) {
    shown->Engine::Component::GetGameObject()->SetActive(true);
  }
}

// ---- Stage ----------------------------------------------------------------------------------

void ModeBattleController::DestroyStage() {
  if (stageInstance_) Engine::Object::Destroy(stageInstance_);
  if (backdrop_) Engine::Object::Destroy(backdrop_);
  // Both Refs are emptied, so a second call finds nothing to destroy and nobody is handed the old
  // stage.
  stageInstance_ = Engine::Ref<Engine::GameObject>();
  backdrop_ = Engine::Ref<Engine::GameObject>();
}

Engine::Task<void> ModeBattleController::PlaceStageAsync(std::string key) {
  // The old stage goes before the new one is loaded, so the two never stand together.
  DestroyStage();
  Engine::Ref<ModeBattleController> self(this);
  Engine::Ref<Engine::GameObject> prefab = co_await loaders_->LoadStage(key, GetGameObject());
  if (!self) co_return;
  // Thrown before anything is placed; within the guarded run this leads to the way back.
  if (!prefab) {
    throw Engine::InvalidOperationError(std::string(BattleModeTexts::kNoStageLog) + key);
  }
  PlaceLoadedStage(prefab);
}

void ModeBattleController::PlaceLoadedStage(const Engine::Ref<Engine::GameObject>& prefab) {
  // Repeated here because this method can also be used without PlaceStageAsync. After that call it
  // finds nothing to do.
  DestroyStage();
  stageInstance_ = Engine::Object::Instantiate(prefab, StageParent(stageRoot_));
  // A stage from the content cache is filled in the frame it was placed, before its setup's
  // Start would hide every slot: the setup is made ready now, so the units shown stay shown.
  if (Engine::Ref<Game::BattleView::BattleSetup> setup =
          stageInstance_->GetComponentInChildren<Game::BattleView::BattleSetup>(true)) {
    setup->EnsureInitialized();
  }
}

// ---- The battle -----------------------------------------------------------------------------

DataGame::BattleHost& ModeBattleController::Host() {
  // Looked up on each call and not kept. An empty slot and an object of another type both give
  // null here and end in the error below.
  auto* host = dynamic_cast<DataGame::BattleHost*>(Core::SceneReferenceRegistry::GetSlot0().Get());
  if (!host) throw Engine::NullReferenceError(std::string(BattleModeTexts::kNoHostLog));
  return *host;
}

void ModeBattleController::BindFinish() {
  Engine::Ref<ModeBattleController> self(this);
  // The host can outlive this controller, so the callback holds a Ref and ignores a finish that
  // comes after the controller is gone.
  Host().SetFinishCallback([self](const std::string& key, std::int64_t value) {
    if (self) self->OnKey(key, value);
  });
}

Engine::Task<void> ModeBattleController::StartSidesAsync(
    std::optional<std::int32_t> partyPercent, std::optional<std::int32_t> opponentPercent) {
  DataGame::BattleHost& host = Host();
  // Without an audio player the battle simply starts without music.
  if (Core::AudioPlayer::TryGetInstance()) PlayMusic();
  Game::BattleView::BattleSetup& setup = Setup();
  DataGame::BattleUnitList party = setup.GetPartyUnits();
  DataGame::BattleUnitList opponents = setup.GetOpponentUnits();
  // The percents and both unit lists have to be in the host before StartBattleAsync. An absent
  // percent leaves the side's state as it is.
  if (partyPercent) host.GetPartySideState().attackPercent = *partyPercent;
  if (opponentPercent) host.GetOpponentSideState().attackPercent = *opponentPercent;
  host.SetPlayerParty(std::move(party));
  host.SetOpponents(std::move(opponents));
  co_await host.StartBattleAsync();
}

void ModeBattleController::ShowVersusThenBegin(std::optional<std::string> title,
                                               std::optional<std::string> subtitle,
                                               bool hideFirst) {
  Game::BattleView::BattleSetup& setup = Setup();
  const DataGame::BattleUnitList party = setup.GetPartyUnits();
  const DataGame::BattleUnitList opponents = setup.GetOpponentUnits();
  // A scene without the versus panel skips it, but the transition and the start of the battle
  // still follow.
  if (auto panel = Core::SceneReferenceRegistry::GetSlot10()) {
    // An empty list or a null first unit gives an empty Ref, so the panel can be shown without
    // that fighter's object.
    const Engine::Ref<Engine::GameObject> first =
        party.empty() || !party.front() ? Engine::Ref<Engine::GameObject>()
                                        : party.front()->GetVisualObject();
    const Engine::Ref<Engine::GameObject> second =
        opponents.empty() || !opponents.front() ? Engine::Ref<Engine::GameObject>()
                                                : opponents.front()->GetVisualObject();
    panel->ShowOne(first, second, title, subtitle, true);
  }
  // The delayed start does not depend on the controller: the battle begins whatever became of
  // the scene object meanwhile (the controller of slot 0 is looked up when it runs).
  Panels::LaunchSteps::TransitionThen([hideFirst] {
    Core::CoroutineHost::RunAfter(
        [hideFirst] {
          // Fetched again and not captured, because the panel may have gone during the transition
          // and the delay.
          auto panel = Core::SceneReferenceRegistry::GetSlot10();
          if (hideFirst && panel) panel->Close();
          if (auto* host =
                  dynamic_cast<DataGame::BattleHost*>(Core::SceneReferenceRegistry::GetSlot0().Get())) {
            // Not awaited, so a panel that stays for the start closes right after this call and
            // does not wait for the battle to end. Without a host the battle does not begin, but
            // the panel still closes.
            host->BeginBattleAsync().Forget();
          }
          if (!hideFirst && panel) panel->Close();
        },
        kBeginDelay);
  });
}

}  // namespace Tarv::UI::BattleModes

ENGINE_DEFINE_FIELDS(Tarv::UI::BattleModes::ModeBattleController)
