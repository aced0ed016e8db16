// The event entry popup: event times read in the invariant culture (an unparsable one gives
// none), and against the demo account the running event shown with its countdown, its entries
// handed on and the after-show step run once; a failed read leaves the popup closed.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Rewards/Prizes/EventEntryPopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "tests/src/Tarv.UI/Rewards/Prizes/HubPrizeDemoFixture.h"

namespace Tarv::UI {
namespace {

TEST(EventEntryTimesTest, TimesAreReadInvariantlyAndBadOnesGiveNone) {
  struct Case {
    const char* name;
    std::optional<std::string> text;
    bool parses;
  };
  const Case cases[] = {{"ISO 8601 in UTC", std::string("2099-12-31T00:00:00Z"), true},
                        {"with an offset", std::string("2030-01-02T03:04:05+02:00"), true},
                        {"absent", std::nullopt, false},
                        {"empty", std::string(), false},
                        {"not a date", std::string("soon"), false}};
  for (const Case& c : cases) {
    EXPECT_EQ(EventEntryPopup::ParseTime(c.text).has_value(), c.parses) << c.name;
  }
  const auto offset = EventEntryPopup::ParseTime(std::string("2030-01-02T03:04:05+02:00"));
  ASSERT_TRUE(offset);
  EXPECT_EQ(offset->Hour(), 1);
}

class EventEntryPopupTest : public Testing::HubPrizeDemoFixture {};

TEST_F(EventEntryPopupTest, TheRunningEventShowsItsCountdownAndHandsItsEntriesOn) {
  Enter();
  auto popup = registry_->GetByName<EventEntryPopup>(PopupNames::kEventEntryPopup);
  ASSERT_TRUE(popup);
  int shown = 0;
  popup->afterShow = [&shown] { ++shown; };
  Managers::ScreenStateStore::EventEntries.clear();
  popup->OpenWithOverlay();
  ASSERT_TRUE(OverlayOpen());
  Settle();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(popup->RunningGroup()->ActiveSelf());
  EXPECT_FALSE(popup->ClosedGroup()->ActiveSelf());
  EXPECT_TRUE(popup->Countdown()->Running());
  ASSERT_TRUE(popup->state);
  EXPECT_EQ(popup->state->id, "arena-event");
  EXPECT_EQ(Managers::ScreenStateStore::EventEntries,
            (std::vector<std::string>{"arena-1", "arena-2"}));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(EventEntryPopupTest, AFailedReadLeavesThePopupClosed) {
  // No demo account: the one route answers 500.
  StartSession();
  AddHubPopupEntries(*registry_);
  session_.Route("GET", "menu-panel/501", TestSupport::SessionAnswer::Error(500, "BOOM", "x"));
  auto popup = registry_->GetByName<EventEntryPopup>(PopupNames::kEventEntryPopup);
  ASSERT_TRUE(popup);
  popup->GetGameObject()->SetActive(false);
  int shown = 0;
  popup->afterShow = [&shown] { ++shown; };
  const int notices = NoticeA();
  world_.ClearLog();
  popup->OpenWithOverlay();
  Settle();
  EXPECT_EQ(shown, 0);
  // One line: the popup's own, with the failure's message.
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 1u);
  EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "the event did not load"));
}

}  // namespace
}  // namespace Tarv::UI
