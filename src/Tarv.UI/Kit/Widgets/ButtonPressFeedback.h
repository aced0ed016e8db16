#pragma once
// ButtonPressFeedback: gives a button a physical feel by setting its own local scale on the
// UI's pointer notifications: smaller while pressed (and for 20 ms after a release, so a
// press and release in one frame still shows), larger while hovered, mirrored in x for
// buttons drawn mirrored, and an overlay while the button is not interactable. Scales are
// set at once, never animated, and only while the button is interactable.
// The kit's one press-feedback component; PressScaleEffect is the same type.
// PressScaleTween: the same feedback as short animated scale changes (0.1 s, linear, in
// unscaled time so it works while the game is paused), also while not interactable, with
// objects shown on hover and objects shown while not interactable.
// ButtonClickSound: the interface click sound on a click of an interactable button.
// HoverScaleButton: a self-contained hover-and-click element with a highlight.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Tarv::UI {

class ButtonPressFeedback final : public Engine::Behaviour,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IPointerUpHandler,
                                  public Engine::IPointerEnterHandler,
                                  public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(ButtonPressFeedback, Engine::Behaviour)
  ENGINE_FIELDS(pressedScale_, hoverScale_, mirrorX_, highlight_, overlay_, normalScale_)

 public:
  ButtonPressFeedback() = default;

  // How long the pressed size stays after a release.
  static constexpr float kReleasePulseSeconds = 0.02f;

  void RefreshOverlay();
  // The scale applied as (±s, s, s); nothing while the button is not interactable.
  void ApplyScale(float scale);

  float PressedScale() const { return pressedScale_; }
  float HoverScale() const { return hoverScale_; }
  float NormalScale() const { return normalScale_; }
  bool MirrorX() const { return mirrorX_; }
  void SetMirrorX(bool value) { mirrorX_ = value; }

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Engine::Coroutine ReleasePulse();

  float pressedScale_ = 0.92f;
  float hoverScale_ = 1.07f;
  bool mirrorX_ = false;
  Engine::Ref<Engine::GameObject> highlight_;
  Engine::Ref<Engine::GameObject> overlay_;
  float normalScale_ = 1.0f;
  Engine::Ref<Engine::Selectable> selectable_;
};

using PressScaleEffect = ButtonPressFeedback;

class PressScaleTween final : public Engine::Behaviour,
                              public Engine::IPointerClickHandler,
                              public Engine::IPointerDownHandler,
                              public Engine::IPointerEnterHandler,
                              public Engine::IPointerExitHandler {
  ENGINE_COMPONENT(PressScaleTween, Engine::Behaviour)
  ENGINE_FIELDS(pressedScale_, hoverScale_, normalScale_, mirrorX_, disabledObjects_, hoverObjects_)

 public:
  PressScaleTween() = default;

  static constexpr float kScaleSeconds = 0.1f;

  // Every live object of the disabled list is active exactly while not interactable.
  void RefreshDisabled();
  void SetHoverObjects(bool active);
  // Stops a running scale change and starts one from the current scale to the target
  // (x negated when mirrored); 0 seconds sets the end at once.
  void ScaleTo(Engine::Vector3 target, float seconds);
  Engine::Vector3 MirrorX(Engine::Vector3 scale) const;
  void SetMirrorX(bool value) { mirrorX_ = value; }
  bool Scaling() const { return scaling_; }

  void OnPointerClick(Engine::PointerEventData& eventData) override;
  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void Update() override { RefreshDisabled(); }
  // The engine stops the routines with the object: the scale stays where it had reached.
  void OnDisable() override { scaling_ = false; }

 private:
  Engine::Coroutine ScaleRoutine(Engine::Vector3 target, float seconds, std::uint64_t run);
  Engine::Coroutine PressPulse();

  Engine::Vector3 pressedScale_{0.92f, 0.92f, 0.92f};
  Engine::Vector3 hoverScale_{1.07f, 1.07f, 1.07f};
  Engine::Vector3 normalScale_ = Engine::Vector3::One();
  bool mirrorX_ = false;
  std::vector<Engine::Ref<Engine::GameObject>> disabledObjects_;
  std::vector<Engine::Ref<Engine::GameObject>> hoverObjects_;
  Engine::Ref<Engine::Selectable> selectable_;
  // The newest scale change: an older one still suspended ends at its next step.
  std::uint64_t scaleRun_ = 0;
  bool scaling_ = false;
};

class ButtonClickSound final : public Engine::Behaviour, public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(ButtonClickSound, Engine::Behaviour)

 public:
  ButtonClickSound() = default;

  // Without a selectable the sound plays unconditionally.
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Selectable> selectable_;
};

class HoverScaleButton final : public Engine::Behaviour,
                               public Engine::IPointerEnterHandler,
                               public Engine::IPointerExitHandler,
                               public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(HoverScaleButton, Engine::Behaviour)
  ENGINE_FIELDS(highlight_, hoverScale_, onClick_)

 public:
  HoverScaleButton() = default;

  Engine::UiEvent& OnClick() { return onClick_; }
  bool Hovered() const { return hovered_; }

  void OnPointerEnter(Engine::PointerEventData& eventData) override;
  void OnPointerExit(Engine::PointerEventData& eventData) override;
  void OnPointerClick(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::GameObject> highlight_;
  Engine::Vector3 hoverScale_{1.05f, 1.06f, 1.06f};
  Engine::UiEvent onClick_;
  Engine::Vector3 restingScale_ = Engine::Vector3::One();
  bool hovered_ = false;
};

}  // namespace Tarv::UI
