#pragma once
// One skill of a summoned unit: a skill record built from a summon skill definition, with
// what the automatic turn adds (target style, animation key, value multiplier, remaining
// cooldown).
// Owned by: the summon's state (its skill list), shared by reference. Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.Data/SkillRecord.h"
#include "Tarv.DataGame/Battle/SummonDefinition.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {

class SummonSkillRecord final : public Data::SkillRecord {
 public:
  // ArgumentNullError for a missing or destroyed definition; ArgumentError for a target
  // style other than empty, StandardKind, TargetAllEnemies, TargetAllEnemiesAlias,
  // TargetOwner and TargetSelf (exact case).
  explicit SummonSkillRecord(const Engine::Ref<SummonSkillDefinition>& definition);

  // value plus floor(value x ValueMultiplier + 0.5) (in double precision), at least 0; 0
  // stays 0 whatever the multiplier. InvalidOperationError when the product or the sum
  // leaves the 64-bit range (or the multiplier is not a number).
  std::int64_t ScaleValue(std::int64_t value) const;

  // StandardKind, TargetAllEnemies, TargetOwner or TargetSelf.
  const std::string& TargetStyle() const { return targetStyle_; }
  const std::string& AnimationKey() const { return animationKey_; }
  float ValueMultiplier() const { return valueMultiplier_; }
  // Turns before the skill can be used again; written by the summon's behaviour.
  std::int64_t RemainingCooldown = 0;

 private:
  explicit SummonSkillRecord(const SummonSkillDefinition& definition);

  std::string targetStyle_;
  std::string animationKey_;
  float valueMultiplier_ = 0.0f;
};

}  // namespace Tarv::DataGame
