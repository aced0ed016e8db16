#pragma once
// Turns PNG frames into one animated WebP with img2webp (Debian's webp package): the frames
// are written to a temporary folder of their own, the tool runs on the pool as an argv
// (`-lossy -q <quality> -d <delay> <frames...> -o <output>`, no shell), and the output's
// bytes come back. The folder is removed whatever happens.
// Owned by: stateless. Thread: EncodeAsync starts and resumes on the main thread; the folder
// helpers work from any thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Task.h"

namespace Tarv::AvatarWorker {

class AnimatedImageEncoder {
 public:
  AnimatedImageEncoder() = delete;

  // The output's file name, shared with the result upload's animation part.
  static constexpr const char* kOutputFileName = "avatar.webp";
  static constexpr const char* kTempPrefix = "orlith-avatar-";
  static constexpr std::int32_t kTimeoutMilliseconds = 120000;
  static constexpr const char* kHint =
      "install the animation encoder img2webp (Debian package webp) or set the encoder path";

  // ArgumentError naming the frames when there are none; the tool's errors pass unchanged.
  static Engine::Task<std::vector<std::uint8_t>> EncodeAsync(
      std::vector<std::vector<std::uint8_t>> frames, std::int32_t framesPerSecond,
      std::int32_t quality, std::string toolPath);

  // max(1, round-half-even(1000 / fps)): 2000 -> 1, 24 -> 42, 30 -> 33. fps below 1 counts as 1.
  static std::int32_t FrameDelayMilliseconds(std::int32_t framesPerSecond);
  // The encoder's argv after the program, in order.
  static std::vector<std::string> BuildArguments(const std::vector<std::string>& framePaths,
                                                 std::int32_t quality, std::int32_t delayMs,
                                                 const std::string& outputPath);

  // A new folder under the system's temporary folder (TMPDIR or /tmp), named by the prefix
  // and a new GUID.
  static std::string CreateTempDirectory();
  // Removes the folder and its contents when it exists; errors are logged as warnings. An
  // empty path or a root is refused (logged, nothing deleted).
  static void TryDeleteDirectory(const std::string& folder);
};

}  // namespace Tarv::AvatarWorker
