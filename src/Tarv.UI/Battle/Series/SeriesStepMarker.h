#pragma once
// The pieces every stage series screen is assembled from:
//   SeriesStepMarker: one step of a run, locked, current or passed; a click on the current
//     step (neither locked nor passed) raises `clicked` with the step number.
//   CourseTabButton: one course tab's look (selected: taller, bright; unselected: lower, dim)
//     and whether it can be pressed.
//   CourseTabSwitch: the pair of tabs; selecting sets both looks first, then raises `changed`
//     with the course key, also when the course was already selected and also on a disabled
//     tab (owners select from a loaded state that way).
// The owning screens decide the states; these only draw them and report clicks. A missing
// required reference (objects, tabs, graphics) is a prefab fault and raises NullReferenceError;
// only the marker's label is optional.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent1.h"

namespace Tarv::UI::Panels {

class SeriesStepMarker final : public Engine::Behaviour {
  ENGINE_COMPONENT(SeriesStepMarker, Engine::Behaviour)
  ENGINE_FIELDS(lockedObject_, passedObject_, label_, clicked_, step_)
  ENGINE_INVOKABLE(OnClick)

 public:
  SeriesStepMarker() = default;

  void SetState(bool locked, bool passed, bool current);
  // The percent of done out of total (single precision, floored) on a current marker; the
  // passed text on a passed one; otherwise the label is left as it is.
  void SetProgress(std::int32_t done, std::int32_t total);
  void SetHighlight(bool on);
  void HideAll();
  void OnClick();

  Engine::UiEvent1<std::int32_t>& Clicked() { return clicked_; }
  std::int32_t Step() const { return step_; }
  void SetStep(std::int32_t step) { step_ = step; }
  bool IsLocked() const { return locked_; }
  bool IsPassed() const { return passed_; }
  bool IsCurrent() const { return current_; }
  const Engine::Ref<Engine::Text>& Label() const { return label_; }

  // The highlight colours of the marker's own graphic.
  static Engine::Color HighlightOn();
  static Engine::Color HighlightOff();

 private:
  Engine::Ref<Engine::GameObject> lockedObject_;
  Engine::Ref<Engine::GameObject> passedObject_;
  Engine::Ref<Engine::Text> label_;
  Engine::UiEvent1<std::int32_t> clicked_;
  std::int32_t step_ = 0;
  bool current_ = false;
  bool locked_ = false;
  bool passed_ = false;
};

class CourseTabButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(CourseTabButton, Engine::Behaviour)
  ENGINE_FIELDS(background_, button_, label_)

 public:
  CourseTabButton() = default;

  void ShowSelected();
  void ShowUnselected();
  void Enable();
  void Disable();

  const Engine::Ref<Engine::Button>& GetButton() const { return button_; }

 private:
  void ShowLook(Engine::Vector2 size, std::string_view background, std::string_view label);

  Engine::Ref<Engine::Graphic> background_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Graphic> label_;
};

class CourseTabSwitch final : public Engine::Behaviour {
  ENGINE_COMPONENT(CourseTabSwitch, Engine::Behaviour)
  ENGINE_FIELDS(firstTab_, secondTab_, changed_)

 public:
  CourseTabSwitch();

  void SelectFirst();
  void SelectSecond();
  void Select(std::string key, const Engine::Ref<CourseTabButton>& deselected,
              const Engine::Ref<CourseTabButton>& selected);
  void DisableTab(std::string_view key);
  void EnableTab(std::string_view key);

  Engine::UiEvent1<std::string>& Changed() { return changed_; }
  const std::string& CurrentKey() const { return currentKey_; }
  void SetCurrentKey(std::string key) { currentKey_ = std::move(key); }
  const Engine::Ref<CourseTabButton>& FirstTab() const { return firstTab_; }
  const Engine::Ref<CourseTabButton>& SecondTab() const { return secondTab_; }

 protected:
  void Start() override;

 private:
  Engine::Ref<CourseTabButton> TabFor(std::string_view key) const;

  Engine::Ref<CourseTabButton> firstTab_;
  Engine::Ref<CourseTabButton> secondTab_;
  Engine::UiEvent1<std::string> changed_;
  std::string currentKey_;
  bool wired_ = false;
};

}  // namespace Tarv::UI::Panels
