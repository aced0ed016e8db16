#include "engine/scene/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/scene/Debug.h"

extern char** environ;

namespace Engine {

void XdgUrlOpener::Open(const std::string& url) {
  if (url.empty()) {
    Debug::LogError("OpenURL: the address is empty");
    return;
  }
  if (url.front() == '-') {
    Debug::LogError("OpenURL: refused an address that starts with '-': " + url);
    return;
  }
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (result != 0) {
    Debug::LogError("OpenURL: could not start xdg-open: " + std::string(std::strerror(result)));
    return;
  }
  // Reap the child when it ends so it never lingers as a zombie; the caller never waits.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

void RecordingUrlOpener::Open(const std::string& url) {
  std::lock_guard lock(mutex_);
  opened_.push_back(url);
}

std::vector<std::string> RecordingUrlOpener::Opened() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

}  // namespace Engine
