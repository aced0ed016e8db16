#pragma once
// A least stand-in for the special item's popup the loadout screen opens: it records how often
// it was opened, until its own popup lands in its place.
// Owned by: its GameObject (a registry popup). Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::DataScreens {

class SpecialItemPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpecialItemPopup, Engine::Behaviour)

 public:
  SpecialItemPopup() = default;
  void Open() {
    ++openCount_;
    GetGameObject()->SetActive(true);
  }
  int OpenCount() const { return openCount_; }

 private:
  int openCount_ = 0;
};

}  // namespace Tarv::UI::DataScreens
