/*
 * Drives and inspects another program's window over a single Xlib connection held in display_.
 * Requests go out through Xlib and XTest, and Sync then waits for the server, so an X error from a
 * request has passed through RecordError into lastError_ before the method returns. WindowPixels
 * builds on WindowGeometry for its size and its error check. Apart from the destructor, the
 * methods use display_ unchecked, so Ok() must hold before they are called.
 */
#include "tests/window/XClient.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace Orlith::Testing {
namespace {

// Xlib's error handler is process-wide; the tests use one connection at a time.
std::string* gLastError = nullptr;

// Xlib ignores the returned value; returning at all is what lets the test carry on, since the
// default handler ends the process. A later error overwrites an earlier one.
int RecordError(Display* display, XErrorEvent* event) {
  char text[256] = {};
  XGetErrorText(display, event->error_code, text, sizeof text);
  if (gLastError != nullptr) {
    *gLastError = std::string("X error: ") + text + " (request " +
                  std::to_string(static_cast<int>(event->request_code)) + ")";
  }
  return 0;
}

Display* D(void* display) { return static_cast<Display*>(display); }

// Counts the zero bits below a channel mask: 0xff0000 gives 16, 0xff00 gives 8. The test for zero
// ends the loop for an empty mask, which gives 0.
int Shift(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1ul) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

}  // namespace

XClient::XClient(const std::string& display) {
  display_ = XOpenDisplay(display.c_str());
  if (display_ == nullptr) return;
  gLastError = &lastError_;
  XSetErrorHandler(&RecordError);
}

// The handler stays installed during XCloseDisplay, which syncs and can still deliver errors;
// gLastError is dropped last, before lastError_ is destroyed.
XClient::~XClient() {
  if (display_ == nullptr) return;
  XCloseDisplay(D(display_));
  XSetErrorHandler(nullptr);
  gLastError = nullptr;
}

// False keeps queued events instead of discarding them.
void XClient::Sync() { XSync(D(display_), False); }

std::optional<XClient::Geometry> XClient::WindowGeometry(std::uint64_t window) {
  // Cleared first, so that the check after Sync sees only errors raised by this call.
  lastError_.clear();
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(D(display_), window, &attributes) == 0) return std::nullopt;
  Geometry geometry;
  ::Window child = 0;
  // Translates the window's own (0, 0) into root coordinates, because the attributes give a
  // position relative to the parent window.
  XTranslateCoordinates(D(display_), window, DefaultRootWindow(D(display_)), 0, 0, &geometry.rootX,
                        &geometry.rootY, &child);
  Sync();
  if (!lastError_.empty()) return std::nullopt;
  geometry.width = attributes.width;
  geometry.height = attributes.height;
  return geometry;
}

std::optional<std::vector<Engine::Color32>> XClient::WindowPixels(std::uint64_t window) {
  const auto geometry = WindowGeometry(window);
  if (!geometry) return std::nullopt;
  XImage* image = XGetImage(D(display_), window, 0, 0, static_cast<unsigned>(geometry->width),
                            static_cast<unsigned>(geometry->height), AllPlanes, ZPixmap);
  Sync();
  if (image == nullptr) {
    if (lastError_.empty()) lastError_ = "XGetImage gave no image";
    return std::nullopt;
  }
  const int red = Shift(image->red_mask);
  const int green = Shift(image->green_mask);
  const int blue = Shift(image->blue_mask);
  std::vector<Engine::Color32> pixels;
  pixels.reserve(static_cast<std::size_t>(geometry->width) * geometry->height);
  for (int y = 0; y < geometry->height; ++y) {
    for (int x = 0; x < geometry->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // Masking then shifting isolates a channel: with a red mask of 0xff0000, pixel 0x3366cc
      // gives 0x33.
      pixels.emplace_back(static_cast<std::uint8_t>((pixel & image->red_mask) >> red),
                          static_cast<std::uint8_t>((pixel & image->green_mask) >> green),
                          static_cast<std::uint8_t>((pixel & image->blue_mask) >> blue),
                          std::uint8_t{255});
    }
  }
  XDestroyImage(image);
  return pixels;
}

void XClient::MovePointer(int rootX, int rootY) {
  XTestFakeMotionEvent(D(display_), DefaultScreen(D(display_)), rootX, rootY, CurrentTime);
  Sync();
}

void XClient::Button(int button, bool down) {
  XTestFakeButtonEvent(D(display_), static_cast<unsigned>(button), down ? True : False, CurrentTime);
  Sync();
}

// Sends the bare key without modifiers, so a shifted character needs its own Shift_L press around
// it.
bool XClient::Key(const std::string& keysymName, bool down) {
  const KeySym keysym = XStringToKeysym(keysymName.c_str());
  if (keysym == NoSymbol) return false;
  const ::KeyCode code = XKeysymToKeycode(D(display_), keysym);
  if (code == 0) return false;
  XTestFakeKeyEvent(D(display_), code, down ? True : False, CurrentTime);
  Sync();
  return true;
}

void XClient::ResizeWindow(std::uint64_t window, int width, int height) {
  XResizeWindow(D(display_), window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  Sync();
}

void XClient::FocusWindow(std::uint64_t window) {
  XSetInputFocus(D(display_), window, RevertToPointerRoot, CurrentTime);
  Sync();
}

void XClient::FocusRoot() {
  XSetInputFocus(D(display_), DefaultRootWindow(D(display_)), RevertToPointerRoot, CurrentTime);
  Sync();
}

void XClient::RequestClose(std::uint64_t window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(D(display_), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  // Format 32 data travels in longs, whatever their size on the platform.
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(D(display_), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(D(display_), window, False, NoEventMask, &event);
  Sync();
}

}  // namespace Orlith::Testing
