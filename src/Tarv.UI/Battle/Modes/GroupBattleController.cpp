/*
 * Runs a battle between two groups from what the lobby left in the session state. ReadPending
 * copies all of it into members, because OnFinished resets the session before a victory is
 * reported. RunFlowAsync preloads the scene, places the stage and builds the sheets, in that
 * order, and PlayIntroAsync leads on to the battle. RulesFor reads the level arrays and the tag
 * sources, so these must be filled before a sheet starts. Victory and exit both end in ShowResult.
 */
#include "Tarv.UI/Battle/Modes/GroupBattleController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/BattlePrep/StagePreparation.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Modes/BattleModeStage.h"
#include "Tarv.UI/Battle/Modes/BattleModeTexts.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Social/Groups/GroupUtil.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::BattleModes {
namespace {

namespace Texts = BattleModeTexts;
using Session = Game::ModeSessionState;

// OpenDataListScene is the way back for a missing pending battle and for a failed setup alike.
const ModeRow kGroupBattleRow{Texts::kGroupBattleTag, &Core::ScreenNavigator::OpenDataListScene,
                              true};

// The lobby keeps the pending texts as shared strings; none for a missing one.
std::optional<std::string> TextOf(const std::shared_ptr<void>& held) {
  if (!held) return std::nullopt;
  // The cast is unchecked: whatever is held here must really be a string.
  return *std::static_pointer_cast<const std::string>(held);
}

MemberList RecordsOf(const std::vector<Dto::AccountRecord395>& list) {
  MemberList records;
  records.reserve(list.size());
  for (const Dto::AccountRecord395& record : list) {
    // Each record is copied into an object of its own, so the list stays valid after the session
    // is reset.
    records.push_back(std::make_shared<const Dto::AccountRecord395>(record));
  }
  return records;
}

ModeBattleLoaders::Entries EntriesOf(const MemberList& records) {
  ModeBattleLoaders::Entries entries;
  entries.reserve(records.size());
  for (const MemberRecord& record : records) {
    // Dereferences the record, so the list must hold no null; RecordsOf produces none. The order
    // is kept.
    entries.push_back(Game::BattlePrep::UnitEntryFromWire(*record));
  }
  return entries;
}

// A definition's id for the report: its id text, the empty text without a definition.
std::string IdOf(const Managers::UnitProfile::Item& source) {
  return source && source->Id ? *source->Id : std::string();
}

}  // namespace

const ModeRow& GroupBattleController::Row() const { return kGroupBattleRow; }

void GroupBattleController::ReturnToHub() {
  Core::LoadingOverlay::ShowShared();
  Core::ScreenNavigator::OpenDataListScene();
}

bool GroupBattleController::ReadPending() {
  const std::optional<std::string> id = TextOf(Session::Context());
  const std::optional<std::string> key = TextOf(Session::Working()[0]);
  // A missing id, a missing key or an empty key refuses the battle before any member is written.
  // Missing group names are accepted.
  if (!id || !key || key->empty()) return false;
  battleId_ = *id;
  eventKey_ = *key;
  playerTagSource_ = TextOf(Session::Working()[1]);
  opponentTagSource_ = TextOf(Session::Working()[2]);
  party_ = RecordsOf(Session::FirstList());
  opponents_ = RecordsOf(Session::SecondList());
  levels_ = Session::ThirdList();
  return true;
}

SheetRules GroupBattleController::RulesFor(bool opponentSide) const {
  SheetRules rules;
  rules.bonuses = true;
  // Copies the levels as they are now, so RunFlowAsync has to split them before it asks for rules.
  rules.levels = opponentSide ? opponentLevels_ : playerLevels_;
  const std::optional<std::string> source = opponentSide ? opponentTagSource_ : playerTagSource_;
  // The source is captured by value because the rules travel into coroutines that outlive this
  // call; the view passed on points into that captured copy. A missing unit name is tagged as an
  // empty text, while a missing source is handed on as none.
  rules.rename = [source](const std::optional<std::string>& name) -> std::optional<std::string> {
    return GroupUtil::TagName(name.value_or(std::string()),
                              source ? std::optional<std::string_view>(*source) : std::nullopt);
  };
  return rules;
}

Engine::Task<void> GroupBattleController::RunFlowAsync() {
  Engine::Ref<GroupBattleController> self(this);
  // The first four numbers are the player's side and the next four the opponents'. For example
  // 1,2,0,3,0,1,1,2 gives the player 1,2,0,3 and the opponents 0,1,1,2. An empty list leaves both
  // arrays at zero, which means no bonus.
  if (!levels_.empty()) {
    playerLevels_ = LevelsOf(levels_, 0);
    opponentLevels_ = LevelsOf(levels_, 4);
  }
  // The versus panel and the presence text use these plain strings. The optional sources are kept
  // beside them, because tags and the exit result tell a missing name from an empty one.
  playerGroupName_ = playerTagSource_.value_or(std::string());
  opponentGroupName_ = opponentTagSource_.value_or(std::string());
  co_await Loaders().PreloadScene(std::string(Texts::kGroupBattleStageKey), EntriesOf(party_),
                                  EntriesOf(opponents_), DestroyCancellationToken());
  if (!self) co_return;
  // The stage carries the battle setup whose slot units the sheets below fill, so it is placed
  // before them; the intro runs on it afterwards.
  co_await PlaceStageAsync(std::string(Texts::kGroupBattleStageKey));
  if (!self) co_return;

  // Every sheet starts before the first is awaited; each writes its own unit.
  std::vector<Engine::Task<void>> sheets;
  // Two more than the opponents: the player's sheet and the party's.
  sheets.reserve(opponents_.size() + 2);
  sheets.push_back(PlayerSheetAsync(self));
  sheets.push_back(PreparePartyAsync(self, party_));
  for (std::size_t i = 0; i < opponents_.size(); ++i) {
    sheets.push_back(OpponentSheetAsync(self, opponents_[i], static_cast<std::int32_t>(i)));
  }
  // The intro must wait for the whole list, since it shows the units that the sheets fill.
  co_await AwaitSheets(std::move(sheets));
  if (!self) co_return;
  co_await PlayIntroAsync();
}

Engine::Task<void> GroupBattleController::PlayerSheetAsync(Engine::Ref<GroupBattleController> self) {
  Profile profile = co_await self->BuildPlayerSheetAsync(self->RulesFor(false));
  if (!self) co_return;
  // Kept for the victory report, and copied because the next call moves the local one away.
  self->playerProfile_ = profile;
  // The player's unit takes slot 1, the one slot that ApplyProfileAsync does not switch to
  // automatic play. It is not activated here, unlike the opponents.
  co_await self->ApplyProfileAsync(false, 1, std::move(profile), false);
}

Engine::Task<void> GroupBattleController::OpponentSheetAsync(Engine::Ref<GroupBattleController> self,
                                                             MemberRecord record,
                                                             std::int32_t index) {
  Profile profile = co_await self->BuildOpponentSheetAsync(std::move(record), self->RulesFor(true));
  if (!self) co_return;
  // The list counts from 0 and the slots from 1, so the third opponent, index 2, goes to slot 3.
  // An opponent without a slot unit makes the call throw, which fails the setup.
  co_await self->ApplyProfileAsync(true, index + 1, std::move(profile), true);
}

Engine::Task<void> GroupBattleController::PreparePartyAsync(Engine::Ref<GroupBattleController> self,
                                                            MemberList party) {
  // Passed by address below; it lives in the coroutine's frame and so stays valid across the
  // await.
  const ModeBattleLoaders::Entries entries = EntriesOf(party);
  Game::BattlePrep::BattlePrep::ProfileList profiles =
      co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries, self->Loaders().Prep);
  if (!self) co_return;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // The reset comes before the picks, so that the limit of two below counts this party's picks
  // only.
  state->ResetList();
  const SheetRules rules = self->RulesFor(false);
  for (const Profile& profile : profiles) {
    Game::StagePreparation::FillMissingSources(*profile);
    // Called without a test because RulesFor sets a rename function for either side.
    profile->Name = rules.rename(profile->Name);
    // Level 1 raises HP and level 2 energy. At level 2 the bonus is 60 percent, so 1000 becomes
    // 1600.
    profile->MaxHp = WithBonus(profile->MaxHp, BonusPercent(rules.levels[1]));
    profile->MaxEnergy = WithBonus(profile->MaxEnergy, BonusPercent(rules.levels[2]));
  }
  // The pick list holds two members at most; the rest fight without being picked.
  for (const Profile& profile : profiles) {
    // The size is read again on each round because AddPickedId changes it. Without a pick list
    // nobody is picked.
    if (state->PickList && state->PickList->size() < 2) state->AddPickedId(profile->Points);
  }
  // Takes the whole party, picked or not, and runs last so that it sees the renamed and raised
  // profiles.
  state->RefreshFrom(&profiles);
}

Engine::Task<void> GroupBattleController::PlayIntroAsync() {
  Engine::Ref<GroupBattleController> self(this);
  // The host gets the battle id before the sides are started.
  Host().SetReportSessionId(battleId_);
  const std::string state = std::string(Texts::kGroupBattlePresencePrefix) + playerGroupName_ +
                            std::string(Texts::kGroupBattlePresenceSeparator) +
                            opponentGroupName_;
  PresenceHelper::SetTexts(/*details=*/Texts::kGroupBattlePresence, /*state=*/state);
  co_await RunStageIntroAsync(StageInstance(), Setup());
  if (!self) co_return;
  co_await RunBattleAsync();
}

Engine::Task<void> GroupBattleController::RunBattleAsync() {
  Engine::Ref<GroupBattleController> self(this);
  // Bound after the intro and before the sides start, so the host has its callback when the battle
  // runs.
  BindFinish();
  // The last level of each side becomes its attack percent: level 1 gives 30. Level 0 still writes
  // a 0, whereas passing none would leave the side's state untouched.
  co_await StartSidesAsync(BonusPercent(playerLevels_[3]), BonusPercent(opponentLevels_[3]));
  if (!self) co_return;
  // The last argument lets the battle begin first and closes the versus panel after that.
  ShowVersusThenBegin(playerGroupName_, opponentGroupName_, false);
}

// Runs for every finish key and before OnVictory or OnExit, so those two must rely on members and
// not on the session.
void GroupBattleController::OnFinished() {
  // One pending battle starts one battle.
  Session::Reset();
}

void GroupBattleController::OnVictory(std::int64_t value) {
  Engine::Ref<GroupBattleController> self(this);
  const Profile profile = playerProfile_;
  // The order of the ids is that of the report call and not of the sources: C, then A, then B.
  // Without a profile all three are empty texts.
  std::string first = profile ? IdOf(profile->SourceC()) : std::string();
  std::string second = profile ? IdOf(profile->SourceA()) : std::string();
  std::string third = profile ? IdOf(profile->SourceB()) : std::string();
  Dto::TextArray texts;
  // Without a skill list texts stays unset, which differs from sending an empty list.
  if (profile && profile->SkillIds) {
    std::vector<std::optional<std::string>> ids;
    for (const std::string& id : *profile->SkillIds) ids.emplace_back(id);
    texts = std::move(ids);
  }
  // The request captures its values by copy, so it does not depend on members that may be gone
  // when it runs.
  ScreenAction::Run(
      this, ReportOptions(),
      [key = eventKey_, id = battleId_, first, texts, second, third, value] {
        return Http::MenuActionsApi::Post584(key, id, first, texts, second, third, value);
      },
      [self](std::shared_ptr<Dto::MenuActionsRecord582> answer) {
        // The answer can arrive after the scene was left; then there is no panel to fill.
        if (!self) return;
        // Stays at its default values when the call gives no answer, and the result is shown all
        // the same.
        Dto::MenuActionsRecord582 shown;
        if (answer) {
          shown.ownName = answer->ownName;
          shown.ownValue = answer->ownValue;
          shown.otherValue = answer->otherValue;
          shown.otherName = answer->otherName;
          shown.extraValue = answer->extraValue;
          shown.energy = answer->energy;
          shown.spareValue = answer->spareValue;
          shown.number1 = answer->number1;
          shown.number2 = answer->number2;
          shown.slotF = answer->slotF;
          shown.flag = answer->flag;
        }
        Core::LoadingOverlay::HideShared();
        self->ShowResult(shown);
      })
      .Forget();
}

// The key is ignored: a lost battle and a left one show the same result.
void GroupBattleController::OnExit(const std::string&) { ShowExitResult(); }

void GroupBattleController::ShowExitResult() {
  Dto::MenuActionsRecord582 record;
  // The optional sources are used, not the plain group names, so that a missing name stays missing
  // in the record.
  record.ownName = playerTagSource_;
  record.otherName = opponentTagSource_;
  ShowResult(record);
}

void GroupBattleController::ShowResult(const Dto::MenuActionsRecord582& record) {
  if (!resultView_) {
    // Nothing to close: the way back is taken at once.
    ReturnToHub();
    return;
  }
  resultView_->Show(record);
  // Handlers of an earlier showing are dropped first; otherwise closing the panel would run the
  // way back more than once.
  resultView_->Closed().Clear();
  resultView_->Closed().Add([] { GroupBattleController::ReturnToHub(); });
}

}  // namespace Tarv::UI::BattleModes

ENGINE_DEFINE_FIELDS(Tarv::UI::BattleModes::GroupBattleController)
