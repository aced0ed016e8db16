/*
 * Builds the two sides of a battle, answers questions about their units, and owns the random
 * stream, the effect resolver and the event log the battle works with. SetPlayerParty and
 * SetOpponents pass each unit to AddUnit, which gives it a fresh id, enters it in units_ under
 * that id and, unless it is a summon, puts it on the timeline and wires its callbacks. Lookups
 * then go by id, and a unit's side follows from the list that holds it, not from its type. Setup
 * connects the controller to the popup texts and the timeline, Teardown takes the connections off
 * again, and ResetBattle empties the per-battle state.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/UnitPopupTexts.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleEventLog.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/TurnTimeline.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Game {

namespace Keys = Config::BattleKeys;

namespace {

// Ids are never reused within one process: a third status table keeps the ids of earlier
// battles, and the status table refuses an id it already holds. The count therefore outlives
// the static reset on purpose.
std::atomic<std::uint64_t>& IssuedIdCount() {
  // A function-local static is built on first use, so no start-up order between source files
  // matters, and the atomic increment keeps two threads from getting the same count.
  static std::atomic<std::uint64_t> count{0};
  return count;
}

// A null pointer gives false, since dynamic_cast of null is null.
bool IsSummon(const DataGame::BattleUnit* unit) {
  return dynamic_cast<const DataGame::SummonedMember*>(unit) != nullptr;
}

bool HoldsId(const DataGame::BattleUnitList& list, const std::string& id) {
  return std::any_of(list.begin(), list.end(), [&](const DataGame::BattleUnit* unit) {
    return unit != nullptr && unit->GetId() == id;
  });
}

}  // namespace

// The stream exists from construction on, because Resolver() and NewUnitId dereference it without
// a check.
BattleController::BattleController()
    : random_(std::make_unique<Engine::RandomStream>()), seams_(std::make_unique<BattleSeams>()) {}

BattleController::~BattleController() = default;

// ---- the battle stream and the parts the controller owns

void BattleController::SetRandomSeed(std::int32_t seed) {
  // Seed before the units are added if their ids are to follow from the seed, since NewUnitId
  // draws from this same stream.
  random_->InitState(seed);
  seeded_ = true;
}

// Created on first use and given the battle stream, so its rolls share one sequence with the id,
// target and delay draws; an extra draw in any of them shifts the later ones.
EffectResolver& BattleController::Resolver() {
  if (!resolver_) resolver_ = std::make_unique<EffectResolver>(*random_);
  return *resolver_;
}

// Made on first call with the session id known by then; SetReportSessionId hands a later id on to
// it.
BattleEventLog& BattleController::Reporter() {
  if (!reporter_) reporter_ = std::make_unique<BattleEventLog>(reportSessionId_);
  return *reporter_;
}

std::string BattleController::NewUnitId() {
  // Version 4 layout; the first ten bytes come from the battle stream (a seed gives the same
  // ids), the last six carry the process-wide count so that no two ids of a process meet.
  Engine::Guid::Bytes bytes{};
  for (std::size_t i = 0; i < 10; ++i) {
    // The upper bound is exclusive, as PickRandomTargetId also relies on, so each draw is 0 to 255
    // and fits one byte.
    bytes[i] = static_cast<std::uint8_t>(random_->Range(0, 256));
  }
  const std::uint64_t count = ++IssuedIdCount();
  for (std::size_t i = 0; i < 6; ++i) {
    // The count is written with its lowest byte last: for 0x0102, byte 15 gets 0x02, byte 14 gets
    // 0x01 and bytes 10 to 13 stay 0. Just its low 48 bits are used.
    bytes[15 - i] = static_cast<std::uint8_t>((count >> (8 * i)) & 0xFFu);
  }
  // The version and variant bits are set after the random fill, which would otherwise overwrite
  // them: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF. Both bytes lie outside the
  // count, so the ids stay distinct.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0Fu) | 0x40u);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3Fu) | 0x80u);
  return Engine::Guid(bytes).ToString();
}

// ---- engine lifecycle

void BattleController::OnRegistered() {
  // Setup comes first, so the controller has made its connections by the time the scene registry
  // can hand it out.
  Setup();
  RegisterInScene();
}

void BattleController::OnEnable() { SubscribeBusEvents(); }

void BattleController::OnDisable() { UnsubscribeBusEvents(); }

void BattleController::OnDestroy() {
  Teardown();
  Core::SingletonBehaviour<BattleController>::OnDestroy();
}

// Runs once until Teardown clears setUp_, so a repeated call does not install the handlers a
// second time.
void BattleController::Setup() {
  if (setUp_) return;
  setUp_ = true;
  Resolver();
  Reporter();
  // The units show their own gains; their texts are the rules' popup texts.
  DataGame::UnitPopupTexts::Provider texts;
  // An amount text of 25 becomes PlusSign, 25 and PoolSuffix joined in one string, paired with the
  // pool gain style.
  texts.EnergyGain = [](const std::string& amountText) {
    return DataGame::UnitPopupTexts::Popup(
        std::string(EffectKeys::PlusSign) + amountText + std::string(EffectKeys::PoolSuffix),
        std::string(EffectKeys::StylePoolGain));
  };
  texts.HpGain = [](std::int32_t amount) {
    // The popup is taken apart by position: the text first, then its style.
    EffectKeys::Popup popup = EffectKeys::HpChangePopup(amount);
    return DataGame::UnitPopupTexts::Popup(std::move(popup[0]), std::move(popup[1]));
  };
  DataGame::UnitPopupTexts::Install(std::move(texts));
  timeline_ = TurnTimeline::Instance();
  if (timeline_) {
    // Both handlers capture the plain this pointer, so Teardown has to replace them before the
    // controller goes away. Without a timeline the set-up still completes, and later uses test
    // timeline_ for null.
    timeline_->SetReadyHandler([this](const std::string& id) { OnUnitReady(id); });
    timeline_->SetSpeedProvider([this](const std::string& id) { return GetUnitSpeed(id); });
  }
}

void BattleController::RegisterInScene() { Core::SceneReferenceRegistry::SetSlot0(this); }

// AddUnit calls this for each unit. Once the current table has the listener the call ends at the
// comparison, while a new table instance gets a listener of its own.
void BattleController::ListenToStatuses() {
  const Engine::Ref<StatusTable> table = StatusTable::Instance();
  if (!table || statusTable_.Get() == table.Get()) return;
  // The observers hear each status change of a unit of this battle; either the table or the
  // controller may go first, so the listener asks for the controller and Teardown for the table.
  Engine::Ref<BattleController> self(this);
  table->SetChangeListener(
      [self](const std::string& unitId, const std::string& key, std::int32_t count) {
        // Changes for ids outside units_ do not reach the observers. ResetBattle empties units_
        // before it clears the table, so any change reported during that clearing is held back
        // too.
        if (!self || self->units_.count(unitId) == 0) return;
        self->Seams().Observers().StatusChanged(unitId, key, count);
      });
  statusTable_ = table;
}

// Works on the stored statusTable_ and timeline_ rather than on Instance(), so the handlers come
// off the very objects they were put on. A null reference is skipped, which lets it run even when
// Setup found no timeline.
void BattleController::Teardown() {
  UnsubscribeBusEvents();
  DataGame::UnitPopupTexts::Reset();
  if (statusTable_) statusTable_->SetChangeListener({});
  statusTable_ = nullptr;
  if (timeline_) {
    timeline_->SetReadyHandler({});
    timeline_->SetSpeedProvider({});
  }
  timeline_ = nullptr;
  // The slot is emptied just when it still holds this controller; if another one has registered in
  // the meantime, its entry stays.
  if (Core::SceneReferenceRegistry::GetSlot0().Holds(this)) {
    Core::SceneReferenceRegistry::SetSlot0(nullptr);
  }
  primaryAssets_.clear();
  secondaryAssets_.clear();
  introState_ = nullptr;
  setUp_ = false;
}

// ---- set-up of the sides

void BattleController::SetPlayerParty(DataGame::BattleUnitList units) {
  // party_ is assigned before the loop because AddUnit compares each unit with party_.front() to
  // find the leader. The list holds plain pointers, so the units must stay alive for as long as
  // they are in it.
  ++generation_;
  startTask_.reset();
  party_ = std::move(units);
  for (std::size_t i = 0; i < party_.size(); ++i) {
    DataGame::BattleUnit* unit = party_[i];
    if (unit == nullptr) throw Engine::ArgumentNullError("BattleController: a party unit is null");
    // Stats are refreshed before AddUnit reads the speed for the timeline entry.
    unit->RefreshStats();
    AddUnit(*unit, static_cast<std::int32_t>(i), Keys::MainUnitKind, false);
  }
}

// Takes the same steps as SetPlayerParty, but without the stat refresh. IsOpponentSide tests
// membership of opponents_, so a party unit placed in this list fights as an opponent.
void BattleController::SetOpponents(DataGame::BattleUnitList units) {
  ++generation_;
  startTask_.reset();
  opponents_ = std::move(units);
  for (std::size_t i = 0; i < opponents_.size(); ++i) {
    DataGame::BattleUnit* unit = opponents_[i];
    if (unit == nullptr) throw Engine::ArgumentNullError("BattleController: an opponent is null");
    AddUnit(*unit, static_cast<std::int32_t>(i), Keys::AltUnitKind, true);
  }
}

// The steps build on one another: the id keys the status table, the timeline entry and the
// callbacks, and InitUnit enters the unit in the table before its equipment statuses are applied.
void BattleController::AddUnit(DataGame::BattleUnit& unit, std::int32_t index,
                               std::string_view sideLabel, bool opponentSide) {
  const std::string id = NewUnitId();
  unit.SetId(id);
  unit.SetSlotIndex(index);
  // emplace would keep an existing entry and silently drop the new unit, so a taken id is turned
  // into an error first.
  if (units_.count(id) != 0) {
    throw Engine::InvalidOperationError("BattleController: the unit id " + id +
                                        " is already in the battle");
  }
  units_.emplace(id, &unit);
  ListenToStatuses();
  StatusTable::Instance()->InitUnit(id);
  // The stream passed here stays owned by random_, so the unit's pointer to it is valid only while
  // the controller exists.
  if (auto* enemy = dynamic_cast<DataGame::EnemyUnit*>(&unit))
    enemy->SetRandomStream(random_.get());
  if (auto* member = dynamic_cast<DataGame::PartyUnit*>(&unit))
    member->SetRandomStream(random_.get());
  // Summons stop here: they are kept in summons_ and get no timeline entry, callbacks or equipment
  // statuses from this method.
  if (IsSummon(&unit)) {
    summons_.push_back(&unit);
    return;
  }

  // The leader is the first unit of party_, and only if it is a party unit; GetPlayerLeader
  // decides by the same two conditions.
  bool leader = false;
  if (!party_.empty() && party_.front() == &unit) {
    leader = dynamic_cast<DataGame::PartyUnit*>(&unit) != nullptr;
  }
  if (timeline_) {
    timeline_->SpawnEntry(id, unit.GetSpeed(), std::string(sideLabel), unit.GetVisualObject(),
                          leader);
  }
  WireUnitCallbacks(unit, opponentSide);

  if (auto* partyUnit = dynamic_cast<DataGame::PartyUnit*>(&unit)) {
    // Passive statuses from the unit's equipment (the profile's three item sources; an empty
    // slot has none), on either side.
    if (const auto& profile = partyUnit->Profile()) {
      StatusTable& table = *StatusTable::Instance();
      for (const auto& item : {profile->SourceA(), profile->SourceB(), profile->SourceC()}) {
        if (!item) continue;
        // Lines with one of the two excluded keys are not applied as passives, and empty Params
        // are passed on as no value rather than as an empty string.
        for (const auto& line : item->Effects) {
          if (!line || line->Key == Keys::PassiveExcludedKeyA ||
              line->Key == Keys::PassiveExcludedKeyB) {
            continue;
          }
          table.ApplyThird(
              id, line->Key, line->Value, line->Chance,
              line->Params.empty() ? std::nullopt : std::optional<std::string>(line->Params),
              line->Tag, std::string());
        }
      }
    }
  }
}

void BattleController::WireUnitCallbacks(DataGame::BattleUnit& unit, bool opponentSide) {
  // The units' animations may outlive the controller: every callback asks for it first.
  const std::string id = unit.GetId();
  Engine::Ref<BattleController> self(this);
  const auto stepDone = [self, id] {
    if (self) self->CompleteStep(id);
  };
  // pendingHit_ is looked up when the hit frame arrives, not when the callback is made, so one
  // callback serves whichever action is under way. With none pending the frame does nothing.
  const auto hitFrame = [self] {
    if (self && self->pendingHit_) self->pendingHit_();
  };
  // This branch returns before the enemy test. The side decides whether a party unit can be
  // clicked: among the opponents it becomes a target, on the player's side its button is disabled.
  if (auto* partyUnit = dynamic_cast<DataGame::PartyUnit*>(&unit)) {
    partyUnit->SetAnimationEndAction(stepDone);
    partyUnit->SetAnimationHitAction(hitFrame);
    if (opponentSide) {
      partyUnit->SetClickAction([self, partyUnit] {
        if (self) self->SelectTarget(*partyUnit);
      });
    } else {
      partyUnit->DisableButton();
    }
    return;
  }
  if (auto* enemy = dynamic_cast<DataGame::EnemyUnit*>(&unit)) {
    enemy->SetActionEndCallback(stepDone);
    enemy->SetHitCallback(hitFrame);
    if (opponentSide) {
      enemy->OnClicked = [self, enemy] {
        if (self) self->SelectTarget(*enemy);
      };
    }
  }
}

// Pointers are dropped here, not deleted; the loaded assets, the intro state and the finish
// callback stay. With both step counters at 0, a late animation step finds nothing expected and
// CompleteStep ignores it.
void BattleController::ResetBattle() {
  dismissedSummons_.clear();
  ++generation_;
  startTask_.reset();
  opponents_.clear();
  party_.clear();
  units_.clear();
  summons_.clear();
  currentActorId_.clear();
  currentTargetId_.clear();
  selectedTargetId_.clear();
  resultKey_.clear();
  finishRequested_ = false;
  finished_ = false;
  finishReported_ = false;
  stageCovered_ = false;
  commandPhaseOpen_ = false;
  stepsDone_ = 0;
  stepsExpected_ = 0;
  pendingRevival_.clear();
  downedUnits_.clear();
  Resolver().Clear();
  StatusTable::Instance()->ClearAll();
  if (timeline_) timeline_->Clear();
}

void BattleController::SetReportSessionId(const std::string& id) {
  reportSessionId_ = id;
  Reporter().SetBattleId(id);
}

// ---- lookups

DataGame::BattleUnit& BattleController::UnitAt(const std::string& id, const char* what) const {
  // An unknown id and a null entry both throw. The second argument names the role the unit was
  // looked up for and serves just the error text.
  const auto found = units_.find(id);
  if (found == units_.end() || found->second == nullptr) {
    throw Engine::KeyNotFoundError(std::string("BattleController: ") + what + " '" + id +
                                   "' is not in the battle");
  }
  return *found->second;
}

DataGame::BattleUnit& BattleController::GetUnit(const std::string& id) const {
  return UnitAt(id, "unit");
}

DataGame::BattleUnit& BattleController::GetCurrentTarget() const {
  return UnitAt(currentTargetId_, "current target");
}

// A summon belongs to its owner's side, so its id is swapped for the owner's before opponents_ is
// searched. An id not found there counts as the party's side, and that includes an unknown id.
bool BattleController::IsOpponentSide(const std::string& id) const {
  std::string sideId = id;
  const auto found = units_.find(id);
  if (found != units_.end()) {
    if (const auto* summon = dynamic_cast<const DataGame::SummonedMember*>(found->second)) {
      sideId = summon->GetOwnerId();
    }
  }
  return HoldsId(opponents_, sideId);
}

// An empty party throws, while a first unit that is no party unit gives null. A caller that must
// avoid both tests party_.empty() before the call and the pointer after it.
DataGame::PartyUnit* BattleController::GetPlayerLeader() const {
  if (party_.empty()) throw Engine::IndexOutOfRangeError("BattleController: the party is empty");
  return dynamic_cast<DataGame::PartyUnit*>(party_.front());
}

bool BattleController::IsPlayerLeaderTurn() const {
  if (party_.empty()) return false;
  const DataGame::PartyUnit* leader = GetPlayerLeader();
  return leader != nullptr && !currentActorId_.empty() && leader->GetId() == currentActorId_;
}

const DataGame::BattleUnitList& BattleController::SideOf(const std::string& id) const {
  return IsOpponentSide(id) ? opponents_ : party_;
}

const DataGame::BattleUnitList& BattleController::OpposingSideOf(const std::string& id) const {
  return IsOpponentSide(id) ? party_ : opponents_;
}

// The side's own list comes first, then the summons matched to that side through their owner. The
// unit asked about is itself in the result while it stands.
DataGame::BattleUnitList BattleController::GetLivingAllies(const std::string& id) const {
  DataGame::BattleUnitList living;
  for (DataGame::BattleUnit* unit : SideOf(id)) {
    if (unit != nullptr && !unit->IsDefeated()) living.push_back(unit);
  }
  const bool opponentSide = IsOpponentSide(id);
  for (DataGame::BattleUnit* summon : summons_) {
    if (summon != nullptr && !summon->IsDefeated() &&
        IsOpponentSide(summon->GetId()) == opponentSide) {
      living.push_back(summon);
    }
  }
  return living;
}

DataGame::BattleUnitList BattleController::GetActorAllies() const {
  return GetLivingAllies(currentActorId_);
}

// Keeps the list order; an empty result is possible and is not an error.
std::vector<std::string> BattleController::GetOpponentIdsOfActor() const {
  std::vector<std::string> ids;
  for (const DataGame::BattleUnit* unit : OpposingSideOf(currentActorId_)) {
    if (unit != nullptr && !unit->IsDefeated() && !IsSummon(unit)) ids.push_back(unit->GetId());
  }
  return ids;
}

// Throws when nobody stands, where PickRandomTargetId returns an empty string, so call it only
// when a living opponent is certain.
std::string BattleController::GetFirstLivingOpponentIdOfActor() const {
  for (const DataGame::BattleUnit* unit : OpposingSideOf(currentActorId_)) {
    if (unit != nullptr && !unit->IsDefeated()) return unit->GetId();
  }
  throw Engine::IndexOutOfRangeError("BattleController: no opponent of the actor stands");
}

// An empty string means that nobody stands, and callers must test for it. A lone candidate is
// returned without a draw, so the stream moves just when there is a choice: three living units
// give Range(0, 3) and an index of 0, 1 or 2.
std::string BattleController::PickRandomTargetId(const DataGame::BattleUnitList& list) {
  DataGame::BattleUnitList candidates;
  for (DataGame::BattleUnit* unit : list) {
    if (unit != nullptr && !unit->IsDefeated()) candidates.push_back(unit);
  }
  if (candidates.empty()) return std::string();
  if (candidates.size() == 1) return candidates.front()->GetId();
  const std::int32_t index = random_->Range(0, static_cast<std::int32_t>(candidates.size()));
  return candidates[static_cast<std::size_t>(index)]->GetId();
}

std::string BattleController::PickRandomTargetIdForActor() {
  return PickRandomTargetId(OpposingSideOf(currentActorId_));
}

// The lowest slot index among the living wins: with slot 0 defeated and slots 2 and 1 standing,
// slot 1 is returned. Null means that no unit qualifies.
DataGame::BattleUnit* BattleController::GetFrontOpponent(const std::string& id) const {
  DataGame::BattleUnit* front = nullptr;
  for (DataGame::BattleUnit* unit : OpposingSideOf(id)) {
    if (unit == nullptr || unit->IsDefeated() || IsSummon(unit)) continue;
    if (front == nullptr || unit->GetSlotIndex() < front->GetSlotIndex()) front = unit;
  }
  return front;
}

// The side set-up numbers slots from 0, so slot 2 is the third unit of the other side; it is used
// even when defeated. With fewer units, or a summon in that place, a stage anchor chosen by side
// is looked up instead.
Engine::Ref<Engine::GameObject> BattleController::GetOpposingFocusObject(const std::string& id) {
  for (const DataGame::BattleUnit* unit : OpposingSideOf(id)) {
    if (unit != nullptr && !IsSummon(unit) && unit->GetSlotIndex() == 2) {
      return unit->GetGameObject();
    }
  }
  const std::string anchor(IsOpponentSide(id) ? Keys::PartyFocusAnchor : Keys::FlipSideKey);
  return Seams().Stage().FindAnchor(anchor);
}

DataGame::SideState& BattleController::GetSideState(const std::string& id) {
  return IsOpponentSide(id) ? opponentSideState_ : partySideState_;
}

Engine::Ref<Engine::Object> BattleController::GetLoadedAsset(const std::string& key,
                                                             bool secondary) const {
  const auto& assets = secondary ? secondaryAssets_ : primaryAssets_;
  const auto found = assets.find(key);
  // A key stored with an empty reference is treated like a missing one, so the returned asset is
  // not null.
  if (found == assets.end() || !found->second) {
    throw Engine::InvalidOperationError(std::string(Keys::MissingAssetMessage) + key);
  }
  return found->second;
}

void BattleController::AddLoadedAsset(const std::string& key, bool secondary,
                                      Engine::Ref<Engine::Object> asset) {
  (secondary ? secondaryAssets_ : primaryAssets_)[key] = std::move(asset);
}

std::int32_t BattleController::GetActorPosition() const {
  return UnitAt(currentActorId_, "current actor").GetSlotIndex();
}
// Throws while currentTargetId_ is empty, as it is after ContinueAfterStep finds nobody to aim at.
std::int32_t BattleController::GetTargetPosition() const {
  return GetCurrentTarget().GetSlotIndex();
}
Engine::Vector2 BattleController::GetActorLocalPosition() const {
  return UnitAt(currentActorId_, "current actor").GetLocalPosition();
}
Engine::Vector2 BattleController::GetTargetLocalPosition() const {
  return GetCurrentTarget().GetLocalPosition();
}

// ---- speed

std::int32_t BattleController::GetUnitSpeed(const std::string& id) {
  // An id outside the battle gets speed 1 instead of an error; the timeline's speed provider calls
  // this by id.
  const auto found = units_.find(id);
  if (found == units_.end() || found->second == nullptr) return 1;
  // Each kind of unit answers its own base speed (a party unit its profile's, an opponent its
  // definition's, a summon its clamped one).
  std::int32_t speed = std::max(found->second->GetSpeed(), 1);
  StatusTable& table = *StatusTable::Instance();
  // The value is a percentage of the speed: 50 turns 100 into 50. Subtracting in 64 bits and
  // clamping keeps an extreme value from overflowing.
  if (const auto bane = table.FindDebuff(id, std::string(Keys::BaneE))) {
    const float cut = (bane->Value / 100.0f) * static_cast<float>(speed);
    speed = Engine::ClampToInt32(static_cast<std::int64_t>(speed) -
                                 Engine::SaturatingCast<std::int32_t>(cut));
  }
  // The gain is taken from the speed after the cut, not from the base: at 50, a haste value of 50
  // adds 25 and gives 75.
  if (const auto haste = table.FindBuff(id, std::string(Keys::HasteBuff))) {
    const float gain = (haste->Value / 100.0f) * static_cast<float>(speed);
    speed = Engine::ClampToInt32(static_cast<std::int64_t>(speed) +
                                 Engine::SaturatingCast<std::int32_t>(gain));
  }
  // A cut of 120 percent would take a speed of 100 to -20; the result is held at 1 or more.
  return std::max(speed, 1);
}

// ---- BattleHost: set-up and previews

const DataGame::BattleUnitList& BattleController::GetOpponents() const { return opponents_; }
DataGame::SideState& BattleController::GetPartySideState() { return partySideState_; }
DataGame::SideState& BattleController::GetOpponentSideState() { return opponentSideState_; }
void BattleController::SetAnyPartyLossLoses() { anyPartyLossLoses_ = true; }
void BattleController::SetFirstOpponentDecides() { firstOpponentDecides_ = true; }
void BattleController::SetFinishCallback(FinishCallback callback) {
  finishCallback_ = std::move(callback);
}

std::int64_t BattleController::PreviewUnitIncoming(const std::string& unitId, std::int64_t amount) {
  return Resolver().IncomingDamage(GetUnit(unitId), amount, false);
}

std::int64_t BattleController::PreviewLeaderIncoming(std::int64_t amount) {
  DataGame::PartyUnit* leader = GetPlayerLeader();
  if (leader == nullptr) throw Engine::NullReferenceError("BattleController: no party leader");
  return Resolver().IncomingDamage(*leader, amount, false);
}

bool BattleController::HasBlockingDebuff(const std::string& unitId) {
  return Resolver().HasBlockingDebuff(unitId);
}

bool BattleController::EvaluateSkill(DataGame::BattleUnit& source, DataGame::BattleUnit& target,
                                     const Data::SkillRecord* skill) {
  return Resolver().EvaluateSkill(source, target, skill);
}

bool BattleController::HasChainEnabler(const std::string& id) {
  return StatusTable::Instance()->FindBuff(id, std::string(Keys::ChainEnabler)) != nullptr;
}

// ---- leader queries

namespace {

// An empty party throws inside GetPlayerLeader, and a first unit of another kind throws here. The
// leader queries built on this need a leader to exist.
DataGame::PartyUnit& RequireLeader(const BattleController& controller) {
  DataGame::PartyUnit* leader = controller.GetPlayerLeader();
  if (leader == nullptr) {
    throw Engine::NullReferenceError("BattleController: the party's first unit is no party unit");
  }
  return *leader;
}

}  // namespace

std::shared_ptr<Core::StatusEntry> BattleController::LeaderBuff(const std::string& key) {
  return StatusTable::Instance()->FindBuff(RequireLeader(*this).GetId(), key);
}

std::shared_ptr<Core::StatusEntry> BattleController::LeaderDebuff(const std::string& key) {
  return StatusTable::Instance()->FindDebuff(RequireLeader(*this).GetId(), key);
}

// An exact match is enough: energy 30 covers an amount of 30.
bool BattleController::LeaderCanAfford(std::int64_t amount) {
  return RequireLeader(*this).GetEnergy() >= amount;
}

bool BattleController::LeaderHasChainEnabler() {
  return LeaderBuff(std::string(Keys::ChainEnabler)) != nullptr;
}

bool BattleController::LeaderHasValueTurnsBuff() {
  return LeaderBuff(std::string(Keys::ValueTurnsBuff)) != nullptr;
}

bool BattleController::LeaderHasSelfDebuff() {
  return LeaderDebuff(std::string(Keys::SelfDebuff)) != nullptr;
}

bool BattleController::LeaderIsHeld() {
  return LeaderDebuff(std::string(Keys::DisablingDebuffA)) != nullptr ||
         LeaderDebuff(std::string(Keys::DisablingDebuffB)) != nullptr;
}

bool BattleController::LeaderIsConfused() {
  return Resolver().IsConfused(RequireLeader(*this).GetId());
}

bool BattleController::LeaderTurnSkipped() { return IsTurnSkipped(RequireLeader(*this).GetId()); }

bool BattleController::LeaderHasEnergyDrain() {
  return Resolver().HasEnergyDrainDebuff(RequireLeader(*this).GetId());
}

// ---- the command panel's leader queries

bool BattleController::HasPlayerLeader() const {
  // Tests the party first, as GetPlayerLeader throws on an empty one. The panel's queries put this
  // test in front of the leader query, so without a leader they answer no instead of throwing.
  return !party_.empty() && GetPlayerLeader() != nullptr;
}

std::int64_t BattleController::GetLeaderActionCost(std::int64_t baseCost) {
  // The cost is paid as the leader's incoming energy loss is: the same reductions, increases
  // and doubling, previewed without a roll.
  return HasPlayerLeader() ? PreviewLeaderIncoming(baseCost) : baseCost;
}

// The cost is compared as given, with none of the adjustments GetLeaderActionCost makes.
bool BattleController::CanLeaderAfford(std::int64_t cost) {
  return HasPlayerLeader() && LeaderCanAfford(cost);
}

// Null means either that there is no leader or that the leader lacks the debuff; the two are not
// told apart.
std::shared_ptr<Core::StatusEntry> BattleController::FindLeaderDebuff(const std::string& key) {
  return HasPlayerLeader() ? LeaderDebuff(key) : nullptr;
}

bool BattleController::IsCommandABlocked() { return HasPlayerLeader() && LeaderIsHeld(); }
bool BattleController::IsCommandBBlocked() { return HasPlayerLeader() && LeaderHasSelfDebuff(); }
bool BattleController::IsCommandBHeld() { return HasPlayerLeader() && LeaderHasValueTurnsBuff(); }
bool BattleController::IsEquipmentActionEnabled() {
  return HasPlayerLeader() && LeaderHasChainEnabler();
}
bool BattleController::IsLeaderRestricted() { return HasPlayerLeader() && LeaderIsConfused(); }
bool BattleController::IsLeaderSealed() { return HasPlayerLeader() && LeaderHasEnergyDrain(); }
bool BattleController::IsLeaderSkillLocked() {
  return HasPlayerLeader() && LeaderDebuff(std::string(Keys::SkillLockDebuff)) != nullptr;
}

// A null record becomes a default-built payload, so ExecutePlayerCommand is still called with the
// kind.
void BattleController::PerformLeaderAction(const std::string& kind,
                                           const std::shared_ptr<Data::SkillRecord>& record) {
  if (record) {
    ExecutePlayerCommand(kind, DataGame::BattleCommandPayload(record));
  } else {
    ExecutePlayerCommand(kind, DataGame::BattleCommandPayload());
  }
}

// Pausing and resuming go through RequireLeader, so without a leader they throw instead of doing
// nothing.
void BattleController::PauseLeaderTimer() { RequireLeader(*this).PauseTurnTimer(); }

void BattleController::ResumeLeaderTimer() { RequireLeader(*this).ResumeTurnTimer(); }

}  // namespace Tarv::Game
