/*
 * Chooses an automatic action for a party unit and keeps the cooldown counters that limit its
 * skills. InitAsync must finish first: it fills the two skill lists and gives each listed skill a
 * counter in cooldowns_, keyed by skill id. ChooseSkill lowers the counters, gathers the skills
 * that are ready and affordable, draws one at random and restarts its counter; with none ready it
 * falls back to guard or attack. The cooldown methods change the same counters between choices, so
 * their effect shows in the next ChooseSkill.
 */
#include "Tarv.DataGame/Battle/AutoSkillPicker.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.DataGame/Battle/BattleHost.h"
#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::DataGame {
namespace {

namespace Keys = Config::BattleKeys;

// The id is taken by value so that the coroutine owns it across the suspension.
Engine::Task<Engine::Ref<Engine::Object>> LoadThroughContent(std::string skillId) {
  Engine::Ref<Managers::TimerItemDefinition> definition =
      co_await Services::ContentGetters::GetTimerItemDefinitionAsync(skillId);
  co_return Engine::Ref<Engine::Object>(definition);
}

// One loader shared by all pickers; while it is empty, InitAsync goes through LoadThroughContent.
AutoSkillPicker::DefinitionLoader& Loader() {
  static AutoSkillPicker::DefinitionLoader loader;
  return loader;
}

std::string IdOf(const Data::SkillRecord& skill) { return skill.SkillId().value_or(std::string()); }

bool IsExtraKind(const std::string& kind) {
  return kind == Keys::SkillKindDefault || kind == Keys::SkillKindB ||
         kind == Keys::SkillKindSingle || kind == Keys::SkillKindC;
}

Core::IStatusTableSlot& StatusQuery(const char* step) {
  auto slot = Core::SceneReferenceRegistry::GetSlot1();
  if (!slot)
    throw Engine::NullReferenceError(std::string("AutoSkillPicker.") + step +
                                     ": no status query service is registered (slot 1)");
  return *slot.Get();
}

// A buff or a debuff of the key held by the unit.
bool HasStatus(Core::IStatusTableSlot& query, const std::string& unitId, const std::string& key) {
  return query.FindBuff(unitId, key) != nullptr || query.FindDebuff(unitId, key) != nullptr;
}

}  // namespace

// ---- definitions ----------------------------------------------------------------------------

std::shared_ptr<Data::SkillRecord> PartySkillDefinition::ToRecord() const {
  // Null effects are dropped, so the front effect that ChooseSkill tests is the first one that
  // exists.
  Data::EffectRecordList effects;
  for (const auto& d : Effects) {
    if (!d) continue;
    effects.push_back(std::make_shared<Data::EffectRecord>(
        d->Key, d->Turns, d->Value, d->Chance, d->ExtraA, d->ExtraB, d->Params, d->Tag));
  }
  return std::make_shared<Data::SkillRecord>(SkillName, Level, Cost, Cooldown, TypeKey, SkillId,
                                             std::move(effects), TargetCount, KindNumber, Power,
                                             HitCount, PresentationKey);
}

void AutoSkillPicker::SetDefinitionLoader(DefinitionLoader loader) { Loader() = std::move(loader); }

void AutoSkillPicker::ResetStatics() { Loader() = nullptr; }

// ---- loading --------------------------------------------------------------------------------

Engine::Task<void> AutoSkillPicker::InitAsync(PartyUnit* owner) {
  // The old state goes before the arguments are checked, so a call that throws on a null owner or
  // profile leaves no skills or counters from an earlier owner.
  cooldowns_.clear();
  owner_ = owner;
  ownerLife_ =
      owner != nullptr ? Engine::Ref<Engine::Component>(owner) : Engine::Ref<Engine::Component>();
  skills_.clear();
  extraSkills_.clear();
  definitions_.clear();
  if (owner == nullptr) throw Engine::ArgumentNullError("AutoSkillPicker.InitAsync: owner");
  const auto profile = owner->Profile();
  if (!profile) throw Engine::ArgumentNullError("AutoSkillPicker.InitAsync: the owner's profile");

  // Both skill lists share one counter map, so an extra skill with the id of a loaded skill is
  // rejected just like a repeat within one list.
  auto addCounter = [this](const std::string& id) {
    if (!cooldowns_.emplace(id, 0).second)
      throw Engine::InvalidOperationError("AutoSkillPicker.InitAsync: skill id '" + id +
                                          "' comes twice");
  };

  // A copy held by the coroutine, so the loop does not depend on the profile's own list staying
  // unchanged during the awaits.
  const std::vector<std::string> ids = profile->SkillIds.value_or(std::vector<std::string>());
  for (const std::string& id : ids) {
    // Two awaits in one conditional expression miscount the result's references under g++ 12:
    // one await per statement.
    Engine::Ref<Engine::Object> loaded;
    if (const DefinitionLoader& loader = Loader()) {
      loaded = co_await loader(id);
    } else {
      loaded = co_await LoadThroughContent(id);
    }
    auto* definition = loaded ? dynamic_cast<PartySkillDefinition*>(loaded.Get()) : nullptr;
    if (definition == nullptr) continue;  // missing, destroyed or no skill: skipped
    auto record = definition->ToRecord();
    skills_.push_back(record);
    // Pushed together with the record, so equal indexes in skills_ and definitions_ belong to the
    // same skill.
    definitions_.push_back(loaded);
    addCounter(IdOf(*record));
  }
  if (profile->Skills) {
    for (const auto& skill : *profile->Skills) {
      // An extra skill below level 1 or of another kind gets neither a list entry nor a counter.
      if (!skill || skill->Level() < 1 || !IsExtraKind(skill->Kind)) continue;
      extraSkills_.push_back(skill);
      addCounter(IdOf(*skill));
    }
  }
}

std::vector<Engine::Ref<Engine::Object>> AutoSkillPicker::GetDefinitions() const {
  return definitions_;
}

// ---- the choice -----------------------------------------------------------------------------

Engine::RandomStream& AutoSkillPicker::Stream(const char* step) const {
  // A stream set on the picker wins over the owner's. With neither there is an error, not a
  // substitute source of randomness.
  Engine::RandomStream* stream = random_ != nullptr  ? random_
                                 : owner_ != nullptr ? owner_->RandomStream()
                                                     : nullptr;
  if (stream == nullptr)
    throw Engine::InvalidOperationError(std::string("AutoSkillPicker.") + step +
                                        ": no battle random stream was handed in");
  return *stream;
}

AutoSkillChoice AutoSkillPicker::ChooseSkill(BattleUnit& target) {
  // owner_ is a plain pointer and cannot tell that the unit is gone; ownerLife_ is tested with it
  // before any use.
  if (owner_ == nullptr || !ownerLife_)
    throw Engine::NullReferenceError("AutoSkillPicker.ChooseSkill: the picker has no owner");
  auto hostSlot = Core::SceneReferenceRegistry::GetSlot0();
  auto* host = hostSlot ? dynamic_cast<BattleHost*>(hostSlot.Get()) : nullptr;
  if (host == nullptr)
    throw Engine::NullReferenceError(
        "AutoSkillPicker.ChooseSkill: no battle host is registered (slot 0)");
  // The host, the status query and the stream are all resolved before the counters are lowered, so
  // a missing one throws without costing a turn of cooldown.
  auto& query = StatusQuery("ChooseSkill");
  auto& random = Stream("ChooseSkill");

  // One call is one turn of the owner.
  for (auto& [id, turns] : cooldowns_)
    if (turns > 0) --turns;

  const std::string ownerId = owner_->GetId();
  SkillRecordList ready;
  auto consider = [&](const SkillRecordList& list) {
    for (const auto& skill : list) {
      if (!skill) continue;
      const auto found = cooldowns_.find(IdOf(*skill));
      if (found != cooldowns_.end() && found->second > 0) continue;
      // Energy equal to the previewed cost is enough. The cost is only compared here; this method
      // does not deduct it.
      if (owner_->GetEnergy() < host->PreviewUnitIncoming(ownerId, skill->Cost())) continue;
      ready.push_back(skill);
    }
  };
  consider(skills_);
  consider(extraSkills_);

  if (!ready.empty()) {
    const std::string targetId = target.GetId();
    // Drawn from a copy, because ready must stay complete for the fallback draw below.
    SkillRecordList pool = ready;
    std::shared_ptr<Data::SkillRecord> chosen;
    while (!pool.empty()) {
      const std::int32_t index = random.Range(0, static_cast<std::int32_t>(pool.size()));
      auto skill = pool[static_cast<std::size_t>(index)];
      // A drawn skill leaves the pool whether it is accepted or not, so the loop ends after at
      // most as many draws as there are ready skills.
      pool.erase(pool.begin() + index);
      const auto& effects = skill->Effects();
      // Only the first effect decides. A skill without effects, or whose first effect is null, is
      // never rejected.
      const bool rejected = effects && !effects->empty() && effects->front() &&
                            HasStatus(query, targetId, effects->front()->Key);
      if (!rejected) {
        chosen = std::move(skill);
        break;
      }
    }
    // Every ready skill met a status the target already has: one of them anyway.
    if (!chosen)
      chosen =
          ready[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(ready.size())))];
    // The next call lowers the counter before testing it. With a cooldown of 3 the following calls
    // see 2, 1 and 0, so the skill misses two choices and is ready in the third; a cooldown of 1
    // misses none.
    cooldowns_[IdOf(*chosen)] = chosen->Cooldown();
    return {std::string(Keys::TargetKindDefault), chosen};
  }

  // Reached only when no skill is ready. Either status on the owner forces a guard and skips the
  // random draw below.
  if (HasStatus(query, ownerId, std::string(Keys::DisablingDebuffA)) ||
      HasStatus(query, ownerId, std::string(Keys::DisablingDebuffB)))
    return {std::string(Keys::GuardActionKind), nullptr};
  // The upper bound is exclusive, as in the index draws above: the values are 0 to 3, so guard
  // comes one time in four and attack otherwise.
  if (random.Range(0, 4) == 0) return {std::string(Keys::GuardActionKind), nullptr};
  return {std::string(Keys::AttackActionKind), nullptr};
}

// ---- cooldowns ------------------------------------------------------------------------------

std::vector<std::string> AutoSkillPicker::SkillIdsOfCode(std::int32_t code) const {
  std::vector<std::string> ids;
  // Only skills_ is searched, so AddCooldown and ReduceCooldown do not reach the extra skills.
  for (const auto& skill : skills_) {
    if (!skill) continue;
    if (code != AllSkills && skill->TypeIndex() != code) continue;
    const std::string id = IdOf(*skill);
    // Ids without a counter are left out, which keeps the callers' cooldowns_[id] from creating
    // new entries.
    if (cooldowns_.count(id) == 0) continue;
    ids.push_back(id);
  }
  return ids;
}

void AutoSkillPicker::AddCooldown(std::int32_t amount, std::int32_t code) {
  if (code == RandomSkill) {
    std::vector<std::string> ids;
    // Each id is kept once, so that a repeated one would not gain a higher chance in the draw.
    for (const auto& id : SkillIdsOfCode(AllSkills))
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    // Leaves before Stream is asked, so with nothing to change no stream is needed and no random
    // number is used up.
    if (ids.empty()) return;
    const std::int32_t index =
        Stream("AddCooldown").Range(0, static_cast<std::int32_t>(ids.size()));
    auto& value = cooldowns_[ids[static_cast<std::size_t>(index)]];
    // Held at zero or above: a counter of 2 with an amount of -5 becomes 0.
    value = std::max<std::int64_t>(0, Engine::SaturatingAdd(value, amount));
    return;
  }
  // Codes outside AllSkills to 7 are ignored without an error; RandomSkill has already been
  // handled above.
  if (code < AllSkills || code > 7) return;
  for (const auto& id : SkillIdsOfCode(code)) {
    auto& value = cooldowns_[id];
    // A running counter is extended, 2 and 3 giving 5, while one that is not running starts at the
    // amount.
    value = value > 0 ? Engine::SaturatingAdd(value, amount) : amount;
  }
}

void AutoSkillPicker::ReduceCooldown(std::int32_t amount, std::int32_t code) {
  if (code < AllSkills || code > 7) return;
  for (const auto& id : SkillIdsOfCode(code)) {
    auto& value = cooldowns_[id];
    // Stops at zero: 2 reduced by 3 gives 0, so no credit carries over to a later cooldown.
    value = std::max<std::int64_t>(0, Engine::SaturatingSub(value, amount));
  }
}

std::optional<std::int64_t> AutoSkillPicker::CooldownOf(const std::string& skillId) const {
  const auto found = cooldowns_.find(skillId);
  // An unknown id gives no value, which keeps it apart from a known skill whose counter is 0.
  if (found == cooldowns_.end()) return std::nullopt;
  return found->second;
}

void AutoSkillPicker::SetCooldown(const std::string& skillId, std::int64_t value) {
  const auto found = cooldowns_.find(skillId);
  if (found == cooldowns_.end())
    throw Engine::KeyNotFoundError("AutoSkillPicker.SetCooldown: no skill '" + skillId + "'");
  // Stored as given. A value of 1 or less makes the skill ready in the next ChooseSkill as far as
  // its cooldown goes, since that call lowers positive counters first.
  found->second = value;
}

}  // namespace Tarv::DataGame

// The loader is static and outlives each picker, so a reset has to clear it separately; afterwards
// loading goes through the content getters again.
ENGINE_STATIC_RESET("Tarv::DataGame::AutoSkillPicker loader",
                    { Tarv::DataGame::AutoSkillPicker::ResetStatics(); })
