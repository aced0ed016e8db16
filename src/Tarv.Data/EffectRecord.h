#pragma once
// One effect entry as the battle rules and the stat formulas read it: a key, an amount, a
// chance, a duration and a few parameters, copied from an effect definition asset.
// Owned by: whoever built it (a skill list, a stat computation), shared by reference.
// Thread: any (it holds no engine objects).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace Tarv::Data {

class EffectDefinition;
class EffectRecord;

using EffectRecordList = std::vector<std::shared_ptr<EffectRecord>>;

class EffectRecord {
 public:
  EffectRecord() = default;
  EffectRecord(std::string key, std::int32_t turns, float value, float chance, std::int32_t extraA,
               std::int32_t extraB, std::string params, std::string tag);

  // The text form "A:<value>,C:<chance>,D:<turns>": letters in any case, items trimmed,
  // numbers in the invariant culture. Malformed items are skipped and a number that does not
  // parse leaves its field as it was; everything but the three numbers stays zero or empty.
  static EffectRecord Parse(std::optional<std::string_view> text);

  // Copies of the definitions in list order. No list gives no list; an empty or destroyed
  // definition is left out with one WarnMissingEffectDefinition warning each.
  static std::optional<EffectRecordList> FromDefinitions(
      const std::vector<Engine::Ref<EffectDefinition>>* definitions);
  static EffectRecordList FromDefinitions(
      const std::vector<Engine::Ref<EffectDefinition>>& definitions);

  // A percent or a flat amount depending on the key; the battle rules decide.
  float Value = 0.0f;
  // Percent; the battle rules roll only when it is neither 0 nor 100 or more.
  float Chance = 0.0f;
  // "<letter>:<number>" items separated by commas, read with StatLine.
  std::string Params;
  std::int32_t Turns = 0;
  std::int32_t ExtraA = 0;
  std::int32_t ExtraB = 0;
  std::string Key;
  // Handed on with the effect: the status entry's origin.
  std::string Tag;
};

}  // namespace Tarv::Data
