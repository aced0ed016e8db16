#pragma once
// What the battle controller hands a summoned unit's behaviour for one automatic turn: value
// snapshots of the units involved, and two optional answers of its own (the expected damage of
// a skill on a target, and which skills may be used). Nothing here reaches into the battle.
// Owned by: the controller, for one choice. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "Tarv.Data/SkillRecord.h"

namespace Tarv::DataGame {

// One unit as it stands at the start of the turn.
struct UnitSnapshot {
  std::string Id;
  std::int64_t Hp = 0;
  std::int64_t MaxHp = 0;
  bool IsSummoned = false;
  std::unordered_set<std::string> ActiveBuffs;
  std::unordered_set<std::string> ActiveDebuffs;

  bool IsAlive() const { return Hp > 0; }
  // 0 for a maximum below 1; else max(0, 1 - Hp / MaxHp) in double precision.
  double MissingHpFraction() const;
};

struct AutoTurnContext {
  using DamageEstimator = std::function<double(const Data::SkillRecord&, const UnitSnapshot&)>;
  using SkillFilter = std::function<bool(const Data::SkillRecord&)>;

  std::shared_ptr<UnitSnapshot> Self;
  std::shared_ptr<UnitSnapshot> Owner;
  // In the controller's order; empty elements are skipped.
  std::vector<std::shared_ptr<UnitSnapshot>> Opponents;
  // Without it a skill's own Power is its expected damage.
  DamageEstimator EstimateDamage;
  // Skills it answers false for are not considered.
  SkillFilter Filter;
};

}  // namespace Tarv::DataGame
