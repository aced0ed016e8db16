#pragma once
// The service that opens a web address with the desktop's handler, behind
// Application::OpenURL. The real one starts xdg-open without a shell; the recording
// one keeps the addresses for tests.
// Owned by: Application (shared). Thread: main thread.

#include <mutex>
#include <string>
#include <vector>

namespace Engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Starts opening the address and returns at once; failures are logged, not thrown.
  virtual void Open(const std::string& url) = 0;
};

// Runs `xdg-open <url>` as its own process: the address is one argument of the
// program, never part of a shell command, and an address that starts with '-' (it
// would read as an option) is refused.
class XdgUrlOpener final : public UrlOpener {
 public:
  void Open(const std::string& url) override;
};

// Records every address instead of opening it.
class RecordingUrlOpener final : public UrlOpener {
 public:
  void Open(const std::string& url) override;
  std::vector<std::string> Opened() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> opened_;
};

}  // namespace Engine
