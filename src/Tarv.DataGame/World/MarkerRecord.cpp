#include "Tarv.DataGame/World/MarkerRecord.h"

namespace Tarv::DataGame {

MarkerRecord::MarkerRecord(Engine::Ref<Engine::Object> owner,
                           Engine::Ref<Engine::Transform> anchor, std::int32_t number,
                           std::int32_t mode, Engine::Vector3 localOffset, float size,
                           Engine::Color colour, bool flag)
    : owner_(std::move(owner)),
      anchor_(std::move(anchor)),
      number_(number),
      mode_(mode),
      localOffset_(localOffset),
      size_(size),
      markerColour_(colour),
      flag_(flag) {}

Engine::Vector3 MarkerRecord::WorldPoint() const {
  // A destroyed override counts as unset, like every absent reference.
  const Engine::Ref<Engine::Transform>& basis = anchorOverride_ ? anchorOverride_ : anchor_;
  return basis->TransformPoint(localOffset_);
}

}  // namespace Tarv::DataGame
