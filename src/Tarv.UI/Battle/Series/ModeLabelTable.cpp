/*
 * Keeps the fixed title and subtitle of four stages in a compile-time array and looks them up by a
 * stage number that starts at 1, with Contains as the range check that Get relies on.
 */
#include "Tarv.UI/Battle/Series/ModeLabelTable.h"

#include <array>
#include <string>

#include "engine/runtime/Errors.h"

namespace Tarv::UI {
namespace {

// The position decides the stage: the first pair belongs to stage 1, so reordering the pairs moves
// the labels.
constexpr std::array<LabelPair, 4> kLabels{{
    {"The Outer Gate", "Hold the road against the first wave"},
    {"The Sunken Court", "Clear the flooded halls"},
    {"The Ember Stair", "Climb through the burning tower"},
    {"The Last Watch", "Face the keeper of the series"},
}};

}  // namespace

bool ModeLabelTable::Contains(std::int32_t stage) {
  return stage >= 1 && stage <= static_cast<std::int32_t>(kLabels.size());
}

// Stage 1 reads index 0 and stage 4 index 3; 0 and 5 throw. The reference points to static storage
// and does not expire.
const LabelPair& ModeLabelTable::Get(std::int32_t stage) {
  if (!Contains(stage)) {
    throw Engine::KeyNotFoundError("ModeLabelTable: no labels for stage " + std::to_string(stage));
  }
  return kLabels[static_cast<std::size_t>(stage - 1)];
}

}  // namespace Tarv::UI
