#pragma once
// The two ways an enemy unit's behaviour picks one action among its candidates: the ordered
// rotation and the weighted draw, with the comparison, selectors and tests they apply. None
// changes the entries.
// Owned by: stateless. Thread: main thread (the draw uses the stream handed in).

#include <cstdint>
#include <memory>
#include <vector>

#include "Tarv.DataGame/Battle/DefinitionEntry.h"

namespace Engine {
class RandomStream;
}

namespace Tarv::DataGame {

using DefinitionEntryList = std::vector<std::shared_ptr<DefinitionEntry>>;

class WeightedPick {
 public:
  WeightedPick() = delete;

  // ---- What the two picks read of an entry. Each takes the entry as it comes: an empty one
  // is a NullReferenceError.
  // -1, 0 or 1 as a's weight is below, equal to or above b's.
  static std::int32_t WeightComparison(const std::shared_ptr<DefinitionEntry>& a,
                                       const std::shared_ptr<DefinitionEntry>& b);
  static std::int32_t WeightOf(const std::shared_ptr<DefinitionEntry>& entry);
  static std::int32_t OrderOf(const std::shared_ptr<DefinitionEntry>& entry);
  static bool IsUnlocked(const std::shared_ptr<DefinitionEntry>& entry);
  // The rotation's fallback mark (Basic).
  static bool IsFallback(const std::shared_ptr<DefinitionEntry>& entry);

  // The rotation's test at one order: ready (cooldown 0 or below) and of exactly that order.
  // A cooling entry fails whatever its order.
  struct ReadyAtOrder {
    std::int32_t OrderNumber = 0;
    bool IsReadyAt(const std::shared_ptr<DefinitionEntry>& entry) const;
  };

  // The first open (unlocked), ready entry of order 1, else of order 2, ... up to the largest
  // order in the list; failing that the first entry with Basic, ready or not; else none.
  // InvalidOperationError for an empty list, NullReferenceError for an empty element.
  static std::shared_ptr<DefinitionEntry> PickByOrder(const DefinitionEntryList& entries);

  // None for no list or an empty one; the only entry of a one-entry list without a draw.
  // Otherwise one double x in [0, 1) is drawn and the threshold trunc(total weight * x) picks
  // the first entry, lightest first, whose running weight sum reaches it; entries of equal
  // weight keep their list order. InvalidOperationError when a weight sum leaves the 32-bit
  // range, NullReferenceError for an empty element; none when negative weights keep every
  // running sum below the threshold.
  static std::shared_ptr<DefinitionEntry> PickWeighted(const DefinitionEntryList* entries,
                                                       Engine::RandomStream& stream);

  // Level growth curves, kept for content formulas; nothing in the battle calls them.
  // GrowthA = 1.5^(level / 100) x 2 x level, GrowthB = 5^(level / 100) x level, the exponent
  // a whole-number quotient (truncated toward zero), computed in double and rounded to the
  // nearest whole number, halves to even. Beyond the 64-bit range they saturate.
  static std::int64_t GrowthA(std::int32_t level);
  static std::int64_t GrowthB(std::int32_t level);
};

}  // namespace Tarv::DataGame
