#include "Tarv.Game/Battle/EffectResolver.h"

// The controller's action steps name the resolver's work by the point of the action where it
// runs; each name here is that work, and nothing more. Where several operations run at one
// point, the action step calls one name per operation, so the order stays with the caller that
// fixes it (see docs/battle-names.md, "Entry points").

namespace Tarv::Game {

void EffectResolver::OnBattleStart(const UnitList& units) { InitUnits(units); }

bool EffectResolver::HasControlDebuff(const std::string& unitId) { return IsConfused(unitId); }

bool EffectResolver::HasBasicAttackBlock(const std::string& unitId) {
  return HasDisablingDebuff(unitId);
}

bool EffectResolver::RollLeaderBonus(Unit& partyUnit) { return RollLeaderFollowUp(partyUnit); }

bool EffectResolver::IsEffectOnlySkill(Unit& /*actor*/, Unit& target,
                                       const Data::SkillRecord& skill) {
  return HealSkill(target, skill);
}

void EffectResolver::OnEnemyHit(Unit& /*enemy*/, Unit& /*target*/) {
  // An opponent's own action has no hit rules of its own beyond the damage step and the effect
  // lists the controller applies right after this point.
}

void EffectResolver::OnSkillHit(Unit& actor, Unit& target, const EffectList& effects) {
  ApplyPercentDamageEffects(actor, target, effects);
}

void EffectResolver::ApplySkillDamageEffects(Unit& actor, Unit& target,
                                             const Data::SkillRecord& skill,
                                             ActionContext* context) {
  DrainEnergySkill(actor, target, skill, context);
}

void EffectResolver::ApplySkillStatusEffects(Unit& actor, Unit& target,
                                             const Data::SkillRecord& skill,
                                             ActionContext* context) {
  DrainBothSkill(actor, target, skill, context);
}

void EffectResolver::ApplySkillExtraEffects(Unit& actor, Unit& target,
                                            const Data::SkillRecord& skill) {
  DrainHpSkill(actor, target, skill);
}

void EffectResolver::ApplyEffectAmounts(Unit& actor, Unit& target, const EffectList& effects,
                                        ActionContext* context) {
  ApplyEnergyDrainEffects(actor, target, effects, context);
}

void EffectResolver::ApplyDamageEffects(Unit& actor, Unit& target, const EffectList& effects,
                                        std::int64_t dealt, ActionContext* context) {
  ApplyDamageLeech(actor, target, effects, dealt, context);
}

void EffectResolver::ApplyHitEffects(Unit& source, Unit& target, const EffectList& effects,
                                     const std::string& origin, Unit* beneficiary,
                                     ActionContext* context) {
  ResolveWithRecovery(source, target, effects, origin, beneficiary, context);
}

void EffectResolver::AfterSkillHit(Unit& actor, Unit& target, const Data::SkillRecord& skill) {
  ApplySkillTypeDebuff(actor, target, skill);
}

void EffectResolver::AfterHitHook(Unit& attacker, Unit& target, ActionContext* context) {
  ApplyThirdRetaliation(attacker, target, context);
}

void EffectResolver::ApplyTotalEffects(Unit& actor, const EffectList& effects, std::int64_t total) {
  ApplyShieldEffects(actor, effects, total);
}

void EffectResolver::ApplySupportEffects(Unit& actor, const EffectList& effects) {
  ResolveSelfHealBlocks(actor, effects);
}

void EffectResolver::AfterSkill(Unit& actor, Unit& target, const Data::SkillRecord& skill) {
  ApplySkillTraits(actor, &target, skill);
}

void EffectResolver::OnBasicAttack(Unit& attacker) { ConsumeStance(attacker); }

void EffectResolver::BasicAttackPoolGain(Unit& attacker) { RegenLeaderEnergy(attacker); }

void EffectResolver::ApplyBasicHitTraits(Unit& attacker, Unit& target, ActionContext* context,
                                         const UnitList& allies) {
  OnAttackHit(attacker, target, context, allies);
}

}  // namespace Tarv::Game
