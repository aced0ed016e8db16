/*
 * Carries one challenge battle from its pending ids to the popup that closes it. ReadPending
 * copies the ids into members, RunFlowAsync fetches the record, and PrepareAsync fills the stage
 * and passes on to PlayIntroAsync, which ends with the versus panel. The overrides for finish,
 * victory, exit, failure and destruction then use what the set-up stored: the ids, the player's
 * profile and the party snapshot. Since the scene can be left during an await, PrepareAsync and
 * PlayIntroAsync test a self reference after suspending before they go on.
 */
#include "Tarv.UI/Battle/Modes/ChallengeBattleController.h"

#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.Dto/Endpoints/TextArray.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Battle/Modes/BattleModeStage.h"
#include "Tarv.UI/Battle/Modes/StageModeRules.h"
#include "Tarv.UI/Battle/Modes/StageModesTexts.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Battle/Launch/BattleModeController.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "Tarv.UI/Battle/Launch/BattleSceneController.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace ChallengeTexts = StageModesTexts;
namespace Keys = Config::KeyTexts;
using Store = Managers::ScreenStateStore;

const ModeRow kChallengeRow{ChallengeTexts::kChallengeLabel,
                            &Core::ScreenNavigator::OpenPooledListScene, true};

// Serves both as the popups' close callback and as the direct way out when there is no popup. The
// overlay goes up before the scene change is requested.
void ReturnToPooledList() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenPooledListScene();
}

}  // namespace

// These loaders supply only the stage definition and the backdrop; the preload in PrepareAsync
// goes through Loaders() instead. A replacement given to SetStageLoaders has to be in place before
// LoadBackdropAsync runs.
ChallengeBattleController::ChallengeBattleController()
    : stageLoaders_(StageModeLoaders::Default()) {}

const ModeRow& ChallengeBattleController::Row() const { return kChallengeRow; }

// The ids are copied, so the report and the log lines can still use them after OnFinished has
// cleared the store. An absent holder reads as an empty string. An empty event key does not stop
// the battle; only the entry id and the stage key are required.
bool ChallengeBattleController::ReadPending() {
  eventKey_ = Store::ListPair ? Store::ListPair->TextA : std::string();
  entryId_ = Store::ListPair ? Store::ListPair->TextB : std::string();
  stageKey_ = Store::SharedHolder ? Store::SharedHolder->Text : std::string();
  Engine::Debug::Log(std::string(ChallengeTexts::kChallengeLoadLog) + eventKey_ +
                     std::string(ChallengeTexts::kChallengeLoadSeparator) + entryId_);
  // Without an entry there is nothing to fetch, without a stage nothing to fight on.
  return !entryId_.empty() && !stageKey_.empty();
}

Engine::Task<void> ChallengeBattleController::RunFlowAsync() {
  Engine::Ref<ChallengeBattleController> self(this);
  ChallengeRecord record = co_await Http::PooledListApi::Post1209(entryId_);
  // No stage is placed and no party installed yet, so a scene left during the request simply ends
  // the flow. PrepareAsync throws a cancellation instead.
  if (!self) co_return;
  if (!record) throw Engine::NullReferenceError("challenge: the challenge has no record");
  co_await PrepareAsync(std::move(record));
}

Engine::Task<void> ChallengeBattleController::PrepareAsync(ChallengeRecord record) {
  Engine::Ref<ChallengeBattleController> self(this);
  battleId_ = record->battleKey.value_or("");
  // The fallback applies only when the name is absent: a name that is present but empty stays
  // empty. The same holds for the opponent's name below.
  playerSideName_ = record->playerSideName ? *record->playerSideName : PlayerName();
  opponentSideName_ =
      record->opponentSideName.value_or(std::string(ChallengeTexts::kChallengeDefaultOpponent));

  // An absent list becomes an empty one, so a record without opponents adds no opponent sheets.
  MemberList party;
  if (record->party) party.assign(record->party->begin(), record->party->end());
  MemberList opponents;
  if (record->opponents) opponents.assign(record->opponents->begin(), record->opponents->end());
  co_await Loaders().PreloadScene(stageKey_, Game::BattlePrep::UnitEntriesFromWire(record->party),
                                  Game::BattlePrep::UnitEntriesFromWire(record->opponents),
                                  DestroyCancellationToken());
  if (!self) throw Engine::OperationCanceledError("the challenge's scene was left");
  // The stage carries the battle setup whose slot units the sheets below fill, so it is placed
  // before them; the intro plays on it afterwards.
  co_await PlaceStageAsync(stageKey_);
  if (!self) throw Engine::OperationCanceledError("the challenge's scene was left");

  // Every sheet is running before the first is awaited.
  std::vector<Engine::Task<void>> sheets;
  sheets.push_back(PlayerSheetInto(self));
  sheets.push_back(PreparePartyAsync(std::move(party)));
  for (std::size_t i = 0; i < opponents.size(); ++i) {
    // Positions start at 1 while the list starts at 0: with three opponents, indexes 0, 1 and 2
    // are applied at positions 1, 2 and 3.
    sheets.push_back(OpponentSheetInto(self, opponents[i], static_cast<std::int32_t>(i)));
  }
  co_await AwaitSheets(std::move(sheets));
  // The player and opponent sheets return quietly when the controller is gone, so finishing the
  // wait does not prove that the scene still exists. This check turns that case into a
  // cancellation before the intro starts.
  if (!self) throw Engine::OperationCanceledError("the challenge's scene was left");
  co_await PlayIntroAsync();
}

// Static, with the controller passed as a reference held by the coroutine, so the code after the
// await can detect that the controller has been destroyed instead of relying on a bare this
// pointer.
Engine::Task<void> ChallengeBattleController::PlayerSheetInto(
    Engine::Ref<ChallengeBattleController> self) {
  SheetRules rules;
  rules.hud = HudValues::CurrentOnly;
  Profile built = co_await self->BuildPlayerSheetAsync(std::move(rules));
  if (!self) co_return;
  // Kept before the profile is moved into the next call, because ReportVictoryAsync later reads
  // the reported equipment from this member.
  self->playerProfile_ = built;
  co_await self->ApplyProfileAsync(false, 1, std::move(built), false);
}

Engine::Task<void> ChallengeBattleController::OpponentSheetInto(
    Engine::Ref<ChallengeBattleController> self, MemberRecord record, std::int32_t index) {
  Profile built = co_await self->BuildOpponentSheetAsync(std::move(record), SheetRules());
  if (!self) co_return;
  co_await self->ApplyProfileAsync(true, index + 1, std::move(built), true);
}

Engine::Task<void> ChallengeBattleController::PreparePartyAsync(MemberList party) {
  Game::BattlePrep::BattlePrep::ProfileList profiles = co_await BuildTeamAsync(std::move(party));
  // A snapshot of an earlier run is replaced as it is (kept: that run's finish gave it back).
  snapshot_ = std::make_unique<PlayerStateSnapshot>(GetGameObject()->GetScene());
  // The snapshot has to come first: taken after this call, it would record the challenge's party
  // as the state to give back.
  InstallTeam(profiles);
}

Engine::Task<void> ChallengeBattleController::PlayIntroAsync() {
  Engine::Ref<ChallengeBattleController> self(this);
  // The set-up placed the stage its sheets filled; only an intro without one places it.
  if (!StageInstance()) {
    co_await PlaceStageAsync(stageKey_);
    if (!self) throw Engine::OperationCanceledError("the challenge's scene was left");
  }
  co_await RunStageIntroAsync(StageInstance(), Setup());
  if (!self) throw Engine::OperationCanceledError("the challenge's scene was left");
  Host().SetReportSessionId(battleId_);
  co_await LoadBackdropAsync();
  if (!self) throw Engine::OperationCanceledError("the challenge's scene was left");
  PresenceHelper::SetTexts(
      /*details=*/StageModeRules::ChallengeDetails(ChallengeTexts::kChallengeDetailsPrefix,
                                                   eventKey_),
      /*state=*/ChallengeTexts::kChallengeState);
  BindFinish();
  co_await StartSidesAsync(std::nullopt, std::nullopt);
  // The set-up work is over at this point, so a scene left here just skips the versus panel rather
  // than raising a cancellation.
  if (!self) co_return;
  ShowVersusThenBegin(playerSideName_, opponentSideName_, false);
}

// The backdrop is optional. A missing definition or one of another kind returns silently, while a
// blank key or a missing prefab writes an error line; none of these throws, so the intro carries
// on with whatever backdrop is already there.
Engine::Task<void> ChallengeBattleController::LoadBackdropAsync() {
  Engine::Ref<ChallengeBattleController> self(this);
  Engine::Ref<Game::BattlePrep::StageDefinitionAsset> definition =
      co_await stageLoaders_.StageDefinition(stageKey_);
  if (!self || !definition ||
      definition->KindNumber != Game::BattlePrep::StageDefinitionAsset::kBackdropKind) {
    co_return;
  }
  const std::optional<std::string>& key = definition->BackdropKey;
  if (Services::ContentGetters::IsBlankId(key)) {
    Engine::Debug::LogError(std::string(ChallengeTexts::kChallengeNoBackdropKeyLog) + stageKey_);
    co_return;
  }
  Engine::Ref<Engine::GameObject> prefab = co_await stageLoaders_.Backdrop(*key, GetGameObject());
  if (!self) co_return;
  if (!prefab) {
    Engine::Debug::LogError(std::string(ChallengeTexts::kChallengeNoBackdropLog) + *key +
                            std::string(ChallengeTexts::kChallengeBackdropSeparator) + stageKey_);
    co_return;
  }
  // The old backdrop is destroyed only once its replacement has loaded, so a failed load leaves it
  // standing.
  if (Backdrop()) Engine::Object::Destroy(Backdrop());
  Engine::Ref<Engine::GameObject> backdrop = Engine::Object::Instantiate(prefab);
  const float zoom = StageModeRules::CameraZoomFactor();
  // Sets the scale rather than multiplying it: with a zoom of 1.5 the backdrop ends at 1.5 on each
  // axis, whatever scale the prefab was saved with.
  backdrop->GetTransform()->SetLocalScale(Engine::Vector3(zoom, zoom, zoom));
  SetBackdrop(backdrop);
  // Reached only after the new backdrop exists, so the stage keeps its own child visible when the
  // load fails. A stage without that child is left as it is.
  if (Engine::Ref<Engine::GameObject> stage = StageInstance()) {
    if (Engine::Ref<Engine::Transform> child =
            stage->GetTransform()->Find(ChallengeTexts::kChallengeReplacedChild)) {
      child->GetGameObject()->SetActive(false);
    }
  }
}

// Called on set-up failure, on finish and on destruction, so one snapshot can be restored more
// than once in a visit. Before PreparePartyAsync has taken a snapshot there is nothing to give
// back and the call does nothing.
void ChallengeBattleController::RestoreParty() {
  if (snapshot_) snapshot_->Restore();
}

void ChallengeBattleController::OnSetupFailed() {
  RestoreParty();
  Engine::Debug::LogError(std::string(ChallengeTexts::kChallengeFailureLog) + entryId_);
}

void ChallengeBattleController::OnDestroy() {
  RestoreParty();
  // The base class's teardown comes last, after the party has been given back.
  ModeBattleController::OnDestroy();
}

void ChallengeBattleController::OnFinished() {
  RestoreParty();
  // Only the stage key and the entry id are cleared; the event key in TextA stays in the store.
  if (Store::SharedHolder) Store::SharedHolder->Text.clear();
  if (Store::ListPair) Store::ListPair->TextB.clear();
}

void ChallengeBattleController::OnVictory(std::int64_t value) { ReportVictoryAsync(value); }

void ChallengeBattleController::OnExit(const std::string& key) { ShowExitResult(key); }

// Starts the report and returns at once; the caller has nothing to await. The request captures
// copies of the ids and the equipment, so sending it does not read the controller's members.
void ChallengeBattleController::ReportVictoryAsync(std::int64_t value) {
  ReportedEquipment equipment = EquipmentOf(playerProfile_);
  std::string first = std::move(equipment.first);
  std::string second = std::move(equipment.second);
  // The third id is taken from the equipment's fifth field, and the request places the text list
  // between the first and second ids.
  std::string third = std::move(equipment.fifth);
  Dto::TextArray texts = std::move(equipment.texts);
  Engine::Ref<ChallengeBattleController> self(this);
  // Shared by the two callbacks below: the answer handler fills it and the exit callback reads it.
  // It stays null when the request fails or brings no answer, and then no reward popup is shown.
  auto result = std::make_shared<ChallengeResult>();
  ScreenAction::Run(
      this,
      ReportOptions().AfterExit([self, result] {
        if (!*result) return;
        ChallengeResult answer = *result;
        Panels::LaunchSteps::TransitionThen([self, answer] {
          if (self) self->ShowRewards(answer);
        });
      }),
      [key = eventKey_, battle = battleId_, first, texts, second, third, value] {
        return Http::PooledListApi::Post1210(key, battle, first, texts, second, third, value);
      },
      [result](ChallengeResult answer) {
        if (!answer) throw Engine::InvalidOperationError("challenge: the victory has no answer");
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        // The wallets are credited before the answer is moved into the shared result, since the
        // move leaves this pointer null.
        state->AddWalletValueA(answer->amountA);
        state->AddWalletValueB(answer->amountB);
        *result = std::move(answer);
      })
      .Forget();
}

void ChallengeBattleController::ShowRewards(const ChallengeResult& result) {
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) {
    ReturnToPooledList();
    return;
  }
  const RewardResultRecord summary{result->amountB, 0, result->amountA};
  popup->Show(std::string(ChallengeTexts::kChallengeLabel),
              std::string(BattleSceneController::PopupKindFor(Keys::kBattleOutcomeWon)), &summary,
              &ReturnToPooledList, false);
  // Started after Show, because the finished lines are written into the popup that is already
  // open.
  GrantItemsAsync(result->grantedItems).Forget();
}

// The list is taken by value, so it lives in the coroutine and does not depend on the answer it
// came from. An absent list ends here, while an empty one still goes through the applier.
Engine::Task<void> ChallengeBattleController::GrantItemsAsync(
    std::optional<std::vector<Dto::GrantedItemEntry>> items) {
  if (!items) co_return;
  std::vector<GrantEntry> entries;
  for (const Dto::GrantedItemEntry& item : *items) {
    // Each entry counts as one piece: an item listed twice becomes two entries of 1, not one entry
    // of 2. A missing category or id is passed on as an empty string.
    entries.push_back(GrantEntry{item.category.value_or(""), item.id.value_or(""), 1});
  }
  GrantRules rules = GrantPresets::PlayerInline(GrantIcons(), false, false);
  rules.showDialog = true;  // the lines go to the reward popup, not to a dialog
  std::vector<Services::RewardDisplayEntry> lines =
      co_await GrantApplier::ApplyAsync(std::move(rules), std::move(entries));
  // The popup lists them all under the upgrade category, whatever each one's own category.
  for (Services::RewardDisplayEntry& line : lines) line.Kind = std::string(Keys::kCraftCategory6);
  // The popup is looked up again because it may have gone while the grants were applied; the
  // grants stand either way, only the lines are not shown.
  if (Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance()) popup->FillLines(&lines);
}

void ChallengeBattleController::ShowExitResult(std::string_view key) {
  Engine::Ref<RewardPopup> popup = RewardPopup::TryGetInstance();
  if (!popup) {
    ReturnToPooledList();
    return;
  }
  // The null summary marks the difference from a victory: there are no wallet amounts to show, and
  // no items are granted.
  popup->Show(std::string(ChallengeTexts::kChallengeLabel),
              std::string(BattleSceneController::PopupKindFor(key)), nullptr, &ReturnToPooledList,
              false);
}

}  // namespace Tarv::UI::BattleModes
