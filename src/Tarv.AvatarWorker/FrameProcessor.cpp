/*
 * Reduces square PNG frames to the configured output size on pool threads and returns them in
 * input order. DownscaleFramesAsync checks the sizes once, then hands over to the direct path or
 * the upscaler path. The direct path decodes, resamples and encodes each frame in a single job.
 * The upscaler path makes three passes: it writes edge-bled frames to a scratch folder, runs the
 * tool once over that folder, then merges each enlarged image's colour with the captured frame's
 * alpha. Jobs are awaited one at a time, which lets them share a codec that allows only one thread
 * at a time.
 */
#include "Tarv.AvatarWorker/FrameProcessor.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Tarv.AvatarWorker/AnimatedImageEncoder.h"
#include "Tarv.AvatarWorker/ExternalToolRunner.h"
#include "Tarv.AvatarWorker/FrameCodec.h"
#include "Tarv.AvatarWorker/LanczosResampler.h"
#include "Tarv.AvatarWorker/ScratchFolder.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/ThreadPool.h"

namespace Tarv::AvatarWorker {
namespace {

namespace fs = std::filesystem;
using Frames = std::vector<std::vector<std::uint8_t>>;
using Engine::Color32;

std::string SizeText(std::int32_t width, std::int32_t height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

// A captured frame of the wrong size would be read past its end by the resampler.
void CheckFrameSize(const FrameCodec& codec, std::size_t index, std::int32_t size) {
  // The codec still holds the size of its last Decode, so this must run after decoding a frame and
  // before its pixels are resampled.
  if (codec.DecodedWidth() != size || codec.DecodedHeight() != size) {
    throw Engine::ArgumentError("frame " + std::to_string(index) + " is " +
                                SizeText(codec.DecodedWidth(), codec.DecodedHeight()) +
                                " pixels, but the frames were given as " + SizeText(size, size));
  }
}

// Opening fails when the tool ended without writing this frame, so the error names the expected
// file and folder. Binary mode and stream-buffer iterators keep the PNG bytes unchanged, with no
// newline translation or skipped whitespace.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw Engine::InvalidOperationError("the upscaler wrote no '" + path.filename().string() +
                                        "' into '" + path.parent_path().string() + "'");
  }
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

// Splits a frame's rows over the cores. A pool of its own: the frame's job already runs on
// the shared pool, and a pool's own threads cannot wait on it for the rows (ParallelFor
// from inside its pool runs inline). Never destroyed, like the shared pool; it holds no
// work between calls (ParallelFor returns when its rows are done).
Engine::ThreadPool& RowPool() {
  // Built on the first call. The language runs this initialisation once, even when two jobs get
  // here together.
  static Engine::ThreadPool* const pool = new Engine::ThreadPool(0);
  return *pool;
}

}  // namespace

FrameProcessor::FrameProcessor(FrameProcessorOptions options) : options_(std::move(options)) {}

std::string FrameProcessor::FrameFileName(std::int32_t index) {
  // The longest int32 index takes 11 characters, so the name needs at most 22 bytes with its
  // terminator. Index 7 gives frame_00007.png; from 100000 on the number simply grows wider than
  // five digits.
  char name[32];
  std::snprintf(name, sizeof name, "frame_%05d.png", index);
  return name;
}

std::vector<Color32>& FrameProcessor::CopyAlpha(std::vector<Color32>& target,
                                                const std::vector<Color32>& source) {
  // Pixels are paired by index alone, so both images must come from the same output size; the
  // check also keeps the loop inside source.
  if (target.size() != source.size()) {
    throw Engine::ArgumentError("FrameProcessor::CopyAlpha: " + std::to_string(target.size()) +
                                " target pixels and " + std::to_string(source.size()) +
                                " source pixels");
  }
  for (std::size_t i = 0; i < target.size(); ++i) target[i].a = source[i].a;
  return target;
}

Engine::Task<Frames> FrameProcessor::DownscaleFramesAsync(Frames frames,
                                                          std::int32_t sourceSize) const {
  FrameProcessorOptions options = options_;
  // Equal sizes pass, so 768 to 768 is accepted, while 512 to 768 throws because this class only
  // reduces. An output size of zero or less is refused here too, before any decoding or scratch
  // folder.
  if (options.OutputSize < 1 || sourceSize < options.OutputSize) {
    throw Engine::ArgumentError("FrameProcessor: frames of " + SizeText(sourceSize, sourceSize) +
                                " cannot be reduced to " +
                                SizeText(options.OutputSize, options.OutputSize));
  }
  if (options.UseFrameTool) {
    co_return co_await DownscaleUpscaledAsync(std::move(options), std::move(frames), sourceSize);
  }
  co_return co_await DownscaleDirectAsync(std::move(options), std::move(frames), sourceSize);
}

Engine::Task<Frames> FrameProcessor::DownscaleDirectAsync(FrameProcessorOptions options,
                                                          Frames frames, std::int32_t sourceSize) {
  const std::int32_t target = options.OutputSize;
  // The codec's buffers go from frame to frame; each frame is one pool job (decode, reduce,
  // encode), awaited before the next begins.
  auto codec = std::make_shared<FrameCodec>(options.PngLevel);
  Frames results;
  results.reserve(frames.size());
  // The job keeps a pointer into frames. That vector is a coroutine parameter and isn't resized,
  // so the pointer holds until the awaited job has finished.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Each pool task is made before its co_await: g++ 12 destroys a lambda with captures
    // that is a temporary inside a co_await expression twice.
    Engine::Task<std::vector<std::uint8_t>> work =
        Engine::ThreadPool::Run([codec, frame = &frames[i], i, sourceSize, target] {
          // The pixels are a view into the codec's decode buffer, valid until its next Decode.
          // Awaiting each job before the next starts keeps a later frame from overwriting it.
          const std::span<const Color32> pixels = codec->Decode(*frame);
          CheckFrameSize(*codec, i, sourceSize);
          const std::vector<Color32> output =
              LanczosResampler::Resample(pixels, sourceSize, target, true, &RowPool());
          return codec->Encode(output, target);
        });
    // Appending after each await keeps results[i] matched to frames[i].
    results.push_back(co_await std::move(work));
  }
  co_return results;
}

std::vector<std::string> FrameProcessor::UpscalerArguments(const std::string& inputFolder,
                                                           const std::string& outputFolder) const {
  // The models sit beside the tool's folder: <tool dir>/../models.
  fs::path toolFolder = fs::path(options_.FrameToolPath).parent_path();
  // Each step up can leave an empty path, which becomes ".". A tool at /opt/up/bin/tool gives
  // /opt/up/models; a bare "tool" gives "." first, whose parent is empty, so the models path is
  // ./models.
  if (toolFolder.empty()) toolFolder = kModelFallback;
  fs::path base = toolFolder.parent_path();
  if (base.empty()) base = kModelFallback;
  const fs::path models = base / kModelFolderName;
  // The scale passed here is the same kScale that later sets the expected size of the tool's
  // images, so the two can't drift apart.
  return {"-i", inputFolder,           "-o", outputFolder,
          "-m", models.string(),       "-n", options_.FrameToolArgument,
          "-s", std::to_string(kScale)};
}

// The limit of 1800000 ms is 30 minutes for the whole folder, not for each frame.
void FrameProcessor::RunUpscaler(const std::string& inputFolder,
                                 const std::string& outputFolder) const {
  ExternalToolRunner::Run(options_.FrameToolPath, UpscalerArguments(inputFolder, outputFolder),
                          kUpscalerTimeoutMilliseconds, kUpscalerHint);
}

Engine::Task<Frames> FrameProcessor::DownscaleUpscaledAsync(FrameProcessorOptions options,
                                                            Frames frames,
                                                            std::int32_t sourceSize) {
  const std::int32_t target = options.OutputSize;
  // A 1024 pixel capture must come back as 2048. The enlarged image also has to fit the codec's
  // limit of 4096 x 4096 pixels, so captures above 2048 fail in Decode on this path.
  const std::int32_t enlarged = kScale * sourceSize;
  const std::string folder = AnimatedImageEncoder::CreateTempDirectory();
  // Lives in the coroutine until it ends, so its scope spans writing the inputs, the tool's run
  // and reading the outputs back.
  ScratchFolderGuard guard(folder);
  const fs::path input = fs::path(folder) / kInputFolderName;
  const fs::path output = fs::path(folder) / kOutputFolderName;
  fs::create_directories(input);
  fs::create_directories(output);

  // The scratch PNGs are read again soon, so the fast level is enough; the configured level
  // applies only to the returned frames.
  auto codec = std::make_shared<FrameCodec>(FrameCodec::kFastLevel);
  // Colour bled under the transparent edge, so the upscaler sees no dark fringe to enlarge.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Engine::Task<void> work =
        Engine::ThreadPool::Run([codec, frame = &frames[i], i, sourceSize, input] {
          const std::span<const Color32> decoded = codec->Decode(*frame);
          CheckFrameSize(*codec, i, sourceSize);
          // Decode returns a read-only view, and Bleed changes pixels in place, so it needs a
          // copy.
          std::vector<Color32> pixels(decoded.begin(), decoded.end());
          LanczosResampler::Bleed(pixels, sourceSize, 4);
          WriteScratchFile(input / FrameFileName(static_cast<std::int32_t>(i)),
                           codec->Encode(pixels, sourceSize));
        });
    co_await std::move(work);
  }
  // The job captures its own processor built from the copied options, so it doesn't depend on the
  // object the call was made on. The tool starts only after the loop above has awaited the last
  // input file.
  const FrameProcessor tool(options);
  Engine::Task<void> upscale = Engine::ThreadPool::Run(
      [tool, input, output] { tool.RunUpscaler(input.string(), output.string()); });
  co_await std::move(upscale);

  // A second codec carries the output level, while the first goes on serving as the decoder.
  auto outputCodec = std::make_shared<FrameCodec>(options.PngLevel);
  Frames results;
  results.reserve(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Engine::Task<std::vector<std::uint8_t>> work = Engine::ThreadPool::Run(
        [codec, outputCodec, frame = &frames[i], i, sourceSize, enlarged, target, output] {
          // The tool must keep the input's file name: frame i is looked up in the output folder
          // under the name it was written with.
          const std::vector<std::uint8_t> bytes =
              ReadFile(output / FrameFileName(static_cast<std::int32_t>(i)));
          const std::span<const Color32> big = codec->Decode(bytes);
          // The tool's image is outside input: a wrong size is its fault, not ours.
          if (codec->DecodedWidth() != enlarged || codec->DecodedHeight() != enlarged) {
            throw Engine::FormatError("the upscaler's frame " + std::to_string(i) + " is " +
                                      SizeText(codec->DecodedWidth(), codec->DecodedHeight()) +
                                      " pixels, expected " + SizeText(enlarged, enlarged));
          }
          // The enlarged image must be reduced before the next Decode, which reuses the buffer
          // that big points into. Its own alpha doesn't matter, because CopyAlpha overwrites it.
          std::vector<Color32> colour =
              LanczosResampler::Resample(big, enlarged, target, false, &RowPool());
          const std::span<const Color32> source = codec->Decode(*frame);
          CheckFrameSize(*codec, i, sourceSize);
          // The alpha comes from the captured pixels, decoded again from the untouched input
          // rather than from the bled copy. Both reductions end at target x target, which is what
          // CopyAlpha requires.
          const std::vector<Color32> alpha =
              LanczosResampler::Resample(source, sourceSize, target, true, &RowPool());
          CopyAlpha(colour, alpha);
          return outputCodec->Encode(colour, target);
        });
    results.push_back(co_await std::move(work));
  }
  co_return results;
}

}  // namespace Tarv::AvatarWorker
