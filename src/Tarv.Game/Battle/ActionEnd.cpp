#include <algorithm>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.DataGame/Figures/ActionCutIn.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleEventLog.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/TurnTimeline.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game {

namespace Keys = Config::BattleKeys;

namespace {

constexpr float kRevivalPause = 0.4f;

bool IsSummon(const DataGame::BattleUnit* unit) {
  return dynamic_cast<const DataGame::SummonedMember*>(unit) != nullptr;
}

bool SameUnit(const DataGame::BattleUnit* a, const DataGame::BattleUnit* b) {
  return a != nullptr && b != nullptr && a->GetId() == b->GetId();
}

// Spawns an effect prefab under the stage's effect root and hooks its player (a cut-in or an
// effect driver) to the two moments; a prefab with neither runs both moments at once. The
// placement tag goes to the effect driver (the follow-up strike hands the actor's visual key).
Engine::Ref<Engine::GameObject> SpawnEffectWith(
    BattleSeams& seams, const Engine::Ref<Engine::Object>& asset,
    const std::string& presentationKey, const std::string& placementTag,
    DataGame::BattleUnit& actor, DataGame::BattleUnit& target, std::function<void()> onHit,
    std::function<void()> onEnd) {
  const auto prefab = Engine::Ref<Engine::GameObject>(asset.As<Engine::GameObject>());
  Engine::Ref<Engine::GameObject> spawned;
  if (prefab) {
    const Engine::Ref<Engine::GameObject> root = seams.Stage().EffectRoot();
    spawned = root ? Engine::Object::Instantiate(prefab, root->GetTransform())
                   : Engine::Object::Instantiate(prefab);
  }
  if (spawned) {
    if (const auto cutIn = spawned->GetComponent<DataGame::ActionCutIn>()) {
      cutIn->SetOnReached(std::move(onHit));
      cutIn->SetOnFinished(std::move(onEnd));
      cutIn->Show(presentationKey, dynamic_cast<DataGame::UnitView*>(&actor),
                  dynamic_cast<DataGame::UnitView*>(&actor), std::string(), nullptr);
      return spawned;
    }
    if (const auto driver = spawned->GetComponent<EffectDriver>()) {
      driver->SetHitCallback(std::move(onHit));
      driver->SetEndCallback(std::move(onEnd));
      driver->Play(presentationKey, &actor, &target, placementTag, seams.Stage().EffectRoot());
      return spawned;
    }
  }
  if (onHit) onHit();
  if (onEnd) onEnd();
  return spawned;
}

}  // namespace

// ---- after a hit

void BattleController::AfterHit(DataGame::BattleUnit& actor, DataGame::BattleUnit& target) {
  if (!target.IsDefeated()) {
    target.PlayHurt();
  } else if (HandleUnitDown(target, &actor, true) && IsOpponentSide(target.GetId())) {
    SelectNextTarget(target);
  }
  if (actor.IsDefeated()) actor.SetPendingFlagB(true);
  Seams().Observers().UnitChanged(target);
}

bool BattleController::HasPendingRevival(const DataGame::BattleUnit& unit) const {
  return std::any_of(pendingRevival_.begin(), pendingRevival_.end(),
                     [&](const RevivalEntry& entry) { return SameUnit(entry.unit, &unit); });
}

bool BattleController::HandleUnitDown(DataGame::BattleUnit& unit, DataGame::BattleUnit* source,
                                      bool notify) {
  if (!unit.IsDefeated()) return false;
  const auto downed = std::find(downedUnits_.begin(), downedUnits_.end(), &unit);
  if (downed != downedUnits_.end()) return true;
  if (HasPendingRevival(unit)) return false;
  const std::string key = ReviveAssetKey(unit);
  if (key.empty()) {
    unit.PlayDefeat();
    if (timeline_) timeline_->SetEntryActive(unit.GetId(), false);
    downedUnits_.push_back(&unit);
    return true;
  }
  pendingRevival_.push_back(RevivalEntry{&unit, key, source});
  if (notify) unit.PlayHurt();
  return false;
}

bool BattleController::ClearDownState(DataGame::BattleUnit& unit) {
  pendingRevival_.erase(
      std::remove_if(pendingRevival_.begin(), pendingRevival_.end(),
                     [&](const RevivalEntry& entry) { return SameUnit(entry.unit, &unit); }),
      pendingRevival_.end());
  const auto downed = std::find(downedUnits_.begin(), downedUnits_.end(), &unit);
  if (downed == downedUnits_.end()) return false;
  downedUnits_.erase(downed);
  return true;
}

std::string BattleController::ReviveAssetKey(DataGame::BattleUnit& unit) {
  const auto entry =
      StatusTable::Instance()->FindThird(unit.GetId(), std::string(Keys::ReviveStatus));
  if (!entry || StatusTable::BaseKey(entry->Key.value_or(std::string())) != Keys::ReviveStatus) {
    return std::string();
  }
  return std::string(Keys::ReviveAssetKeyText);
}

// ---- revivals

void BattleController::RunAllRevivals(std::function<void()> onDone) {
  // Each revival takes its unit off the pending list; the walk goes over the list as it was,
  // so no one is skipped.
  revivalQueue_ = pendingRevival_;
  RunRevivalsFrom(0, std::move(onDone));
}

void BattleController::RunRevivalsFrom(std::size_t index, std::function<void()> onDone) {
  if (index >= revivalQueue_.size()) {
    revivalQueue_.clear();
    if (onDone) onDone();
    return;
  }
  const RevivalEntry entry = revivalQueue_[index];
  Engine::Ref<BattleController> self(this);
  const std::int32_t generation = generation_;
  PlayRevival(*entry.unit, entry.source, entry.key,
              [self, generation, index, onDone = std::move(onDone)]() mutable {
                Core::CoroutineHost::RunAfter(
                    [self, generation, index, onDone = std::move(onDone)]() mutable {
                      if (!self || self->generation_ != generation) return;
                      self->RunRevivalsFrom(index + 1, std::move(onDone));
                    },
                    kRevivalPause);
              });
}

void BattleController::PlayRevival(DataGame::BattleUnit& unit, DataGame::BattleUnit* target,
                                   const std::string& key, std::function<void()> onDone) {
  // A revival needs its effect: a missing one is an error of the battle's content.
  const Engine::Ref<Engine::Object> asset = GetLoadedAsset(key, true);
  unit.HideVisual();
  DataGame::BattleUnit& shownTarget = target != nullptr ? *target : unit;
  Seams().Stage().ShowAction(std::string(Keys::PresentationKeyE), unit.GetSideKey(),
                             unit.GetGameObject(), shownTarget.GetGameObject(), false);
  Engine::Ref<BattleController> self(this);
  DataGame::BattleUnit* revived = &unit;
  const std::string id = unit.GetId();
  spawnedEffect_ = SpawnEffectWith(
      Seams(), asset, std::string(Keys::PresentationKeyE), std::string(), unit, shownTarget,
      [self, revived, id] {
        if (self && self->units_.count(id) != 0) self->Revive(*revived);
      },
      [self, revived, id, onDone = std::move(onDone)] {
        if (!self || self->units_.count(id) == 0) return;
        revived->ShowVisual();
        if (onDone) onDone();
      });
}

void BattleController::Revive(DataGame::BattleUnit& unit) {
  const std::string id = unit.GetId();
  StatusTable& table = *StatusTable::Instance();
  const auto status = table.FindThird(id, std::string(Keys::ReviveStatus));
  const float percent = status ? status->Value : 0.0f;
  unit.SetDefeated(false);
  ClearDownState(unit);
  unit.ShowPopup(EffectKeys::FixedTextD(std::nullopt), std::string(Keys::StylePositive));

  const std::int32_t hp = EffectMath::CappedGain(Keys::PercentMode, percent, unit.GetMaxHp(), 0);
  const std::int32_t energy =
      EffectMath::CappedGainRounded(Keys::PercentMode, percent, unit.GetMaxEnergy(), 0);
  unit.SetHp(hp);
  unit.SetEnergy(energy);
  for (const EffectKeys::Popup& popup :
       {EffectKeys::PrefixedHpPopupB(hp), EffectKeys::PrefixedPoolPopupB(energy)}) {
    unit.ShowPopup(popup[0], popup[1]);
  }
  if (status && status->Key) table.RemoveThird(id, *status->Key);
  table.CleanseDebuffs(id);
  table.DispelBuffs(id);
  Seams().Observers().UnitChanged(unit);
}

// ---- the end rules

bool BattleController::IsOpponentOut(const DataGame::BattleUnit& unit) const {
  return unit.IsDefeated() && !HasPendingRevival(unit);
}

bool BattleController::IsPartyMemberOut(const DataGame::BattleUnit& unit) const {
  return unit.IsDefeated() && !HasPendingRevival(unit);
}

bool BattleController::IsLeaderOut() const {
  const DataGame::PartyUnit* leader = GetPlayerLeader();
  if (leader == nullptr) throw Engine::NullReferenceError("BattleController: no party leader");
  return leader->IsDefeated() && !HasPendingRevival(*leader);
}

bool BattleController::AreAllOpponentsOut() const {
  return std::all_of(opponents_.begin(), opponents_.end(), [&](const DataGame::BattleUnit* unit) {
    return unit == nullptr || IsOpponentOut(*unit);
  });
}

bool BattleController::IsFirstOpponentOut() const {
  return !opponents_.empty() && opponents_.front() != nullptr && IsOpponentOut(*opponents_.front());
}

bool BattleController::IsAnyPartyUnitOut() const {
  return std::any_of(party_.begin(), party_.end(), [&](const DataGame::BattleUnit* unit) {
    return unit != nullptr && IsPartyMemberOut(*unit);
  });
}

void BattleController::CheckBattleEnd() {
  if (finished_) return;
  bool won = false;
  bool lost = false;
  if (IsLeaderOut()) {
    lost = true;
  } else if (AreAllOpponentsOut()) {
    won = true;
  } else if (firstOpponentDecides_ && IsFirstOpponentOut()) {
    won = true;
  } else if (anyPartyLossLoses_ && party_.size() >= 2 && IsAnyPartyUnitOut()) {
    lost = true;
  }
  if (!won && !lost) return;
  finished_ = true;
  commandPhaseOpen_ = false;
  resultKey_ = std::string(won ? Keys::WinResult : Keys::LoseResult);
  if (timeline_) timeline_->Pause();
}

// ---- the follow-up strike

void BattleController::TryFollowUp(DataGame::BattleUnit& actor, DataGame::BattleUnit& target,
                                   std::function<void()> turnEnd) {
  const std::string actorId = actor.GetId();
  const bool carriesBuff =
      StatusTable::Instance()->FindBuff(actorId, std::string(Keys::ActorBuff)) != nullptr;
  const bool isFollowUpItself = actionContext_.skill && actionContext_.skill->SkillId() &&
                                *actionContext_.skill->SkillId() == FollowUpId;
  // Without the passive definition there is nothing to strike with: the turn just ends.
  const bool hasEntry = actor.FindEffect(FollowUpId) != nullptr;
  const auto asset = secondaryAssets_.find(std::string(FollowUpId));
  const bool hasAsset = asset != secondaryAssets_.end() && asset->second;
  if (!carriesBuff || isFollowUpItself || !hasEntry) {
    if (turnEnd) turnEnd();
    return;
  }
  if (!hasAsset) {
    Engine::Debug::LogError("BattleController: the follow-up effect '" + std::string(FollowUpId) +
                            "' is not loaded; no follow-up");
    if (turnEnd) turnEnd();
    return;
  }
  const std::string visualKey = actor.GetSideKey();
  actor.EnterFollowUp();
  Seams().Stage().PlayMove(std::string(FollowUpId), visualKey, actor.GetGameObject(),
                           target.GetGameObject(), false);
  Engine::Ref<BattleController> self(this);
  DataGame::BattleUnit* striker = &actor;
  DataGame::BattleUnit* struck = &target;
  spawnedEffect_ = SpawnEffectWith(
      Seams(), asset->second, std::string(FollowUpId), visualKey, actor, target,
      [self, striker, struck] {
        if (self && !self->finished_) self->FollowUpHit(*striker, *struck);
      },
      [self, striker, turnEnd = std::move(turnEnd)] {
        if (!self) return;
        striker->ExitFollowUp();
        if (turnEnd) turnEnd();
      });
}

void BattleController::FollowUpHit(DataGame::BattleUnit& actor, DataGame::BattleUnit& target) {
  const auto entry = actor.FindEffect(FollowUpId);
  if (!entry) return;
  const std::int64_t amount =
      std::max<std::int64_t>(Engine::SaturatingCast<std::int64_t>(entry->Value), 0);
  // The percent roll of the rules: a chance c of 1 to 99 stuns on c + 1 of the 100 draws; one
  // outside 0 to 100 still takes its draw, so the stream stays where the battle expects it.
  const std::int32_t chance = Engine::SaturatingCast<std::int32_t>(entry->Chance);
  const bool stun = Libs::RandomUtil::RollPercentInt(*random_, chance);
  StatusTable& table = *StatusTable::Instance();
  if (stun) {
    table.ApplyDebuff(target.GetId(), std::string(Keys::Debuff03), 1, 0.0f, actor.GetId(),
                      std::nullopt, std::string(), std::string());
    target.ShowPopup(table.DebuffText(target.GetId(), std::string(Keys::Debuff03)),
                     std::string(EffectKeys::StyleDefault));
  }
  target.AddHp(Engine::SaturatingNegate(amount));
  if (IsOpponentSide(target.GetId())) {
    opponentDamage_ = Engine::SaturatingAdd(opponentDamage_, amount);
  }
  target.ShowDamageNumber(std::to_string(amount));
  AfterHit(actor, target);
  // The target's reaction ends on its own; it is no step of the action.
  DataGame::BattleUnit* struck = &target;
  target.SetCompletionCallback([this, struck] {
    if (!struck->IsDefeated() || HasPendingRevival(*struck)) struck->ReturnToIdle();
    struck->SetCompletionCallback({});
  });
}

// ---- the end of an action

void BattleController::EndAction() {
  const auto actorFound = units_.find(currentActorId_);
  DataGame::BattleUnit* actor = actorFound != units_.end() ? actorFound->second : nullptr;
  const auto targetFound = units_.find(currentTargetId_);
  DataGame::BattleUnit* target = targetFound != units_.end() ? targetFound->second : nullptr;

  stepsDone_ = 0;
  stepsExpected_ = 0;
  currentActorId_.clear();
  commandPhaseOpen_ = false;
  if (actor != nullptr) Seams().Observers().ActionEnded(*actor);
  CheckBattleEnd();
  if (finished_) {
    FinishBattle();
    return;
  }
  if (actor != nullptr && !IsSummon(actor) && actor->IsDefeated() &&
      (actor->GetPendingFlagA() || actor->GetPendingFlagB())) {
    actor->SetPendingFlagA(false);
    actor->SetPendingFlagB(false);
    actor->SetCompletionCallback([actor] { actor->SetCompletionCallback({}); });
    if (HandleUnitDown(*actor, target, false) && IsOpponentSide(actor->GetId())) {
      SelectNextTarget(*actor);
    }
  }
  Engine::Ref<BattleController> self(this);
  if (pendingRevival_.empty()) {
    FinishAction();
  } else {
    RunAllRevivals([self] {
      if (self) self->FinishAction();
    });
  }
}

void BattleController::FinishAction() {
  CheckBattleEnd();
  downedUnits_.clear();
  pendingRevival_.clear();
  if (finished_) {
    FinishBattle();
  } else if (timeline_) {
    timeline_->Resume();
  }
  actionContext_.Reset();
}

void BattleController::FinishBattle() {
  if (finishReported_) return;
  finishReported_ = true;
  for (const auto& [id, unit] : units_) {
    if (unit != nullptr && !unit->IsDefeated()) unit->ReturnToIdle();
  }
  const bool won = resultKey_ == Keys::WinResult;
  const std::string result(won ? Keys::WinResult : Keys::LoseResult);
  if (!won) {
    const DataGame::BattleUnit* leader = party_.empty() ? nullptr : party_.front();
    Reporter().Send(std::string(Keys::LoseReportEvent), 0, leader ? leader->GetEnergy() : 0);
  }
  Seams().Observers().BattleEnded(result);
  if (!finishCallback_) {
    Engine::Debug::LogError("BattleController: the battle ended (" + result +
                            ") without a finish callback");
    return;
  }
  finishCallback_(result, won ? opponentDamage_ : 0);
}

}  // namespace Tarv::Game
