#include "Tarv.AvatarWorker/AnimatedImageEncoder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "Tarv.AvatarWorker/ExternalToolRunner.h"
#include "Tarv.AvatarWorker/FrameProcessor.h"
#include "Tarv.AvatarWorker/ScratchFolder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Guid.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/ThreadPool.h"
#include "engine/scene/Debug.h"

namespace Tarv::AvatarWorker {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadFile(const fs::path& path, const std::string& what) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw Engine::InvalidOperationError(what + ": the file '" + path.string() + "' is missing");
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

}  // namespace

std::int32_t AnimatedImageEncoder::FrameDelayMilliseconds(std::int32_t framesPerSecond) {
  const double fps = framesPerSecond < 1 ? 1.0 : static_cast<double>(framesPerSecond);
  const auto delay =
      Engine::SaturatingCast<std::int32_t>(Engine::Numeric::RoundHalfToEven(1000.0 / fps));
  return delay < 1 ? 1 : delay;
}

std::vector<std::string> AnimatedImageEncoder::BuildArguments(
    const std::vector<std::string>& framePaths, std::int32_t quality, std::int32_t delayMs,
    const std::string& outputPath) {
  std::vector<std::string> arguments = {"-lossy", "-q", std::to_string(quality), "-d",
                                        std::to_string(delayMs)};
  arguments.insert(arguments.end(), framePaths.begin(), framePaths.end());
  arguments.push_back("-o");
  arguments.push_back(outputPath);
  return arguments;
}

Engine::Task<std::vector<std::uint8_t>> AnimatedImageEncoder::EncodeAsync(
    std::vector<std::vector<std::uint8_t>> frames, std::int32_t framesPerSecond,
    std::int32_t quality, std::string toolPath) {
  if (frames.empty())
    throw Engine::ArgumentError("AnimatedImageEncoder::EncodeAsync: frames is empty");
  const std::string folder = CreateTempDirectory();
  ScratchFolderGuard guard(folder);
  const std::int32_t delay = FrameDelayMilliseconds(framesPerSecond);
  // Files, tool and read-back all on the pool: the main thread keeps rendering meanwhile.
  // The task is made before the co_await: g++ 12 destroys a lambda with captures that is a
  // temporary inside a co_await expression twice.
  Engine::Task<std::vector<std::uint8_t>> work = Engine::ThreadPool::Run(
      [folder, delay, quality, toolPath = std::move(toolPath), frames = std::move(frames)] {
        std::vector<std::string> paths;
        paths.reserve(frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
          const fs::path path =
              fs::path(folder) / FrameProcessor::FrameFileName(static_cast<std::int32_t>(i));
          WriteScratchFile(path, frames[i]);
          paths.push_back(path.string());
        }
        const fs::path output = fs::path(folder) / kOutputFileName;
        ExternalToolRunner::Run(toolPath, BuildArguments(paths, quality, delay, output.string()),
                                kTimeoutMilliseconds, kHint);
        return ReadFile(output, "animation encoder '" + toolPath + "' wrote no output");
      });
  co_return co_await std::move(work);
}

std::string AnimatedImageEncoder::CreateTempDirectory() {
  const char* base = std::getenv("TMPDIR");
  const fs::path root = (base != nullptr && *base != '\0') ? fs::path(base) : fs::path("/tmp");
  const fs::path folder = root / (std::string(kTempPrefix) + Engine::Guid::NewGuid().ToString());
  std::error_code error;
  if (!fs::create_directories(folder, error)) {
    throw Engine::InvalidOperationError("cannot create the temporary folder '" + folder.string() +
                                        "': " + (error ? error.message() : "it exists already"));
  }
  return folder.string();
}

void AnimatedImageEncoder::TryDeleteDirectory(const std::string& folder) {
  const fs::path path = fs::path(folder).lexically_normal();
  if (folder.empty() || path.relative_path().empty() || path == "." || path == "..") {
    Engine::Debug::LogWarning("refusing to delete the folder '" + folder +
                              "': it is empty or a root");
    return;
  }
  std::error_code error;
  if (!fs::exists(path, error)) return;
  fs::remove_all(path, error);
  if (error) {
    Engine::Debug::LogWarning("could not delete the temporary folder '" + folder +
                              "': " + error.message());
  }
}

}  // namespace Tarv::AvatarWorker
