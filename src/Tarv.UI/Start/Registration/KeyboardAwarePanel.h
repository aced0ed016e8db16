#pragma once
// KeyboardAwarePanel keeps a form usable under an on-screen keyboard. A form adds it at run time
// and attaches its input fields (and the scroll view that holds them, where it has one). Once a
// frame, while a field has the focus and the keyboard is shown, the form's top-level panel (the
// child of the root canvas that holds the fields) is lifted so that the field's lower edge
// stands 12 pixels above the keyboard (taken to cover the lower 55 % of the screen), and the
// scroll view is scrolled to the field; 0.2 s after the keyboard is gone the panel moves back.
// The moves and the countdown run on unscaled time, so they go on in a paused game. Without an
// on-screen keyboard (the desktop build) nothing ever moves.
// Owned by: its GameObject (added by the form at Start). Thread: main thread.

#include <array>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tarv::UI {

class KeyboardAwarePanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyboardAwarePanel, Engine::Behaviour)

 public:
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kReturnDelaySeconds = 0.2f;
  static constexpr float kKeyboardShare = 0.55f;
  static constexpr float kClearancePixels = 12.0f;

  KeyboardAwarePanel() = default;

  // Keeps both (absent fields are kept and skipped later); finds the panel, its canvas and its
  // rest position. Fields under no canvas, or whose parents never reach the root canvas, leave
  // the component inert. Attaching again replaces what was kept.
  void Attach(Engine::Ref<Engine::ScrollRect> scrollView,
              std::vector<Engine::Ref<Engine::InputField>> fields);

  // The child of the root canvas that holds the first field that has one, or none.
  static Engine::Ref<Engine::RectTransform> FindPanelRect(
      const std::vector<Engine::Ref<Engine::InputField>>& fields);
  // The upward distance, in the panel parent's local units, that brings the field's lower edge
  // above the keyboard (0 when it is above already).
  float ComputeLift(const Engine::Ref<Engine::InputField>& field);
  // Moves the scroll view's content by the least amount that brings the field into the
  // viewport, never past the content's own ends.
  void ScrollFieldIntoView(const Engine::Ref<Engine::InputField>& field);
  // The lift of a focus change for that field (measured from the rest position), without the
  // scroll and without changing the field the lift is for.
  void LiftFor(const Engine::Ref<Engine::InputField>& field);
  void ReturnToRest();
  static bool IsKeyboardShown();
  static float KeyboardTopEstimate();

  // ---- read-backs
  // A panel was found: the component follows the keyboard.
  bool Attached() const { return static_cast<bool>(panel_); }
  const Engine::Ref<Engine::ScrollRect>& ScrollView() const { return scrollView_; }
  const std::vector<Engine::Ref<Engine::InputField>>& Inputs() const { return fields_; }
  const Engine::Ref<Engine::RectTransform>& MovableRect() const { return panel_; }
  const Engine::Ref<Engine::Canvas>& PanelCanvas() const { return canvas_; }
  Engine::Vector2 RestPosition() const { return restPosition_; }
  bool Lifted() const { return lifted_; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void MoveTo(Engine::Vector2 target);
  Engine::Ref<Engine::Camera> CanvasCamera() const;

  std::array<Engine::Vector3, 4> corners_{};
  std::vector<Engine::Ref<Engine::InputField>> fields_;
  Engine::Ref<Engine::RectTransform> panel_;
  Engine::Ref<Engine::ScrollRect> scrollView_;
  Engine::Ref<Engine::Canvas> canvas_;
  Engine::Ref<Engine::InputField> lastFocused_;
  Engine::Vector2 restPosition_;
  Engine::Tween moveTween_;
  bool lifted_ = false;
  float hiddenSince_ = -1.0f;
};

}  // namespace Tarv::UI
