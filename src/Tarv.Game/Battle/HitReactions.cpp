/*
 * Applies what a hit sets off once its damage is known: heals and energy for either side, damage
 * sent back, statuses, trait counters and cooldown cuts. BattleController::ApplyDamage calls most
 * of these EffectResolver methods in a fixed order, handing them the number shown or the HP really
 * lost. Each method looks up its trait or status entry, returns early when there is none, works
 * out an amount, changes the unit and then shows a popup. They share the status table, the
 * resolver's random source and its per-unit counters, so reordering calls changes both the rolls
 * and the HP or energy that later steps see.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/StatLine.h"
#include "Tarv.Data/TriggerLine.h"
#include "Tarv.DataGame/Battle/UnitRoles.h"
#include "Tarv.Game/Battle/ActionContext.h"
#include "Tarv.Game/Battle/EffectMath.h"
#include "Tarv.Game/Battle/EffectPopupTexts.h"
#include "Tarv.Game/Battle/EffectResolver.h"
#include "Tarv.Game/Battle/StatusTable.h"
#include "Tarv.Game/Battle/UnitPopups.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/SaturatingMath.h"

namespace Tarv::Game {

namespace {

namespace K = Config::BattleKeys;
using UnitPopups::Show;
using UnitPopups::ShowDefault;

// "<prefix><amount><damage suffix>": the life-steal family's popup texts.
std::string AmountText(std::string_view prefix, std::int64_t amount) {
  std::string text(prefix);
  text += Engine::NumberFormat::ToString(amount);
  text += EffectKeys::AmountSuffix;
  return text;
}

// The share of a damage that a float percent gives, as the single-precision arithmetic of the
// rules computes it: value / 100 x damage, truncated.
std::int32_t FloatShare(float percent, std::int64_t damage) {
  // At 12.5 percent of 90 damage this computes 0.125 x 90 = 11.25 and gives 11. A result beyond
  // the 32-bit range saturates instead of wrapping.
  return Engine::SaturatingCast<std::int32_t>(percent / 100.0f * static_cast<float>(damage));
}

// The reflect texts by the kind that reflected the damage.
std::string ReflectText(std::int64_t amount) { return EffectKeys::AmountTextA(amount); }
std::string ReflectThirdText(std::int64_t amount) { return EffectKeys::AmountTextB(amount); }
std::string ReflectFullText(std::int64_t amount) { return EffectKeys::AmountTextC(amount); }

// A cut of the cooldowns of the unit's skills, announced with the amount.
std::string CooldownCutText(std::int32_t amount) { return EffectKeys::ValueTextB(amount); }

// A trigger line with skill types answers only skills of those types that aim the default way.
bool RejectsSkill(const Data::TriggerLine& line, const Data::SkillRecord* skill) {
  // Without a list the line accepts whatever comes, a null skill included. With a list a null
  // skill is turned away, and a skill without a type key is passed on as "no type" for the line to
  // judge.
  if (!line.HasSkillTypes()) return false;
  if (skill == nullptr || !skill->IsTargetKindDefault()) return true;
  const std::optional<std::string>& type = skill->TypeKey();
  return !line.AllowsSkillType(type ? std::optional<std::string_view>(*type) : std::nullopt);
}

// Wraps the line as a one-record list, the form ResolveWithRecovery takes. The line's own chance
// travels inside the record and is separate from the roll FireStatusTriggers makes on the status
// entry.
Data::EffectRecordList TriggerRecord(const Data::TriggerLine& line, std::string params) {
  return {std::make_shared<Data::EffectRecord>(line.Kind, line.Turns, line.Value, line.Chance, 1,
                                               line.Mode, std::move(params),
                                               std::string(K::EmptyText))};
}

// The view points into the caller's string, so the entry that owns the text has to stay alive
// while the view is in use.
std::optional<std::string_view> TextOf(const std::optional<std::string>& text) {
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

}  // namespace

// Has to be called before a hit can trigger an endurance trait: CheckEndurance throws when it
// needs the queue and none is set.
void EffectResolver::SetActionQueue(ActionQueue queue) { actionQueue_ = std::move(queue); }

// Shared by LifeStealOnSkill and DrainStrike. The share is computed in double and floored, then
// capped by the missing HP: 15 percent of 130 damage is 19.5, so 19, and a unit missing only 10 HP
// gets 10.
void EffectResolver::LifeStealHeal(Unit& unit, std::int64_t damage, float percent) {
  // Written as a negated comparison so that a NaN percent is refused along with zero and negative
  // ones.
  if (!(percent > 0.0f) || HasBlockingDebuff(unit.GetId())) return;
  const double share =
      std::floor(static_cast<double>(percent) / 100.0 * static_cast<double>(damage));
  const std::int64_t healed = std::min(Engine::SaturatingCast<std::int64_t>(share),
                                       Engine::Headroom(unit.GetMaxHp(), unit.GetHp()));
  // A unit at full HP ends here, with no popup.
  if (healed < 1) return;
  unit.AddHp(healed);
  unit.ShowPopup(AmountText(K::LifeStealPrefix, healed), std::string(EffectKeys::StyleHpGain));
}

// Takes the HP really lost, so a critical hit that removed nothing heals nothing. Summoned members
// are excluded, and the action has to be an attack or a skill.
void EffectResolver::HealOnCritical(Unit& attacker, std::int64_t damage, bool critical,
                                    ActionContext* context) {
  if (!critical || damage <= 0) return;
  if (attacker.IsDefeated() || dynamic_cast<const DataGame::SummonedMember*>(&attacker) != nullptr)
    return;
  if (context == nullptr || !(context->IsAttackAction() || context->IsSkillAction())) return;
  if (HasSuppression(attacker) || HasBlockingDebuff(attacker.GetId())) return;
  // Each matching definition rolls its own chance and heals on its own. The headroom is read again
  // every time, so a second heal only fills what the first one left.
  for (const EffectPtr& definition : attacker.GetSourceCEffects()) {
    if (!definition || definition->Key != K::CritHealTrait) continue;
    if (!Libs::RandomUtil::RollPercent(random_, definition->Chance)) continue;
    // The clamp to zero below matters for a negative Value, which would otherwise turn the heal
    // into a loss.
    const double share =
        std::floor(static_cast<double>(definition->Value) / 100.0 * static_cast<double>(damage));
    const std::int64_t healed =
        std::min(std::max<std::int64_t>(0, Engine::SaturatingCast<std::int64_t>(share)),
                 Engine::Headroom(attacker.GetMaxHp(), attacker.GetHp()));
    if (healed < 1) continue;
    attacker.AddHp(healed);
    attacker.ShowPopup(AmountText(K::CritHealPrefix, healed), std::string(EffectKeys::StyleHpGain));
  }
}

// Takes no damage argument, so the answer comes even when the hit was reduced to 0. The debuff
// lasts 2 turns, has the strength of the thorn buff and names the struck unit as its source.
void EffectResolver::ApplyThorns(Unit& attacker, Unit& target) {
  if (attacker.IsDefeated()) return;
  const EntryPtr thorns = FindBuffOf(target.GetId(), K::ThornBuff);
  if (!thorns) return;
  const std::string attackerId = attacker.GetId();
  const std::string key(K::DetonableB);
  Statuses().ApplyDebuff(attackerId, key, 2, thorns->Value, target.GetId(), std::nullopt,
                         std::string(K::EmptyText), std::string(K::EmptyText));
  // The text is read back from the table, so the debuff has to be applied first.
  ShowDefault(attacker, Statuses().DebuffText(attackerId, key));
}

// ApplyDamage passes the number shown here, not the HP lost. With a 10 percent buff, a 300 damage
// hit on a unit with 50 HP left still steals up to 30.
void EffectResolver::LifeStealFromBuffs(Unit& attacker, std::int64_t damage) {
  if (damage <= 0 || HasBlockingDebuff(attacker.GetId()) || attacker.IsDefeated()) return;
  // Both buffs can pay out on the same hit. The second is capped by the headroom that remains
  // after the first.
  for (std::string_view key : {K::LifeStealBuffA, K::LifeStealBuffB}) {
    const EntryPtr buff = FindBuffOf(attacker.GetId(), key);
    if (!buff) continue;
    // Truncated, not floored: this family has always shown the share that way.
    const double share = static_cast<double>(buff->Value) / 100.0 * static_cast<double>(damage);
    const std::int64_t healed =
        std::min(std::max<std::int64_t>(0, Engine::SaturatingCast<std::int64_t>(share)),
                 Engine::Headroom(attacker.GetMaxHp(), attacker.GetHp()));
    if (healed == 0) continue;
    attacker.AddHp(healed);
    ShowDefault(attacker, AmountText(K::LifeStealBuffPrefix, healed));
  }
}

// The debuff sits on the struck unit, but the one healed is whoever hits it. The percent share is
// worked out first and then passed on as a flat amount, so that only the cap against the
// attacker's maximum HP is left to apply.
void EffectResolver::SiphonFromDebuff(Unit& attacker, Unit& target, std::int64_t damage) {
  if (damage <= 0 || HasBlockingDebuff(attacker.GetId())) return;
  const EntryPtr siphon = FindDebuffOf(target.GetId(), K::SiphonDebuff);
  if (!siphon) return;
  const std::int32_t share = FloatShare(siphon->Value, damage);
  const std::int32_t gained = EffectMath::CappedGain(K::FlatMode, static_cast<float>(share),
                                                     attacker.GetMaxHp(), attacker.GetHp());
  // Shown even when nothing was missing: the siphon still answered the hit.
  attacker.AddHp(gained);
  ShowDefault(attacker, AmountText(K::SiphonHealPrefix, gained));
}

// Answers skill actions only, while DrainStrike answers attack actions only.
void EffectResolver::LifeStealOnSkill(Unit& attacker, std::int64_t damage, ActionContext* context) {
  if (damage <= 0 || attacker.IsDefeated() || context == nullptr || !context->IsSkillAction())
    return;
  if (const EffectPtr trait = FindTrait(attacker, K::LifeStealTrait)) {
    LifeStealHeal(attacker, damage, trait->Value);
  }
}

// Works in two independent halves: a life steal from the damage, then an energy transfer of up to
// the trait's A value. A blocking debuff stops the heal inside LifeStealHeal but not the transfer.
void EffectResolver::DrainStrike(Unit& attacker, Unit& target, std::int64_t damage,
                                 ActionContext* context) {
  if (damage <= 0 || attacker.IsDefeated() || context == nullptr || !context->IsAttackAction())
    return;
  const EffectPtr trait = FindTrait(attacker, K::DrainStrikeTrait);
  if (!trait) return;
  LifeStealHeal(attacker, damage, trait->Value);

  const float a = Data::StatLine::Parse(std::string_view(trait->Params)).A;
  // The inner clamp treats negative energy as empty, so the amount taken can't turn into a gift to
  // the target.
  std::int64_t drained = std::min(Engine::SaturatingCast<std::int64_t>(a),
                                  std::max<std::int64_t>(0, target.GetEnergy()));
  if (drained < 1) return;
  target.AddEnergy(-drained);
  Show(target, EffectKeys::PoolChangePopup(Engine::ClampToInt32(-drained)));
  // Recorded before the attacker's own cap is applied. With A at 30, a target holding 20 energy
  // and an attacker with room for 5, the target loses 20, the context records 20 and the attacker
  // gains 5.
  context->AddAmount(drained);

  drained = std::min(drained, Engine::Headroom(attacker.GetMaxEnergy(), attacker.GetEnergy()));
  if (drained < 1) return;
  attacker.AddEnergy(drained);
  Show(attacker, EffectKeys::PoolChangePopup(Engine::ClampToInt32(drained)));
}

// Depends on a chance and not on the damage, so it can also answer a hit that dealt nothing.
void EffectResolver::RetaliationHeal(Unit& attacker, Unit& target) {
  if (HasBlockingDebuff(target.GetId())) return;
  const EffectPtr trait = target.FindEffect(K::RetaliationHealTrait);
  if (!trait || !Libs::RandomUtil::RollPercent(random_, trait->Chance)) return;
  // A share of the attacker's maximum, not the target's: a strong attacker heals a lot.
  std::int64_t healed = FloatShare(trait->Value, attacker.GetMaxHp());
  if (healed < 1) return;
  // The cap comes after the test for less than 1, so a target at full HP still gets its popup,
  // with an amount of 0.
  healed = std::min(healed, Engine::Headroom(target.GetMaxHp(), target.GetHp()));
  target.AddHp(healed);
  Show(target, EffectKeys::TraitHpPopup(Engine::ClampToInt32(healed)));
}

// Turns a percentage of the damage shown into energy for the struck unit. A share that truncates
// to 0 ends silently, while a share cut to 0 by a full pool is still announced.
void EffectResolver::EnergyOnHit(Unit& target, std::int64_t damage) {
  if (damage <= 0) return;
  const EffectPtr trait = target.FindEffect(K::PoolOnHitTrait);
  if (!trait) return;
  std::int64_t gained = FloatShare(trait->Value, damage);
  if (gained < 1) return;
  gained = std::min(gained, Engine::Headroom(target.GetMaxEnergy(), target.GetEnergy()));
  target.AddEnergy(gained);
  Show(target, EffectKeys::PrefixedPoolPopupB(Engine::ClampToInt32(gained)));
}

// The trait and the buff it grants use the same key, once looked up as a trait and once in the
// status table.
void EffectResolver::GrantStance(Unit& target, std::int64_t damage) {
  if (damage < 1 || target.IsDefeated()) return;
  const EffectPtr trait = FindTrait(target, K::StanceBuff);
  if (!trait || !(trait->Value > 0.0f)) return;
  const std::string id = target.GetId();
  // A stance already held is neither refreshed nor announced again.
  if (FindBuffOf(id, K::StanceBuff)) return;
  Statuses().ApplyBuff(id, std::string(K::StanceBuff), 1, trait->Value, id, std::nullopt,
                       std::string(K::EmptyText), std::string(K::EmptyText));
  for (const std::string& text : StatusTable::StanceTexts()) ShowDefault(target, text);
}

// While the unit is suppressed its stance is kept instead of being used up.
void EffectResolver::ConsumeStance(Unit& unit) {
  const std::string id = unit.GetId();
  if (FindDebuffOf(id, K::Suppression)) return;
  if (FindBuffOf(id, K::StanceBuff)) Statuses().RemoveBuff(id, std::string(K::StanceBuff));
}

// Follows the same steps as EnergyOnHit, but from a buff entry and into HP, and a blocking debuff
// on the struck unit stops it.
void EffectResolver::HealFromDamageTaken(Unit& target, std::int64_t damage) {
  if (damage <= 0 || HasBlockingDebuff(target.GetId())) return;
  const EntryPtr buff = FindBuffOf(target.GetId(), K::DamageHealBuff);
  if (!buff) return;
  std::int64_t healed = FloatShare(buff->Value, damage);
  if (healed < 1) return;
  healed = std::min(healed, Engine::Headroom(target.GetMaxHp(), target.GetHp()));
  target.AddHp(healed);
  Show(target, EffectKeys::HpEffectPopup(Engine::ClampToInt32(healed)));
}

// Two groups send damage back: up to three buffs, then the permanent entries. Every match deals
// its own damage and none ends the search, so several can answer one hit.
void EffectResolver::ReflectDamage(Unit& attacker, Unit& target, std::int64_t damage) {
  const std::string targetId = target.GetId();
  for (std::string_view key : {K::ReflectFull, K::RegenBuffSmall, K::RegenBuffLarge}) {
    const EntryPtr buff = FindBuffOf(targetId, key);
    if (!buff) continue;
    const bool full = key == K::ReflectFull;
    // The full kind ignores the Value of its entry and returns the whole damage.
    const float percent = full ? 100.0f : buff->Value;
    // With 200 damage and a 25 percent buff, 50 is reflected. The popup is given -50, while an
    // attacker in a frenzy takes 60.
    const std::int64_t reflected =
        Engine::SaturatingCast<std::int32_t>(static_cast<float>(damage) * percent / 100.0f);
    const std::string text = full ? ReflectFullText(Engine::SaturatingNegate(reflected))
                                  : ReflectText(Engine::SaturatingNegate(reflected));
    // The popup shows what was reflected; the attacker takes it raised by its own intake buff.
    attacker.TakeDamage(IntakeWithFrenzy(reflected, attacker));
    ShowDefault(attacker, text);
  }

  // The second group lives in the permanent table, so a unit without permanent entries is done
  // here.
  if (!Statuses().HasPermanentUnit(targetId)) return;
  for (const EntryPtr& entry : Statuses().FindThirds(targetId, {std::string(K::ReflectThird)})) {
    // Only entries whose unit text is the reflect key itself roll Value2 as a chance. The others
    // always answer.
    if (entry->UnitText && *entry->UnitText == K::ReflectThird &&
        !Libs::RandomUtil::RollPercent(random_, entry->Value2)) {
      continue;
    }
    // Unlike the buffs above, the raised amount is also the one shown: 50 returned to an attacker
    // in a frenzy is taken and announced as 60.
    const std::int64_t returned = IntakeWithFrenzy(FloatShare(entry->Value, damage), attacker);
    attacker.TakeDamage(returned);
    ShowDefault(attacker, ReflectThirdText(Engine::SaturatingNegate(returned)));
  }
}

// Runs in four stages: the defender's fixed reactions, the curse it may return, the attacker's
// on-hit entries, and last the target's on-struck entries.
void EffectResolver::FireStatusTriggers(Unit& attacker, Unit& target,
                                        const Data::SkillRecord* skill) {
  ApplyDefenderReactions(attacker, target);

  const std::string attackerId = attacker.GetId();
  const std::string targetId = target.GetId();
  // The curse is good for one hit, since the buff is removed once it has answered. Its Value is
  // the number of turns of the debuff, not its strength.
  if (const EntryPtr curse = FindBuffOf(targetId, K::CurseReturnBuff)) {
    static constexpr std::array<std::string_view, 4> kCurses = {
        K::PriorityDebuffA, K::IncapacitatingDebuffA, K::PriorityDebuffB, K::BaneC};
    // The clamp keeps the index within the four keys even if the roll gives 5, which would then
    // select the last one. A pick of 3 becomes index 2, PriorityDebuffB.
    const std::int32_t pick = Libs::RandomUtil::RangeInt(random_, 1, 5);
    const std::string key(kCurses[static_cast<std::size_t>(std::clamp(pick, 1, 4) - 1)]);
    Statuses().ApplyDebuff(attackerId, key, Engine::SaturatingCast<std::int32_t>(curse->Value),
                           1.0f, std::string(K::EmptyText), std::nullopt, std::string(K::EmptyText),
                           std::string(K::EmptyText));
    Statuses().RemoveBuff(targetId, std::string(K::CurseReturnBuff));
    ShowDefault(attacker, Statuses().DebuffText(attackerId, key));
  }

  if (Statuses().HasPermanentUnit(attackerId)) {
    for (const EntryPtr& entry :
         Statuses().ThirdInstances(attackerId, std::string(K::OnHitTrigger))) {
      const std::optional<Data::TriggerLine> line =
          Data::TriggerLine::Parse(TextOf(entry->SourceB));
      // An entry whose text doesn't parse as a trigger line is passed over.
      if (!line) continue;
      // The chance rolled here is the entry's Value2. Only the origin mark has it raised by the
      // attacker's skill chance bonus.
      float chance = entry->Value2;
      if (line->Kind == K::OriginMark) chance = AddSkillChanceBonus(attacker, chance);
      // Rolled before the skill type is checked, so a line that then rejects the skill has already
      // had its roll. Swapping the two would shift the random results of everything that follows.
      if (!Libs::RandomUtil::RollPercent(random_, chance)) continue;

      if (line->Kind == K::TriggerEffectA || line->Kind == K::IncapacitatingDebuffC) {
        if (RejectsSkill(*line, skill)) continue;
        ResolveWithRecovery(attacker, target, TriggerRecord(*line, std::string(K::EmptyText)),
                            std::string(K::EmptyText), nullptr, nullptr);
      } else if (line->Kind == K::TriggerRecover) {
        if (RejectsSkill(*line, skill)) continue;
        // One Value serves as the percentage for both HP and energy. The two gains use different
        // helpers, and only the energy one rounds.
        const std::int32_t hp = EffectMath::CappedGain(K::PercentMode, line->Value,
                                                       attacker.GetMaxHp(), attacker.GetHp());
        attacker.AddHp(hp);
        Show(attacker, EffectKeys::HpChangePopup(hp));
        const std::int32_t energy = EffectMath::CappedGainRounded(
            K::PercentMode, line->Value, attacker.GetMaxEnergy(), attacker.GetEnergy());
        attacker.AddEnergy(energy);
        Show(attacker, EffectKeys::PoolChangePopup(energy));
      } else if (line->Kind == K::OriginMark) {
        // The origin mark passes the skill's id along as the origin of the effect; the other kinds
        // don't.
        const std::string origin =
            skill != nullptr && skill->SkillId() ? *skill->SkillId() : std::string(K::EmptyText);
        ResolveWithRecovery(attacker, target, TriggerRecord(*line, std::string(K::EmptyText)),
                            origin, nullptr, nullptr);
      }
    }
  }

  if (!Statuses().HasUnit(targetId)) return;
  for (const EntryPtr& entry :
       Statuses().BuffInstances(targetId, std::string(K::OnStruckTrigger))) {
    const std::optional<Data::TriggerLine> line = Data::TriggerLine::Parse(TextOf(entry->SourceB));
    if (!line) continue;
    // For a listed debuff the line's skill type codes become the parameters of the record. They
    // aren't used as a filter here, so the skill that struck makes no difference.
    const bool listed = line->Kind == K::ListedDebuff;
    if (!listed && line->Kind != K::EvasionDownDebuffC) continue;
    // The struck unit answers the one that hit it; the record's own chance is rolled there.
    ResolveWithRecovery(
        target, attacker,
        TriggerRecord(*line, listed ? line->SkillTypeCodesText() : std::string(K::EmptyText)),
        std::string(K::EmptyText), nullptr, nullptr);
  }
}

// Up to three buffs on the struck unit each burn a percentage of the attacker's energy. They run
// one after another, so each loss is capped by the energy the earlier ones left.
void EffectResolver::ApplyBackfire(Unit& attacker, Unit& target) {
  const std::string targetId = target.GetId();
  for (std::string_view key : {K::CleansingHealBoostA, K::CleansingHealBoostB, K::BackfireBuffC}) {
    const EntryPtr buff = FindBuffOf(targetId, key);
    if (!buff) continue;
    float percent = buff->Value;
    // These two kinds take their percentage from the entry's parameter, falling back to 10 and 15.
    // The third kind uses the Value of its entry.
    if (key == K::CleansingHealBoostA) percent = ParamOrDefault(buff, 10.0f);
    if (key == K::CleansingHealBoostB) percent = ParamOrDefault(buff, 15.0f);
    const std::int32_t lost = EffectMath::CappedLoss(K::PercentMode, percent,
                                                     attacker.GetMaxEnergy(), attacker.GetEnergy());
    attacker.AddEnergy(-static_cast<std::int64_t>(lost));
    Show(attacker,
         EffectKeys::PoolChangePopup(Engine::ClampToInt32(-static_cast<std::int64_t>(lost))));
  }
  // The last rule rewards the struck unit itself, and it doesn't depend on the energy losses
  // above.
  if (const EntryPtr stance = FindBuffOf(targetId, K::CleansingStance)) {
    const std::int32_t cut = Engine::SaturatingCast<std::int32_t>(stance->Value);
    target.ReduceCooldowns(cut, 3);
    ShowDefault(target, CooldownCutText(cut));
  }
}

// Looks for an endurance trait in the three effect sources, in order, and stops at the first that
// applies, so one hit queues at most one buff.
void EffectResolver::CheckEndurance(Unit& target, std::int64_t damage) {
  if (damage < 1) return;
  for (const auto& list :
       {target.GetSourceAEffects(), target.GetSourceBEffects(), target.GetSourceCEffects()}) {
    for (const EffectPtr& definition : list) {
      if (!definition || definition->Key != K::EnduranceTrait) continue;
      // The damage has to exceed the threshold: with a Value of 500, a hit for 500 does nothing
      // and one for 501 triggers the trait.
      if (!(definition->Value < static_cast<float>(damage))) continue;
      if (!actionQueue_) {
        throw Engine::NullReferenceError(
            "EffectResolver::CheckEndurance: no unit action queue to defer the endured buff to");
      }
      ShowDefault(target, std::string(K::EnduredText));
      const std::string id = target.GetId();
      const std::int32_t turns = definition->Turns;
      // The callback captures only the id and the turns, by value, because it may run after this
      // call has returned. A captured reference to the unit or the definition could be dangling by
      // then.
      actionQueue_(id, [id, turns] {
        StatusTable::Instance()->ApplyBuff(id, std::string(K::EnduredBuff), turns, 0.0f, id,
                                           std::nullopt, std::string(K::EmptyText),
                                           std::string(K::EmptyText));
      });
      return;
    }
  }
}

// ApplyDamage calls this at the end of every hit, so the counts and energy changes here go by
// hits, not by whole actions.
void EffectResolver::AfterAction(Unit& attacker, ActionContext* context) {
  const std::string id = attacker.GetId();
  for (const EffectPtr& definition : attacker.GetEffectDefinitions()) {
    if (!definition) continue;
    if (definition->Key == K::PoolOnActionTrait) {
      // Not tied to the damage: the share is of the attacker's maximum energy. The popup appears
      // even when the pool is full.
      const std::int64_t gained =
          std::min<std::int64_t>(FloatShare(definition->Value, attacker.GetMaxEnergy()),
                                 Engine::Headroom(attacker.GetMaxEnergy(), attacker.GetEnergy()));
      attacker.AddEnergy(gained);
      Show(attacker, EffectKeys::PoolChangePopup(Engine::ClampToInt32(gained)));
    } else if (definition->Key == K::ChargeTrait) {
      if (context == nullptr || !context->IsAttackAction()) continue;
      const std::int32_t needed = Engine::SaturatingCast<std::int32_t>(
          Data::StatLine::Parse(std::string_view(definition->Params)).S);
      // A threshold below 1 switches the trait off, where it would otherwise be met on every
      // attack.
      if (needed < 1) continue;
      const std::string key(K::ChargeTrait);
      const std::int32_t count = IncrementCounter(id, key);
      // With a threshold of 3, the first two attacks show 1 and 2 of 3. The third resets the
      // counter and grants the charged buff for 1 turn.
      if (count < needed) {
        ShowDefault(attacker, Engine::Format(K::ChargeProgressFormat, count, needed));
        continue;
      }
      ResetCounter(id, key);
      Statuses().ApplyBuff(id, std::string(K::ChargedBuff), 1, definition->Value, id, std::nullopt,
                           std::string(K::EmptyText), std::string(K::EmptyText));
      ShowDefault(attacker, Statuses().BuffText(id, std::string(K::ChargedBuff)));
    }
  }
  // Runs after the gains above, so energy just won can be burned at once. Several burns on one
  // unit each take their own loss.
  for (std::string_view key : {K::BurnDebuffA, K::BurnDebuffB, K::BurnDebuffC, K::BurnDebuffD}) {
    const EntryPtr burn = FindDebuffOf(id, key);
    if (!burn) continue;
    const std::int32_t lost = EffectMath::CappedLoss(K::PercentMode, BurnPercent(burn),
                                                     attacker.GetMaxEnergy(), attacker.GetEnergy());
    attacker.AddEnergy(-static_cast<std::int64_t>(lost));
    Show(attacker, EffectKeys::PoolLossPopup(lost));
  }
}

// Answers only buffs taken off by somebody else, and only while the target still stands.
void EffectResolver::OnBuffsStripped(Unit& source, Unit& target, std::int32_t strippedCount) {
  if (strippedCount <= 0 || source.GetId() == target.GetId() || target.IsDefeated()) return;
  const EffectPtr trait = FindTrait(target, K::StripResponseTrait);
  if (!trait || !(trait->Value > 0.0f)) return;
  const std::string id = target.GetId();
  // The counter is used as a flag, so only its presence is tested. It is set after the trait
  // checks, so a trait without a positive Value never uses it up.
  const std::string key(K::StripResponseTrait);
  // Once between two of the target's turns, however many dispels land on it.
  if (HasCounter(id, key)) return;
  IncrementCounter(id, key);
  const std::int32_t cut = Engine::SaturatingCast<std::int32_t>(trait->Value);
  target.ReduceCooldowns(cut, 0);
  ShowDefault(target, CooldownCutText(cut));
}

}  // namespace Tarv::Game
