#pragma once
// EffectResolver: the rule engine the battle controller consults whenever an effect, a status
// or a trait changes what happens in a fight. A plain object made once by the controller; its
// three per-unit tables live across battles and are emptied at each battle start and end.
// It reaches units only through DataGame::BattleUnit and statuses only through the StatusTable
// singleton, and it draws only from the random stream it was made with (one per battle), so a
// seeded battle replays exactly.
// The operations are grouped by the file that defines them; each group's comment names it.
// Owned by: the battle controller. Thread: main thread only; nothing yields or locks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Tarv.Data/EffectRecord.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.DataGame/Battle/BattleUnit.h"

namespace Engine {
class RandomStream;
}

namespace Tarv::Core {
class StatusEntry;
}

namespace Tarv::Game {

class ActionContext;
class StatusTable;

class EffectResolver {
 public:
  using Unit = DataGame::BattleUnit;
  using UnitList = DataGame::BattleUnitList;
  using EffectList = Data::EffectRecordList;
  using EffectPtr = std::shared_ptr<Data::EffectRecord>;
  using EntryPtr = std::shared_ptr<Core::StatusEntry>;

  // The stream must outlive the resolver; the battle hands its own.
  explicit EffectResolver(Engine::RandomStream& random);
  EffectResolver(const EffectResolver&) = delete;
  EffectResolver& operator=(const EffectResolver&) = delete;

  Engine::RandomStream& Random() const { return random_; }

  // ===== state, queries and modifiers (EffectResolver.cpp)
  void InitUnits(const UnitList& units);
  void Clear();
  std::int32_t IncrementCounter(const std::string& unitId, const std::string& key);
  void ResetCounter(const std::string& unitId, const std::string& key);
  bool HasCounter(const std::string& unitId, const std::string& key) const;
  bool Mark(const std::string& unitId, const std::string& key);
  bool IsMarked(const std::string& unitId, const std::string& key) const;
  float ExpireGuardReduction(const std::string& unitId);
  void DropGuardReduction(const std::string& unitId);
  static EffectPtr FindTrait(const Unit& unit, std::string_view key);

  bool HasBlockingDebuff(const std::string& unitId);
  bool HasSuppression(const Unit& unit);
  bool IsConfused(const std::string& unitId);
  bool HasHoldDebuff(const std::string& unitId);
  bool HasEnergyDrainDebuff(const std::string& unitId);
  bool HasDisablingDebuff(const std::string& unitId);
  bool ResistsBuffs(const Unit& unit);
  bool NegatesEffects(const std::string& unitId);
  bool ResistsHealBlock(Unit& unit);
  bool ResistsKey(Unit* unit, std::string_view key);

  static bool IsInstantKind(std::string_view key);
  static bool IsActionInstantKind(std::string_view key);
  static bool IsDispelKind(std::string_view key);
  static bool IsAliasKey(std::string_view key);
  static bool IsSkippedForOrigin(std::string_view key, std::string_view origin);

  float SumBuffValues(const std::string& unitId, const std::vector<std::string>& keys);
  float SumDebuffValues(const std::string& unitId, const std::vector<std::string>& keys);
  static float ParamOrDefault(const EntryPtr& entry, float fallback);
  static float BurnPercent(const EntryPtr& entry);
  std::int64_t RandomReducedPoolAmount(std::int64_t amount, float percent);
  static std::int64_t ReducedPoolAmount(std::int64_t amount, float percent,
                                        std::int32_t reduction);
  static float AddSkillChanceBonus(const Unit& unit, float chance);
  std::int64_t DrainPoolAll(Unit& unit, std::int64_t amount);
  void DrainPoolForGroupSkill(Unit& unit, const Data::SkillRecord& skill);
  void PurifyHeal(Unit& unit, float percent);

  // ===== evasion and chance rolls (EffectRolls.cpp)
  // True when the target evades (or is protected).
  bool EvaluateSkill(Unit& actor, Unit& target, const Data::SkillRecord* skill);
  bool RollCritical(Unit& attacker, const Data::SkillRecord* skill);
  bool RollCounter(Unit& struck);
  bool RollRecovery(Unit& unit);
  void ApplyRecoveryHeal(Unit& unit);
  bool RollLeaderFollowUp(Unit& partyUnit);
  bool RollTraitChance(Unit& unit);

  // ===== damage changes and absorption (DamageChanges.cpp)
  bool NullifiesHit(Unit& target);
  bool TraitNullifiesHit(Unit& attacker, Unit& target);
  bool IsExecutable(Unit& attacker, Unit& target);
  bool RollsInstantKill(Unit& attacker);
  std::int64_t IncomingDamage(Unit& target, std::int64_t amount, bool roll);
  std::int64_t AbsorbAsHeal(Unit& target, std::int64_t amount);
  std::int64_t ApplyManaShield(Unit* attacker, Unit& target, std::int64_t amount,
                               ActionContext* context);
  std::int64_t ApplyManaGuard(Unit* attacker, Unit& target, std::int64_t amount,
                              ActionContext* context);
  std::int64_t ApplyGuardStanceAbsorb(Unit* attacker, Unit& target, std::int64_t amount,
                                      ActionContext* context);

  // ===== effect list application (EffectList.cpp)
  void ApplyEffectList(Unit& receiver, Unit* other, const EffectList& entries,
                       const std::string& origin, const UnitList* group);
  void ApplyPurifyHeal(Unit& receiver, const Data::EffectRecord& entry,
                       const std::string& origin);
  void ApplyStatusBundle(Unit& receiver, const Data::EffectRecord& entry,
                         const std::string& origin);
  void ApplyDefinitionRecovery(Unit& receiver);

  // ===== action effect resolution (ActionEffects.cpp)
  bool ResolveActionEffects(Unit& source, Unit& target, const EffectList& entries,
                            const std::string& origin, Unit* beneficiary, ActionContext* context,
                            bool withFollowUps);
  bool ResolveWithRecovery(Unit& source, Unit& target, const EffectList& entries,
                           const std::string& origin, Unit* beneficiary, ActionContext* context);
  void ResolveSelfHealBlocks(Unit& unit, const EffectList& entries);
  void ResolveSingleDebuff(Unit& source, Unit& target, const std::string& key,
                           std::int32_t turns, float value);
  void ApplyReceiveRecovery(Unit& unit);
  void DrainPercent(Unit& target, Unit* beneficiary, bool energyMode, float percent,
                    ActionContext* context);

  // ===== follow-up effect expansion (FollowUpEffects.cpp)
  bool ResolveFollowUpEffects(Unit& source, Unit& target, const Data::EffectRecord& entry,
                              const std::string& origin, Unit* beneficiary,
                              ActionContext* context, bool& resolved);
  static void AddDerivedEntry(EffectList& list, const Data::EffectRecord& entry,
                              const std::string& key, std::int32_t turns, float value);

  // ===== action hit handlers (HitHandlers.cpp)
  std::int64_t ApplyPercentHeal(Unit& receiver, std::int64_t amount);
  void ApplyDamageLeech(Unit& source, Unit& target, const EffectList& entries,
                        std::int64_t dealt, ActionContext* context);
  void ApplySelfEffects(Unit& source, Unit* other, const EffectList& entries);
  void ApplyEnergyDrainEffects(Unit& source, Unit& target, const EffectList& entries,
                               ActionContext* context);
  void ApplyPercentDamageEffects(Unit& source, Unit& target, const EffectList& entries);
  std::int64_t Detonate(Unit& unit);
  void ApplySkillTypeDebuff(Unit& source, Unit& target, const Data::SkillRecord& skill);
  void ApplyCounterStatuses(Unit& attacker, Unit& defender);
  std::int64_t ApplyTurnStartBurn(Unit& unit);
  void ApplyGuardReduction(Unit& unit);
  void ApplyGuardStance(Unit& unit);

  // ===== on-hit effect definitions (OnHitDefinitions.cpp)
  void ApplyHitRegen(Unit& attacker);
  void ApplyHitGuard(Unit& attacker);
  void ApplyOnHitDebuffs(Unit& attacker, Unit& target);
  void ApplyOnHitDamage(Unit& attacker, Unit& target, ActionContext* context);
  void ApplyEvadeGuard(Unit& attacker, Unit& target);
  void ApplyDefenderReactions(Unit& attacker, Unit& defender);

  // ===== hit reactions (HitReactions.cpp)
  void HealOnCritical(Unit& attacker, std::int64_t damage, bool critical,
                      ActionContext* context);
  void ApplyThorns(Unit& attacker, Unit& target);
  void LifeStealFromBuffs(Unit& attacker, std::int64_t damage);
  void SiphonFromDebuff(Unit& attacker, Unit& target, std::int64_t damage);
  void LifeStealOnSkill(Unit& attacker, std::int64_t damage, ActionContext* context);
  void DrainStrike(Unit& attacker, Unit& target, std::int64_t damage, ActionContext* context);
  void LifeStealHeal(Unit& unit, std::int64_t damage, float percent);
  void RetaliationHeal(Unit& attacker, Unit& target);
  void EnergyOnHit(Unit& target, std::int64_t damage);
  void GrantStance(Unit& target, std::int64_t damage);
  void ConsumeStance(Unit& unit);
  void HealFromDamageTaken(Unit& target, std::int64_t damage);
  void ReflectDamage(Unit& attacker, Unit& target, std::int64_t damage);
  void FireStatusTriggers(Unit& attacker, Unit& target, const Data::SkillRecord* skill);
  void ApplyBackfire(Unit& attacker, Unit& target);
  void CheckEndurance(Unit& target, std::int64_t damage);
  void AfterAction(Unit& attacker, ActionContext* context);
  void OnBuffsStripped(Unit& source, Unit& target, std::int32_t strippedCount);
  // Where CheckEndurance leaves the work that waits for the unit's next turn start: the battle
  // flow hands the scene's unit action queue (append the action to the unit's pending list).
  // CheckEndurance without one is a NullReferenceError.
  using DeferredAction = std::function<void()>;
  using ActionQueue = std::function<void(const std::string& unitId, DeferredAction action)>;
  void SetActionQueue(ActionQueue queue);

  // ===== turn-start traits (TurnStartTraits.cpp)
  void ApplyRegeneration(Unit& unit);
  void ApplyAuraHeal(Unit& unit, const UnitList& units);
  void ApplyTurnStartTraits(Unit& unit);
  void LastBreathHeal(Unit& unit);

  // ===== skill handlers and on-hit triggers (SkillHandlers.cpp)
  bool HealSkill(Unit& target, const Data::SkillRecord& skill);
  void ApplySkillTraits(Unit& source, Unit* target, const Data::SkillRecord& skill);
  bool DrainEnergySkill(Unit& source, Unit& target, const Data::SkillRecord& skill,
                        ActionContext* context);
  void DrainHpSkill(Unit& source, Unit& target, const Data::SkillRecord& skill);
  bool DrainBothSkill(Unit& source, Unit& target, const Data::SkillRecord& skill,
                      ActionContext* context);
  void ApplyShieldEffects(Unit& unit, const EffectList& entries, std::int64_t amount);
  void ApplyThirdRetaliation(Unit& attacker, Unit& target, ActionContext* context);
  void RegenLeaderEnergy(Unit& partyUnit);
  void OnAttackHit(Unit& source, Unit& target, ActionContext* context, const UnitList& side);
  void TransfuseToWeakest(Unit& source, Unit& target, const UnitList& units);
  void ApplyStrikeTraits(Unit& source, Unit& target);

  // ===== named entry points the battle flow calls (EntryPoints.cpp)
  // The names the controller's action steps use; each runs the operations above that the rules
  // fix for that point (docs/battle-names.md, "Entry points").
  void OnBattleStart(const UnitList& units);
  bool HasControlDebuff(const std::string& unitId);
  bool HasBasicAttackBlock(const std::string& unitId);
  bool RollLeaderBonus(Unit& partyUnit);
  // Heals the target when the skill is a healing skill; true when the heal handled it.
  bool IsEffectOnlySkill(Unit& actor, Unit& target, const Data::SkillRecord& skill);
  // Hit hooks of an action, in the order the controller runs them.
  void OnEnemyHit(Unit& enemy, Unit& target);
  void OnSkillHit(Unit& actor, Unit& target, const EffectList& effects);
  void ApplySkillDamageEffects(Unit& actor, Unit& target, const Data::SkillRecord& skill,
                               ActionContext* context);
  void ApplySkillStatusEffects(Unit& actor, Unit& target, const Data::SkillRecord& skill,
                               ActionContext* context);
  void ApplySkillExtraEffects(Unit& actor, Unit& target, const Data::SkillRecord& skill);
  void ApplyEffectAmounts(Unit& actor, Unit& target, const EffectList& effects,
                          ActionContext* context);
  void ApplyDamageEffects(Unit& actor, Unit& target, const EffectList& effects,
                          std::int64_t dealt, ActionContext* context);
  void ApplyHitEffects(Unit& source, Unit& target, const EffectList& effects,
                       const std::string& origin, Unit* beneficiary, ActionContext* context);
  void AfterSkillHit(Unit& actor, Unit& target, const Data::SkillRecord& skill);
  void AfterHitHook(Unit& attacker, Unit& target, ActionContext* context);
  void ApplyTotalEffects(Unit& actor, const EffectList& effects, std::int64_t total);
  void ApplySupportEffects(Unit& actor, const EffectList& effects);
  void AfterSkill(Unit& actor, Unit& target, const Data::SkillRecord& skill);
  // The basic attack's hooks.
  void OnBasicAttack(Unit& attacker);
  void BasicAttackPoolGain(Unit& attacker);
  void ApplyBasicHitTraits(Unit& attacker, Unit& target, ActionContext* context,
                           const UnitList& allies);

 private:
  // The status table of the running scene (the singleton), asked afresh on every use.
  static StatusTable& Statuses();

  Engine::RandomStream& random_;
  std::unordered_map<std::string, std::unordered_map<std::string, std::int32_t>> unitCounters_;
  std::unordered_map<std::string, std::unordered_set<std::string>> unitMarks_;
  std::unordered_map<std::string, float> unitStoredValues_;

  // ===== private helpers, one block per file (each file's owner adds only to its block)
  // -- EffectResolver.cpp
  // Status lookups for every group: a unit the status table does not know holds nothing (the
  // table itself would answer KeyNotFoundError), so membership is asked first.
  static EntryPtr FindBuffOf(const std::string& unitId, std::string_view key);
  static EntryPtr FindDebuffOf(const std::string& unitId, std::string_view key);
  static EntryPtr FindThirdOf(const std::string& unitId, std::string_view key);
  // Steps 2 to 6 of the guard reduction's expiry: the stored value leaves the table, and the
  // buff goes only while it is still exactly the one given and on its last turn.
  float TakeGuardReduction(const std::string& unitId);
  // -- EffectRolls.cpp
  // -- DamageChanges.cpp
  // -- EffectList.cpp
  // The chance gate of effect entries (lists and action effects alike): 0 and 100 or more pass
  // without a draw; otherwise one integer draw 0-99 that must not exceed the chance, so a
  // negative or NaN chance draws and fails.
  bool PassesEntryChance(float chance);
  void ApplyListEntry(Unit& receiver, const Data::EffectRecord& entry, const std::string& origin,
                      const UnitList* group);
  // The key's extra action; false when the entry ends there (no post-steps).
  bool RunExtraAction(Unit& receiver, const Data::EffectRecord& entry, const std::string& origin,
                      const UnitList* group);
  void ApplyGroupHeal(Unit& receiver, const UnitList* group);
  // -- ActionEffects.cpp
  // Popups of one entry, shown on the target once the entry is done: (text, style) pairs, so a
  // text holding the separator never splits.
  using PopupQueue = std::vector<std::pair<std::string, std::string>>;
  // One entry through every gate; true when it landed.
  bool ResolveActionEntry(Unit& source, Unit& target, const Data::EffectRecord& entry,
                          const std::string& origin, Unit* beneficiary, ActionContext* context);
  // The instant part of key k; false when no debuff is stored after it. k may change to the
  // key the debuff is stored under.
  bool ApplyActionInstantPart(Unit& source, Unit& target, const Data::EffectRecord& entry,
                              std::string& k, std::int32_t turns, float value,
                              Unit* beneficiary, ActionContext* context, PopupQueue& queue);
  // -- FollowUpEffects.cpp
  // The derived entries of a composite key, in order; false when the key is no composite.
  static bool BuildDerivedEntries(const Unit& source, const Unit& target,
                                  const Data::EffectRecord& entry, EffectList& derived);
  // -- HitHandlers.cpp
  // -- OnHitDefinitions.cpp
  // Damage a unit takes from outside the hit itself, raised by a fifth (floored) while it is in
  // a frenzy.
  static std::int64_t IntakeWithFrenzy(std::int64_t amount, const Unit& unit);
  // -- HitReactions.cpp
  ActionQueue actionQueue_;
  // -- TurnStartTraits.cpp
  // -- SkillHandlers.cpp
  // -- EntryPoints.cpp
};

}  // namespace Tarv::Game
