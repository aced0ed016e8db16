/*
 * Turns the numbers content writes into the text that other code looks up: skill ids, animation
 * keys and presentation kind names. The functions change nothing and depend only on their argument
 * or the definition's fields, so equal data gives equal text.
 */
#include "Tarv.DataGame/Battle/SummonDefinition.h"

#include "Tarv.Config/BattleKeys.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::DataGame {
namespace Keys = Config::BattleKeys;

std::string SummonPresentationKindName(SummonPresentationKind kind) {
  switch (kind) {
    case SummonPresentationKind::PresentationKeyA: return "PresentationKeyA";
    case SummonPresentationKind::PresentationKeyB: return "PresentationKeyB";
    case SummonPresentationKind::PresentationKeyC: return "PresentationKeyC";
    case SummonPresentationKind::PresentationKeyD: return "PresentationKeyD";
    case SummonPresentationKind::PresentationKeyE: return "PresentationKeyE";
  }
  // Reached for a value without an enumerator, which content can hold: 7 gives the text 7.
  return std::to_string(static_cast<std::int32_t>(kind));
}

std::string SummonSkillDefinition::SkillIdText() const {
  return std::string(Keys::SkillIdPrefix) + std::to_string(Number);
}

std::string SummonSkillDefinition::GetAnimationKey() const {
  if (!Engine::Utf8::IsNullOrWhiteSpace(AnimationOverride)) return AnimationOverride;
  return SkillAnimationKey(Number);
}

std::string SummonSkillDefinition::SkillAnimationKey(std::int32_t number) {
  // In 64 bits: the largest number still has a successor.
  const std::int64_t next = static_cast<std::int64_t>(number) + 1;
  // The animation number runs one ahead of the id number: Number 4 has an id ending in 4 and a key
  // built from 5.
  return std::string(Keys::SkillAnimationPrefix) +
         Engine::NumberFormat::ToString(next, Keys::SkillNumberFormat);
}

}  // namespace Tarv::DataGame
