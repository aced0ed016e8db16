#include "engine/runtime/AtomicFile.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace Engine {

namespace fs = std::filesystem;

std::optional<std::string> WriteFileAtomically(const std::string& path,
                                               std::span<const std::uint8_t> bytes) {
  static std::atomic<std::uint64_t> counter{0};
  const std::string temp = path + ".partial-" + std::to_string(::getpid()) + "-" +
                           std::to_string(counter.fetch_add(1) + 1);
  std::error_code ignored;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write '" + path + "': " + std::strerror(errno);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      const std::string reason = std::strerror(errno);
      out.close();
      fs::remove(temp, ignored);
      return "cannot write '" + path + "': " + reason;
    }
  }
  std::error_code error;
  fs::rename(temp, path, error);
  if (error) {
    fs::remove(temp, ignored);
    return "cannot write '" + path + "': " + error.message();
  }
  return std::nullopt;
}

}  // namespace Engine
