#pragma once
// Components the UI tests wire events to: a receiver whose invokable members record their
// calls, and a holder of one event of each kind.
// Owned by: the tests' objects. Thread: main thread.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEvent1.h"

namespace Engine::UiTests {

class UiReceiver final : public Behaviour {
  ENGINE_COMPONENT(UiReceiver, Behaviour)
  ENGINE_INVOKABLE(Hit, Take, Flag, Move)

 public:
  void Hit() { calls.push_back("Hit"); }
  void Take(std::string text) { calls.push_back("Take " + text); }
  void Flag(bool on) { calls.push_back(on ? "Flag on" : "Flag off"); }
  void Move(Vector2 to) {
    calls.push_back("Move " + std::to_string(to.x) + " " + std::to_string(to.y));
  }

  std::vector<std::string> calls;
};

class UiEventHolder final : public Behaviour {
  ENGINE_COMPONENT(UiEventHolder, Behaviour)
  ENGINE_FIELDS_INLINE(clicked, picked, toggled, moved)

 public:
  UiEvent clicked;
  UiEvent1<std::string> picked;
  UiEvent1<bool> toggled;
  UiEvent1<Vector2> moved;
};

}  // namespace Engine::UiTests
