#pragma once
// Engine::UiDriver: plays scripted pointer, key and text input into the running player, frame
// by frame, through Input and the real event system, so overlays, canvas groups, masks and
// interactability count as they would for a person. Actions queue and run one after the
// other; each feeds Input before a frame's input phase (the driver's NetworkPoll system) and
// judges what that frame's UiEvents phase did after Update (its Tweens system). Objects are
// named by scene path ("Canvas/Panel/Ok": a root's name, then Transform::Find's path, inactive
// objects included); the point is the centre of the object's rect on screen, through its
// canvas's event camera, taken when the action starts. An action that cannot be done (the
// object is missing or inactive, or the pointer over it lands on another object) fails: the
// rest of the queue is dropped and FailureMessage() says which object. The boot input script
// and TestWorld's wrappers (which step frames until Done()) use it. docs/ui.md ("Scripted
// input") gives the frames each action takes.
// Owned by: its creator (a test, the input script); live while its loop systems are wanted.
// Thread: main thread only.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

class UiDriver {
 public:
  UiDriver();
  ~UiDriver();
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // ---- Actions (queued; the mouse is the pointer unless said otherwise) ----
  // Hover, press and release over the object; fails unless the press lands on it or below it.
  void Click(std::string path);
  // Hover and press over the object (left button held afterwards).
  void PointerDown(std::string path);
  // Releases the left button where the mouse is.
  void PointerUp();
  // Moves the mouse over the object; fails unless the pointer is then over it or below it.
  void Hover(std::string path);
  // Presses over the object, holds for at least this many seconds of unscaled time, releases.
  void LongPress(std::string path, double seconds);
  // Presses over the object, moves the mouse by screenDelta in `frames` equal steps (one a
  // frame; at least 1), releases at the end point.
  void Drag(std::string path, Vector2 screenDelta, std::int32_t frames);
  // Moves the mouse over the object, then scrolls the wheel by delta (y up positive).
  void Scroll(std::string path, Vector2 delta);
  // Clicks the object (an input field: the click focuses it), then types the text one
  // character (UTF-8 code point) a frame through Input::FeedText.
  void Type(std::string path, std::string text);
  // Key down for one frame, up the next.
  void PressKey(KeyCode key);
  // One frame of a finger at the object's centre in this phase; Began fails unless the touch
  // lands on the object or below it.
  void Touch(std::int32_t fingerId, std::string path, TouchPhase phase);

  // ---- State ----
  // No action left to play (after a failure too).
  bool Done() const { return queue_.empty(); }
  bool Failed() const { return failure_.has_value(); }
  // Empty unless an action failed.
  const std::string& FailureMessage() const;
  // Forgets a failure (and any queued action) so the driver can be used again.
  void Clear();

  // ---- Read-backs (now, not queued) ----
  // The object at the path (inactive ones included), or empty.
  static Ref<GameObject> Resolve(std::string_view path);
  // The text of the object's Text, else of its InputField, else of the first Text below it;
  // ArgumentError naming the path when there is none or the object is missing.
  static std::string TextAt(std::string_view path);
  // Active in the hierarchy; false for a missing object.
  static bool IsActive(std::string_view path);
  // The object's RectTransform::Rect() (local space); ArgumentError when it has none.
  static Engine::Rect Rect(std::string_view path);
  // The box around the object's rect corners on screen, through its canvas's event camera.
  static Engine::Rect ScreenRect(std::string_view path);
  // The centre of ScreenRect: where the driver points at the object.
  static Vector2 ScreenPoint(std::string_view path);

 private:
  enum class Kind { Click, PointerDown, PointerUp, Hover, LongPress, Drag, Scroll, Type, Key, Touch };

  struct Action {
    Kind kind = Kind::Click;
    std::string path;
    Vector2 vector;
    std::int32_t frames = 0;
    double seconds = 0.0;
    std::string text;
    KeyCode key = KeyCode::None;
    std::int32_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    // Progress: the step about to be fed, the point aimed at, time held so far.
    std::int32_t step = 0;
    bool started = false;
    Vector2 point;
    double held = 0.0;
    std::size_t textOffset = 0;
    // What the frame just fed must show after UiEvents (the pointer's raycast on the object
    // or below it), and whether the action ends with this frame.
    bool checkTarget = false;
    bool finishing = false;
  };

  void Enqueue(Action action);
  // NetworkPoll: feeds the front action's next frame.
  void Feed();
  // Tweens (after UiEvents and Update): judges the frame fed.
  void Judge();
  void FeedStep(Action& action);
  void Fail(std::string message);
  // Empty when the object at the path is there and active; else why not.
  static std::optional<std::string> WhyNotUsable(std::string_view path);

  std::deque<Action> queue_;
  std::optional<std::string> failure_;
  bool fedThisFrame_ = false;
  std::uint64_t feedSystem_ = 0;
  std::uint64_t judgeSystem_ = 0;
  // The left button or a finger is held down by an action (released if it fails).
  bool mouseHeld_ = false;
  // A finger whose Began failed its check (cancelled by Fail).
  std::optional<std::int32_t> touchHeld_;
  Vector2 touchPoint_;
};

}  // namespace Engine
