#pragma once
// An enemy unit's stats: one record per unit instance, copied from the unit kind's content
// asset (EnemyStatsSource) or from the data a set-up screen received (EnemyStatsData). The
// five stats are percents the enemy hands to the battle rules as floats.
// Owned by: the unit's behaviour (shared with its action set). Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetReference.h"
#include "engine/content/ScriptableObject.h"

namespace Tarv::DataGame {

struct EnemyTrait {
  // Percent.
  std::int32_t Chance = 0;
  std::string Key;
};

// A trait as received data carries it: key first.
struct EnemyTraitData {
  std::string Key;
  std::int32_t Chance = 0;
};

// What the screens that set up a battle deliver for one enemy.
struct EnemyStatsData {
  std::string Key;
  std::int32_t Level = 0;
  std::int32_t MaxHp = 0;
  std::int32_t MaxEnergy = 0;
  std::optional<std::int32_t> Speed;
  std::int32_t BaseValue = 0;
  // The five stats in their order: recovery, reflect, evasion, critical, accuracy.
  std::int32_t StatA = 0;
  std::int32_t StatB = 0;
  std::int32_t StatC = 0;
  std::int32_t StatD = 0;
  std::int32_t StatE = 0;
  std::optional<std::vector<EnemyTraitData>> Traits;
};

// One (key, text) entry of a unit kind's text table.
struct EnemyStatsText {
  ENGINE_STRUCT_FIELDS(Key, Text)
  std::string Key;
  std::string Text;
};

// The content asset of a unit kind.
class EnemyStatsSource final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(EnemyStatsSource, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Key, DisplayName, ExtraA, Level, Speed, MaxHp, MaxEnergy, ExtraB, ExtraC,
                      BaseValue, ExtraD, ExtraE, FlagA, FlagB, StatA, StatB, StatC, StatD, StatE,
                      Appearance, VariantSprites, Texts)

 public:
  EnemyStatsSource() = default;

  // The text of the first entry with the key whose text is not blank; else the fallback.
  std::string FindText(std::string_view key, std::string_view fallback) const;

  std::string Key;
  std::string DisplayName;
  std::int32_t ExtraA = 0;
  std::int32_t Level = 0;
  std::int32_t Speed = 0;
  std::int32_t MaxHp = 0;
  std::int32_t MaxEnergy = 0;
  std::int32_t ExtraB = 0;
  std::int32_t ExtraC = 0;
  std::int32_t BaseValue = 0;
  std::int64_t ExtraD = 0;
  std::int64_t ExtraE = 0;
  bool FlagA = false;
  bool FlagB = false;
  // Recovery, reflect, evasion, critical, accuracy.
  std::int64_t StatA = 0;
  std::int64_t StatB = 0;
  std::int64_t StatC = 0;
  std::int64_t StatD = 0;
  std::int64_t StatE = 0;
  // The sprite swap set the visual wears (none: the prefab's own look).
  std::optional<Engine::AssetReference> Appearance;
  // The sprite swap sets of the kind's variants, by variant index.
  std::vector<Engine::AssetReference> VariantSprites;
  std::vector<std::shared_ptr<EnemyStatsText>> Texts;
};

class EnemyStats {
 public:
  EnemyStats() = default;

  // A copy of the source's values with the behaviour's two flags.
  static std::shared_ptr<EnemyStats> FromSource(const EnemyStatsSource& source, bool statsFlag,
                                                bool useRotation);
  // A new record with the data's key, filled by ApplyFrom.
  static std::shared_ptr<EnemyStats> FromData(const EnemyStatsData& data);
  // Copies level, maxima, base value and the five stats (the third to EvasionChance, the
  // fourth to CritChance); the speed only when the data has one; the traits only when the
  // data has a list (else they stay as they were).
  void ApplyFrom(const EnemyStatsData& data);

  std::string Key;
  std::string DisplayName;
  std::int32_t ExtraA = 0;
  std::int32_t Level = 0;
  std::int32_t Speed = 0;
  std::int32_t MaxHp = 0;
  std::int32_t MaxEnergy = 0;
  std::int32_t ExtraB = 0;
  std::int32_t ExtraC = 0;
  // Set by the action set when it builds its entries: their values scale from it.
  std::int32_t BaseValue = 0;
  std::int64_t ExtraD = 0;
  std::int64_t ExtraE = 0;
  bool FlagA = false;
  bool FlagB = false;
  // Rolled at the start of the unit's turn to clear its debuffs.
  std::int64_t RecoveryChance = 0;
  std::int64_t ReflectChance = 0;
  std::int64_t CritChance = 0;
  // The target's side of the evasion roll.
  std::int64_t EvasionChance = 0;
  // The attacker's side of the evasion roll.
  std::int64_t Accuracy = 0;
  bool StatsFlag = false;
  // The rotation pick instead of the weighted draw.
  bool UseRotation = false;
  std::optional<std::vector<EnemyTrait>> Traits;
};

}  // namespace Tarv::DataGame
