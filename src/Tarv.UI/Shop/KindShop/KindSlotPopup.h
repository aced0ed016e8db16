#pragma once
// Least stand-in for the action popups' kind slot popup (the selected kinds and their slots):
// Open shows its window and counts the opening; Changed is raised when the selection changed
// (tests and the popup that replaces this one raise it through NotifyChanged).
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class KindSlotPopup final : public Engine::Behaviour {
  ENGINE_COMPONENT(KindSlotPopup, Engine::Behaviour)
  ENGINE_FIELDS(window_)
  ENGINE_INVOKABLE(Open, Close)

 public:
  void Open();
  void Close();
  void NotifyChanged() { Changed.Invoke(); }

  Engine::Event<> Changed;
  std::int32_t OpenCount() const { return openCount_; }

 private:
  Engine::Ref<Engine::GameObject> window_;
  std::int32_t openCount_ = 0;
};

}  // namespace Tarv::UI
