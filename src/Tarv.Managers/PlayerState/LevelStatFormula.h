#pragma once
// Level-scaled numbers of a record: RecalculateByKind grows them along exponential curves
// chosen by the record's kind, RecalculateTiered in linear steps chosen by the level's tier.
// Both clamp the level into the record's range first and may take an override level. The
// arithmetic is exact to the single/double precision split the content's numbers were made
// with; every float-to-integer step is defined for any input.
// Owned by: stateless (the record is the caller's). Thread: any.

#include <cstdint>
#include <optional>
#include <string>

namespace Tarv::Managers {

struct LevelStatRecord {
  std::int32_t Kind = 0;  // 1 to 6 choose the curves of RecalculateByKind
  std::uint32_t Level = 0;
  std::int32_t StatA = 0;
  std::int32_t StatB = 0;
  std::int32_t StatC = 0;
  std::uint32_t MinLevel = 0;
  std::uint32_t MaxLevel = 0;
  std::uint32_t StatD = 0;
  std::uint64_t StatX = 0;
  std::uint64_t StatY = 0;
  bool LevelLocked = false;  // the override level is ignored
};

class LevelStatFormula {
 public:
  LevelStatFormula() = delete;

  // NullReferenceError for no record. A kind outside 1 to 6 is logged and uses flat values.
  static void RecalculateByKind(LevelStatRecord* record, std::int32_t level,
                                std::int32_t overrideLevel, bool useOverride);
  // A text other than the empty text (none included) makes n the level; the stats of every
  // level above 1 come from n.
  static void RecalculateTiered(LevelStatRecord* record, std::int32_t level, std::int32_t n,
                                const std::optional<std::string>& text);

  // The conversions of the derived fields, for any double (NaN and infinities included).
  static std::uint32_t ToStatD(double value);
  static std::uint64_t ToStatXY(double value);
};

}  // namespace Tarv::Managers
