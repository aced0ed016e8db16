#pragma once
// XClient: the window tests' own connection to the X display, standing where a user and a
// window manager would: it reads a window's pixels (XGetImage), moves the pointer, clicks and
// types (XTest), resizes, focuses and closes windows. Xlib's headers stay in XClient.cpp (their
// macros clash with the engine's names). X errors are recorded, never fatal.
// Owned by: the test fixture. Thread: the test's thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math/Color32.h"

namespace Orlith::Testing {

class XClient {
 public:
  explicit XClient(const std::string& display);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  bool Ok() const { return display_ != nullptr; }

  struct Geometry {
    int rootX = 0;  // the window's top-left on the screen
    int rootY = 0;
    int width = 0;
    int height = 0;
  };
  std::optional<Geometry> WindowGeometry(std::uint64_t window);
  // The window's pixels, top row first, alpha 255; nothing on an X error (the message in
  // LastError).
  std::optional<std::vector<Engine::Color32>> WindowPixels(std::uint64_t window);

  // Input as a user gives it, through the XTest extension; each call is flushed.
  void MovePointer(int rootX, int rootY);
  void Button(int button, bool down);
  // A key by its keysym name ("a", "Return", "F5", "Shift_L"); false when the display's
  // keyboard has no such key.
  bool Key(const std::string& keysymName, bool down);

  // What a window manager does.
  void ResizeWindow(std::uint64_t window, int width, int height);
  void FocusWindow(std::uint64_t window);
  void FocusRoot();
  // The close button: WM_DELETE_WINDOW through WM_PROTOCOLS.
  void RequestClose(std::uint64_t window);

  const std::string& LastError() const { return lastError_; }

 private:
  void Sync();

  void* display_ = nullptr;  // Display*
  std::string lastError_;
};

}  // namespace Orlith::Testing
