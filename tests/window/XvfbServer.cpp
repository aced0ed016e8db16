#include "tests/window/XvfbServer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Orlith::Testing {

XvfbServer::XvfbServer(int width, int height, double realSeconds) {
  int fds[2];
  if (pipe(fds) != 0) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    return;
  }
  const std::string fd = std::to_string(fds[1]);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<const char*> argv = {"Xvfb",     "-displayfd", fd.c_str(), "-screen", "0",
                                   screen.c_str(), "-nolisten", "tcp",  "-noreset", nullptr};
  pid_ = fork();
  if (pid_ < 0) {
    error_ = std::string("fork: ") + std::strerror(errno);
    close(fds[0]);
    close(fds[1]);
    return;
  }
  if (pid_ == 0) {
    close(fds[0]);
    execvp(argv[0], const_cast<char* const*>(argv.data()));
    _exit(127);
  }
  close(fds[1]);
  // Xvfb writes the display number and a newline once it listens; the pipe closes without
  // one when it fails to start.
  std::string number;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (number.empty() || number.back() != '\n') {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      error_ = "Xvfb did not report its display within the time bound";
      break;
    }
    pollfd wait{fds[0], POLLIN, 0};
    const int ready = poll(&wait, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) continue;
    char buffer[32];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      error_ = "Xvfb exited before reporting its display (is the xvfb package installed?)";
      break;
    }
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  if (!error_.empty()) return;
  number.pop_back();
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
  // The window tests read the window through X: SDL must not pick another driver.
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // A server that does not end on SIGTERM (stuck in a request or a keymap compile) must not
  // hold the test past its time: after a bound for that hang it is killed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(pid_, &status, WNOHANG);
    if (ended == pid_ || (ended < 0 && errno != EINTR)) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid_, SIGKILL);
      while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    poll(nullptr, 0, 10);
  }
  unsetenv("DISPLAY");
}

}  // namespace Orlith::Testing
