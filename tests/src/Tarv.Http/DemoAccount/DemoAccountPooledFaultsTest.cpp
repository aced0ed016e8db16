// The pooled list families' failures by hand over the real client: a family's server failure
// takes its reads and actions, a code of either error table refuses its actions only (the reads
// still answer), the re-entry code answers the family's first action alone, other families are
// untouched; what names no family or no known code is refused.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Http/Endpoints/PooledListApiA.h"
#include "tests/src/Tarv.Http/DemoAccount/DemoAccountFixture.h"

namespace Tarv::Http::Testing {
namespace {

namespace Keys = Config::KeyTexts;
using Settings = TestSupport::DemoAccountSettings;

class DemoAccountPooledFaultsTest : public DemoAccountFixture {
 protected:
  void StartWith(std::string_view fault) {
    Settings settings;
    std::optional<Settings::PooledFault> named = Settings::PooledFaultNamed(fault);
    ASSERT_TRUE(named) << fault;
    settings.PooledFaults = named;
    Start(settings);
    EnterFirstEntry();
  }
};

TEST_F(DemoAccountPooledFaultsTest, AFamilysFaultAnswersItsRoutesAndNoOtherFamilys) {
  struct Case {
    const char* fault;
    const char* lobbyRead;
    const char* lobbyAction;
    const char* statusRead;
  };
  const std::string closed = "409 " + std::string(Keys::kLobbyErrorClosed);
  const std::string spotGone = "409 " + std::string(Keys::kPooledErrorSpotGone);
  const Case cases[] = {
      {"lobby:500", "500 SERVER_ERROR", "500 SERVER_ERROR", "ok"},
      {"lobby:LOBBY_CLOSED", "ok", closed.c_str(), "ok"},
      {"lobby:SPOT_GONE", "ok", spotGone.c_str(), "ok"},
      {"screens:500", "ok", nullptr, "500 SERVER_ERROR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    StartWith(c.fault);
    EXPECT_EQ(OutcomeOf(MessageScreenApi::Get857()), c.lobbyRead);
    const std::string claimed = OutcomeOf(MessageScreenApi::Post862());
    if (c.lobbyAction) {
      EXPECT_EQ(claimed, c.lobbyAction);
    } else {
      EXPECT_NE(claimed, "500 SERVER_ERROR") << "the claim answers as it would";
    }
    EXPECT_EQ(OutcomeOf(PooledListApi::Get1198()), c.statusRead);
  }
}

TEST_F(DemoAccountPooledFaultsTest, TheReentryCodeAnswersTheFamilysFirstActionOnly) {
  StartWith("lobby:reentry");
  EXPECT_EQ(OutcomeOf(MessageScreenApi::Get857()), "ok") << "a read is never refused with it";
  EXPECT_EQ(OutcomeOf(MessageScreenApi::Post862()), "409 " + std::string(Keys::kLobbyReentryCode));
  EXPECT_NE(OutcomeOf(MessageScreenApi::Post862()), "409 " + std::string(Keys::kLobbyReentryCode));
}

TEST_F(DemoAccountPooledFaultsTest, EveryCodeOfBothTablesIsAFaultAndNothingElseIs) {
  for (std::string_view code : Keys::kPooledErrorCodes) {
    EXPECT_TRUE(Settings::PooledFaultNamed("spots:" + std::string(code))) << code;
  }
  for (std::string_view code : Keys::kLobbyErrorCodes) {
    EXPECT_TRUE(Settings::PooledFaultNamed("lobby:" + std::string(code))) << code;
  }
  for (std::string_view text : {"lobby", "lobby:", "shops:500", ":500", "lobby:NO_SUCH_CODE", "spots:501"}) {
    EXPECT_FALSE(Settings::PooledFaultNamed(text)) << text;
  }
}

}  // namespace
}  // namespace Tarv::Http::Testing
