#pragma once
// A summon as content writes it: its definition (id, display name, skill definitions) and
// each skill definition (number, name, required level, cooldown, multiplier, target style,
// presentation kind, effects). The summon's battle state builds its skills from these.
// Owned by: the content system (loaded data assets); everyone else holds Ref<T>.
// Thread: main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "engine/content/AssetReference.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {

// How a summon skill is presented; the skill record keeps the lower-cased name.
enum class SummonPresentationKind : std::int32_t {
  PresentationKeyA = 0,
  PresentationKeyB = 1,
  PresentationKeyC = 2,
  PresentationKeyD = 3,
  PresentationKeyE = 4,
};

// The enumerator's name; a number content wrote outside the enumeration as its decimal text.
std::string SummonPresentationKindName(SummonPresentationKind kind);

class SummonSkillDefinition final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(SummonSkillDefinition, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Number, SkillName, RequiredLevel, AnimationOverride, CooldownLength,
                      ValueMultiplier, TargetStyle, PresentationKind, Effects)

 public:
  SummonSkillDefinition() = default;

  // The skill's id text: SkillIdPrefix followed by Number in decimal.
  std::string SkillIdText() const;
  // AnimationOverride when it is not blank; else SkillAnimationPrefix followed by Number + 1
  // in SkillNumberFormat.
  std::string GetAnimationKey() const;
  // SkillAnimationPrefix followed by number + 1 in SkillNumberFormat (computed in 64 bits).
  static std::string SkillAnimationKey(std::int32_t number);

  std::int32_t Number = 0;
  // The skill's display name (Name is the asset's object name).
  std::string SkillName;
  std::int64_t RequiredLevel = 0;
  std::string AnimationOverride;
  std::int64_t CooldownLength = 0;
  // The share of an amount the skill adds to it (0.2: 100 becomes 120).
  float ValueMultiplier = 0.0f;
  // Empty for the standard style.
  std::string TargetStyle;
  SummonPresentationKind PresentationKind = SummonPresentationKind::PresentationKeyA;
  std::vector<Engine::Ref<Data::EffectDefinition>> Effects;
};

class SummonDefinition final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(SummonDefinition, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Id, DisplayName, SkillDefinitions, VariantSprites)

 public:
  SummonDefinition() = default;

  std::string Id;
  std::string DisplayName;
  // May hold empty or destroyed references, which the summon's state refuses.
  std::vector<Engine::Ref<SummonSkillDefinition>> SkillDefinitions;
  // The sprite swap sets the summon's visual may wear, by variant index.
  std::vector<Engine::AssetReference> VariantSprites;
};

}  // namespace Tarv::DataGame
