#pragma once
// Engine::TouchScreenKeyboard: the platform's on-screen keyboard as the UI can ask about it.
// This program runs on desktops, where there is none: both answers are false unless a
// platform layer or a test sets them (a test that plays a phone switches both on).
// Owned by: static state (reset between tests). Thread: main thread only.

namespace Engine {

class TouchScreenKeyboard {
 public:
  TouchScreenKeyboard() = delete;

  // Whether the platform has an on-screen keyboard.
  static bool IsSupported();
  static void SetIsSupported(bool value);
  // Whether it is shown now.
  static bool Visible();
  static void SetVisible(bool value);
};

}  // namespace Engine
