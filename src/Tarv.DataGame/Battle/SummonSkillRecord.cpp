/*
 * Builds a summon's battle skill from its content definition and scales amounts by the skill's
 * multiplier. The public constructor resolves the reference through Require and delegates to the
 * private one, which settles the target style and derives the target count and kind number from
 * it.
 */
#include "Tarv.DataGame/Battle/SummonSkillRecord.h"

#include <cmath>
#include <limits>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::DataGame {
namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;
namespace {

std::string ResolveTargetStyle(const std::string& text) {
  if (text.empty()) return std::string(Keys::StandardKind);
  // The alias is rewritten here, so later comparisons need to know four styles only.
  if (text == Keys::TargetAllEnemiesAlias) return std::string(Keys::TargetAllEnemies);
  if (text == Keys::StandardKind || text == Keys::TargetAllEnemies || text == Keys::TargetOwner ||
      text == Keys::TargetSelf) {
    return text;
  }
  throw Engine::ArgumentError(std::string(Texts::kInvalidTargetStyle) + text);
}

const SummonSkillDefinition& Require(const Engine::Ref<SummonSkillDefinition>& definition) {
  const SummonSkillDefinition* live = definition.Get();
  if (live == nullptr) {
    throw Engine::ArgumentNullError(std::string(Texts::kSummonDefinitionParam));
  }
  return *live;
}

}  // namespace

SummonSkillRecord::SummonSkillRecord(const Engine::Ref<SummonSkillDefinition>& definition)
    : SummonSkillRecord(Require(definition)) {}

SummonSkillRecord::SummonSkillRecord(const SummonSkillDefinition& definition) {
  // Comes first: an unknown style throws before anything else is set, and the count and kind below
  // compare the resolved text.
  targetStyle_ = ResolveTargetStyle(definition.TargetStyle);
  animationKey_ = definition.GetAnimationKey();
  valueMultiplier_ = definition.ValueMultiplier;

  SetSkillId(definition.SkillIdText());
  SetLevel(definition.RequiredLevel);
  SetName(definition.SkillName);
  SetCost(0);
  SetCooldown(definition.CooldownLength);
  SetTypeKey(std::string(Keys::EmptyText));
  SetEffects(Data::EffectRecord::FromDefinitions(definition.Effects));
  const bool aimedAtOne = targetStyle_ == Keys::TargetOwner || targetStyle_ == Keys::TargetSelf;
  // The two styles that name one fixed unit count 1; the standard style and all enemies carry 0.
  SetTargetCount(aimedAtOne ? 1 : 0);
  if (targetStyle_ == Keys::TargetOwner) {
    SetKindNumber(20);
  } else if (targetStyle_ == Keys::TargetAllEnemies) {
    SetKindNumber(2);
  } else {
    SetKindNumber(0);
  }
  SetPresentationKey(
      Engine::Utf8::ToLowerInvariant(SummonPresentationKindName(definition.PresentationKind)));
}

std::int64_t SummonSkillRecord::ScaleValue(std::int64_t value) const {
  // Nothing scales to nothing, even for a multiplier that is not a finite number.
  if (value == 0) return 0;
  // Adding 0.5 before the floor rounds halves upward. With a multiplier of 0.25, 10 gives 2.5, so
  // 3 is added for 13; with -0.25 it gives -2.5, so -2 is added for 8.
  const double product = std::floor(static_cast<double>(value) * valueMultiplier_ + 0.5);
  // 2^63 is exact in double; every double below it and at least -2^63 fits.
  constexpr double kLimit = 9223372036854775808.0;
  // The negated test also catches NaN. It has to come before the cast, which is undefined for a
  // double outside the integer's range.
  if (!(product >= -kLimit && product < kLimit)) {
    throw Engine::InvalidOperationError(std::string(Texts::kScaleValueOverflow) +
                                        std::to_string(value));
  }
  const auto extra = static_cast<std::int64_t>(product);
  std::int64_t sum = 0;
  if (__builtin_add_overflow(value, extra, &sum)) {
    throw Engine::InvalidOperationError(std::string(Texts::kScaleValueOverflow) +
                                        std::to_string(value));
  }
  // A multiplier below -1 can push a positive amount under 0: 100 at -1.5 would be -50 and becomes
  // 0.
  return sum < 0 ? 0 : sum;
}

}  // namespace Tarv::DataGame
