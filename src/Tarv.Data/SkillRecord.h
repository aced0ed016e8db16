#pragma once
// One action a unit can take in battle: its kinds, level, cost, cooldown, power, presentation
// key and its effect records, with the key tests the battle rules call.
// Owned by: whoever built it (a unit's skill list, an action context), shared by reference.
// Thread: any (it holds no engine objects).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Data/EffectRecord.h"

namespace Tarv::Data {

class SkillRecord {
 public:
  // Kind SkillKindDefault and target kind TargetKindDefault; every property empty or 0.
  SkillRecord();
  // The flag kind is the skill's id text: the fixed ids are the flags the rules test.
  SkillRecord(std::optional<std::string> name, std::int64_t level, std::int64_t cost,
              std::int64_t cooldown, std::optional<std::string> typeKey,
              std::optional<std::string> flagKind, std::optional<EffectRecordList> effects,
              std::int64_t targetCount, std::int64_t kindNumber, std::int64_t power,
              std::int64_t hitCount, std::optional<std::string> presentationKey);
  virtual ~SkillRecord() = default;
  SkillRecord(const SkillRecord&) = default;
  SkillRecord& operator=(const SkillRecord&) = default;

  // ---- Commands
  // Stores the kind; SkillKindSingle also makes the skill single-target (and answers true).
  bool SetKind(std::string kind);
  void SetTargetKindAlt();

  // ---- Key tests (exact text; an absent field equals nothing)
  bool IsKindInGroup() const;
  bool IsKindB() const;
  bool IsKindSingle() const;
  bool IsKindC() const;
  bool IsKindOther() const;
  bool IsTargetKindDefault() const;
  bool IsTargetKindAlt() const;
  bool IsFixedSkill() const;
  bool IsGroupHealSkill() const;
  bool IsCleanseSkill() const;
  bool IsIntroSkill() const;
  bool IsUnannouncedSkill() const;
  bool IsFixedDamageSkill() const;
  bool IsPresentationA() const;
  bool IsPresentationB() const;
  bool IsPresentationC() const;
  bool IsPresentationD() const;
  bool IsPresentationE() const;
  bool IsKind2() const { return kindNumber_ == 2; }
  bool IsKind3() const { return kindNumber_ == 3; }
  bool IsKind20() const { return kindNumber_ == 20; }
  // Some present entry of Effects has this key.
  bool HasEffectKey(std::string_view key) const;
  // Some present entry of Effects has one of GroupEffectA..E.
  bool HasGroupEffect() const;
  // SkillTypeA..SkillTypeG give 1..7; no type or any other text 0.
  std::int32_t TypeIndex() const { return TypeIndexOf(typeKey_); }
  static std::int32_t TypeIndexOf(const std::optional<std::string_view>& typeKey);

  // ---- Properties
  const std::optional<std::string>& SkillId() const { return skillId_; }
  void SetSkillId(std::optional<std::string> value) { skillId_ = std::move(value); }
  // 0 means not learned.
  std::int64_t Level() const { return level_; }
  void SetLevel(std::int64_t value) { level_ = value; }
  const std::optional<std::string>& Name() const { return name_; }
  void SetName(std::optional<std::string> value) { name_ = std::move(value); }
  // Energy the acting unit pays when the skill is used.
  std::int64_t Cost() const { return cost_; }
  void SetCost(std::int64_t value) { cost_ = value; }
  std::int64_t Cooldown() const { return cooldown_; }
  void SetCooldown(std::int64_t value) { cooldown_ = value; }
  const std::optional<std::string>& TypeKey() const { return typeKey_; }
  void SetTypeKey(std::optional<std::string> value) { typeKey_ = std::move(value); }
  // In content order.
  const std::optional<EffectRecordList>& Effects() const { return effects_; }
  void SetEffects(std::optional<EffectRecordList> value) { effects_ = std::move(value); }
  // 1 means a single target.
  std::int64_t TargetCount() const { return targetCount_; }
  void SetTargetCount(std::int64_t value) { targetCount_ = value; }
  std::int64_t KindNumber() const { return kindNumber_; }
  void SetKindNumber(std::int64_t value) { kindNumber_ = value; }
  // Below 1 the action has no amount.
  std::int64_t Power() const { return power_; }
  void SetPower(std::int64_t value) { power_ = value; }
  // 2 doubles the amount.
  std::int64_t HitCount() const { return hitCount_; }
  void SetHitCount(std::int64_t value) { hitCount_ = value; }
  const std::optional<std::string>& PresentationKey() const { return presentationKey_; }
  void SetPresentationKey(std::optional<std::string> value) { presentationKey_ = std::move(value); }

  std::string Kind;
  std::string TargetKind;

 private:
  std::optional<std::string> skillId_;
  std::int64_t level_ = 0;
  std::optional<std::string> name_;
  std::int64_t cost_ = 0;
  std::int64_t cooldown_ = 0;
  std::optional<std::string> typeKey_;
  std::optional<EffectRecordList> effects_;
  std::int64_t targetCount_ = 0;
  std::int64_t kindNumber_ = 0;
  std::int64_t power_ = 0;
  std::int64_t hitCount_ = 0;
  std::optional<std::string> presentationKey_;
};

}  // namespace Tarv::Data
