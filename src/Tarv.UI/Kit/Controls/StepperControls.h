#pragma once
// Three small controls screens place in their prefabs:
//   QuantityStepper (also known to the hub, menu and session screens as CounterBadgeView):
//     a quantity from 1 to a maximum (-1 stands for 99) chosen with four buttons (-1, -10,
//     +1, +10) and shown in a text.
//   OptionCycler: labelled options stepped through with two arrows, wrapping around.
//   AlphaPulse: a canvas group breathing between a minimum alpha and full opacity on unscaled
//     time while enabled.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class QuantityStepper final : public Engine::Behaviour {
  ENGINE_COMPONENT(QuantityStepper, Engine::Behaviour)
  ENGINE_FIELDS(countText_, plusOneButton_, plusTenButton_, minusOneButton_, minusTenButton_,
                maximum_)

 public:
  static constexpr std::int32_t kUnlimited = -1;
  static constexpr std::int32_t kTopLimit = 99;

  QuantityStepper() = default;

  std::int32_t Count() const { return count_; }
  // Stores the count only: no text, no callback.
  void SetCountSilently(std::int32_t value) { count_ = value; }
  // Stores and shows the count, unclamped, without the callback.
  void SetCount(std::int32_t value);
  // Like SetCount, and the callback hears a count that changed.
  void SetCountNotify(std::int32_t value);
  // Accepted within 0..99, else ignored; the count is not adjusted.
  void SetMax(std::int32_t value);
  void SetMaxShown(std::int32_t value) { SetMax(value); }
  std::int32_t Maximum() const { return maximum_; }
  // The count moved by delta within 1..limit; the callback hears a change.
  void Step(std::int32_t delta);
  void ShowButtons() { SetButtonsActive(true); }
  void HideButtons() { SetButtonsActive(false); }
  void ShowParts() { ShowButtons(); }
  void HideParts() { HideButtons(); }
  void RefreshText();

  // The new count after a change by a step or SetCountNotify.
  std::function<void(std::int32_t)> changed;

  Engine::Ref<Engine::Text> countText_;
  Engine::Ref<Engine::Button> plusOneButton_;
  Engine::Ref<Engine::Button> plusTenButton_;
  Engine::Ref<Engine::Button> minusOneButton_;
  Engine::Ref<Engine::Button> minusTenButton_;
  std::int32_t maximum_ = kUnlimited;

 protected:
  void Start() override;

 private:
  void SetButtonsActive(bool active);

  std::int32_t count_ = 1;
};

// The name the hub, menu and live session screens know the stepper by.
using CounterBadgeView = QuantityStepper;

struct CyclerOption {
  std::string label;
  std::string id;
};

class OptionCycler final : public Engine::Behaviour {
  ENGINE_COMPONENT(OptionCycler, Engine::Behaviour)
  ENGINE_FIELDS(nextButton_, previousButton_, label_)

 public:
  OptionCycler() = default;

  // Without a current option in the list the first one is taken; nothing is raised.
  void SetOptions(std::vector<CyclerOption> options, std::optional<CyclerOption> current);
  std::int32_t IndexOfCurrent() const;
  const std::optional<CyclerOption>& Current() const { return current_; }
  // With no options the arrows do nothing.
  void Next();
  void Previous();
  void RefreshLabel();

  Engine::Event<const CyclerOption&> changed;

  Engine::Ref<Engine::Button> nextButton_;
  Engine::Ref<Engine::Button> previousButton_;
  Engine::Ref<Engine::Text> label_;

 protected:
  void Start() override;

 private:
  void Select(std::int32_t index);

  std::vector<CyclerOption> options_;
  std::int32_t index_ = 0;
  std::optional<CyclerOption> current_;
};

class AlphaPulse final : public Engine::Behaviour {
  ENGINE_COMPONENT(AlphaPulse, Engine::Behaviour)
  ENGINE_FIELDS(group_, minimumAlpha_, period_)

 public:
  AlphaPulse() = default;

  Engine::Ref<Engine::CanvasGroup> group_;
  float minimumAlpha_ = 0.3f;
  float period_ = 1.2f;

 protected:
  void Awake() override;
  void OnEnable() override { phase_ = 0.0f; }
  void Update() override;
  void OnDisable() override;

 private:
  float phase_ = 0.0f;
};

}  // namespace Tarv::UI
