#pragma once
// AutoSkillPicker: lets a party unit act without player input. It loads the unit's skills
// from its profile, keeps a cooldown counter per skill id, and each turn of the unit answers
// what it does: a ready skill (one the target does not already suffer, where it can), a basic
// attack, or a guard turn. Cooldown effects lengthen or shorten the counters in between.
// Every draw takes the battle's stream, handed in by the owner.
// Owned by: the party unit's GameObject (a component). Thread: main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Managers/PlayerState/TimerItemDefinition.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class RandomStream;
}

namespace Tarv::DataGame {

class BattleUnit;

// A skill as content defines it for the automatic choice: the item definition that the
// general item-definition getter loads for a skill id, with the skill's own fields.
class PartySkillDefinition : public Managers::TimerItemDefinition {
  ENGINE_SCRIPTABLE_OBJECT(PartySkillDefinition, Managers::TimerItemDefinition)
  ENGINE_ASSET_FIELDS(SkillId, SkillName, Level, Cost, Cooldown, TypeKey, KindNumber, TargetCount,
                      Power, HitCount, PresentationKey, Effects)

 public:
  PartySkillDefinition() = default;

  // A record built from the fields; destroyed effect definitions are left out.
  std::shared_ptr<Data::SkillRecord> ToRecord() const;

  std::optional<std::string> SkillId;
  std::optional<std::string> SkillName;
  std::int64_t Level = 0;
  std::int64_t Cost = 0;
  std::int64_t Cooldown = 0;
  std::optional<std::string> TypeKey;
  std::int64_t KindNumber = 0;
  std::int64_t TargetCount = 0;
  std::int64_t Power = 0;
  std::int64_t HitCount = 0;
  std::optional<std::string> PresentationKey;
  std::vector<Engine::Ref<Data::EffectDefinition>> Effects;
};

class AutoSkillPicker final : public Engine::Behaviour {
  ENGINE_COMPONENT(AutoSkillPicker, Engine::Behaviour)

 public:
  // id -> the definition, or none when it is missing. The default goes through the content
  // getters; a definition that is no PartySkillDefinition counts as missing.
  using DefinitionLoader =
      std::function<Engine::Task<Engine::Ref<Engine::Object>>(const std::string& skillId)>;
  // Skill type codes of the cooldown operations: 0 every skill, 1..7 one type
  // (SkillTypeA..SkillTypeG), -1 one skill at random (AddCooldown only).
  static constexpr std::int32_t AllSkills = 0;
  static constexpr std::int32_t RandomSkill = -1;

  AutoSkillPicker() = default;

  // The loader every picker uses (none: the content getters again).
  static void SetDefinitionLoader(DefinitionLoader loader);
  static void ResetStatics();

  // (Re)loads the owner's skills one after the other and sets every counter to 0.
  // ArgumentNullError without an owner or profile; InvalidOperationError for a skill id
  // that comes twice.
  Engine::Task<void> InitAsync(PartyUnit* owner);
  // One turn of the owner: counters down, then a ready skill, an attack or a guard turn.
  // NullReferenceError without an owner, battle host (slot 0) or status query (slot 1);
  // InvalidOperationError without the battle's stream.
  AutoSkillChoice ChooseSkill(BattleUnit& target);
  void AddCooldown(std::int32_t amount, std::int32_t code);
  void ReduceCooldown(std::int32_t amount, std::int32_t code);
  // A copy of the loaded definitions, in profile order.
  std::vector<Engine::Ref<Engine::Object>> GetDefinitions() const;

  // The stream draws take; the owner hands in the battle's. Without one the owner's is used.
  void SetRandomStream(Engine::RandomStream* random) { random_ = random; }

  // ---- State (read by tests and the status view)
  // Remaining turns per skill id.
  const std::map<std::string, std::int64_t>& Cooldowns() const { return cooldowns_; }
  // The counter of one skill id (none when the picker has no such skill).
  std::optional<std::int64_t> CooldownOf(const std::string& skillId) const;
  void SetCooldown(const std::string& skillId, std::int64_t value);
  const SkillRecordList& Skills() const { return skills_; }
  const SkillRecordList& ExtraSkills() const { return extraSkills_; }
  PartyUnit* Owner() const { return owner_; }

 private:
  Engine::RandomStream& Stream(const char* step) const;
  std::vector<std::string> SkillIdsOfCode(std::int32_t code) const;

  std::map<std::string, std::int64_t> cooldowns_;
  std::vector<Engine::Ref<Engine::Object>> definitions_;
  PartyUnit* owner_ = nullptr;
  Engine::Ref<Engine::Component> ownerLife_;
  SkillRecordList skills_;
  SkillRecordList extraSkills_;
  Engine::RandomStream* random_ = nullptr;
};

}  // namespace Tarv::DataGame
