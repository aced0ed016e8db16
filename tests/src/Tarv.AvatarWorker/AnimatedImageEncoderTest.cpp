/*
 * Checks the encoder that writes frames as PNG files into a temporary folder, runs an external
 * WebP tool on them and returns the bytes the tool wrote. The tool is stood in for at three
 * levels: a recorded process runner to inspect the arguments, small shell scripts that fail or
 * hang, and the real img2webp when it is installed. ScratchTemp holds the temporary folders, and
 * its folder count shows whether the encoder cleaned up. Encoding is asynchronous, so a task is
 * pumped until done before its result or failure text is read.
 */
#include <gtest/gtest.h>
#include <webp/demux.h>

#include <fstream>

#include "Tarv.AvatarWorker/AnimatedImageEncoder.h"
#include "Tarv.AvatarWorker/ExternalToolRunner.h"
#include "Tarv.AvatarWorker/FrameProcessor.h"
#include "engine/platform/ProcessRunner.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.AvatarWorker/PixelTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker {
namespace {

using namespace Tests;
using Frames = std::vector<std::vector<std::uint8_t>>;

// One frame per colour in the given order, so the length of the list fixes the frame count. Size 8
// gives the disc 8 / 3 = 2.67.
Frames ColourFrames(std::int32_t size, const std::vector<Color32>& colours) {
  Frames frames;
  for (const Color32& colour : colours) {
    frames.push_back(Png(Disc(size, static_cast<float>(size) / 3.0f, colour), size));
  }
  return frames;
}

TEST(AnimatedImageEncoderTest, TheFrameDelayIsTheRoundedFrameTimeAndAtLeastOneMillisecond) {
  struct Case {
    std::int32_t fps;
    std::int32_t delay;
  };
  // 1000 / 24 = 41.67 rounds to 42 and 1000 / 30 = 33.3 to 33. 3000 fps gives 0.33, which is
  // raised to 1 because a delay of 0 is not allowed; 0 and -5 count as 1 fps.
  for (const Case& c : {Case{2000, 1}, Case{24, 42}, Case{30, 33}, Case{8, 125}, Case{0, 1000},
                        Case{-5, 1000}, Case{3000, 1}}) {
    EXPECT_EQ(AnimatedImageEncoder::FrameDelayMilliseconds(c.fps), c.delay) << c.fps;
  }
}

TEST(AnimatedImageEncoderTest,
     TheEncoderGetsOneArgvWithTheFramesInOrderAndTheFolderGoesAfterwards) {
  Orlith::Testing::TestWorld world;
  ScratchTemp temp;
  auto recording = std::make_shared<Engine::RecordingProcessRunner>();
  Engine::ProcessRunner::Install(recording);
  std::vector<std::string> seenFiles;
  // The files are looked at while the tool would be running, because the folder no longer exists
  // once the task is done.
  recording->SetHandler([&](const Engine::ProcessStartInfo& info) {
    // What the tool would find: every frame file, then it writes the output.
    for (std::size_t i = 5; i + 2 < info.arguments.size(); ++i) {
      // Arguments 0 to 4 are the options and the last two are -o and the output path, so ten
      // arguments make i run over 5, 6 and 7.
      if (fs::exists(info.arguments[i]))
        seenFiles.push_back(fs::path(info.arguments[i]).filename().string());
    }
    // The encoder hands back the output file byte for byte, so a plain text is enough here.
    std::ofstream(info.arguments.back(), std::ios::binary) << "RIFF-animation";
    Engine::ProcessResult result;
    result.started = true;
    result.exitCode = 0;
    return result;
  });

  Engine::Task<std::vector<std::uint8_t>> task = AnimatedImageEncoder::EncodeAsync(
      ColourFrames(8, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}), 24, 82,
      "/opt/webp/img2webp");
  ASSERT_TRUE(PumpUntilDone(task));
  EXPECT_EQ(FailureText(task), "");
  const std::vector<std::uint8_t> bytes = task.Result();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "RIFF-animation");

  const std::vector<Engine::ProcessStartInfo> requests = recording->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].program, "/opt/webp/img2webp");
  const std::vector<std::string>& argv = requests[0].arguments;
  // Five options, three frames, -o and the output path. The assertion stops the test before the
  // indexing below could run past the end.
  ASSERT_EQ(argv.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + 5),
            (std::vector<std::string>{"-lossy", "-q", "82", "-d", "42"}));
  // Just the file names are compared, since the folder part differs on each call.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fs::path(argv[5 + i]).filename(), FrameProcessor::FrameFileName(i));
  }
  EXPECT_EQ(argv[8], "-o");
  EXPECT_EQ(fs::path(argv[9]).filename(), AnimatedImageEncoder::kOutputFileName);
  // A name gets into this list when its file exists, so this also proves that the frames were on
  // disk before the tool was started.
  EXPECT_EQ(seenFiles,
            (std::vector<std::string>{"frame_00000.png", "frame_00001.png", "frame_00002.png"}));
  EXPECT_EQ(requests[0].timeout, std::chrono::milliseconds(120000));
  EXPECT_EQ(temp.Folders(), 0u) << "the encoder's folder is left behind";
}

TEST(AnimatedImageEncoderTest, FailuresOfTheToolNameItAndTheFolderGoesAllTheSame) {
  Orlith::Testing::TestWorld world;
  ScratchTemp temp;
  struct Case {
    const char* name;
    std::string tool;
    std::vector<std::string> fragments;
  };
  const std::string failing =
      temp.Script("failing-encoder", "echo 'frame 2 is broken' >&2; exit 3");
  // Exit code 0 does not count as success by itself: the output file must be there too.
  const std::string silent = temp.Script("silent-encoder", "exit 0");
  const Case cases[] = {
      {"a missing tool: the path, errno and the hint",
       (temp.Root() / "no-such-img2webp").string(),
       {"no-such-img2webp", "errno 2", "Debian package webp"}},
      {"exit 3 with text on standard error",
       failing,
       {failing, "exited with code 3", "frame 2 is broken"}},
      {"no output written", silent, {"wrote no output", "avatar.webp"}},
  };
  for (const Case& c : cases) {
    Engine::Task<std::vector<std::uint8_t>> task =
        AnimatedImageEncoder::EncodeAsync(ColourFrames(8, {{9, 9, 9, 255}}), 24, 82, c.tool);
    ASSERT_TRUE(PumpUntilDone(task)) << c.name;
    ASSERT_TRUE(task.IsFaulted()) << c.name;
    EXPECT_THROW((void)task.Result(), Engine::InvalidOperationError) << c.name;
    for (const std::string& fragment : c.fragments) {
      EXPECT_TRUE(Contains(FailureText(task), fragment)) << c.name << ": " << FailureText(task);
    }
    EXPECT_EQ(temp.Folders(), 0u) << c.name;
  }
  // With no frames the task is complete on return, without pumping. Had the failing script been
  // run, the text would speak of exit code 3 and not of frames.
  Engine::Task<std::vector<std::uint8_t>> none =
      AnimatedImageEncoder::EncodeAsync({}, 24, 82, failing);
  ASSERT_TRUE(none.IsCompleted());
  EXPECT_THROW((void)none.Result(), Engine::ArgumentError);
  EXPECT_TRUE(Contains(FailureText(none), "frames"));
}

TEST(AnimatedImageEncoderTest, AToolThatOutlivesItsTimeOutIsKilledAndTheErrorSaysTheSeconds) {
  ScratchTemp temp;
  const fs::path pidFile = temp.Root() / "child.pid";
  // The script makes two processes: a background sleep whose pid goes into the file, and the shell
  // itself, which exec turns into a second sleep. Killing just the started process would leave the
  // background one alive.
  const std::string sleeper =
      temp.Script("sleeper", "sleep 60 & echo $! > '" + pidFile.string() + "'; exec sleep 60");
  try {
    // 1500 ms shows up as "within 1 s" because the message has whole seconds, cut off and not
    // rounded up.
    ExternalToolRunner::Run(sleeper, {}, 1500, "hint");
    ADD_FAILURE() << "no time-out";
  } catch (const Engine::TimeoutError& error) {
    EXPECT_TRUE(Contains(error.what(), sleeper)) << error.what();
    EXPECT_TRUE(Contains(error.what(), "within 1 s")) << error.what();
  }
  // The pid stays 0 if the file is missing, and the assertion then ends the test before /proc is
  // asked about a wrong process.
  pid_t child = 0;
  std::ifstream(pidFile) >> child;
  ASSERT_GT(child, 0);
  // The group was killed: the child is gone too (or a zombie nobody reaped yet).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The stream is false when the stat file cannot be opened, which means that the process is gone.
  // Otherwise the state letter follows the name in brackets, and Z marks a zombie.
  const auto ended = [child] {
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    return !stat || text.find(") Z") != std::string::npos;
  };
  // The wait ends well before the 60 s sleep would run out by itself, so a child that is gone was
  // killed.
  while (!ended() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(ended());
}

TEST(AnimatedImageEncoderTest, TemporaryFoldersAreUniqueAndTheDeleteRefusesRootsAndEmptyPaths) {
  Orlith::Testing::TestWorld world;
  ScratchTemp temp;
  const std::string first = AnimatedImageEncoder::CreateTempDirectory();
  const std::string second = AnimatedImageEncoder::CreateTempDirectory();
  EXPECT_NE(first, second);
  EXPECT_EQ(fs::path(first).parent_path(), temp.Root());
  EXPECT_EQ(fs::path(first).filename().string().rfind(AnimatedImageEncoder::kTempPrefix, 0), 0u);
  // A file inside makes sure that the delete also works on a folder that is not empty.
  std::ofstream(fs::path(first) / "frame.png") << "x";
  AnimatedImageEncoder::TryDeleteDirectory(first);
  EXPECT_FALSE(fs::exists(first));
  AnimatedImageEncoder::TryDeleteDirectory(first);  // gone already: nothing to do, no warning
  EXPECT_EQ(world.LogCount(Engine::LogType::Warning), 0u);
  // Each of the four paths must add exactly one warning; the count was 0 just before.
  for (const char* refused : {"", "/", "//", "."}) {
    AnimatedImageEncoder::TryDeleteDirectory(refused);
  }
  EXPECT_EQ(world.LogCount(Engine::LogType::Warning), 4u);
  EXPECT_TRUE(fs::exists(second));
}

#ifdef ORLITH_HAVE_WEBP_DEMUX
// The real encoder of Debian's webp package, read back with libwebp's demux API.
TEST(AnimatedImageEncoderTest, Img2webpWritesAnAnimationWithEveryFrameAtItsDelay) {
  // The macro around this test speaks for the demux library at build time; the program itself has
  // to be looked for at run time.
  if (!fs::exists("/usr/bin/img2webp"))
    GTEST_SKIP() << "img2webp (Debian package webp) is not installed";
  Orlith::Testing::TestWorld world;
  ScratchTemp temp;
  Engine::Task<std::vector<std::uint8_t>> task = AnimatedImageEncoder::EncodeAsync(
      ColourFrames(16, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 128}}),
      24, 82, "img2webp");
  ASSERT_TRUE(PumpUntilDone(task));
  ASSERT_EQ(FailureText(task), "");
  const std::vector<std::uint8_t> bytes = task.Result();
  // WebPData just points at the bytes, so the vector must live until the demuxer is deleted.
  WebPData data{bytes.data(), bytes.size()};
  WebPDemuxer* demux = WebPDemux(&data);
  ASSERT_NE(demux, nullptr) << "not a WebP container";
  EXPECT_EQ(WebPDemuxGetI(demux, WEBP_FF_CANVAS_WIDTH), 16u);
  EXPECT_EQ(WebPDemuxGetI(demux, WEBP_FF_CANVAS_HEIGHT), 16u);
  EXPECT_EQ(WebPDemuxGetI(demux, WEBP_FF_FRAME_COUNT), 4u);
  EXPECT_NE(WebPDemuxGetI(demux, WEBP_FF_FORMAT_FLAGS) & ANIMATION_FLAG, 0u);
  WebPIterator frame;
  // Frame numbers start at 1 in this API. The call already loads the first frame, hence the
  // do-while loop below.
  ASSERT_TRUE(WebPDemuxGetFrame(demux, 1, &frame));
  int frames = 0;
  do {
    ++frames;
    EXPECT_EQ(frame.duration, 42) << "frame " << frame.frame_num;
  } while (WebPDemuxNextFrame(&frame));
  // The iterator has to be released before the demuxer it came from is deleted.
  WebPDemuxReleaseIterator(&frame);
  WebPDemuxDelete(demux);
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(temp.Folders(), 0u);
}
#endif

}  // namespace
}  // namespace Tarv::AvatarWorker
