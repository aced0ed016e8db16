#pragma once
// Runs an outside program (the animation encoder, the frame upscaler) to its end with a
// time-out, and turns every way it can fail into an error whose message names the tool:
// not startable (with the errno and a hint of what to install), killed at the time-out
// (with its process group), or a non-zero exit (with the tail of what it wrote).
// Owned by: stateless; programs run through Engine::ProcessRunner::Current().
// Thread: any; Run blocks its thread, so callers run it on the pool.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Tarv::AvatarWorker {

class ExternalToolRunner {
 public:
  ExternalToolRunner() = delete;

  // Most bytes of each output stream kept for the error message.
  static constexpr std::size_t kOutputTailBytes = 16 * 1024;

  // InvalidOperationError when the tool cannot start or exits with a code other than 0;
  // TimeoutError (the time-out in whole seconds) when it outlives timeoutMilliseconds.
  static void Run(const std::string& toolPath, const std::vector<std::string>& arguments,
                  std::int32_t timeoutMilliseconds, const std::string& hint);
};

}  // namespace Tarv::AvatarWorker
