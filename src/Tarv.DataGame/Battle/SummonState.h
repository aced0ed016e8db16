#pragma once
// A summoned unit's battle-time data: which summon it is, whose it is, its HP and second pool
// and the skills its level allows, validated and built once by Init.
// Owned by: the battle presentation code that set the summon up, shared with the summoned
// unit and its behaviour. Thread: main thread (HpChanged may be subscribed from any thread).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/Battle/SummonDefinition.h"
#include "Tarv.DataGame/Battle/SummonSkillRecord.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {

// The player-state record of one summon; copies are deep (plain values).
struct SummonStateRecord {
  std::string SummonId;
  std::string CustomName;
  std::int64_t Level = 0;
  std::int64_t MaxHp = 0;
  std::int64_t MaxSecondPool = 0;
  float EvasionChance = 0.0f;
  float CritChance = 0.0f;
  std::int64_t Speed = 0;
  // The base of its skills' damage: each skill scales it by its multiplier.
  std::int64_t Attack = 0;
  std::optional<std::vector<std::string>> SkillIds;
};

class SummonState {
 public:
  using SkillList = std::vector<std::shared_ptr<SummonSkillRecord>>;
  // The owner's summon entry belongs to the presentation code; it is only kept here.
  using OwnerEntryRecord = std::shared_ptr<const void>;
  using WarnCallback = std::function<void(std::string_view)>;

  SummonState() = default;
  SummonState(const SummonState&) = delete;
  SummonState& operator=(const SummonState&) = delete;

  // ArgumentNullError (naming the parameter) for a missing entry, record or definition (or a
  // destroyed definition); ArgumentError when the record names another summon, a skill
  // definition is missing or destroyed, or two share an id. Fields set before a failing step
  // stay set. Skill ids the definition lacks, and skills above the record's level, are
  // reported through warn (when given) and left out; each id counts once.
  void Init(OwnerEntryRecord ownerEntry,
            const std::shared_ptr<const SummonStateRecord>& stateRecord,
            const Engine::Ref<SummonDefinition>& definition, const WarnCallback& warn = {});

  // Stores value within [0, max(0, MaxHp)] and raises HpChanged when that changed it;
  // answers the stored HP.
  std::int64_t SetHp(std::int64_t value);
  // A new copy on every call.
  std::shared_ptr<SummonStateRecord> GetStateData() const;

  // ---- Readers (0 or empty before Init)
  std::int64_t MaxHp() const { return stateData_ ? stateData_->MaxHp : 0; }
  std::int64_t Speed() const { return stateData_ ? stateData_->Speed : 0; }
  std::int64_t MaxSecondPool() const { return stateData_ ? stateData_->MaxSecondPool : 0; }
  std::int64_t Attack() const { return stateData_ ? stateData_->Attack : 0; }
  const OwnerEntryRecord& OwnerEntry() const { return ownerEntry_; }
  const Engine::Ref<SummonDefinition>& Definition() const { return definition_; }
  std::int64_t Hp() const { return hp_; }
  const SkillList& Skills() const { return skills_; }

  // Id of the owning battle unit; set by the battle code after Init.
  std::string OwnerId;
  std::int64_t SecondPool = 0;
  // Raised after Hp changed.
  Engine::Event<> HpChanged;

 private:
  OwnerEntryRecord ownerEntry_;
  std::shared_ptr<SummonStateRecord> stateData_;
  Engine::Ref<SummonDefinition> definition_;
  std::int64_t hp_ = 0;
  SkillList skills_;
};

}  // namespace Tarv::DataGame
