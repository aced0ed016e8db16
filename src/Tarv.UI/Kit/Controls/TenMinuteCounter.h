#pragma once
// TenMinuteCounter: a count from 0 to 10 that grows by one at every ten-minute boundary of
// the local clock while it runs (between the server's updates, which arrive as
// HubCounterChanged or through SetValue), with the time to the next boundary and a refill
// button shown while the count is below 10. CounterView is its view.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The hub's counter as the server last stated it.
struct HubCounterChanged {
  std::int32_t value = 0;
};

class CounterView final : public Engine::Behaviour {
  ENGINE_COMPONENT(CounterView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, valueText_, fill_, refillButton_)

 public:
  CounterView() = default;

  void SetTitle(std::string_view text) { titleText_->SetText(std::string(text)); }
  // "current/maximum"; the fill is 0 for a maximum below 1.
  void SetValue(std::int32_t current, std::int32_t maximum);
  void SetButtonVisible(bool visible);
  // Replaces every click listener of the refill button with one calling callback.
  void SetClickHandler(std::function<void()> callback);

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> valueText_;
  Engine::Ref<Engine::Image> fill_;
  Engine::Ref<Engine::GameObject> refillButton_;
};

class TenMinuteCounter final : public Engine::Behaviour {
  ENGINE_COMPONENT(TenMinuteCounter, Engine::Behaviour)
  ENGINE_FIELDS(view_)

 public:
  static constexpr std::int32_t kMaximum = 10;

  TenMinuteCounter() = default;

  std::int32_t Value() const { return value_; }
  // The server's value: shown, and the local growth restarts from now.
  void SetValue(std::int32_t value);
  void Refresh();
  void RestartTick();
  void Increment();
  bool Ticking() const { return ticking_; }

  // Ten-minute slots of the local clock since its epoch.
  static std::int64_t CurrentSlot();
  // The minutes and seconds to the next ten-minute boundary (ten minutes exactly on one).
  static std::string UntilNextTenMinutes();

  std::function<void()> clicked;

  Engine::Ref<CounterView> view_;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCounterChanged(const HubCounterChanged& message);
  void RaiseClicked() {
    if (clicked) clicked();
  }
  Engine::Coroutine Tick(std::uint64_t generation);

  std::int32_t value_ = 0;
  bool ticking_ = false;
  std::uint64_t generation_ = 0;
  Engine::CoroutineHandle tick_;
};

}  // namespace Tarv::UI
