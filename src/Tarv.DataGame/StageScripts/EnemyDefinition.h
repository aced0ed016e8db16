#pragma once
// EnemyDefinition: the record of one opponent kind as a stage's screens hand it to the
// stage's script for overriding (ChoiceScript::ApplyEnemyOverride): its key, seven 32-bit
// values, five 64-bit values and a list. A new record keeps the defaults of what is not set.
// Owned by: shared by whoever built it and the override table. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tarv::DataGame {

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
};

}  // namespace Tarv::DataGame
