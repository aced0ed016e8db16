#pragma once
// Engine::GUIEvent: one event of the immediate-mode GUI, as OnGUI sees it through
// GUIEvent::Current(). Every frame the GUI sends a Layout event, then the frame's input events
// (from Input, then those queued with GUI::QueueEvent), then, when the screen is drawn,
// Repaint. Positions are screen pixels from the top-left corner, y down, whatever
// GUI::Matrix() and the groups say.
// Owned by: the GUI pass (the current event lives for one round of OnGUI calls).
// Thread: main thread only.

#include <cstdint>

#include "engine/scene/Input.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

// The usual engine's numbering.
enum class EventType : std::int32_t {
  MouseDown = 0,
  MouseUp = 1,
  MouseMove = 2,
  MouseDrag = 3,
  KeyDown = 4,
  KeyUp = 5,
  ScrollWheel = 6,
  Repaint = 7,
  Layout = 8,
  Ignore = 11,
  // What a used event reads as for the OnGUI calls after the one that used it.
  Used = 12,
};

class GUIEvent {
 public:
  // The event being sent; null outside an OnGUI call.
  static GUIEvent* Current();

  // The event's type (Used once Use() was called).
  EventType type = EventType::Ignore;
  // The mouse at the event, in screen pixels from the top-left corner.
  Vector2 mousePosition;
  // MouseDrag: the movement since the previous mouse event, y down. ScrollWheel: the wheel's
  // movement, y positive when scrolling down (towards the user), one unit per step.
  Vector2 delta;
  // Mouse events: 0 left, 1 right, 2 middle.
  std::int32_t button = 0;
  // Key events.
  KeyCode keyCode = KeyCode::None;

  // Marks the event as handled: the OnGUI calls after this one see EventType::Used.
  void Use() { type = EventType::Used; }
};

}  // namespace Engine
