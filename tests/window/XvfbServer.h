#pragma once
// XvfbServer: a private X display for one test. Starts Xvfb, which picks a free display number
// itself and writes it to a pipe (-displayfd), so tests running side by side never race for a
// number; points DISPLAY (and SDL's video driver) at it; stops the server when it goes.
// Owned by: the test fixture. Thread: the test's thread.

#include <sys/types.h>

#include <string>

namespace Orlith::Testing {

class XvfbServer {
 public:
  // Starts the server with one screen of width x height at 24 bits and waits (up to
  // realSeconds, a bound for a hang) until it accepts clients. Ok() tells whether it did.
  XvfbServer(int width, int height, double realSeconds = 30.0);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool Ok() const { return error_.empty(); }
  // Why the server is not running.
  const std::string& Error() const { return error_; }
  // ":N".
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace Orlith::Testing
