#pragma once
// Engine::Selectable: the base of the UI elements a pointer presses and the event system
// selects (Button, Toggle, Slider, Scrollbar, InputField). It tracks the pointer (inside,
// down) and the selection, and shows its state on its target graphic:
//   state        Disabled when not interactable, else Pressed while a pointer is down on it,
//                else Highlighted while a pointer is inside it, else Normal
//   ColorTint    the target graphic's colour becomes its own colour (as code, data or an
//                animation last set it) times the state's colour times colorMultiplier, at
//                once (fades are not built)
//   None         the graphic is left alone
// IsInteractable() is its own flag and every enabled canvas group at or above it; a change of
// a group shows by the next LateUpdate (groups tell nothing). A press selects the nearest
// selectable at or above the pressed object (the event system's rule).
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/SerializedFields.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// How a selectable shows its state, with the engine's numbering (sprite swap and animation
// are not built).
enum class SelectableTransition : std::int32_t { None = 0, ColorTint = 1 };

// The colours of the states; the defaults are the engine's.
struct ColorBlock {
  ENGINE_STRUCT_FIELDS(normalColor, highlightedColor, pressedColor, disabledColor,
                       colorMultiplier)
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
  Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
  float colorMultiplier = 1.0f;

  friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  ENGINE_COMPONENT(Selectable, Behaviour)
  ENGINE_FIELDS(interactable_, transition_, targetGraphic_, colors_)

 public:
  enum class SelectionState : std::int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

  Selectable() = default;

  // ---- Settings ----
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // The own flag and every enabled canvas group at or above the object.
  bool IsInteractable() const;
  SelectableTransition Transition() const { return transition_; }
  void SetTransition(SelectableTransition value);
  // The graphic the tint colours (Awake takes the object's own graphic when none is set).
  const Ref<Graphic>& TargetGraphic() const { return targetGraphic_; }
  void SetTargetGraphic(Ref<Graphic> graphic);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);

  // ---- State ----
  SelectionState CurrentSelectionState() const;
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPointerDown() const { return pointerDown_; }
  bool HasSelection() const { return hasSelection_; }

  // ---- Handlers ----
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnFieldsChanged() override;
  void OnTransformParentChanged() override;

  // Shows the current state now (derived types call it after changing what it depends on).
  void UpdateVisualState();

 private:
  // Gives the tinted graphic its own colour back, unless someone else coloured it since.
  void RestoreGraphic();

  bool interactable_ = true;
  SelectableTransition transition_ = SelectableTransition::ColorTint;
  Ref<Graphic> targetGraphic_;
  ColorBlock colors_;

  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  // The state last shown, and the colours the tint started from and last wrote.
  SelectionState shownState_ = SelectionState::Normal;
  bool shown_ = false;
  Ref<Graphic> tinted_;
  Color baseColor_;
  Color writtenColor_;
};

}  // namespace Engine
