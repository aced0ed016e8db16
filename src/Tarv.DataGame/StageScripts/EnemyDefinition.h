#pragma once
// EnemyDefinition: the record of one opponent kind as a stage's screens hand it to the
// stage's script for overriding (ChoiceScript::ApplyEnemyOverride): its key, seven 32-bit
// values, five 64-bit values and a list. A new record keeps the defaults of what is not set.
// EnemyOverride is what an encounter's start record says of one opponent kind.
// Owned by: shared by whoever built it and the override table. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tarv::DataGame {

// One opponent kind's values in an encounter's start record: the kind's key, its health (the
// definition's max HP and the integer after it) and the value of its last integer.
struct EnemyOverride {
  std::string Key{};
  std::int32_t Health = 0;
  std::int32_t Last = 0;
};

struct EnemyDefinition {
  std::string Key{};
  std::int32_t FirstValue = 0;
  std::int32_t Speed = 0;
  std::int32_t MaxHp = 0;
  std::int32_t FurtherA = 0;
  std::int32_t FurtherB = 0;
  std::int32_t FurtherC = 0;
  std::int32_t FurtherD = 0;
  std::int64_t LargeA = 0;
  std::int64_t LargeB = 0;
  std::int64_t LargeC = 0;
  std::int64_t LargeD = 0;
  std::int64_t LargeE = 0;
  // Null: none set.
  std::shared_ptr<std::vector<std::string>> List{};

  // Copies the override's values onto the definition: its health into MaxHp and FurtherA,
  // its last value into FurtherD. The key, the first value, the speed, FurtherB, FurtherC,
  // the 64-bit values and the list stay; a 0 in the override is copied like any value.
  static void ApplyOverride(EnemyDefinition& definition, const EnemyOverride& override) {
    definition.MaxHp = override.Health;
    definition.FurtherA = override.Health;
    definition.FurtherD = override.Last;
  }
};

}  // namespace Tarv::DataGame
