#pragma once
// Writing a whole file so that readers see the old bytes or the new ones, never a part: the
// bytes go to a temporary file beside the target, which is then renamed over it. A failed
// write leaves the target as it was and no temporary behind.
// Thread: any (distinct paths).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine {

struct AtomicWriteOptions {
  // The file's permission bits (e.g. 0600), given to the temporary when it is created, so the
  // bytes are never readable under wider ones. None: 0666 less the process's umask.
  std::optional<std::uint32_t> mode;
  // Forces the bytes, and then the rename, to the disk before answering, so a crash right
  // after a successful write cannot leave an empty or missing file.
  bool flushToDisk = false;
};

// The failure's message naming the path, or none when the file was written.
std::optional<std::string> WriteFileAtomically(const std::string& path,
                                               std::span<const std::uint8_t> bytes,
                                               const AtomicWriteOptions& options = {});

}  // namespace Engine
