// The mode store: its code-to-key table (exact comparison), the take-once values, the mode's
// display text, entering and clearing with the session store, and the status poll over the
// loopback backend with the demo account (finished on its third poll; a status that never
// finishes gives up after 22 requests and 15.4 s; failures and cancellation end the poll).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.UI/Live/FlowTexts.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.UI/Live/FlowFixture.h"
#include "tests/support/demo/DemoAccountLive.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using Managers::ScreenStateStore;
using TestSupport::SessionAnswer;

// Several codes share one key, so the key alone does not tell which code came in; the checks after
// the table cover the sets that the flow decides by.
TEST(ModeStoreKeys, EveryCodeHasItsKeyAndAnythingElseTheGenericOne) {
  struct Case {
    std::string code;
    std::string_view key;
  };
  const std::vector<Case> cases = {
      {std::string(Keys::kLiveTicketCodeA), Keys::kModeKeyTicket},
      {std::string(Keys::kLiveTicketCodeB), Keys::kModeKeyTicket},
      {std::string(Keys::kLiveTicketCodeC), Keys::kModeKeyTicket},
      {std::string(Keys::kLiveCodeQ), Keys::kModeKeyQuietEnd},
      {std::string(Keys::kModeCodeG1), Keys::kModeKeyGroupG},
      {std::string(Keys::kModeCodeG2), Keys::kModeKeyGroupG},
      {std::string(Keys::kModeCodeG3), Keys::kModeKeyGroupG},
      {std::string(Keys::kModeCodeG4), Keys::kModeKeyGroupG},
      {std::string(Keys::kModeCodeH1), Keys::kModeKeyGroupH},
      {std::string(Keys::kModeCodeH2), Keys::kModeKeyGroupH},
      {std::string(Keys::kModeCodeJ), Keys::kModeKeyJ},
      {std::string(Keys::kModeCodeK), Keys::kModeKeyK},
      {std::string(Keys::kModeCodeL), Keys::kModeKeyL},
      {std::string(Keys::kModeCodeM), Keys::kModeKeyM},
      // Differing only in case, padded, empty or unknown: the generic key.
      {"ticket_expired", Keys::kModeKeyGeneric},
      {std::string(Keys::kLiveTicketCodeA) + " ", Keys::kModeKeyGeneric},
      {"", Keys::kModeKeyGeneric},
      {"SOMETHING_ELSE", Keys::kModeKeyGeneric},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ModeStore::MessageKeyForCode(c.code), c.key);
  }
  // The renewable and quiet-end sets the flow tells apart.
  EXPECT_TRUE(ModeStore::IsRenewableCode(Keys::kLiveTicketCodeA));
  EXPECT_TRUE(ModeStore::IsRenewableCode(Keys::kLiveTicketCodeB));
  // The third ticket code shares its message key with the first two but is not renewable: it
  // belongs to the quiet-end set instead. The message key therefore cannot stand in for either
  // check.
  EXPECT_FALSE(ModeStore::IsRenewableCode(Keys::kLiveTicketCodeC));
  EXPECT_TRUE(ModeStore::IsQuietEndCode(Keys::kLiveTicketCodeC));
  EXPECT_TRUE(ModeStore::IsQuietEndCode(Keys::kLiveCodeQ));
  EXPECT_FALSE(ModeStore::IsQuietEndCode(Keys::kModeCodeG1));
  EXPECT_FALSE(ModeStore::IsQuietEndCode("ticket_expired"));
}

// The stores are static, so they are reset before each test against values left by others, and
// again afterwards so that nothing leaks out.
class ModeStoreStateTest : public testing::Test {
 protected:
  void SetUp() override { Testing::FlowFixture::ResetStores(); }
  void TearDown() override { Testing::FlowFixture::ResetStores(); }
};

TEST_F(ModeStoreStateTest, EnterSetsTheSessionStoreAndClearKeepsTheEndedValues) {
  // Old values are planted first, so the checks after Enter show that it really clears them and
  // does not just find them empty.
  ScreenStateStore::SessionCode = "stage-7";
  ScreenStateStore::SessionRecord->Value = std::make_shared<int>(1);
  // Sets the ended flag with a false value. The two are separate: at the end of the test the flag
  // is still true while the value reads false.
  ModeStore::MarkEnded(false);

  ModeStore::Enter("ticket-1", true);
  EXPECT_TRUE(ModeStore::Active());
  EXPECT_EQ(ModeStore::Ticket(), "ticket-1");
  EXPECT_TRUE(ModeStore::EndQuietly());
  EXPECT_FALSE(ModeStore::ResultShown());
  EXPECT_TRUE(SessionTraceSettings::Trace());
  EXPECT_FLOAT_EQ(SessionTraceSettings::WaitLimit(), 20.0f);
  // Enter empties the session code and puts the ticket in the session text. The session record
  // object stays and only its value becomes null.
  EXPECT_EQ(ScreenStateStore::SessionCode, "");
  EXPECT_EQ(ScreenStateStore::SessionText, "ticket-1");
  EXPECT_EQ(ScreenStateStore::SessionRecord->Value, nullptr);

  // A new ticket is copied to the session text as well, and the quiet ending asked for in Enter is
  // dropped, so it has to be requested again if still wanted.
  ModeStore::SetTicket("ticket-2");
  EXPECT_EQ(ModeStore::Ticket(), "ticket-2");
  EXPECT_FALSE(ModeStore::EndQuietly());
  EXPECT_EQ(ScreenStateStore::SessionText, "ticket-2");

  // Clear also puts back the trace settings: tracing goes off and the wait limit returns from 20
  // to 0.
  ModeStore::Clear();
  EXPECT_FALSE(ModeStore::Active());
  EXPECT_EQ(ModeStore::Ticket(), "");
  EXPECT_FALSE(SessionTraceSettings::Trace());
  EXPECT_FLOAT_EQ(SessionTraceSettings::WaitLimit(), 0.0f);
  // Clear leaves the ended values to the next screen.
  EXPECT_TRUE(ModeStore::EndedFlag());
  EXPECT_FALSE(ModeStore::EndedValue());
}

// Flag, value and message key are each consumed on their own: taking the flag leaves the value
// true for its own first read. A spent flag or value reads false, a spent key nullopt.
TEST_F(ModeStoreStateTest, EachEndedValueIsTakenOnce) {
  ModeStore::MarkEnded(true);
  ModeStore::SetPendingMessageKey(std::string(Keys::kModeKeyTicket));
  EXPECT_TRUE(ModeStore::TakeEndedFlag());
  EXPECT_FALSE(ModeStore::TakeEndedFlag());
  EXPECT_TRUE(ModeStore::TakeEndedValue());
  EXPECT_FALSE(ModeStore::TakeEndedValue());
  EXPECT_EQ(ModeStore::TakePendingMessageKey(), std::string(Keys::kModeKeyTicket));
  EXPECT_EQ(ModeStore::TakePendingMessageKey(), std::nullopt);
}

TEST_F(ModeStoreStateTest, AnEmptyTextBecomesTheModeTextOnlyWhileTheModeIsActive) {
  struct Case {
    bool active;
    std::string text;
    std::string expected;
  };
  // Only a text of length zero is replaced. A single space counts as text and is returned as it
  // is, even in the active mode.
  const std::vector<Case> cases = {
      {true, "", std::string(FlowTexts::kModeDisplayText)},
      {false, "", ""},
      {true, "Rook", "Rook"},
      {false, "Rook", "Rook"},
      {true, " ", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + (c.active ? " active" : " off"));
    // Sets the active flag alone, without a ticket or the session changes that Enter makes, since
    // the text depends on nothing else here.
    ModeStore::SetActive(c.active);
    EXPECT_EQ(ModeStore::TextOrModeDefault(c.text), c.expected);
  }
}

class ModeStorePollTest : public Testing::FlowFixture {
 protected:
  // Requests a fresh ticket from the backend. The function returns a value, so it cannot use
  // ASSERT macros; a missing record or ticket is reported and comes back as an empty string for
  // the caller to check.
  std::string Ticket() {
    auto ticket = Http::MessageScreenApi::Post861();
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return ticket.IsCompleted(); }, 10));
    auto record = std::move(ticket).Result();
    EXPECT_TRUE(record && record->Ticket);
    return record && record->Ticket ? *record->Ticket : std::string();
  }
  // The ticket is part of the path, so requests are counted per ticket and earlier polls of other
  // tickets do not add to the number.
  std::size_t PollsOf(const std::string& ticket) const {
    return session_.Requests("GET", "message-screen/863/" + ticket).size();
  }
};

TEST_F(ModeStorePollTest, TheDemoStatusFinishesOnTheThirdPoll) {
  const std::string ticket = Ticket();
  ASSERT_FALSE(ticket.empty());
  // Taken after the ticket has arrived, so the measured time covers the poll alone: three requests
  // with two waits between them, 2 * 0.7 s = 1.4 s.
  const double start = Now();
  auto poll = ModeStore::PollStatusAsync(ticket);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return poll.IsCompleted(); }, 20));
  auto status = std::move(poll).Result();
  ASSERT_TRUE(status);
  EXPECT_EQ(status->Status, std::string(Keys::kLiveModeFinished));
  EXPECT_EQ(status->Outcome, std::string(Keys::kMatchOutcomeWin));
  EXPECT_EQ(PollsOf(ticket), 3u);
  // Two 700 ms waits, and nothing after the finished answer.
  EXPECT_NEAR(Now() - start, 1.4, 0.05);
  // Another ticket starts its own count.
  const std::string second = Ticket();
  EXPECT_NE(second, ticket);
}

TEST_F(ModeStorePollTest, AStatusThatNeverFinishesGivesUpAfter22RequestsAnd15Point4Seconds) {
  // Replaces the demo answer with a finished word in capitals and a winning outcome. A comparison
  // that ignored case would return this record on the first poll.
  session_.Route("GET", "message-screen/863/*",
                 SessionAnswer::Json(R"({"status863":"FINISHED","outcome863":"win"})"));
  const double start = Now();
  auto poll = ModeStore::PollStatusAsync("mode-ticket");
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return poll.IsCompleted(); }, 60));
  // The finished literal compares exactly: a different case is polled again.
  EXPECT_EQ(std::move(poll).Result(), nullptr);
  // A wait follows every request, the last one included: 22 * 0.7 s = 15.4 s. Giving up yields a
  // null record, not a fault.
  EXPECT_EQ(PollsOf("mode-ticket"), 22u);
  // 21 waits of 700 ms and the last one; each answer also takes a frame or so to arrive.
  EXPECT_GE(Now() - start, 15.4 - 1e-6);
  // The upper bound allows two frames for each of the 22 requests; the lower one leaves a tiny
  // margin for rounding.
  EXPECT_LT(Now() - start, 15.4 + 22 * 2 * Orlith::Testing::TestWorld::kFrame);
}

TEST_F(ModeStorePollTest, AFailedRequestOrACancelledWaitEndsThePoll) {
  // The answers are served in order: the first poll sees a running status and goes on, the second
  // meets the error.
  session_.Route("GET", "message-screen/863/*",
                 std::vector<SessionAnswer>{SessionAnswer::Json(R"({"status863":"running"})"),
                                            SessionAnswer::Error(503, "BUSY", "later")});
  auto failing = ModeStore::PollStatusAsync("t");
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return failing.IsCompleted(); }, 20));
  // A failed request reaches the caller as a faulted task, unlike the null record of a poll that
  // gave up.
  EXPECT_TRUE(failing.IsFaulted());
  // One running answer, then the server error: the client itself tries it three times.
  EXPECT_EQ(PollsOf("t"), 4u);

  session_.Route("GET", "message-screen/863/*", SessionAnswer::Json(R"({"status863":"running"})"));
  Engine::CancellationTokenSource cancel;
  auto cancelled = ModeStore::PollStatusAsync("u", cancel.Token());
  // Cancelling waits until the first request has gone out, so the poll is stopped in the middle of
  // its work and not before it began.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return PollsOf("u") == 1; }, 20));
  cancel.Cancel();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return cancelled.IsCompleted(); }, 5));
  // Either way of ending is accepted; what matters is that the poll stops and, as the count shows,
  // sends no second request.
  EXPECT_TRUE(cancelled.IsCanceled() || cancelled.IsFaulted());
  EXPECT_EQ(PollsOf("u"), 1u);
}

// No route is replaced here, so the demo backend itself answers for a ticket it never gave out.
// The poll ends as faulted and does not run on to its limit.
TEST_F(ModeStorePollTest, AnUnknownTicketIsRefused) {
  auto poll = ModeStore::PollStatusAsync("never-issued");
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return poll.IsCompleted(); }, 20));
  EXPECT_TRUE(poll.IsFaulted());
}

}  // namespace
}  // namespace Tarv::UI
