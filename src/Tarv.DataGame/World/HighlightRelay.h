#pragma once
// Lets scene and animation bindings switch the unit highlight of the object that carries it.
// The operations take nothing, so they can be bound by name, in any order.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::DataGame {

class HighlightRelay final : public Engine::Behaviour {
  ENGINE_COMPONENT(HighlightRelay, Engine::Behaviour)
  ENGINE_INVOKABLE(ClearA, ClearB, ShowSelected, ShowTargeted, ClearC, ClearD)

 public:
  HighlightRelay() = default;

  // Off; four names, one for each binding that switches it off.
  void ClearA() { Set(false, false); }
  void ClearB() { Set(false, false); }
  void ShowSelected() { Set(true, false); }
  void ShowTargeted() { Set(false, true); }
  void ClearC() { Set(false, false); }
  void ClearD() { Set(false, false); }

 private:
  void Set(bool selected, bool targeted);
};

}  // namespace Tarv::DataGame
