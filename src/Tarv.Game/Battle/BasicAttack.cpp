#include <exception>
#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Battle/ActionKeys.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Game/Battle/BattleEventLog.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/scene/Debug.h"

// The action of a party unit that uses no skill. Its amount is computed once, before anything
// is shown; the weapon decides the presentation: a weapon with an effect prefab of its own
// plays that effect, any other makes the attacker play its weapon kind's attack animation. The
// attack is not awaited by anyone: the step completion ends it, so every path must reach its
// hit and its step end.

namespace Tarv::Game {

namespace {
namespace K = Config::BattleKeys;
namespace A = ActionKeys;
}  // namespace

std::string BattleController::WeaponAnimationKey(const std::string& weaponKind) {
  for (std::size_t i = 0; i < A::WeaponKinds.size(); ++i) {
    if (A::WeaponKinds[i] == weaponKind) return std::string(A::WeaponAnimations[i]);
  }
  return std::string(A::WeaponAnimations[0]);
}

void BattleController::BasicAttack(DataGame::BattleUnit& attacker, DataGame::BattleUnit& target) {
  if (resolver_->HasBasicAttackBlock(attacker.GetId())) {
    Guard(attacker);
    return;
  }
  actionContext_.SetAttackAction();
  auto* party = dynamic_cast<DataGame::PartyUnit*>(&attacker);
  const DataGame::WeaponRecord* weapon = party != nullptr ? party->GetWeapon() : nullptr;
  const std::int64_t amount = BuildAttack(attacker, target, weapon);

  // The hit and the count are in place before anything plays, so a presentation that reports
  // at once still meets them.
  DataGame::BattleUnit* attackerPtr = &attacker;
  DataGame::BattleUnit* targetPtr = &target;
  pendingHit_ = [this, attackerPtr, targetPtr, amount] {
    BasicHit(*attackerPtr, *targetPtr, amount);
  };
  stepsExpected_ = 2;
  const std::int32_t serial = ++actionSerial_;
  AnnounceAction(attacker, {target.GetId()});

  if (weapon != nullptr && weapon->HasEffectPrefab) {
    BasicAttackAsync(attackerPtr, targetPtr, weapon->ContentKey, weapon->PresentationKey, serial)
        .Forget();
  } else {
    BattleStagePresenter& stage = seams_->Stage();
    const std::string animation = WeaponAnimationKey(weapon != nullptr ? weapon->WeaponKind : "");
    stage.PlayMove(std::string(A::BasicAttackPresentation), attacker.GetSideKey(),
                   attacker.GetGameObject(), target.GetGameObject(), false);
    stage.EndMove(nullptr, false);
    if (party != nullptr) {
      party->PlayAttack(animation);
    } else {
      attacker.PlayAttack();
    }
  }
  NotifyStateChanged();
}

Engine::Task<void> BattleController::BasicAttackAsync(DataGame::BattleUnit* attacker,
                                                      DataGame::BattleUnit* target,
                                                      std::string contentKey,
                                                      std::string presentationKey,
                                                      std::int32_t serial) {
  const Engine::Ref<Engine::GameObject> owner = GetGameObject();
  const std::string attackerId = attacker->GetId();
  Engine::Ref<Engine::GameObject> prefab;
  try {
    prefab = co_await Services::ContentGetters::GetScopedPrefabAsync(contentKey, owner);
  } catch (const std::exception& error) {
    // Nobody awaits the attack: a failed load would leave the turn without its hit and end.
    Engine::Debug::LogError("BattleController: the weapon effect '" + contentKey +
                            "' failed to load (" + error.what() + "); the attack plays without it");
    prefab = nullptr;
  }
  // A controller gone, a battle over or a newer action: the late result is dropped.
  if (!owner || finished_ || serial != actionSerial_ || currentActorId_ != attackerId) co_return;
  if (!prefab) {
    ScheduleMissingEffect(attackerId);
    co_return;
  }
  auto* party = dynamic_cast<DataGame::PartyUnit*>(attacker);
  if (party != nullptr) party->HideAppearance();
  seams_->Stage().PlayMove(presentationKey, attacker->GetSideKey(), attacker->GetGameObject(),
                           target->GetGameObject(), false);
  if (!PlayEffect(prefab, std::string(A::BasicAttackPresentation), attacker, target,
                  [this] { FinishActorStep(); })) {
    ScheduleMissingEffect(attackerId);
  }
}

void BattleController::BasicHit(DataGame::BattleUnit& attacker, DataGame::BattleUnit& target,
                                std::int64_t amount) {
  StatusTable& table = *StatusTable::Instance();
  const std::string attackerId = attacker.GetId();
  // The payload goes with this attack even when the target evades.
  const std::int64_t payload = table.HasUnit(attackerId) ? table.TakePayload(attackerId) : 0;
  const bool evaded = resolver_->EvaluateSkill(attacker, target, nullptr);
  resolver_->OnBasicAttack(attacker);
  if (evaded) return;

  const std::int64_t dealt = ApplyDamage(amount, target, nullptr, std::nullopt, payload);
  resolver_->BasicAttackPoolGain(attacker);
  const std::int64_t before = target.GetHp();
  resolver_->ApplyBasicHitTraits(attacker, target, &actionContext_, GetLivingAllies(attackerId));
  const std::int64_t loss =
      std::max<std::int64_t>(0, Engine::SaturatingSub(before, target.GetHp()));
  if (IsOpponentSide(target.GetId()))
    opponentDamage_ = Engine::SaturatingAdd(opponentDamage_, loss);

  if (DataGame::PartyUnit* leader = GetPlayerLeader(); leader != nullptr && reporter_ != nullptr) {
    std::vector<Dto::BattleEventEntry> hits{
        Dto::BattleEventEntry{target.GetId(), dealt, lastHitCritical_, target.GetHp(), loss}};
    reporter_->Send(std::string(K::AttackActionKind), leader->GetHp(), leader->GetEnergy(),
                    std::move(hits));
  }
  // The peak is the amount computed before the hit, not what the damage steps made of it.
  actionContext_.RaisePeak(amount);
  resolver_->AfterHitHook(attacker, target, &actionContext_);
  AfterHit(attacker, target);
}

}  // namespace Tarv::Game
