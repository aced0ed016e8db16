/*
 * Runs one encounter battle from its start record to its rewards. PreloadEncounterAsync may leave
 * a record and profile in a static slot; Begin either takes them or requests the record itself,
 * and both ways meet in TakeRecord, which must come before Run because the overridden stage steps
 * read the fields it sets. After a win, ReportVictory sends the result and credits the wallet,
 * then ShowVictoryPopup and GrantRewardsAsync present the rewards. Callbacks and coroutines that
 * outlast a call hold a Ref to the scene and test it before touching members.
 */
#include "Tarv.UI/Panels/Encounter/EncounterBattleScene.h"

#include <exception>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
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
#include "Tarv.UI/Actions/ScreenAction.h"
#include "Tarv.UI/Boot/PresenceHelper.h"
#include "Tarv.UI/Panels/Encounter/EncounterTexts.h"
#include "Tarv.UI/Popups/RewardPopup.h"
#include "Tarv.UI/TeamBattle/BattleSceneController.h"
#include "Tarv.UI/TeamBattle/StageFlowLaunch.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::Panels {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = EncounterTexts;

// Each text becomes a present element in the same order; an empty text stays an empty text and
// does not turn into a missing one.
Dto::TextArray EncounterTextsOf(const std::vector<std::string>& texts) {
  return std::vector<std::optional<std::string>>(texts.begin(), texts.end());
}

// Returned by reference so that the setter and the static reset write to the same slot. An empty
// function means that the default loader is used.
EncounterBattleScene::ContentPreparer& Preparer() {
  static EncounterBattleScene::ContentPreparer preparer;
  return preparer;
}

EncounterBattleScene::ProfileBuilder& Builder() {
  static EncounterBattleScene::ProfileBuilder builder;
  return builder;
}

// Both the preload and PreloadStageAsync build the profile through here, so an installed builder
// serves either way of starting.
Engine::Task<std::shared_ptr<Managers::UnitProfile>> BuildOwnProfileAsync() {
  if (Builder()) return Builder()();
  return Game::StagePreparation::BuildLeaderAsync();
}

// The content an encounter needs: the stage (its key), the record's opponents and the
// companion of the two-opponent encounter.
BattleLaunchLoaders::OpponentIds ContentOpponents(const std::string& key,
                                                  const std::vector<DataGame::EnemyOverride>& overrides) {
  BattleLaunchLoaders::OpponentIds ids;
  for (const DataGame::EnemyOverride& entry : overrides) {
    // Lists each override key once, however often the record names it: overrides a, b, a give the
    // ids a, b, and any companion key follows them.
    bool seen = false;
    for (const auto& id : ids) seen = seen || id == entry.Key;
    if (!seen) ids.emplace_back(entry.Key);
  }
  // The returned vector lives until the loop ends and belongs to nobody else, so its strings can
  // be moved out.
  for (std::string& companion : EncounterBattleScene::CompanionKeysFor(key)) {
    ids.emplace_back(std::move(companion));
  }
  return ids;
}

}  // namespace

// Drops the installed functions along with the pending encounter, so that none of them carries
// over into the next run.
ENGINE_STATIC_RESET("Tarv::UI::Panels::EncounterBattleScene", {
  EncounterBattleScene::Pending().reset();
  Preparer() = nullptr;
  Builder() = nullptr;
})

std::optional<PendingEncounter>& EncounterBattleScene::Pending() {
  static std::optional<PendingEncounter> pending;
  return pending;
}

// Read by PreloadEncounterAsync only; PreloadStageAsync prepares its content through Loaders()
// instead.
void EncounterBattleScene::SetContentPreparer(ContentPreparer preparer) {
  Preparer() = std::move(preparer);
}

void EncounterBattleScene::SetProfileBuilder(ProfileBuilder builder) {
  Builder() = std::move(builder);
}

std::vector<std::string> EncounterBattleScene::CompanionKeysFor(std::string_view encounterKey) {
  if (encounterKey == Texts::kTwoOpponentKey) return {std::string(Texts::kCompanionKey)};
  return {};
}

std::vector<DataGame::EnemyOverride> EncounterBattleScene::OverridesOf(
    const Dto::MarkerPanelRecord1034& record) {
  std::vector<DataGame::EnemyOverride> overrides;
  // A record without opponents gives an empty list, which StageOpponents takes as the sign to use
  // the stage script's own.
  if (!record.opponents) return overrides;
  for (const Dto::OpponentStatEntry& entry : *record.opponents) {
    // Later steps look overrides up by key, so an entry with a missing or empty id is of no use.
    // Repeated ids are kept here: a, (none), b, a becomes a, b, a.
    if (!entry.id || entry.id->empty()) continue;
    overrides.push_back(DataGame::EnemyOverride{*entry.id, entry.value3, entry.value4});
  }
  return overrides;
}

std::shared_ptr<DataGame::EnemyDefinition> EncounterBattleScene::ApplyOpponentOverride(
    std::shared_ptr<DataGame::EnemyDefinition> definition) const {
  if (!definition) throw Engine::NullReferenceError("encounter battle: no opponent definition");
  // Changes the passed definition in place. The break makes the first match win: with two
  // overrides for the same key, the second is never applied.
  for (const DataGame::EnemyOverride& entry : overrides_) {
    if (entry.Key != definition->Key) continue;
    DataGame::EnemyDefinition::ApplyOverride(*definition, entry);
    break;
  }
  return definition;
}

Engine::Task<void> EncounterBattleScene::PreloadEncounterAsync(
    std::string id, Engine::CancellationToken cancellation) {
  // Cleared before the first await, so a failed or cancelled preload cannot leave an older
  // encounter for Begin to find.
  Pending().reset();
  Engine::Task<Record> request = Http::MarkerPanelApiC::Post1034(id);
  Record record = co_await std::move(request);
  // The request is not given the token, so a cancellation during it is noticed only here. The same
  // check follows the later awaits, before their results are used.
  cancellation.ThrowIfCancellationRequested();
  // The team as the account has it now, so the scene can start without asking again.
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  // With no manager or an empty pick list there is no team to refresh, and the preload goes
  // straight on to the profile.
  if (state && state->PickList && !state->PickList->empty()) {
    Engine::Task<std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>>> entriesCall =
        Http::AccountApi::GetEntries();
    auto answer = co_await std::move(entriesCall);
    // Passed by address to BuildUnitsAsync below, so this list has to stay alive in the coroutine
    // until that await has finished.
    const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
        Game::BattlePrep::UnitEntriesFromWire(answer);
    Game::BattlePrep::BattlePrep::ProfileList units =
        co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
    cancellation.ThrowIfCancellationRequested();
    // The manager is looked up again because awaits lie between this line and the check above.
    Managers::PlayerStateManager::Instance()->RefreshFrom(&units);
  }
  // The player's own unit, built from the team just refreshed.
  std::shared_ptr<Managers::UnitProfile> profile = co_await BuildOwnProfileAsync();
  cancellation.ThrowIfCancellationRequested();
  if (!profile) throw Engine::NullReferenceError(std::string(Texts::kNoProfile));
  // The encounter's content, so the scene starts without preparing anything.
  if (!record) throw Engine::NullReferenceError(std::string(Texts::kNoRecord));
  ContentPreparer prepare = Preparer() ? Preparer() : BattleLaunchLoaders::Default().Preload;
  // The preparer takes its key by value, so id is still intact for the move into the pending
  // encounter below.
  co_await prepare(id, ContentOpponents(id, OverridesOf(*record)), cancellation);
  cancellation.ThrowIfCancellationRequested();
  // The last step on purpose: the slot is filled only when record, profile and content are all
  // ready, so Begin never meets a half-finished preload.
  Pending() = PendingEncounter{std::move(id), std::move(record), std::move(profile)};
}

std::string_view EncounterBattleScene::PresenceText() const { return Texts::kBattlePresenceText; }

void EncounterBattleScene::Begin() {
  // The overlay is still up from the scene change.
  const std::string key = Managers::ScreenStateStore::SectionText;
  // Without a selected encounter there is nothing to request, so the scene returns home under the
  // overlay.
  if (key.empty()) {
    Core::LoadingOverlay::ShowShared();
    Core::ScreenNavigator::OpenHomeScene();
    return;
  }
  PresenceHelper::SetTexts(std::string(PresenceText()), std::string(PresenceText()));
  std::optional<PendingEncounter> pending = std::move(Pending());
  // Moving from an optional leaves it engaged with emptied contents, so the reset is what really
  // clears the slot.
  Pending().reset();
  // A preload for another encounter is not used: if a was preloaded and the scene opens for b, a's
  // data is dropped and b is requested below.
  if (pending && pending->id == key && pending->record) {
    // Tells PreloadStageAsync that the content is already prepared.
    preloaded_ = true;
    ownProfile_ = std::move(pending->profile);
    TakeRecord(std::move(pending->record), key);
    Run();
    return;
  }
  Engine::Ref<EncounterBattleScene> self(this);
  // Shared by the lambdas below: it turns true once the record has arrived, and AfterExit neither
  // refreshes nor runs while it is false.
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
            // The run waits for the refresh because on this path the own profile is not built yet;
            // PreloadStageAsync builds it later from the refreshed team.
            self->RefreshParty([self] {
              if (self) self->Run();
            });
          }),
      [self, key] { return self->RequestAsync(key); }, [requested] { *requested = true; })
      .Forget();
}

Engine::Task<void> EncounterBattleScene::RequestAsync(std::string key) {
  Engine::Ref<EncounterBattleScene> self(this);
  Record record = co_await Http::MarkerPanelApiC::Post1034(key);
  // Checked before TakeRecord, which writes members. The key is a by-value parameter and so
  // survives the suspension.
  if (!self) throw Engine::OperationCanceledError("encounter battle: the scene is gone");
  TakeRecord(std::move(record), key);
}

void EncounterBattleScene::TakeRecord(Record record, const std::string& key) {
  if (!record) throw Engine::NullReferenceError(std::string(Texts::kNoRecord));
  record_ = std::move(record);
  overrides_ = OverridesOf(*record_);
  // A record without its id is still the selected encounter's.
  encounterId_ = record_->encounterId.value_or(key);
  // The two ids can differ. If the record names m for the selected key k, the result is reported
  // under m while the content is loaded under k.
  SetBattleId(encounterId_);
  SetContentKey(key);
}

std::shared_ptr<BattleModeController::OpponentTable> EncounterBattleScene::StageOpponents() {
  if (!overrides_.empty()) {
    // One definition per kind the record names, with that kind's first override.
    auto table = std::make_shared<OpponentTable>();
    for (const DataGame::EnemyOverride& entry : overrides_) {
      // For overrides a, b, a the table gets a and b, and the second a is only logged.
      if (table->contains(entry.Key)) {
        Engine::Debug::LogWarning(std::string(Texts::kDuplicateOverrideLog) + entry.Key);
        continue;
      }
      auto definition = std::make_shared<DataGame::EnemyDefinition>();
      // The key must be set before the call below, because ApplyOpponentOverride finds the
      // override by it. Everything else starts from the definition's defaults.
      definition->Key = entry.Key;
      table->emplace(entry.Key, ApplyOpponentOverride(std::move(definition)));
    }
    return table;
  }
  // Without overrides of its own the battle keeps the stage script's opponents.
  DataGame::ChoiceScript* script = StageScript();
  return script ? script->EnemyOverrides : nullptr;
}

Engine::Task<void> EncounterBattleScene::PreloadStageAsync() {
  Engine::Ref<EncounterBattleScene> self(this);
  // Fetched before any await, so that the check after it does not need the scene object.
  const Engine::CancellationToken destroyed = DestroyCancellationToken();
  // Still empty when the record came from RequestAsync; a preload has already supplied the
  // profile.
  if (!ownProfile_) {
    std::shared_ptr<Managers::UnitProfile> profile = co_await BuildOwnProfileAsync();
    // A scene gone meanwhile ends the run as cancelled, like any failure.
    destroyed.ThrowIfCancellationRequested();
    if (!self) throw Engine::OperationCanceledError("encounter battle: the scene is gone");
    if (!profile) throw Engine::NullReferenceError(std::string(Texts::kNoProfile));
    ownProfile_ = std::move(profile);
  }
  // Placed after the profile step, since only the content, not the profile, is covered by this
  // flag.
  if (preloaded_) co_return;
  co_await Loaders().Preload(ContentKey(), ContentOpponents(ContentKey(), overrides_), destroyed);
}

void EncounterBattleScene::ShowPlayerSide() {
  // Without a profile both maxima are published as 0, so listeners still get both events.
  const std::int64_t pool = ownProfile_ ? ownProfile_->MaxEnergy : 0;
  const std::int64_t health = ownProfile_ ? ownProfile_->MaxHp : 0;
  Core::TypeEventBus::Publish(Managers::PlayerPoolEvent{pool});
  Core::TypeEventBus::Publish(Managers::PlayerHealthEvent{health});
  SetStagePrepWithLeader(StageInstance(), ownProfile_);
}

// Not a coroutine, so the error is raised by the call itself and not when a task is awaited.
Engine::Task<BattleModeController::ResultAnswer> EncounterBattleScene::ReportResultCall(
    std::string, LaunchReportIds, std::int64_t) {
  // The encounter reports through its own answer type (ReportVictory); the family's account
  // answer is never asked for.
  throw Engine::InvalidOperationError("encounter battle: no account result call");
}

void EncounterBattleScene::ReportVictory(std::int64_t value) {
  // Read from the stage now and captured by value, so the request does not depend on the stage
  // later.
  const LaunchReportIds ids = LaunchSteps::ReportIdsOf(StageInstance());
  Engine::Ref<EncounterBattleScene> self(this);
  // Carries the result from the completion lambda to AfterExit. It stays null when the report
  // fails, and then no popup is shown.
  auto answer = std::make_shared<Victory>();
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(Texts::kBattleResultAction))
          .FailWithHandle()
          .AfterExit([self, answer] {
            if (!*answer || !self) return;
            LaunchSteps::TransitionThen([self, answer] {
              // Tested a second time because the scene can go away during the transition.
              if (self) self->ShowVictoryPopup(*answer);
            });
          }),
      [self, ids, value] {
        return Http::MarkerPanelApiC::Post1035(self->EncounterId(), ids.itemA,
                                               EncounterTextsOf(ids.itemList), ids.itemB, ids.itemC,
                                               value);
      },
      [answer](Victory result) {
        // Thrown before any credit, so a missing result leaves the wallet and the pick list as
        // they were.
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
  // The amounts go in as B, 0, A: with amountA 5 and amountB 20 the record is {20, 0, 5}.
  RewardResultRecord values{result->amountB, 0, result->amountA};
  // Called right away; only the function it returns, which may be empty, waits until the popup
  // closes.
  std::function<void()> follow = Game::BattlePrep::BattlePrep::ApplyPlayerValues(
      result->applyValues, result->playerValueE, result->profileValue, result->playerValueA);
  // Closing the rewards leads home, after the level-up the result may announce.
  std::function<void()> close = [follow] {
    if (follow) follow();
    Core::ScreenNavigator::OpenHomeScene();
  };
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  // With no popup to close, the closing step runs at once so that the player still gets home.
  if (!popup) {
    close();
    return;
  }
  popup->Show(std::string(),
              std::string(BattleSceneController::PopupKindFor(Keys::kBattleOutcomeWon)), &values,
              std::move(close), true);
  // Started after Show because it fills its items into that popup. The list is a by-value
  // parameter, so the task keeps its own copy.
  GrantRewardsAsync(result->grantedItems).Forget();
}

Engine::Task<void> EncounterBattleScene::GrantRewardsAsync(
    std::optional<std::vector<Dto::GrantedItemEntry>> items) {
  // A missing list leaves the popup's items untouched, while an empty one still reaches FillItems
  // with nothing in it.
  if (!items) co_return;
  std::vector<RewardPopupItem> display;
  for (const Dto::GrantedItemEntry& entry : *items) {
    // Looked up one at a time, so the popup lists the items in the order of the answer.
    Services::ContentGetters::Item item =
        co_await Services::ContentGetters::GetItemAsync(entry.category, entry.id);
    // Ends the task midway: if the second of three items is unknown, the first is already in the
    // inventory but FillItems is not reached.
    if (!item) {
      throw Engine::NullReferenceError(std::string(Texts::kMissingItem) + entry.id.value_or(""));
    }
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
    if (state && state->Inventory) state->Inventory->Add(item, 1);
    display.push_back(RewardPopupItem{item, 0});
  }
  // Looked up afresh after the awaits, as the popup may be gone by then; the inventory additions
  // stand either way.
  if (Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance()) popup->FillItems(&display);
}

}  // namespace Tarv::UI::Panels
