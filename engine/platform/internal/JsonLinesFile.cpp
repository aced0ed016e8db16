#include "engine/platform/internal/JsonLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/runtime/Clock.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Engine::detail {

std::filesystem::path JsonLinesFile::Path() const {
  return std::filesystem::path(Application::PersistentDataPath()) / fileName_;
}

void JsonLinesFile::Append(const std::string& jsonLine) {
  std::string failure;
  try {
    const std::filesystem::path path = Path();
    // O_APPEND keeps each line whole even with several writers.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
      failure = "open " + path.string() + ": " + std::strerror(errno);
    } else {
      const std::string line = jsonLine + "\n";
      std::size_t written = 0;
      while (written < line.size()) {
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
          failure = "write " + path.string() + ": " + std::strerror(errno);
          break;
        }
        written += static_cast<std::size_t>(n);
      }
      ::close(fd);
    }
  } catch (const std::exception& error) {
    // The persistent-data folder itself could not be had.
    failure = error.what();
  }
  if (!failure.empty() && !failureReported_) {
    failureReported_ = true;
    Debug::LogWarning("platform record file " + fileName_ +
                      " not written (kept in memory): " + failure);
  }
}

std::string UtcTimestamp() { return Clock::UtcNow().ToString("o"); }

}  // namespace Engine::detail
