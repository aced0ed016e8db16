// The end-time label: days, hours, minutes and seconds left in the fixed two-digit format,
// zeros once the end has passed, the placeholder without an end time, a text that is no date and
// time raised to the caller with the old end kept, and at most one rewrite per second of
// unscaled time.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Tarv.UI/Kit/Controls/EndTimeCountdownLabel.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

class EndTimeCountdownLabelTest : public testing::Test {
 protected:
  EndTimeCountdownLabelTest() {
    Engine::Clock::SetTimeZone("UTC");
    SetNow(Engine::DateTime(2026, 12, 28, 10, 0, 0, Engine::DateTimeKind::Utc));
    label_ = world_.CreateWith<EndTimeCountdownLabel>("Label");
    for (std::size_t i = 0; i < 4; ++i) {
      texts_[i] = world_.CreateWith<Engine::Text>("Part" + std::to_string(i));
      *label_->FindField<Engine::Ref<Engine::Text>>(kFields[i]) = texts_[i];
    }
    // Start takes the scene's end-time text (empty here) before any case sets one.
    world_.Step();
  }
  static void SetNow(Engine::DateTime utc) {
    Engine::Clock::SetSource([utc] { return utc; });
  }
  std::array<std::string, 4> Shown() const {
    return {texts_[0]->GetText(), texts_[1]->GetText(), texts_[2]->GetText(), texts_[3]->GetText()};
  }
  using Parts = std::array<std::string, 4>;

  static constexpr const char* kFields[4] = {"daysText", "hoursText", "minutesText", "secondsText"};
  Orlith::Testing::TestWorld world_;
  Engine::Ref<EndTimeCountdownLabel> label_;
  std::array<Engine::Ref<Engine::Text>, 4> texts_;
};

TEST_F(EndTimeCountdownLabelTest, ShowsTheTimeLeftInFourParts) {
  struct Case {
    const char* end;
    Parts shown;
  };
  const Case cases[] = {
      {"12/29/2026 12:03:04", {"01", "02", "03", "04"}},
      {"2026-12-28 10:00:59", {"00", "00", "00", "59"}},
      {"2027-01-09 09:00:00", {"11", "23", "00", "00"}},
      {"12/27/2026 09:00:00", {"00", "00", "00", "00"}},  // already past
      {"", {"00", "00", "00", "00"}},                     // the placeholder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    label_->SetEndTime(c.end);
    world_.Step(1.1);
    EXPECT_EQ(Shown(), c.shown);
  }
}

// An unreadable text is the caller's error and the label counts on to the end it had; an empty
// text clears it.
TEST_F(EndTimeCountdownLabelTest, AnUnreadableEndTimeIsRaisedAndTheOldOneKept) {
  label_->SetEndTime("12/29/2026 12:03:04");
  world_.Step(1.1);
  const Parts before = Shown();
  const std::optional<Engine::DateTime> end = label_->EndTime();
  ASSERT_TRUE(end);
  EXPECT_THROW(label_->SetEndTime("soon"), Engine::FormatError);
  EXPECT_TRUE(label_->EndTime() == end);
  world_.Step(1.1);
  EXPECT_NE(Shown(), (Parts{"00", "00", "00", "00"}));
  EXPECT_EQ(Shown()[0], before[0]);
  label_->SetEndTime("");
  EXPECT_FALSE(label_->EndTime());
}

TEST_F(EndTimeCountdownLabelTest, RewritesAtMostOncePerSecond) {
  label_->SetEndTime("12/29/2026 12:03:04");
  world_.Step(1.1);
  EXPECT_EQ(Shown(), (Parts{"01", "02", "03", "04"}));
  label_->SetEndTime("12/28/2026 10:00:05");
  world_.Step(0.3);
  EXPECT_EQ(Shown(), (Parts{"01", "02", "03", "04"}));
  world_.Step(0.8);
  EXPECT_EQ(Shown(), (Parts{"00", "00", "00", "05"}));
}

}  // namespace
}  // namespace Tarv::UI

// An instant counts against UTC now, so a summer end seen from winter is not an hour off; a
// text without a zone is local time.
namespace Tarv::UI {
namespace {

TEST_F(EndTimeCountdownLabelTest, AnInstantCountsInUtcAndAZoneLessTextInLocalTime) {
  Engine::Clock::SetTimeZone("Europe/Berlin");  // CET now, CEST at the end
  SetNow(Engine::DateTime(2026, 12, 28, 10, 10, 20, Engine::DateTimeKind::Utc));
  struct Case {
    const char* end;
    Parts shown;
  };
  const Case cases[] = {
      {"2027-06-30T18:00:00.0000000Z", {"184", "07", "49", "40"}},
      {"2027-06-30T18:00:00Z", {"184", "07", "49", "40"}},
      // Local 11:10:20 now: a zone-less 20:00 on the same day is 8:49:40 away.
      {"2026-12-28 20:00:00", {"00", "08", "49", "40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    label_->SetEndTime(c.end);
    world_.Step(1.1);
    EXPECT_EQ(Shown(), c.shown);
  }
  Engine::Clock::SetTimeZone("UTC");
}

}  // namespace
}  // namespace Tarv::UI
