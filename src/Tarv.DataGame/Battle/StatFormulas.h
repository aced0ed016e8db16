#pragma once
// A party unit's six derived stats (speed, maximum energy, maximum HP, critical, evasion and
// recovery chance) from its level, attributes and the effects of its three content sources.
// No stat is clamped: callers clamp where they need to.
// Owned by: stateless. Thread: main thread (it reads engine assets).

#include <cstdint>
#include <vector>

#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/EffectRecord.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {

class StatFormulas {
 public:
  StatFormulas() = delete;

  using Source = Engine::Ref<Data::EffectSource>;
  using DefinitionList = std::vector<Engine::Ref<Data::EffectDefinition>>;

  // ---- Stats: the base, then the worker over the sources' effects and the extra effects.
  // Speed: attributeA + level + 10.
  static std::int32_t Stat1(std::int32_t level, std::int32_t attributeA, const Source& sourceC,
                            const Source& sourceB, const Source& sourceA,
                            const Data::EffectRecordList* extraEffects);
  // Maximum energy: 30 x attributeD + 40 x level + 60.
  static std::int32_t Stat2(std::int32_t level, std::int32_t attributeD, const Source& sourceC,
                            const Source& sourceB, const Source& sourceA,
                            const Data::EffectRecordList* extraEffects);
  // Critical chance: 0.4 x attributeC + 5 (the level is not used).
  static float Stat3(std::int32_t level, std::int32_t attributeC, const Source& sourceC,
                     const Source& sourceB, const Source& sourceA,
                     const Data::EffectRecordList* extraEffects);
  // Evasion chance: 0.4 x attributeA + 5 (the level is not used).
  static float Stat4(std::int32_t level, std::int32_t attributeA, const Source& sourceC,
                     const Source& sourceB, const Source& sourceA,
                     const Data::EffectRecordList* extraEffects);
  // Maximum HP: 30 x attributeE + 40 x level + 60.
  static std::int32_t Stat5(std::int32_t level, std::int32_t attributeE, const Source& sourceC,
                            const Source& sourceB, const Source& sourceA,
                            const Data::EffectRecordList* extraEffects);
  // Recovery chance: 0.4 x attributeD.
  static float Stat6(std::int32_t attributeD, const Source& sourceC, const Source& sourceB,
                     const Source& sourceA, const Data::EffectRecordList* extraEffects);

  // ---- Workers (also used to refresh a unit's stats); no list or an empty one gives the base.
  // Flat sums truncated separately, then one percent step rounded half to even when the
  // percent sum is above 0.
  static std::int32_t ApplySpeedEffects(std::int32_t base, const Data::EffectRecordList* records);
  // Flat gains, compounding percent gains, flat losses, compounding percent losses.
  static std::int32_t ApplyEnergyEffects(std::int32_t base, const Data::EffectRecordList* records);
  static std::int32_t ApplyHpEffects(std::int32_t base, const Data::EffectRecordList* records);
  // (gains + base) - losses over the records the stat's test counts.
  static float ApplyCritEffects(float base, const Data::EffectRecordList* records);
  static float ApplyEvasionEffects(float base, const Data::EffectRecordList* records);
  static float ApplyRecoveryEffects(float base, const Data::EffectRecordList* records);

  // ---- Helpers
  // The definition lists of source C, B and A in this order, their empty elements included;
  // an absent or destroyed source adds nothing.
  static DefinitionList GatherEffects(const Source& sourceC, const Source& sourceB,
                                      const Source& sourceA);
  // (c / a) x b in double precision, truncated (saturating): an amount scaled down to level c
  // of the level a it asks for.
  static std::int32_t ProportionOf(std::int64_t a, std::int64_t b, std::int64_t c);
  // Whether the critical or evasion worker counts the record (key, and Chance exactly 100
  // where the key needs it).
  static bool IsCritEffect(const Data::EffectRecord& record);
  static bool IsEvasionEffect(const Data::EffectRecord& record);
};

}  // namespace Tarv::DataGame
