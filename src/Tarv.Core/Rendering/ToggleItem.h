#pragma once
// A display item of a toggle row: the master item shows the on state, every other item the
// highlight, and SetState clears the flag the item does not show.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class ToggleItem final : public Engine::Behaviour {
  ENGINE_COMPONENT(ToggleItem, Engine::Behaviour)
  ENGINE_FIELDS(isMaster_)

 public:
  ToggleItem() = default;

  bool IsMaster() const { return isMaster_; }
  void SetIsMaster(bool value) { isMaster_ = value; }
  bool OnShown() const { return onShown_; }
  bool HighlightShown() const { return highlightShown_; }

  void SetState(bool on, bool highlight) {
    onShown_ = isMaster_ && on;
    highlightShown_ = !isMaster_ && highlight;
  }

 private:
  bool isMaster_ = false;
  bool onShown_ = false;
  bool highlightShown_ = false;
};

}  // namespace Tarv::Core
