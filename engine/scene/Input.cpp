/*
 * Turns events fed from any thread into input state that holds still for a frame. Feed calls
 * append to a queue under a mutex; BeginFrame swaps the queue out, clears what lasts one frame and
 * replays the events in order through the Apply overloads. Queries read the resulting frame state
 * without a lock, so they must run on the same thread as BeginFrame. The touch-supported flag
 * bypasses the queue: it is atomic and changes at once.
 */
#include "engine/scene/Input.h"

#include <algorithm>
#include <atomic>
#include <bitset>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"

namespace Engine {

namespace {

// Codes index the bitsets directly: Mouse6 is 323 + 6 = 329, giving 330 slots. A key numbered
// above Mouse6 would be ignored by KeyIndex unless this bound moves too.
constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Mouse6) + 1;
constexpr std::int32_t kMouseButtons = 7;

struct KeyEvent {
  KeyCode key;
  bool down;
};
struct MouseMoveEvent {
  Vector2 position;
};
struct ScrollEvent {
  Vector2 delta;
};
struct TouchEvent {
  std::int32_t fingerId;
  Vector2 position;
  TouchPhase phase;
  float pressure;
  float radius;
};
struct TextEvent {
  std::string text;
};
using Event = std::variant<KeyEvent, MouseMoveEvent, ScrollEvent, TouchEvent, TextEvent>;

// What a frame reads; written only by BeginFrame on the main thread.
struct FrameState {
  std::bitset<kKeyCount> held;
  std::bitset<kKeyCount> down;
  std::bitset<kKeyCount> up;
  Vector2 mousePosition;
  Vector2 scrollDelta;
  std::string inputString;
  std::vector<Touch> touches;
  // The end of a touch that began in the same frame, held back one frame so the
  // press is seen first.
  std::vector<TouchEvent> deferredEnds;
};

struct InputState {
  std::mutex pendingMutex;
  std::vector<Event> pending;
  FrameState frame;
  std::atomic<bool> touchSupported{false};
};

// Built on first use, which C++ makes thread-safe, so a Feed call on any thread may be the first
// to arrive.
InputState& State() {
  static InputState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::Input", {
  auto& s = State();
  {
    std::lock_guard lock(s.pendingMutex);
    s.pending.clear();
  }
  s.frame = FrameState{};
  s.touchSupported = false;
})

std::optional<std::size_t> KeyIndex(KeyCode key) {
  // None, negative and too large codes give no index, which keeps the unchecked bitset operator[]
  // in range.
  const auto value = static_cast<std::int32_t>(key);
  if (value <= 0 || static_cast<std::size_t>(value) >= kKeyCount) return std::nullopt;
  return static_cast<std::size_t>(value);
}

std::optional<KeyCode> MouseKey(std::int32_t button) {
  if (button < 0 || button >= kMouseButtons) return std::nullopt;
  return static_cast<KeyCode>(static_cast<std::int32_t>(KeyCode::Mouse0) + button);
}

void Push(Event event) {
  auto& s = State();
  std::lock_guard lock(s.pendingMutex);
  s.pending.push_back(std::move(event));
}

void Apply(FrameState& frame, const KeyEvent& event) {
  const auto index = KeyIndex(event.key);
  if (!index) return;
  // Only a change of state counts, so a repeated press of a held key does not read as down again.
  // A press and release in one batch set both down and up while held ends false.
  if (event.down && !frame.held[*index]) {
    frame.held.set(*index);
    frame.down.set(*index);
  } else if (!event.down && frame.held[*index]) {
    frame.held.reset(*index);
    frame.up.set(*index);
  }
}

void Apply(FrameState& frame, const MouseMoveEvent& event) { frame.mousePosition = event.position; }

// Scrolls within a batch add up, (0, 1) and (0, 2) reading as (0, 3), whereas of several mouse
// positions only the last remains.
void Apply(FrameState& frame, const ScrollEvent& event) { frame.scrollDelta += event.delta; }

void Apply(FrameState& frame, const TextEvent& event) { frame.inputString += event.text; }

void Apply(FrameState& frame, const TouchEvent& event) {
  auto it = std::find_if(frame.touches.begin(), frame.touches.end(),
                         [&](const Touch& t) { return t.fingerId == event.fingerId; });
  if (event.phase == TouchPhase::Began) {
    Touch touch;
    touch.fingerId = event.fingerId;
    touch.position = event.position;
    touch.phase = TouchPhase::Began;
    touch.pressure = event.pressure;
    touch.radius = event.radius;
    if (it != frame.touches.end()) {
      *it = touch;
    } else {
      frame.touches.push_back(touch);
    }
    return;
  }
  // An ended touch stays listed until the next BeginFrame, yet takes no further updates.
  if (it == frame.touches.end() || it->phase == TouchPhase::Ended ||
      it->phase == TouchPhase::Canceled)
    return;
  // Must precede the position update, as it needs the old one. Moves add up: from x = 10 to 14 and
  // then 20 gives 4 + 6 = 10.
  it->deltaPosition += event.position - it->position;
  it->position = event.position;
  it->pressure = event.pressure;
  it->radius = event.radius;
  if (event.phase == TouchPhase::Stationary) return;
  // A finger that began this frame keeps reading Began, so the press is seen.
  if (it->phase == TouchPhase::Began) {
    // With Began and Ended in one batch, this frame reads Began, the next BeginFrame replays the
    // end and reads Ended, and the one after removes the touch.
    if (event.phase != TouchPhase::Moved) frame.deferredEnds.push_back(event);
    return;
  }
  it->phase = event.phase;
}

bool Test(const std::bitset<kKeyCount>& bits, KeyCode key) {
  const auto index = KeyIndex(key);
  return index && bits[*index];
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Test(State().frame.held, key); }
bool Input::GetKeyDown(KeyCode key) { return Test(State().frame.down, key); }
bool Input::GetKeyUp(KeyCode key) { return Test(State().frame.up, key); }

bool Input::GetMouseButton(std::int32_t button) {
  const auto key = MouseKey(button);
  return key && GetKey(*key);
}

bool Input::GetMouseButtonDown(std::int32_t button) {
  const auto key = MouseKey(button);
  return key && GetKeyDown(*key);
}

bool Input::GetMouseButtonUp(std::int32_t button) {
  const auto key = MouseKey(button);
  return key && GetKeyUp(*key);
}

bool Input::AnyKey() { return State().frame.held.any(); }
bool Input::AnyKeyDown() { return State().frame.down.any(); }

Vector3 Input::MousePosition() { return State().frame.mousePosition; }
Vector2 Input::MouseScrollDelta() { return State().frame.scrollDelta; }

std::int32_t Input::TouchCount() { return static_cast<std::int32_t>(State().frame.touches.size()); }

Touch Input::GetTouch(std::int32_t index) {
  const auto& touches = State().frame.touches;
  if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
    throw IndexOutOfRangeError("Input.GetTouch: index " + std::to_string(index) + " with " +
                               std::to_string(touches.size()) + " touches");
  }
  return touches[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::Touches() { return State().frame.touches; }

bool Input::TouchSupported() { return State().touchSupported; }

std::string Input::InputString() { return State().frame.inputString; }

void Input::BeginFrame() {
  auto& s = State();
  std::vector<Event> events;
  {
    std::lock_guard lock(s.pendingMutex);
    // Swapping keeps the lock short, so feeders do not wait while events are applied; what they
    // push from here on belongs to the next frame.
    events.swap(s.pending);
  }
  FrameState& frame = s.frame;
  // Held is left alone: a key stays held across frames until its release is fed.
  frame.down.reset();
  frame.up.reset();
  frame.scrollDelta = Vector2::Zero();
  frame.inputString.clear();
  // Must come before the loop below, which would turn finished touches into Stationary ones and so
  // keep them listed.
  std::erase_if(frame.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : frame.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = Vector2::Zero();
  }
  std::vector<TouchEvent> deferred;
  deferred.swap(frame.deferredEnds);
  // Runs after the reset to Stationary, since a touch still reading Began would defer its end
  // again, and before the new events, so a new Began with the same id follows the old end.
  for (const TouchEvent& event : deferred) Apply(frame, event);
  for (const Event& event : events) {
    std::visit([&frame](const auto& e) { Apply(frame, e); }, event);
  }
}

void Input::FeedKey(KeyCode key, bool down) { Push(KeyEvent{key, down}); }

void Input::FeedMouseButton(std::int32_t button, bool down) {
  // Buttons outside 0..6 are dropped before queueing, while FeedKey queues any code and leaves the
  // check to Apply.
  if (const auto key = MouseKey(button)) Push(KeyEvent{*key, down});
}

void Input::FeedMousePosition(Vector2 position) { Push(MouseMoveEvent{position}); }

void Input::FeedScroll(Vector2 delta) { Push(ScrollEvent{delta}); }

void Input::FeedTouch(std::int32_t fingerId, Vector2 position, TouchPhase phase, float pressure,
                      float radius) {
  Push(TouchEvent{fingerId, position, phase, pressure, radius});
}

void Input::SetTouchSupported(bool supported) { State().touchSupported = supported; }

void Input::FeedText(std::string_view utf8) {
  if (utf8.empty()) return;
  // Each call is sanitised by itself, so callers must pass whole characters: a sequence split over
  // two calls is not joined.
  Push(TextEvent{Utf8::Sanitize(utf8)});
}

}  // namespace Engine
