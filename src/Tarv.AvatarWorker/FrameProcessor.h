#pragma once
// Turns captured frames (PNGs at the capture size) into output frames (PNGs at the output
// size): directly (decode, premultiplied Lanczos reduction, encode), or, when configured,
// through an outside 2x upscaler whose enlarged images give the colours while the captured
// ones give the alpha. Pixel work runs on the pool; frames are handled one after another.
// Owned by: the worker host, one for the run; each call owns its codec and temporary folders.
// Thread: the calls start and resume on the main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/Task.h"
#include "engine/scene/Math/Color32.h"

namespace Tarv::AvatarWorker {

// The settings the processor takes from the worker's configuration.
struct FrameProcessorOptions {
  std::int32_t OutputSize = 768;
  bool UseFrameTool = false;
  std::string FrameToolPath;
  std::string FrameToolArgument;
  // zlib level of the output frames.
  int PngLevel = 6;
};

class FrameProcessor {
 public:
  static constexpr const char* kInputFolderName = "in";
  static constexpr const char* kOutputFolderName = "out";
  static constexpr const char* kModelFolderName = "models";
  static constexpr const char* kModelFallback = ".";
  static constexpr std::int32_t kUpscalerTimeoutMilliseconds = 1800000;
  static constexpr std::int32_t kScale = 2;
  static constexpr const char* kUpscalerHint =
      "set the frame tool path to an upscaler that enlarges every image of -i into -o 2x";

  explicit FrameProcessor(FrameProcessorOptions options);

  const FrameProcessorOptions& Options() const { return options_; }

  // frames are sourceSize x sourceSize PNGs; the result holds OutputSize x OutputSize PNGs in
  // the same order; the call needs nothing of this processor once started. ArgumentError when
  // OutputSize exceeds sourceSize or a frame is not sourceSize x sourceSize (naming the sizes);
  // FormatError for a damaged frame or an upscaler image that is not 2 x sourceSize; the tool's
  // errors pass unchanged.
  Engine::Task<std::vector<std::vector<std::uint8_t>>> DownscaleFramesAsync(
      std::vector<std::vector<std::uint8_t>> frames, std::int32_t sourceSize) const;

  // The upscaler's argv after the program: -i in -o out -m models -n argument -s 2.
  std::vector<std::string> UpscalerArguments(const std::string& inputFolder,
                                             const std::string& outputFolder) const;
  // Runs the upscaler, blocking (on the pool).
  void RunUpscaler(const std::string& inputFolder, const std::string& outputFolder) const;

  // Sets every target pixel's alpha to the source pixel's with the same index.
  static std::vector<Engine::Color32>& CopyAlpha(std::vector<Engine::Color32>& target,
                                                 const std::vector<Engine::Color32>& source);
  // "frame_00000.png": frame i's file name, shared with the encoder's folder.
  static std::string FrameFileName(std::int32_t index);

 private:
  // Static, with the options copied: a call outlives nothing of the processor it came from.
  static Engine::Task<std::vector<std::vector<std::uint8_t>>> DownscaleDirectAsync(
      FrameProcessorOptions options, std::vector<std::vector<std::uint8_t>> frames,
      std::int32_t sourceSize);
  static Engine::Task<std::vector<std::vector<std::uint8_t>>> DownscaleUpscaledAsync(
      FrameProcessorOptions options, std::vector<std::vector<std::uint8_t>> frames,
      std::int32_t sourceSize);

  FrameProcessorOptions options_;
};

}  // namespace Tarv::AvatarWorker
