/*
 * Feeds small synthetic discs, encoded as PNG, through FrameProcessor and checks the reduced
 * frames pixel by pixel. Two routes are compared: the direct one, which only resamples, and the
 * tool one, which hands the frames to an external upscaler through an input and an output folder
 * before reducing them. Process starts the asynchronous work, pumps it to its end and turns a
 * failure into an empty result plus its text. The fixture's scratch area is asked afterwards how
 * many folders remain, so success and failure are both held to leaving none.
 */
#include <gtest/gtest.h>

#include "Tarv.AvatarWorker/FrameProcessor.h"
#include "Tarv.AvatarWorker/LanczosResampler.h"
#include "engine/platform/ProcessRunner.h"
#include "engine/render/ImageConversion.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.AvatarWorker/PixelTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker {
namespace {

using namespace Tests;
using Frames = std::vector<std::vector<std::uint8_t>>;

FrameProcessorOptions Direct(std::int32_t output) {
  FrameProcessorOptions options;
  options.OutputSize = output;
  return options;
}

FrameProcessorOptions ThroughTool(std::int32_t output, std::string mode) {
  FrameProcessorOptions options;
  options.OutputSize = output;
  options.UseFrameTool = true;
  options.FrameToolPath = ORLITH_TEST_UPSCALER;
  options.FrameToolArgument = std::move(mode);
  return options;
}

// A failed or unfinished task gives an empty list instead of throwing, so a caller that wants the
// reason passes a string. Tests that need the exception's type must hold the task themselves.
Frames Process(const FrameProcessor& processor, Frames frames, std::int32_t size,
               std::string* failure = nullptr) {
  Engine::Task<Frames> task = processor.DownscaleFramesAsync(std::move(frames), size);
  EXPECT_TRUE(PumpUntilDone(task));
  if (failure != nullptr) *failure = FailureText(task);
  if (!task.IsCompleted() || task.IsFaulted()) return {};
  return task.Result();
}

class FrameProcessorTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
  ScratchTemp temp_;
};

TEST_F(FrameProcessorTest, TheDirectPathReducesACaptureKeepingTransparencyAndUndarkenedEdges) {
  const Frames frames = {Png(Disc(1024, 300.0f, {255, 0, 0, 255}), 1024)};
  const FrameProcessor processor(Direct(768));
  const Frames output = Process(processor, frames, 1024);
  ASSERT_EQ(output.size(), 1u);
  std::int32_t size = 0;
  const std::vector<Color32> pixels = DecodeAll(output[0], &size);
  ASSERT_EQ(size, 768);
  EXPECT_EQ(pixels.front(), Color32(0, 0, 0, 0));
  // Row 384, column 5. The radius of 300 in 1024 becomes 225 in 768, so on the middle row the disc
  // covers columns of about 159 to 609, and column 5 lies outside it.
  EXPECT_EQ(pixels[768 * 384 + 5], Color32(0, 0, 0, 0));
  EXPECT_EQ(pixels[768 * 384 + 384], Color32(255, 0, 0, 255));
  int edges = 0;
  for (const Color32& pixel : pixels) {
    if (pixel.a == 0) continue;
    if (pixel.a < 250) ++edges;
    // Colour has to be weighted by alpha while resampling. A plain average of opaque red and
    // transparent black at half coverage would give a red of about 128 here, which shows as a dark
    // rim.
    ASSERT_GE(pixel.r, 254) << "an edge pixel was darkened";
    ASSERT_LE(pixel.g, 1);
  }
  // Proves that the loop above met soft edges at all. A rim of radius 225 is some 1400 pixels
  // long, so 100 is a loose lower bound, while a hard-edged result would count none.
  EXPECT_GT(edges, 100);
  EXPECT_EQ(temp_.Folders(), 0u);
}

TEST_F(FrameProcessorTest, EveryFrameComesOutInOrderAtTheOutputSize) {
  const FrameProcessor processor(Direct(24));
  const Frames output = Process(
      processor,
      {Png(Disc(32, 10.0f, {255, 0, 0, 255}), 32), Png(Disc(32, 10.0f, {0, 255, 0, 255}), 32),
       Png(Disc(32, 10.0f, {0, 0, 255, 255}), 32)},
      32);
  ASSERT_EQ(output.size(), 3u);
  // One colour per frame, so a swapped, repeated or dropped frame shows up as the wrong colour at
  // the centre pixel.
  const Color32 expected[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
  for (std::size_t i = 0; i < 3; ++i) {
    std::int32_t size = 0;
    const std::vector<Color32> pixels = DecodeAll(output[i], &size);
    EXPECT_EQ(size, 24);
    EXPECT_EQ(pixels[12 * 24 + 12], expected[i]) << i;
  }
}

TEST_F(FrameProcessorTest, WrongSizesAreRefusedNamingThem) {
  // The first frame always has the stated size and only the second may differ, so the message must
  // count from zero and name frame 1. In the last case both frames are right and the fault is the
  // output size: 32 is more than the 16 captured.
  struct Case {
    const char* name;
    std::int32_t output;
    std::int32_t given;
    std::int32_t actual;
    const char* fragment;
  };
  const Case cases[] = {
      {"a frame smaller than its stated size", 8, 16, 10,
       "frame 1 is 10 x 10 pixels, but the frames were given as 16 x 16"},
      {"a frame larger than its stated size", 8, 16, 20, "frame 1 is 20 x 20 pixels"},
      {"an output above the capture", 32, 16, 16, "16 x 16 cannot be reduced to 32 x 32"},
  };
  for (const Case& c : cases) {
    const FrameProcessor processor(Direct(c.output));
    Engine::Task<Frames> task =
        processor.DownscaleFramesAsync({Png(Disc(c.given, 3.0f, {1, 2, 3, 255}), c.given),
                                        Png(Disc(c.actual, 3.0f, {1, 2, 3, 255}), c.actual)},
                                       c.given);
    ASSERT_TRUE(PumpUntilDone(task)) << c.name;
    EXPECT_THROW((void)task.Result(), Engine::ArgumentError) << c.name;
    EXPECT_TRUE(Contains(FailureText(task), c.fragment)) << c.name << ": " << FailureText(task);
  }
}

TEST_F(FrameProcessorTest, TheToolPathTakesColourFromTheEnlargedImageAndAlphaFromTheCapture) {
  const Frames frames = {Png(Disc(64, 20.0f, {200, 40, 10, 255}), 64),
                         Png(Disc(64, 12.0f, {10, 40, 200, 255}), 64)};
  // The tool runs for real; the handler looks into its folders while they exist.
  auto recording = std::make_shared<Engine::RecordingProcessRunner>();
  Engine::ProcessRunner::Install(recording);
  std::vector<std::string> seen;
  // Calls the POSIX runner directly and looks at the files before returning, because the folders
  // are expected to be gone once processing ends.
  recording->SetHandler([&](const Engine::ProcessStartInfo& info) {
    const Engine::ProcessResult result = Engine::PosixProcessRunner().Run(info);
    for (const char* folder :
         {FrameProcessor::kInputFolderName, FrameProcessor::kOutputFolderName}) {
      // Argument 1 is the value after "-i", the input folder. Its parent holds both folders, so
      // the output folder is reached from there too.
      const fs::path path = fs::path(info.arguments[1]).parent_path() / folder;
      for (int i = 0; i < 2; ++i) {
        std::ifstream in(path / FrameProcessor::FrameFileName(i), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        const auto size = Engine::ImageConversion::ProbeSize(bytes);
        seen.push_back(std::string(folder) + " " + (size ? std::to_string(size->x) : "none"));
      }
    }
    return result;
  });
  const Frames viaTool = Process(FrameProcessor(ThroughTool(48, "nearest")), frames, 64);
  const Frames direct = Process(FrameProcessor(Direct(48)), frames, 64);
  ASSERT_EQ(viaTool.size(), 2u);
  ASSERT_EQ(direct.size(), 2u);
  // Four entries mean that both frames were in place for a single run. The input is still 64 wide
  // and the output 128, twice that, as the tool's "-s 2" asks.
  EXPECT_EQ(seen, (std::vector<std::string>{"in 64", "in 64", "out 128", "out 128"}));
  const std::vector<Engine::ProcessStartInfo> requests = recording->Requests();
  // The direct run went through while the recorder was still installed, so one request also shows
  // that this path starts no process.
  ASSERT_EQ(requests.size(), 1u);
  // 1,800,000 ms is 30 minutes for the whole batch, not for one frame.
  EXPECT_EQ(requests[0].timeout, std::chrono::milliseconds(1800000));
  for (std::size_t f = 0; f < 2; ++f) {
    const std::vector<Color32> tool = DecodeAll(viaTool[f]);
    const std::vector<Color32> plain = DecodeAll(direct[f]);
    ASSERT_EQ(tool.size(), plain.size());
    for (std::size_t i = 0; i < tool.size(); ++i) {
      // Alpha must match the direct path exactly, with no tolerance: it is reduced from the
      // capture, and whatever the tool did to transparency is dropped.
      ASSERT_EQ(tool[i].a, plain[i].a) << "frame " << f << " pixel " << i;
    }
    // The enlarged image was bled before: its colour stays the disc's right up to the edge.
    const Color32 centre = tool[24 * 48 + 24];
    EXPECT_EQ(centre, f == 0 ? Color32(200, 40, 10, 255) : Color32(10, 40, 200, 255));
  }
  EXPECT_EQ(temp_.Folders(), 0u) << "the tool path's folder is left behind";
}

TEST_F(FrameProcessorTest, UpscalerFailuresPassOutAndTheFolderGoesAllTheSame) {
  struct Case {
    const char* mode;
    const char* fragment;
    // Splits the failures by exception type: a picture of the wrong size or one that cannot be
    // decoded is a FormatError, while a non-zero exit or a file that was never written is an
    // InvalidOperationError.
    bool formatError;
  };
  const Case cases[] = {
      {"fail:3:no model here", "exited with code 3; standard error: no model here", false},
      {"wrong-size", "the upscaler's frame 0 is 127 x 127 pixels, expected 128 x 128", true},
      {"damaged", "frame decode", true},
      {"huge", "claims 60000 x 60000", true},
      {"missing", "the upscaler wrote no 'frame_00000.png'", false},
  };
  const Frames frames = {Png(Disc(64, 20.0f, {200, 40, 10, 255}), 64)};
  for (const Case& c : cases) {
    std::string failure;
    const Frames output = Process(FrameProcessor(ThroughTool(48, c.mode)), frames, 64, &failure);
    EXPECT_TRUE(output.empty()) << c.mode;
    EXPECT_TRUE(Contains(failure, c.fragment)) << c.mode << ": " << failure;
    EXPECT_EQ(temp_.Folders(), 0u) << c.mode;
    // Process keeps only the message, so the same failure is produced a second time to check the
    // exception's type.
    Engine::Task<Frames> again =
        FrameProcessor(ThroughTool(48, c.mode)).DownscaleFramesAsync(frames, 64);
    ASSERT_TRUE(PumpUntilDone(again));
    if (c.formatError) {
      EXPECT_THROW((void)again.Result(), Engine::FormatError) << c.mode;
    } else {
      EXPECT_THROW((void)again.Result(), Engine::InvalidOperationError) << c.mode;
    }
  }
}

TEST_F(FrameProcessorTest, TheUpscalerArgvNamesItsFoldersModelsAndScale) {
  FrameProcessorOptions options = ThroughTool(48, "realesr-animevideov3");
  options.FrameToolPath = "/opt/upscaler/bin/upscale";
  // The models folder is found from the tool's own path: from /opt/upscaler/bin/upscale it goes up
  // past bin and takes the models folder beside it.
  EXPECT_EQ(
      FrameProcessor(options).UpscalerArguments("/tmp/x/in", "/tmp/x/out"),
      (std::vector<std::string>{"-i", "/tmp/x/in", "-o", "/tmp/x/out", "-m", "/opt/upscaler/models",
                                "-n", "realesr-animevideov3", "-s", "2"}));
  options.FrameToolPath = "upscale";  // on PATH: no folder to stand beside
  // Index 5 is the value that follows "-m".
  EXPECT_EQ(FrameProcessor(options).UpscalerArguments("in", "out")[5], "./models");
  EXPECT_EQ(FrameProcessor::FrameFileName(7), "frame_00007.png");
  // Only alpha is taken over: {1,2,3,4} with a source alpha of 100 becomes {1,2,3,100}. The
  // source's 9s are ignored, and a pixel whose alpha turns 0 keeps its colour.
  std::vector<Color32> target = {{1, 2, 3, 4}, {5, 6, 7, 8}};
  const std::vector<Color32> source = {{0, 0, 0, 100}, {9, 9, 9, 0}};
  EXPECT_EQ(FrameProcessor::CopyAlpha(target, source),
            (std::vector<Color32>{{1, 2, 3, 100}, {5, 6, 7, 0}}));
}

}  // namespace
}  // namespace Tarv::AvatarWorker
