#pragma once
// The temporary folders the encoder and the frame processor work in: removed when the work
// ends, whichever way it ends; and a whole file written into one.
// Owned by: the call that made the folder. Thread: any (pool threads).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarv::AvatarWorker {

class ScratchFolderGuard {
 public:
  explicit ScratchFolderGuard(std::string folder) : folder_(std::move(folder)) {}
  ScratchFolderGuard(const ScratchFolderGuard&) = delete;
  ScratchFolderGuard& operator=(const ScratchFolderGuard&) = delete;
  ~ScratchFolderGuard();

 private:
  std::string folder_;
};

// InvalidOperationError naming the path when the bytes cannot be written.
void WriteScratchFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace Tarv::AvatarWorker
