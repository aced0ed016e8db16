#pragma once
// GuidedBattleLink: a button's way into the guided first battle (the hub launcher's): the
// session's guided-battle flag set and its guide-finished flag cleared, then the context reset
// that opens the battle scene (ScreenShortcuts::ResetStateAndOpen).
// Owned by: its GameObject. Thread: main thread only.

#include "engine/scene/Behaviour.h"

namespace Tarv::UI::Panels {

class GuidedBattleLink final : public Engine::Behaviour {
  ENGINE_COMPONENT(GuidedBattleLink, Engine::Behaviour)
  ENGINE_INVOKABLE(Open)

 public:
  GuidedBattleLink() = default;
  void Open();
};

}  // namespace Tarv::UI::Panels
