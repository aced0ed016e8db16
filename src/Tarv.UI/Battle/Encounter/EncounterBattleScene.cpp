/*
 * Takes one encounter from the server's record to the reward popup. PreloadEncounterAsync can do
 * the requests and the content work ahead and leave the result in Pending(); Begin uses it when it
 * matches the selected encounter, and otherwise requests the record and refreshes the team itself.
 * Both ways meet in RunEncounter, which needs record_, the battle id and the content key to be set
 * by then. It binds the controller, completes profile and content, places the stage, fills both
 * sides and starts the fight. The result returns through OnBattleFinished, and ReportVictory books
 * the rewards and leads home. Preparer, Builder and Steps are optional replacements for single
 * steps.
 */
#include "Tarv.UI/Battle/Encounter/EncounterBattleScene.h"

#include <exception>
#include <utility>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Audio/AudioPlayer.h"
#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/StagePreparation.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiC.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Battle/Modes/ModeBattleController.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Battle/Encounter/EncounterStage.h"
#include "Tarv.UI/Battle/Encounter/EncounterTexts.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Object.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::Panels {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = EncounterTexts;

Dto::TextArray EncounterTextsOf(const std::vector<std::string>& texts) {
  return std::vector<std::optional<std::string>>(texts.begin(), texts.end());
}

// Preparer, Builder and Steps keep their values in function-local statics, created on first use.
// An empty function means the built-in way is taken, so callers test it before each call.
EncounterBattleScene::ContentPreparer& Preparer() {
  static EncounterBattleScene::ContentPreparer preparer;
  return preparer;
}

EncounterBattleScene::ProfileBuilder& Builder() {
  static EncounterBattleScene::ProfileBuilder builder;
  return builder;
}

EncounterBattleScene::StageSteps& Steps() {
  static EncounterBattleScene::StageSteps steps;
  return steps;
}

Engine::Task<std::shared_ptr<Managers::UnitProfile>> BuildOwnProfileAsync() {
  if (Builder()) return Builder()();
  return Game::StagePreparation::BuildLeaderAsync();
}

// The battle preparation's keys for the encounter's units, team and opponents, the added
// keys after them, all prepared with the progress view.
Engine::Task<void> PrepareContentAsync(EncounterBattleScene::ContentRequest request,
                                       Engine::CancellationToken cancellation) {
  Core::ContentKeySet keys = co_await Game::StagePreparation::PrepareEncounterAsync(
      request.units, request.teamKeys, request.opponentKeys, cancellation);
  for (const std::string& key : request.addedKeys) keys.Add(key);
  // What it downloaded is not needed: the content is there either way.
  (void)co_await keys.PrepareAsync(cancellation, request.label);
}

Engine::Task<void> PrepareAsync(EncounterBattleScene::ContentRequest request,
                                Engine::CancellationToken cancellation) {
  // A set preparer replaces the whole preparation, so it receives the complete request, added keys
  // and label included.
  if (Preparer()) return Preparer()(std::move(request), std::move(cancellation));
  return PrepareContentAsync(std::move(request), std::move(cancellation));
}

}  // namespace

// These values belong to the class and outlive a scene object, so a reset has to drop both the
// waiting preload and the replaced steps; otherwise the next run would start with them.
ENGINE_STATIC_RESET("Tarv::UI::Panels::EncounterBattleScene", {
  EncounterBattleScene::Pending().reset();
  Preparer() = nullptr;
  Builder() = nullptr;
  Steps() = EncounterBattleScene::StageSteps();
})

std::optional<PendingEncounter>& EncounterBattleScene::Pending() {
  // One value for the whole class: a preload writes it, and the Begin of whichever scene object
  // comes next takes it.
  static std::optional<PendingEncounter> pending;
  return pending;
}

void EncounterBattleScene::SetContentPreparer(ContentPreparer preparer) {
  Preparer() = std::move(preparer);
}

void EncounterBattleScene::SetProfileBuilder(ProfileBuilder builder) {
  Builder() = std::move(builder);
}

void EncounterBattleScene::SetStageSteps(StageSteps steps) { Steps() = std::move(steps); }

// Only the two-opponent encounter has a companion; any other key gets an empty list.
std::vector<std::string> EncounterBattleScene::CompanionKeysFor(std::string_view encounterKey) {
  if (encounterKey == Texts::kTwoOpponentKey) return {std::string(Texts::kCompanionKey)};
  return {};
}

// The encounter's own key comes first and doubles as its main opponent's key. The two-opponent
// encounter therefore yields two keys, itself and then the companion, and other encounters yield
// one.
std::vector<std::string> EncounterBattleScene::OpponentKeysFor(std::string_view encounterKey) {
  std::vector<std::string> keys{std::string(encounterKey)};
  for (std::string& companion : CompanionKeysFor(encounterKey)) keys.push_back(std::move(companion));
  return keys;
}

// Both the preload and the run build their request here, so they prepare the same units, opponents
// and stage. The own profile is the first unit and the manager's entries follow; without a manager
// it is the only one. Callers check the profile beforehand, since it is added as it is.
EncounterBattleScene::ContentRequest EncounterBattleScene::RequestFor(
    const std::string& key, std::shared_ptr<Managers::UnitProfile> profile) {
  ContentRequest request;
  request.units.push_back(std::move(profile));
  if (Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance()) {
    for (auto& entry : state->GetEntriesCopy()) request.units.push_back(entry);
  }
  request.teamKeys = Game::StagePreparation::TeamList();
  request.opponentKeys = OpponentKeysFor(key);
  request.addedKeys.push_back(std::string(Texts::kStageKeyPrefix) + key + std::string(Texts::kStageKeySuffix));
  request.label = std::string(Texts::kBattleProgressLabel);
  return request;
}

std::vector<DataGame::EnemyOverride> EncounterBattleScene::OverridesOf(
    const Dto::MarkerPanelRecord1034& record) {
  std::vector<DataGame::EnemyOverride> overrides;
  if (!record.opponents) return overrides;
  for (const Dto::OpponentStatEntry& entry : *record.opponents) {
    // An override is found by comparing its key with a definition's key, so an entry without an id
    // could not be assigned to an opponent and is left out.
    if (!entry.id || entry.id->empty()) continue;
    overrides.push_back(DataGame::EnemyOverride{*entry.id, entry.value3, entry.value4});
  }
  return overrides;
}

// The first override with the definition's key is applied to the object passed in, and that same
// pointer is returned. A later override with the same key has no effect, and a definition that no
// override names comes back unchanged.
std::shared_ptr<DataGame::EnemyDefinition> EncounterBattleScene::ApplyOpponentOverride(
    std::shared_ptr<DataGame::EnemyDefinition> definition) const {
  if (!definition) throw Engine::NullReferenceError("encounter battle: no opponent definition");
  for (const DataGame::EnemyOverride& entry : overrides_) {
    if (entry.Key != definition->Key) continue;
    DataGame::EnemyDefinition::ApplyOverride(*definition, entry);
    break;
  }
  return definition;
}

Engine::Task<void> EncounterBattleScene::PreloadEncounterAsync(
    std::string id, Engine::CancellationToken cancellation) {
  // An earlier preload is dropped before the first request, so a run that fails or is cancelled
  // leaves nothing behind instead of another encounter's data.
  Pending().reset();
  Engine::Task<Record> request = Http::MarkerPanelApiC::Post1034(id);
  Record record = co_await std::move(request);
  cancellation.ThrowIfCancellationRequested();
  // The team as the account has it now, so the scene can start without asking again.
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  // Without a picked team there is nothing to refresh, so the account request is skipped and the
  // profile is built from the state as it is.
  if (state && state->PickList && !state->PickList->empty()) {
    Engine::Task<std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>>> entriesCall =
        Http::AccountApi::GetEntries();
    auto answer = co_await std::move(entriesCall);
    const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
        Game::BattlePrep::UnitEntriesFromWire(answer);
    Game::BattlePrep::BattlePrep::ProfileList units =
        co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
    // Cancellation is checked between the awaited build and the refresh, so a cancelled preload
    // does not replace the player's team.
    cancellation.ThrowIfCancellationRequested();
    Managers::PlayerStateManager::Instance()->RefreshFrom(&units);
  }
  // The player's own unit, built from the team just refreshed.
  std::shared_ptr<Managers::UnitProfile> profile = co_await BuildOwnProfileAsync();
  cancellation.ThrowIfCancellationRequested();
  if (!profile) throw Engine::NullReferenceError(std::string(Texts::kNoProfile));
  // The encounter's content, so the scene starts without preparing anything.
  if (!record) throw Engine::NullReferenceError(std::string(Texts::kNoRecord));
  ContentRequest content = RequestFor(id, profile);
  // The extra key goes in front of the stage key that RequestFor added. It and the label are the
  // only differences from the request the run would make.
  content.addedKeys.insert(content.addedKeys.begin(), std::string(Texts::kExtraPreloadKey));
  content.label = std::string(Texts::kPreloadProgressLabel);
  co_await PrepareAsync(std::move(content), cancellation);
  cancellation.ThrowIfCancellationRequested();
  // Stored as the very last step, so what waits here has a record, a profile and prepared content.
  // Begin relies on that when it skips those steps.
  Pending() = PendingEncounter{std::move(id), std::move(record), std::move(profile)};
}

std::string_view EncounterBattleScene::PresenceText() const { return Texts::kBattlePresenceText; }

void EncounterBattleScene::Begin() {
  // The overlay is still up from the scene change.
  const std::string key = Managers::ScreenStateStore::SectionText;
  if (key.empty()) {
    Core::LoadingOverlay::ShowShared();
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  PresenceHelper::SetTexts(std::string(PresenceText()), std::string(PresenceText()));
  // Moving out of an optional leaves it engaged, so the reset is what really empties it. The
  // preload is thus used up by this Begin even when its id turns out not to match.
  std::optional<PendingEncounter> pending = std::move(Pending());
  Pending().reset();
  if (pending && pending->id == key && pending->record) {
    // Makes RunEncounterAsync skip the content preparation; the profile taken over here likewise
    // spares it the build.
    preloaded_ = true;
    ownProfile_ = std::move(pending->profile);
    // The record must be taken before the run starts, because the run reads the encounter id, the
    // content key and the overrides that TakeRecord sets.
    TakeRecord(std::move(pending->record), key);
    RunEncounter();
    return;
  }
  Engine::Ref<EncounterBattleScene> self(this);
  // The handlers run at different times and share this flag. It turns true only in the success
  // handler, so AfterExit goes on to the team refresh only when the record has really been taken.
  auto requested = std::make_shared<bool>(false);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kBattleStartAction))
          .OverlayShownByCaller()
          .FailWithHandle()
          .AfterExit([self, requested] {
            if (!*requested || !self) return;
            // Up again in the same call chain: the refresh and the run cover the
            // scene until the stage is placed.
            Core::LoadingOverlay::ShowShared();
            self->RefreshTeamThen([self] {
              if (self) self->RunEncounter();
            });
          }),
      [self, key] { return self->RequestAsync(key); }, [requested] { *requested = true; })
      .Forget();
}

Engine::Task<void> EncounterBattleScene::RequestAsync(std::string key) {
  Engine::Ref<EncounterBattleScene> self(this);
  Record record = co_await Http::MarkerPanelApiC::Post1034(key);
  // The scene may have been destroyed during the request, so this is checked before TakeRecord
  // writes to members. Throwing instead of returning keeps the success handler from setting its
  // flag.
  if (!self) throw Engine::OperationCanceledError("encounter battle: the scene is gone");
  TakeRecord(std::move(record), key);
}

// Shared by the preloaded and the requested way. A missing record throws before any member
// changes, so a previous record and its overrides stay together.
void EncounterBattleScene::TakeRecord(Record record, const std::string& key) {
  if (!record) throw Engine::NullReferenceError(std::string(Texts::kNoRecord));
  record_ = std::move(record);
  overrides_ = OverridesOf(*record_);
  // A record without its id is still the selected encounter's.
  encounterId_ = record_->encounterId.value_or(key);
  // The two ids can differ: the battle id comes from the record and is the one results are
  // reported under, while the content key stays the selected key and picks stage and opponents.
  SetBattleId(encounterId_);
  SetContentKey(key);
}

// Calls onDone at once when there is no picked team, and otherwise only after the refresh has
// succeeded. After a failed refresh it is not called, so the encounter does not run with an
// outdated team.
void EncounterBattleScene::RefreshTeamThen(std::function<void()> onDone) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state || !state->PickList || state->PickList->empty()) {
    if (onDone) onDone();
    return;
  }
  auto refreshed = std::make_shared<bool>(false);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kBattleTeamAction))
          .OverlayShownByCaller()
          .FailWithHandle()
          .AfterExit([refreshed, onDone = std::move(onDone)] {
            if (!*refreshed) return;
            // Up again in the same call chain: the run that follows still covers the scene.
            Core::LoadingOverlay::ShowShared();
            if (onDone) onDone();
          }),
      [] { return Http::AccountApi::GetEntries(); },
      [refreshed](std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>> answer)
          -> Engine::Task<void> {
        const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
            Game::BattlePrep::UnitEntriesFromWire(answer);
        Game::BattlePrep::BattlePrep::ProfileList units =
            co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
        // The state is refreshed before the flag is set, so onDone, which builds the own profile
        // next, already sees the new team.
        Managers::PlayerStateManager::Instance()->RefreshFrom(&units);
        *refreshed = true;
      })
      .Forget();
}

void EncounterBattleScene::RunEncounter() {
  Engine::Ref<EncounterBattleScene> self(this);
  ScreenAction::Run(this,
                    ScreenActionOptions()
                        .Id(std::string(Texts::kBattleRunAction))
                        .OverlayShownByCaller()
                        .FailWithHandle(),
                    [self] { return self->RunEncounterAsync(); })
      .Forget();
}

// The order matters: the controller is bound first, the profile is needed to list the content, the
// content has to be ready before the stage loads, and the sides are placed on the stage. An
// exception from any step is logged and passed on to the screen action.
Engine::Task<void> EncounterBattleScene::RunEncounterAsync() {
  Engine::Ref<EncounterBattleScene> self(this);
  const Engine::CancellationToken destroyed = DestroyCancellationToken();
  // Called after an await, before the run touches members again, because the scene can be
  // destroyed while the run is suspended.
  const auto stillHere = [&self, &destroyed] {
    // A scene gone meanwhile ends the run as cancelled, like any failure.
    destroyed.ThrowIfCancellationRequested();
    if (!self) throw Engine::OperationCanceledError("encounter battle: the scene is gone");
  };
  try {
    // The callback holds a scene reference and tests it on every call, so a battle that finishes
    // after the scene is gone reports nothing.
    EncounterStage::FinishCallback finish = [self](const std::string& kind, std::int64_t value) {
      if (self) self->OnBattleFinished(kind, value);
    };
    if (Steps().bind) {
      Steps().bind(std::move(finish), encounterId_);
    } else {
      EncounterStage::BindController(std::move(finish), encounterId_);
    }
    // A profile taken over from a preload, or built by an earlier run of this scene, is kept and
    // not built again.
    if (!ownProfile_) {
      std::shared_ptr<Managers::UnitProfile> profile = co_await BuildOwnProfileAsync();
      stillHere();
      if (!profile) throw Engine::NullReferenceError(std::string(Texts::kNoProfile));
      ownProfile_ = std::move(profile);
    }
    stillHere();
    if (!preloaded_) {
      co_await PrepareAsync(RequestFor(ContentKey(), ownProfile_), destroyed);
      stillHere();
    }
    // The stage carries the battle setup whose slots both sides take, so it is placed first.
    co_await LoadStageAsync();
    stillHere();
    // The two sides do not depend on each other, only on the placed stage, so they are awaited
    // together; the fight starts only when both are done.
    std::vector<Engine::Task<void>> sides;
    sides.push_back(ShowPlayerSideAsync());
    sides.push_back(LoadOpponentsAsync());
    co_await Engine::WhenAll(std::move(sides));
    stillHere();
    co_await Engine::NextFrame();
    stillHere();
    co_await StartBattleAsync();
  } catch (const std::exception& error) {
    Engine::Debug::LogException(error, this);
    throw;
  }
}

// This is a plain function that returns a task, so both events are published as soon as it is
// called, before the player's side is shown. Without a profile they carry 0.
Engine::Task<void> EncounterBattleScene::ShowPlayerSideAsync() {
  const std::int64_t pool = ownProfile_ ? ownProfile_->MaxEnergy : 0;
  const std::int64_t health = ownProfile_ ? ownProfile_->MaxHp : 0;
  Core::TypeEventBus::Publish(Managers::PlayerPoolEvent{pool});
  Core::TypeEventBus::Publish(Managers::PlayerHealthEvent{health});
  if (Steps().showPlayerSide) return Steps().showPlayerSide(stage_, ownProfile_);
  return EncounterStage::ShowPlayerSideAsync(stage_, ownProfile_);
}

Engine::Task<void> EncounterBattleScene::LoadStageAsync() {
  // The old stage is destroyed and its reference emptied before loading, so a repeated run does
  // not leave two stages, and a failed load leaves stage_ empty rather than pointing to a
  // destroyed object.
  if (stage_) Engine::Object::Destroy(stage_);
  stage_ = Engine::Ref<Engine::GameObject>();
  Engine::Ref<EncounterBattleScene> self(this);
  const std::string key = ContentKey();
  Engine::Ref<Engine::GameObject> prefab = co_await Loaders().LoadStage(key, GetGameObject());
  // Returns quietly when the scene is gone; the check that follows in RunEncounterAsync turns that
  // into a cancellation.
  if (!self) co_return;
  if (!prefab) throw Engine::InvalidOperationError(std::string(Texts::kNoStage) + key);
  stage_ = Engine::Object::Instantiate(prefab, StageParent(StageRoot()));
  EncounterStage::MakeReady(stage_);
}

Engine::Task<void> EncounterBattleScene::LoadOpponentsAsync() {
  Engine::Ref<EncounterBattleScene> self(this);
  // Handed to the loader so that the record's values can be applied to opponent definitions. Once
  // the scene is gone the overrides are gone with it, and the definition passes through unchanged.
  EncounterStage::DefinitionChange change =
      [self](std::shared_ptr<DataGame::EnemyDefinition> definition) {
        return self ? self->ApplyOpponentOverride(std::move(definition)) : definition;
      };
  if (Steps().loadOpponents) {
    return Steps().loadOpponents(stage_, OpponentKeysFor(ContentKey()), std::move(change));
  }
  return EncounterStage::LoadOpponentsAsync(stage_, OpponentKeysFor(ContentKey()), std::move(change));
}

Engine::Task<void> EncounterBattleScene::StartBattleAsync() {
  // Music is optional: without an audio player the battle starts silently instead of failing.
  if (Core::AudioPlayer::TryGetInstance()) PlayMusic();
  Engine::Ref<EncounterBattleScene> self(this);
  if (Steps().startSides) {
    co_await Steps().startSides(stage_);
  } else {
    co_await EncounterStage::StartSidesAsync(stage_);
  }
  // If the scene went away while the sides were starting, the transition is not begun, and with it
  // neither the delay nor the fight.
  if (!self) co_return;
  LaunchSteps::TransitionThen(&EncounterBattleScene::OnPreviewTransitionDone);
}

void EncounterBattleScene::OnPreviewTransitionDone() {
  // The fight begins whatever became of the scene meanwhile: the controller of slot 0 is
  // looked up when it runs.
  Core::CoroutineHost::RunAfter(&EncounterBattleScene::BeginFight, kFightDelaySeconds);
}

void EncounterBattleScene::BeginFight() {
  if (Steps().beginFight) {
    Steps().beginFight();
    return;
  }
  EncounterStage::BeginFight();
}

// The controller's word for a win is translated into the outcome key that OnKey works with; any
// other kind is passed on as it came. The value goes along unchanged in both cases.
void EncounterBattleScene::OnBattleFinished(const std::string& kind, std::int64_t value) {
  if (kind == Config::BattleKeys::WinResult) {
    OnKey(std::string(Keys::kBattleOutcomeWon), value);
    return;
  }
  OnKey(kind, value);
}

Engine::Task<BattleModeController::ResultAnswer> EncounterBattleScene::ReportResultCall(
    std::string, LaunchReportIds, std::int64_t) {
  // The encounter reports through its own answer type (ReportVictory); the family's account
  // answer is never asked for.
  throw Engine::InvalidOperationError("encounter battle: no account result call");
}

void EncounterBattleScene::ReportVictory(std::int64_t value) {
  // The own profile's equipment: its first, second and third item and its id list.
  const BattleModes::ReportedEquipment equipment =
      BattleModes::ModeBattleController::EquipmentOf(ownProfile_);
  LaunchReportIds ids{equipment.first, {}, equipment.second, equipment.fifth};
  // A missing text still gets an entry in the list, so the ones after it keep their positions.
  if (equipment.texts) {
    for (const std::optional<std::string>& text : *equipment.texts) {
      ids.itemList.push_back(text.value_or(""));
    }
  }
  Engine::Ref<EncounterBattleScene> self(this);
  // Holds an empty result until the success handler fills it. AfterExit therefore opens the
  // rewards only for a report that was answered and booked.
  auto answer = std::make_shared<Victory>();
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kBattleResultAction))
          .FailWithHandle()
          .AfterExit([self, answer] {
            if (!*answer || !self) return;
            // The scene is tested again inside, because it can disappear while the transition
            // plays.
            LaunchSteps::TransitionThen([self, answer] {
              if (self) self->ShowVictoryPopup(*answer);
            });
          }),
      [self, ids, value] {
        return Http::MarkerPanelApiC::Post1035(self->EncounterId(), ids.itemA,
                                               EncounterTextsOf(ids.itemList), ids.itemB, ids.itemC,
                                               value);
      },
      [answer](Victory result) {
        // Checked before the wallet is touched, so a missing answer books nothing and leaves the
        // shared result empty.
        if (!result) throw Engine::NullReferenceError(std::string(Texts::kNoResult));
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        state->AddWalletValueA(result->amountA);
        state->AddWalletValueB(result->amountB);
        state->ResetList();
        *answer = std::move(result);
      })
      .Forget();
}

void EncounterBattleScene::ShowVictoryPopup(Victory result) {
  if (!result) return;
  // The amounts change places here: amountB goes first and amountA last. With amountA 50 and
  // amountB 200 the popup gets 200, 0, 50.
  RewardResultRecord values{result->amountB, 0, result->amountA};
  // The player values are applied right here, before any popup is shown; only the returned
  // follow-up waits for the close. It may be empty, so it is tested before the call.
  std::function<void()> follow = Game::BattlePrep::BattlePrep::ApplyPlayerValues(
      result->applyValues, result->playerValueE, result->profileValue, result->playerValueA);
  // Closing the rewards leads home, after the level-up the result may announce.
  std::function<void()> close = [follow] {
    if (follow) follow();
    Core::ScreenNavigator::OpenHomeScene();
  };
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  // Without a popup there is nothing to close, so the follow-up and the way home run at once and
  // the player is not left in the finished battle.
  if (!popup) {
    close();
    return;
  }
  popup->Show(std::string(),
              std::string(BattleSceneController::PopupKindFor(Keys::kBattleOutcomeWon)), &values,
              std::move(close), true);
  // Started after Show, so the popup opens with the amounts and gets its items once their
  // definitions are loaded.
  GrantRewardsAsync(result->grantedItems).Forget();
}

// The list is taken by value because the task runs on after ShowVictoryPopup has returned.
Engine::Task<void> EncounterBattleScene::GrantRewardsAsync(
    std::optional<std::vector<Dto::GrantedItemEntry>> items) {
  if (!items) co_return;
  std::vector<RewardPopupItem> display;
  for (const Dto::GrantedItemEntry& entry : *items) {
    Services::ContentGetters::Item item =
        co_await Services::ContentGetters::GetItemAsync(entry.category, entry.id);
    if (!item) {
      throw Engine::NullReferenceError(std::string(Texts::kMissingItem) + entry.id.value_or(""));
    }
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
    // Each entry adds one piece and one line to the display, so an item granted three times has to
    // arrive as three entries.
    if (state && state->Inventory) state->Inventory->Add(item, 1);
    display.push_back(RewardPopupItem{item, 0});
  }
  // The popup is looked up again because it may have gone away while the definitions were loading;
  // the items are in the inventory by then either way.
  if (Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance()) popup->FillItems(&display);
}

}  // namespace Tarv::UI::Panels
