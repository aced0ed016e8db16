/*
 * Checks the status overlay by drawing it in a headless world and reading back screen pixels,
 * layout accessors and text helpers. The tests change the static WorkerStatus or queue GUI events,
 * then run a frame so that the overlay takes the change in and repaints. Pixel and mouse positions
 * are fixed numbers, which hold because the default 800x450 screen maps one design unit to one
 * pixel. The last test needs no overlay and calls the static formatting and colour functions
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Tarv.AvatarWorker/WorkerOverlay.h"
#include "Tarv.AvatarWorker/WorkerStatus.h"
#include "engine/render/ScenePass.h"
#include "engine/render/gui/GUI.h"
#include "engine/render/raster/Screen.h"
#include "engine/scene/Screen.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker {
namespace {

// No GUI font is set here, so the overlay draws its fills only: every event line then
// measures the minimum 17 units, which makes the scroll arithmetic exact.
class WorkerOverlayTest : public ::testing::Test {
 protected:
  // The resolution is set before the overlay exists, and one frame is run, so the caller gets an
  // overlay that has already been laid out and painted at that size.
  Engine::Ref<WorkerOverlay> Start(std::int32_t width = 800, std::int32_t height = 450) {
    Engine::Screen::SetResolution(width, height, false);
    auto overlay = world_.CreateWith<WorkerOverlay>("Overlay");
    Frame();
    return overlay;
  }
  // One frame (input events reach OnGUI) and a repaint of the screen, which the headless
  // player does only when something presents it.
  void Frame() {
    world_.Step();
    Engine::ScenePass::RenderScreen();
  }
  // Rows of the screen target count from the bottom, while the tests count from the top as GUI
  // coordinates do, hence the flip: on a 450 high screen, yFromTop 25 reads row 424.
  static Engine::Color32 At(std::int32_t x, std::int32_t yFromTop) {
    const auto& screen = Engine::Raster::ScreenTarget();
    return screen.Row(screen.Height() - 1 - yFromTop)[x];
  }
  // The event only waits in the queue; a Frame() must follow before its effect can be checked.
  static void Queue(Engine::EventType type, Engine::Vector2 mouse, Engine::Vector2 delta = {}) {
    Engine::GUIEvent event;
    event.type = type;
    event.mousePosition = mouse;
    event.delta = delta;
    Engine::GUI::QueueEvent(event);
  }
  // Compares 0 to 255 channels with 0 to 1 ones, allowing 2 steps for rounding and blending: 0.5
  // becomes 127.5 and accepts 126 to 129. Alpha is not compared.
  static bool Near(Engine::Color32 pixel, Engine::Color colour) {
    return std::abs(pixel.r - colour.r * 255) <= 2 && std::abs(pixel.g - colour.g * 255) <= 2 &&
           std::abs(pixel.b - colour.b * 255) <= 2;
  }
  Orlith::Testing::TestWorld world_;
};

TEST_F(WorkerOverlayTest, DesignSpaceScalesUniformlyAndCentres) {
  struct Case {
    std::int32_t width, height;
    float scale, offsetX, offsetY;
  };
  // The scale is the smaller of width / 800 and height / 450, and the spare space is split evenly.
  // For 1000x450 that is min(1.25, 1) = 1, leaving (1000 - 800) / 2 = 100 on the left; 800x900
  // leaves 225 on top.
  for (const Case c : {Case{1600, 900, 2, 0, 0}, Case{1000, 450, 1, 100, 0},
                       Case{800, 900, 1, 0, 225}, Case{800, 450, 1, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    auto overlay = Start(c.width, c.height);
    EXPECT_FLOAT_EQ(overlay->Scale(), c.scale);
    EXPECT_FLOAT_EQ(overlay->OffsetX(), c.offsetX);
    EXPECT_FLOAT_EQ(overlay->OffsetY(), c.offsetY);
    // The top-left pixel: a margin takes the background colour, else the header bar is there.
    const bool margin = c.offsetX > 0 || c.offsetY > 0;
    EXPECT_TRUE(
        Near(At(0, 0), margin ? WorkerOverlay::BackgroundColor : WorkerOverlay::HeaderColor));
    // The world outlives the loop pass, so the overlay has to go now or it would still be there to
    // draw in the next case.
    Engine::Object::DestroyImmediate(overlay->GetGameObject());
  }
}

TEST_F(WorkerOverlayTest, BadgeColourFollowsThePhase) {
  auto overlay = Start();
  struct Case {
    WorkerPhase phase;
    Engine::Color colour;
  };
  for (const Case c : {Case{WorkerPhase::Boot, WorkerOverlay::MutedColor},
                       Case{WorkerPhase::Starting, WorkerOverlay::MutedColor},
                       Case{WorkerPhase::Idle, WorkerOverlay::SuccessColor},
                       Case{WorkerPhase::Error, WorkerOverlay::ErrorColor}}) {
    WorkerStatus::SetPhase(c.phase, "x");
    Frame();
    EXPECT_TRUE(Near(At(649, 25), c.colour)) << WorkerPhaseName(c.phase);  // the badge's dot
    EXPECT_TRUE(Near(At(634, 20), c.colour)) << WorkerPhaseName(c.phase);  // its border
  }
}

TEST_F(WorkerOverlayTest, LogScrollsByWheelAndDragWithinItsRange) {
  auto overlay = Start();
  Queue(Engine::EventType::ScrollWheel, {400, 350}, {0, 3});
  Frame();
  EXPECT_FLOAT_EQ(overlay->ScrollY(), 0.0f);  // no events: nothing to scroll
  // With nothing to scroll, the thumb fills at least the whole 112 unit track.
  EXPECT_FALSE(overlay->ThumbRect().Height() < 112);

  // The texts must differ, since the log merges a repeat of its newest entry: ten equal texts
  // would make one line of 17 units instead of 170.
  for (int i = 0; i < 10; ++i) WorkerStatus::AddEvent("event " + std::to_string(i));
  Frame();
  EXPECT_FLOAT_EQ(overlay->ContentHeight(), 170.0f);
  const float range = 170.0f - 112.0f;
  Queue(Engine::EventType::ScrollWheel, {400, 350}, {0, 1});
  Frame();
  // One wheel unit scrolls 28 units, so the next step of 5 would reach 28 + 140 = 168 and stops at
  // the range of 58.
  EXPECT_FLOAT_EQ(overlay->ScrollY(), 28.0f);
  Queue(Engine::EventType::ScrollWheel, {400, 350}, {0, 5});
  Frame();
  EXPECT_FLOAT_EQ(overlay->ScrollY(), range);                  // clamped at the end
  Queue(Engine::EventType::ScrollWheel, {400, 100}, {0, -5});  // outside the log card
  Frame();
  EXPECT_FLOAT_EQ(overlay->ScrollY(), range);
  Queue(Engine::EventType::ScrollWheel, {400, 350}, {0, -9});
  Frame();
  EXPECT_FLOAT_EQ(overlay->ScrollY(), 0.0f);

  for (int i = 10; i < 200; ++i) WorkerStatus::AddEvent("event " + std::to_string(i));
  Frame();
  // A proportional thumb would be about 112 * 112 / 3400, under 4 units, so the minimum height
  // applies.
  EXPECT_FLOAT_EQ(overlay->ThumbRect().Height(), 24.0f);  // never shorter
  // A press on the track below the thumb starts a drag; dragging to the bottom ends there.
  Queue(Engine::EventType::MouseDown, {766, 420});
  Frame();
  EXPECT_TRUE(overlay->Dragging());
  // The track spans 314 to 426, so 440 lies past its end and 300 further down lies above its
  // start; both still count for the drag and clamp to the ends of the range.
  Queue(Engine::EventType::MouseDrag, {766, 440});
  Frame();
  EXPECT_FLOAT_EQ(overlay->ScrollY(), overlay->ContentHeight() - 112.0f);
  EXPECT_FLOAT_EQ(overlay->ThumbRect().Y(), 314.0f + 112.0f - 24.0f);
  Queue(Engine::EventType::MouseDrag, {766, 300});
  Frame();
  EXPECT_FLOAT_EQ(overlay->ScrollY(), 0.0f);
  Queue(Engine::EventType::MouseUp, {766, 300});
  Frame();
  EXPECT_FALSE(overlay->Dragging());
}

TEST_F(WorkerOverlayTest, TextsAndColoursOfEntries) {
  // The fraction is cut, not rounded: 3725.9 s is 1 h, 2 min and 5 s.
  EXPECT_EQ(WorkerOverlay::FormatDuration(3725.9f), "1:02:05");
  WorkerEvent once{1.5f, "job abc started", 1};
  WorkerEvent twice{2.0f, "poll error: x", 2};
  EXPECT_EQ(WorkerOverlay::FormatEntry(once), "[1.5] job abc started");
  EXPECT_EQ(WorkerOverlay::FormatEntry(twice), "[2.0] poll error: x (x2)");
  EXPECT_TRUE(WorkerOverlay::EntryColor("poll error: x") == WorkerOverlay::ErrorColor);
  EXPECT_TRUE(WorkerOverlay::EntryColor("job a failed: y") == WorkerOverlay::ErrorColor);
  EXPECT_TRUE(WorkerOverlay::EntryColor("job a skipped: leased elsewhere") ==
              WorkerOverlay::WarningColor);
  EXPECT_TRUE(WorkerOverlay::EntryColor("job a done: 3 images in 1.0 s") ==
              WorkerOverlay::SuccessColor);
  EXPECT_TRUE(WorkerOverlay::EntryColor("job a started") == WorkerOverlay::AccentColor);
  // The value may differ from call to call, so only its bounds are checked.
  const float pulse = WorkerOverlay::Pulse();
  EXPECT_GE(pulse, 0.45f);
  EXPECT_LE(pulse, 1.0f);
}

}  // namespace
}  // namespace Tarv::AvatarWorker
