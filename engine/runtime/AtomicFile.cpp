#include "engine/runtime/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::string Failure(const std::string& path, const std::string& reason) {
  return "cannot write '" + path + "': " + reason;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; best effort, as not every file system syncs folders.
void SyncFolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path,
                                               std::span<const std::uint8_t> bytes,
                                               const AtomicWriteOptions& options) {
  static std::atomic<std::uint64_t> counter{0};
  const std::string temp = path + ".partial-" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter.fetch_add(1) + 1);
  // A temporary left by an earlier process of the same id is stale: made afresh, so the
  // mode below is the one it is created with.
  ::unlink(temp.c_str());
  const mode_t mode = static_cast<mode_t>(options.mode.value_or(0666) & 07777);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return Failure(path, std::strerror(errno));
  // The umask may only have narrowed an explicit mode; it is set exactly before any byte.
  bool written = !options.mode || ::fchmod(fd, mode) == 0;
  written = written && WriteAll(fd, bytes);
  written = written && (!options.flushToDisk || ::fsync(fd) == 0);
  const std::string reason = written ? std::string() : std::strerror(errno);
  if (::close(fd) != 0 && written) {
    ::unlink(temp.c_str());
    return Failure(path, std::strerror(errno));
  }
  if (!written) {
    ::unlink(temp.c_str());
    return Failure(path, reason);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    return Failure(path, why);
  }
  if (options.flushToDisk) SyncFolderOf(path);
  return std::nullopt;
}

}  // namespace Engine
