/*
 * Checks the performance monitor's colour bands, its sampling of frames and memory, and the texts
 * and captions it writes. The fixture builds a panel with labels, connects the monitor to them and
 * replaces the memory reading with a field the test sets. Time moves only through the test world's
 * steps, so a test chooses frame lengths and then reads the label texts.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/PerformanceMonitor.h"
#include "engine/scene/Time.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game::Board {
namespace {

using Engine::Ref;

TEST(PerfMonitorColours, LatencyIsGreenUpTo220YellowUpTo400ThenRed) {
  const Engine::Color green(0, 1, 0, 1);
  const Engine::Color yellow(1, 235.0f / 255.0f, 4.0f / 255.0f, 1);
  const Engine::Color red(1, 0, 0, 1);
  // Pairs on both sides of each limit: 220 is still green and 221 yellow, 400 is still yellow and
  // 401 red. The upper limits thus belong to the lower band.
  const struct {
    std::int32_t ms;
    Engine::Color colour;
  } cases[] = {{0, green}, {220, green}, {221, yellow}, {400, yellow}, {401, red}, {5000, red}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(PerfMonitor::LatencyColor(c.ms), c.colour);
  }
}

// A monitor with its four labels under a panel; the allocated bytes are the test's.
class PerfMonitorTest : public testing::Test {
 protected:
  PerfMonitorTest() {
    panel_ = world_.CreateObject("Panel");
    stats_ = AddLabel("Stats");
    latency_ = AddLabel("Latency");
    status_ = AddLabel("Status");
    connection_ = AddLabel("Connection");
    caption_ = AddLabel("Caption");
    caption_->SetText("LATENCY");
    hiddenCaption_ = AddLabel("Hidden caption");
    hiddenCaption_->SetText(std::string(BoardTexts::kCaptionFull));
    // Switched off so that the caption search has to look at inactive labels as well; a search
    // through active ones alone would miss it.
    hiddenCaption_->GetGameObject()->SetActive(false);
    other_ = AddLabel("Other");
    other_->SetText("Frames");
    monitor_ = world_.CreateWith<PerfMonitor>("Monitor");
    // Hands over four labels only. The two captions and the "Other" label are not passed in, so
    // the monitor can reach them only through the panel set next.
    monitor_->SetLabels(stats_, latency_, status_, connection_);
    monitor_->SetPanel(panel_);
    PerfMonitor::SetAllocatedBytesSource([this] { return bytes_; });
  }

  // Parents the label to the panel, which must exist first. The compact test depends on this,
  // since captions are found beneath the panel.
  Ref<Engine::Text> AddLabel(const std::string& name) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->GetTransform()->SetParent(panel_->GetTransform(), false);
    return object->AddComponent<Engine::Text>();
  }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::GameObject> panel_;
  Ref<Engine::Text> stats_, latency_, status_, connection_, caption_, hiddenCaption_, other_;
  Ref<PerfMonitor> monitor_;
  std::int64_t bytes_ = 0;
};

TEST_F(PerfMonitorTest, SamplesOnceASecondOfRealTimeAndAveragesOverTheSamples) {
  bytes_ = 5 * 1048576 + 1048575;  // 5.99 MB shows 5
  world_.Step(0.25);               // Start: the first sample counts from here (this frame counts)
  // 0.25 s frames: 1.0 s is not past the interval; 1.25 s is (6 frames: 4.8 fps).
  for (int i = 0; i < 4; ++i) world_.Step(0.25);
  // Four more frames make exactly 1.0 s, and the interval has to be exceeded, not just reached.
  // Steps of 0.25 and 0.125 are exact in binary, so rounding cannot push the sum over the limit.
  EXPECT_EQ(monitor_->SampleCount(), 0.0f);
  EXPECT_EQ(stats_->GetText(), "");
  world_.Step(0.25);
  EXPECT_EQ(monitor_->SampleCount(), 1.0f);
  // 6 frames / 1.25 s = 4.8, shown as 4 because the fraction is cut off, not rounded. With one
  // sample the average is the same number.
  EXPECT_EQ(stats_->GetText(), PerfMonitor::FormatStats(4, 4, 5));

  // Then 0.125 s frames: 9 frames over 1.125 s -> 8 fps; the average is (4.8 + 8) / 2.
  for (int i = 0; i < 8; ++i) world_.Step(0.125);
  EXPECT_EQ(monitor_->SampleCount(), 1.0f);
  world_.Step(0.125);
  EXPECT_EQ(monitor_->SampleCount(), 2.0f);
  // The average is 6.4 and shows as 6. Frames start from zero after a sample, so the extra start
  // frame counts in the first interval alone.
  EXPECT_EQ(stats_->GetText(), PerfMonitor::FormatStats(8, 6, 5));
}

TEST_F(PerfMonitorTest, MegabytesAreWholeMebibytesEvenAboveTwoGibibytes) {
  // The last row is 3 GiB plus 5 bytes, beyond a signed 32-bit number. The LL suffix makes the
  // multiplication itself 64-bit; plain int would overflow before the value was stored.
  const struct {
    std::int64_t bytes;
    std::int64_t megabytes;
  } cases[] = {{0, 0}, {1048575, 0}, {1048576, 1}, {3LL * 1024 * 1048576 + 5, 3072}};
  world_.Step(0.25);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    bytes_ = c.bytes;
    // One 1.5 s frame is longer than the interval, so the text is rebuilt with the new byte count
    // before it is read.
    world_.Step(1.5);
    world_.Step(1.5);
    // The leading space keeps a short number from matching the tail of a longer one: "1 MB" is
    // also found in "3071 MB", but " 1 MB" is not.
    EXPECT_NE(stats_->GetText().find(" " + std::to_string(c.megabytes) + " MB"), std::string::npos)
        << stats_->GetText();
  }
}

TEST_F(PerfMonitorTest, LatencyConnectionAndStatusTexts) {
  monitor_->SetLatency(221);
  EXPECT_EQ(latency_->GetText(), "221" + std::string(BoardTexts::kLatencySuffix));
  EXPECT_EQ(latency_->Color(), PerfMonitor::LatencyColor(221));
  monitor_->SetConnected(true);
  EXPECT_EQ(connection_->GetText(), BoardTexts::kConnectedText);
  EXPECT_EQ(connection_->Color(), Engine::Color(0, 1, 0, 1));
  monitor_->SetConnected(false);
  EXPECT_EQ(connection_->GetText(), BoardTexts::kDisconnectedText);
  EXPECT_EQ(connection_->Color(), Engine::Color(1, 0, 0, 1));
  monitor_->SetStatusText("joined");
  EXPECT_EQ(status_->GetText(), std::string(BoardTexts::kStatusPrefix) + "joined");
}

TEST_F(PerfMonitorTest, CompactSwitchesTheCaptionsBothWaysAndHidesTheStatus) {
  // Starts hidden, so the check below proves that SetCompact itself shows the panel.
  panel_->SetActive(false);
  monitor_->SetCompact(true);
  EXPECT_TRUE(panel_->ActiveSelf());
  EXPECT_EQ(caption_->GetText(), BoardTexts::kCaptionCompact);        // matched ignoring case
  EXPECT_EQ(hiddenCaption_->GetText(), BoardTexts::kCaptionCompact);  // inactive ones too
  // A label whose text is not a caption keeps it, so the switch replaces matching texts and not
  // everything under the panel.
  EXPECT_EQ(other_->GetText(), "Frames");
  EXPECT_FALSE(status_->GetGameObject()->ActiveSelf());

  monitor_->SetCompact(false);
  // Going back writes kCaptionFull itself, whatever spelling the label had at the start.
  EXPECT_EQ(caption_->GetText(), BoardTexts::kCaptionFull);
  EXPECT_EQ(hiddenCaption_->GetText(), BoardTexts::kCaptionFull);
  EXPECT_TRUE(status_->GetGameObject()->ActiveSelf());

  monitor_->Hide();
  EXPECT_FALSE(panel_->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::Game::Board
