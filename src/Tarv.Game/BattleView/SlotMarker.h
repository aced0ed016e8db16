#pragma once
// The marker object the live board places at a unit's spawn point (one prefab per side): it
// knows the side and slot it stands at, as the units created beside it do.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Tarv::Game::BattleView {

class SlotMarker final : public Engine::Behaviour {
  ENGINE_COMPONENT(SlotMarker, Engine::Behaviour)

 public:
  SlotMarker() = default;

  // The set-slot step of a created object: the side text and the 1-based slot number.
  void Place(const std::string& sideText, std::int32_t slot) {
    sideText_ = sideText;
    slotNumber_ = slot;
  }
  const std::string& SideText() const { return sideText_; }
  std::int32_t SlotNumber() const { return slotNumber_; }

 private:
  std::string sideText_;
  std::int32_t slotNumber_ = 0;
};

}  // namespace Tarv::Game::BattleView
