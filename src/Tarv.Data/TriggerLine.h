#pragma once
// One follow-up trigger as content writes it after an effect or a status:
// "kind|turns|mode|value|trigger chance|chance|target[|type,type,...]". What to raise, for
// how long, how strongly, at whom and for which skill types. Immutable once parsed.
// Owned by: a plain value. Thread: any (rolls draw from the stream handed in).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class RandomStream;
}

namespace Tarv::Data {

class TriggerLine {
 public:
  // None for an absent or empty text, NoneMarker, or fewer than seven parts. Parts are not
  // trimmed; numbers are read in the invariant culture (integers allow surrounding white
  // space and a sign) and a number that does not parse is 0.
  static std::optional<TriggerLine> Parse(std::optional<std::string_view> text);

  // SkillTypeA..SkillTypeG give 1..7; no text or any other text 0.
  static std::int32_t TypeCode(std::optional<std::string_view> typeKey);

  // The codes of SkillTypes joined with CodeListSeparator; EmptyText without types.
  std::string SkillTypeCodesText() const;
  // True without a type list; false for an absent or empty key; else an exact match.
  bool AllowsSkillType(std::optional<std::string_view> typeKey) const;
  bool HasSkillTypes() const { return SkillTypes.has_value() && !SkillTypes->empty(); }
  // Target differs from NoneMarker and is not empty.
  bool HasTarget() const;
  bool RollTriggerChance(Engine::RandomStream& stream) const;
  bool RollChance(Engine::RandomStream& stream) const;
  bool IsModeZero() const { return Mode == 0; }
  bool IsModeOne() const { return Mode == 1; }

  std::string Kind;
  std::int32_t Turns = 0;
  std::int32_t Mode = 0;
  // Always the magnitude: the sign content writes is dropped.
  float Value = 0.0f;
  float TriggerChance = 0.0f;
  float Chance = 0.0f;
  std::string Target;
  // Absent when the eighth part is missing or empty; empty items count.
  std::optional<std::vector<std::string>> SkillTypes;
};

}  // namespace Tarv::Data
