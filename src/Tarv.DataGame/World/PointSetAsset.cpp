/*
 * Looks up a point group by key with a linear scan in list order.
 */
#include "Tarv.DataGame/World/PointSetAsset.h"

#include <string>

#include "engine/runtime/Errors.h"

namespace Tarv::DataGame {

std::shared_ptr<PointGroup> PointSetAsset::Find(std::string_view key) const {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const auto& group = groups_[i];
    // The scan ends at the first match, so an empty group behind it raises nothing.
    if (!group) {
      throw Engine::NullReferenceError("PointSetAsset '" + Name() + "': group " +
                                       std::to_string(i) + " is empty");
    }
    if (group->Key() == key) return group;
  }
  return nullptr;
}

}  // namespace Tarv::DataGame
