/*
 * Deletes a scratch folder when its guard leaves scope, and writes a byte buffer to a file,
 * replacing earlier content.
 */
#include "Tarv.AvatarWorker/ScratchFolder.h"

#include <fstream>

#include "Tarv.AvatarWorker/AnimatedImageEncoder.h"
#include "engine/runtime/Errors.h"

namespace Tarv::AvatarWorker {

ScratchFolderGuard::~ScratchFolderGuard() { AnimatedImageEncoder::TryDeleteDirectory(folder_); }

void WriteScratchFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closed before the test, because closing flushes the buffer and a full disk may show only then.
  out.close();
  if (!out) throw Engine::InvalidOperationError("cannot write '" + path.string() + "'");
}

}  // namespace Tarv::AvatarWorker
