#include "Tarv.Data/SkillRecord.h"

#include <array>
#include <utility>

#include "Tarv.Config/BattleKeys.h"

namespace Tarv::Data {
namespace Keys = Config::BattleKeys;
namespace {

bool Equals(const std::optional<std::string>& field, std::string_view key) {
  return field.has_value() && *field == key;
}

}  // namespace

SkillRecord::SkillRecord()
    : Kind(std::string(Keys::SkillKindDefault)), TargetKind(std::string(Keys::TargetKindDefault)) {}

SkillRecord::SkillRecord(std::optional<std::string> name, std::int64_t level, std::int64_t cost,
                         std::int64_t cooldown, std::optional<std::string> typeKey,
                         std::optional<std::string> flagKind,
                         std::optional<EffectRecordList> effects, std::int64_t targetCount,
                         std::int64_t kindNumber, std::int64_t power, std::int64_t hitCount,
                         std::optional<std::string> presentationKey)
    : SkillRecord() {
  name_ = std::move(name);
  level_ = level;
  cost_ = cost;
  cooldown_ = cooldown;
  typeKey_ = std::move(typeKey);
  skillId_ = std::move(flagKind);
  effects_ = std::move(effects);
  targetCount_ = targetCount;
  kindNumber_ = kindNumber;
  power_ = power;
  hitCount_ = hitCount;
  presentationKey_ = std::move(presentationKey);
}

bool SkillRecord::SetKind(std::string kind) {
  Kind = std::move(kind);
  if (Kind != Keys::SkillKindSingle) return false;
  targetCount_ = 1;
  return true;
}

void SkillRecord::SetTargetKindAlt() { TargetKind = std::string(Keys::TargetKindAlt); }

bool SkillRecord::IsKindInGroup() const {
  return Kind == Keys::SkillKindDefault || Kind == Keys::SkillKindSingle ||
         Kind == Keys::SkillKindC || Kind == Keys::SkillKindB;
}
bool SkillRecord::IsKindB() const { return Kind == Keys::SkillKindB; }
bool SkillRecord::IsKindSingle() const { return Kind == Keys::SkillKindSingle; }
bool SkillRecord::IsKindC() const { return Kind == Keys::SkillKindC; }
bool SkillRecord::IsKindOther() const { return Kind == Keys::SkillKindOther; }
bool SkillRecord::IsTargetKindDefault() const { return TargetKind == Keys::TargetKindDefault; }
bool SkillRecord::IsTargetKindAlt() const { return TargetKind == Keys::TargetKindAlt; }

bool SkillRecord::IsFixedSkill() const {
  return IsGroupHealSkill() || IsCleanseSkill() || IsIntroSkill() || IsUnannouncedSkill() ||
         IsFixedDamageSkill();
}
bool SkillRecord::IsGroupHealSkill() const { return Equals(skillId_, Keys::GroupHealSkillId); }
bool SkillRecord::IsCleanseSkill() const { return Equals(skillId_, Keys::CleanseSkillId); }
bool SkillRecord::IsIntroSkill() const { return Equals(skillId_, Keys::IntroSkillId); }
bool SkillRecord::IsUnannouncedSkill() const { return Equals(skillId_, Keys::UnannouncedSkillId); }
bool SkillRecord::IsFixedDamageSkill() const { return Equals(skillId_, Keys::FixedDamageSkillId); }

bool SkillRecord::IsPresentationA() const {
  return Equals(presentationKey_, Keys::PresentationKeyA);
}
bool SkillRecord::IsPresentationB() const {
  return Equals(presentationKey_, Keys::PresentationKeyB);
}
bool SkillRecord::IsPresentationC() const {
  return Equals(presentationKey_, Keys::PresentationKeyC);
}
bool SkillRecord::IsPresentationD() const {
  return Equals(presentationKey_, Keys::PresentationKeyD);
}
bool SkillRecord::IsPresentationE() const {
  return Equals(presentationKey_, Keys::PresentationKeyE);
}

bool SkillRecord::HasEffectKey(std::string_view key) const {
  if (!effects_) return false;
  for (const auto& effect : *effects_) {
    if (effect && effect->Key == key) return true;
  }
  return false;
}

bool SkillRecord::HasGroupEffect() const {
  static constexpr std::array<std::string_view, 5> kGroupKeys = {
      Keys::GroupEffectA, Keys::GroupEffectB, Keys::GroupEffectC, Keys::GroupEffectD,
      Keys::GroupEffectE};
  if (!effects_) return false;
  for (const auto& effect : *effects_) {
    if (!effect) continue;
    for (std::string_view key : kGroupKeys) {
      if (effect->Key == key) return true;
    }
  }
  return false;
}

std::int32_t SkillRecord::TypeIndexOf(const std::optional<std::string_view>& typeKey) {
  static constexpr std::array<std::string_view, 7> kTypes = {
      Keys::SkillTypeA, Keys::SkillTypeB, Keys::SkillTypeC, Keys::SkillTypeD,
      Keys::SkillTypeE, Keys::SkillTypeF, Keys::SkillTypeG};
  if (!typeKey) return 0;
  for (std::size_t i = 0; i < kTypes.size(); ++i) {
    if (*typeKey == kTypes[i]) return static_cast<std::int32_t>(i + 1);
  }
  return 0;
}

}  // namespace Tarv::Data
