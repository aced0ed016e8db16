#pragma once
// The two ways an enemy unit's behaviour picks one action among its candidates: the ordered
// rotation and the weighted draw. Neither changes the entries.
// Owned by: stateless. Thread: main thread (the draw uses the stream handed in).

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

  // The first open (unlocked), ready entry of order 1, else of order 2, ... up to the largest
  // order in the list; failing that the first entry with ActionFlagB, ready or not; else none.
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
};

}  // namespace Tarv::DataGame
