#pragma once
// BusyIndicator: the spinner shown while a part of a screen waits for a load. A least form
// until the kit's animated one lands: busy shows the target object (only while it is alive)
// and restarts the elapsed time; not busy hides it and drops the elapsed time.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"

namespace Tarv::UI {

class BusyIndicator final : public Engine::Behaviour {
  ENGINE_COMPONENT(BusyIndicator, Engine::Behaviour)
  ENGINE_FIELDS(target_)

 public:
  BusyIndicator() = default;

  void SetBusy(bool busy) {
    busy_ = busy && target_;
    if (target_) target_->SetActive(busy_);
    startedAt_ = busy_ ? Engine::Time::UnscaledTimeAsDouble() : 0.0;
  }
  bool IsBusy() const { return busy_; }
  double StartedAt() const { return startedAt_; }
  void SetTarget(Engine::Ref<Engine::GameObject> target) { target_ = std::move(target); }

 private:
  Engine::Ref<Engine::GameObject> target_;
  bool busy_ = false;
  double startedAt_ = 0.0;
};

}  // namespace Tarv::UI
