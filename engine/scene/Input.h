#pragma once
// Keyboard, mouse and touch state as the frame sees it. A window or a test feeds
// events at any time; the player's input phase (BeginFrame) applies them, so a key
// pressed between frames reads as down (GetKeyDown) for exactly the next frame, and a
// value read twice in one frame reads the same. Typed text follows the same model: what was
// fed between two frames is the next frame's InputString, for that frame only.
// Owned by: static state (reset between tests). Thread: Feed* from any thread; the
// rest on the main thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"

namespace Engine {

// The engine's key numbering (printable keys by their ASCII code).
enum class KeyCode : std::int32_t {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Clear = 12,
  Return = 13,
  Pause = 19,
  Escape = 27,
  Space = 32,
  Exclaim = 33,
  DoubleQuote = 34,
  Hash = 35,
  Dollar = 36,
  Percent = 37,
  Ampersand = 38,
  Quote = 39,
  LeftParen = 40,
  RightParen = 41,
  Asterisk = 42,
  Plus = 43,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Colon = 58,
  Semicolon = 59,
  Less = 60,
  Equals = 61,
  Greater = 62,
  Question = 63,
  At = 64,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  Caret = 94,
  Underscore = 95,
  BackQuote = 96,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  LeftCurlyBracket = 123,
  Pipe = 124,
  RightCurlyBracket = 125,
  Tilde = 126,
  Delete = 127,
  Keypad0 = 256,
  Keypad1,
  Keypad2,
  Keypad3,
  Keypad4,
  Keypad5,
  Keypad6,
  Keypad7,
  Keypad8,
  Keypad9,
  KeypadPeriod = 266,
  KeypadDivide = 267,
  KeypadMultiply = 268,
  KeypadMinus = 269,
  KeypadPlus = 270,
  KeypadEnter = 271,
  KeypadEquals = 272,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Insert = 277,
  Home = 278,
  End = 279,
  PageUp = 280,
  PageDown = 281,
  F1 = 282,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  F13,
  F14,
  F15,
  Numlock = 300,
  CapsLock = 301,
  ScrollLock = 302,
  RightShift = 303,
  LeftShift = 304,
  RightControl = 305,
  LeftControl = 306,
  RightAlt = 307,
  LeftAlt = 308,
  RightCommand = 309,
  LeftCommand = 310,
  LeftWindows = 311,
  RightWindows = 312,
  AltGr = 313,
  Help = 315,
  Print = 316,
  SysReq = 317,
  Break = 318,
  Menu = 319,
  // Mouse buttons are keys too: Mouse0 is the left button, Mouse1 the right, Mouse2 the middle.
  Mouse0 = 323,
  Mouse1,
  Mouse2,
  Mouse3,
  Mouse4,
  Mouse5,
  Mouse6,
};

enum class TouchPhase : std::int32_t {
  Began = 0,
  Moved = 1,
  Stationary = 2,
  Ended = 3,
  Canceled = 4,
};

struct Touch {
  std::int32_t fingerId = 0;
  Vector2 position;
  // Movement since the previous frame.
  Vector2 deltaPosition;
  std::int32_t tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
  // As the device reports them: pressure (1 is an average press), radius in pixels; 0 where
  // the device reports none.
  float pressure = 0.0f;
  float radius = 0.0f;
};

class Input {
 public:
  Input() = delete;

  // ---- Queries (main thread; stable for the whole frame) -------------------------------
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // button 0 left, 1 right, 2 middle (up to 6); others are never pressed.
  static bool GetMouseButton(std::int32_t button);
  static bool GetMouseButtonDown(std::int32_t button);
  static bool GetMouseButtonUp(std::int32_t button);
  // Any key or mouse button held / pressed this frame.
  static bool AnyKey();
  static bool AnyKeyDown();
  // In pixels from the bottom-left corner; z is 0.
  static Vector3 MousePosition();
  // Scrolling during this frame (y: up is positive).
  static Vector2 MouseScrollDelta();
  static std::int32_t TouchCount();
  // IndexOutOfRangeError outside 0..TouchCount()-1.
  static Touch GetTouch(std::int32_t index);
  static std::vector<Touch> Touches();
  static bool TouchSupported();
  // The text typed since the previous frame (UTF-8, in the order it was typed); empty in a
  // frame without typing. Only characters: editing keys (Backspace, Return, arrows) are keys.
  static std::string InputString();

  // ---- The player's input phase ----------------------------------------------------------
  // Forgets last frame's presses and releases and applies the events fed since then,
  // in order. A touch that ended or was cancelled last frame is gone; one not fed
  // again is Stationary.
  static void BeginFrame();

  // ---- Feeding (a window or tests; any thread) ---------------------------------------------
  static void FeedKey(KeyCode key, bool down);
  static void FeedMouseButton(std::int32_t button, bool down);
  static void FeedMousePosition(Vector2 position);
  static void FeedScroll(Vector2 delta);
  // Began adds a finger (replacing one with the same id); Moved, Stationary, Ended and
  // Canceled update it. A finger that is not down ignores all but Began. A touch that
  // begins and ends between two frames reads Began for one frame, then Ended. Pressure and
  // radius are the device's latest (0 where it reports none).
  static void FeedTouch(std::int32_t fingerId, Vector2 position, TouchPhase phase,
                        float pressure = 0.0f, float radius = 0.0f);
  static void SetTouchSupported(bool supported);
  // Characters a window's text events (or a test) typed. Ill-formed UTF-8 is kept as U+FFFD
  // per ill-formed part, so InputString is always well-formed.
  static void FeedText(std::string_view utf8);
};

}  // namespace Engine
