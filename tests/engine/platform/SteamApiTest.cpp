#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/SteamApi.h"
#include "engine/platform/SteamTicket.h"
#include "engine/scene/Time.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::SteamApi {
namespace {

constexpr std::string_view kVersions = "SteamUser023";

class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvironmentVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

StandInConfig Configured() {
  StandInConfig config;
  config.configured = true;
  config.personaName = "Tester";
  config.steamId = 76561198000000001ull;
  config.ticketSecret = "secret";
  return config;
}

class SteamApiTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST_F(SteamApiTest, TheEnvironmentConfiguresTheStandIn) {
  EnvironmentVariable id("ORLITH_STORE_USER_ID", "12345");
  EnvironmentVariable persona("ORLITH_STORE_PERSONA", "Ayla");
  EnvironmentVariable fail("ORLITH_STORE_INIT_FAIL", nullptr);
  EnvironmentVariable secret("ORLITH_STORE_TICKET_SECRET", "s3");
  const StandInConfig config = ConfigFromEnvironment();
  EXPECT_TRUE(config.configured);
  EXPECT_EQ(config.steamId, 12345u);
  EXPECT_EQ(config.personaName, "Ayla");
  EXPECT_FALSE(config.failInit);
  EXPECT_EQ(config.ticketSecret, "s3");

  ASSERT_EQ(SteamInternal_SteamAPI_Init(kVersions).result, ESteamAPIInitResult::OK);
  EXPECT_EQ(SteamAPI_ISteamFriends_GetPersonaName(), "Ayla");
  EXPECT_EQ(SteamAPI_ISteamUser_GetSteamID(), 12345u);
}

TEST_F(SteamApiTest, WithoutAUserInitialisationFailsWithAMessageNamingWhatToSet) {
  EnvironmentVariable id("ORLITH_STORE_USER_ID", nullptr);
  const InitOutcome outcome = SteamInternal_SteamAPI_Init(kVersions);
  EXPECT_EQ(outcome.result, ESteamAPIInitResult::NoSteamClient);
  EXPECT_NE(outcome.errorMessage.find("ORLITH_STORE_USER_ID"), std::string::npos);
  EXPECT_FALSE(SteamAPI_IsInitialized());
  EXPECT_EQ(SteamAPI_ISteamFriends_GetPersonaName(), "");
  EXPECT_EQ(SteamAPI_ISteamUser_GetAuthTicketForWebApi("svc"), k_HAuthTicketInvalid);
}

TEST_F(SteamApiTest, BadOrFailingConfigurationsAreRefusedAtInitialisation) {
  {
    EnvironmentVariable id("ORLITH_STORE_USER_ID", "12x");
    EXPECT_NE(ConfigFromEnvironment().problem.find("64-bit decimal"), std::string::npos);
    EXPECT_EQ(SteamInternal_SteamAPI_Init(kVersions).result, ESteamAPIInitResult::NoSteamClient);
  }
  {
    EnvironmentVariable id("ORLITH_STORE_USER_ID", "5");
    EnvironmentVariable fail("ORLITH_STORE_INIT_FAIL", "1");
    const InitOutcome outcome = SteamInternal_SteamAPI_Init(kVersions);
    EXPECT_EQ(outcome.result, ESteamAPIInitResult::FailedGeneric);
    EXPECT_NE(outcome.errorMessage.find("ORLITH_STORE_INIT_FAIL"), std::string::npos);
  }
  SetConfigForTesting(Configured());
  EXPECT_EQ(SteamInternal_SteamAPI_Init("").result, ESteamAPIInitResult::VersionMismatch);
}

TEST_F(SteamApiTest, ATicketArrivesThroughTheDispatchOfALaterFrameAndVerifies) {
  SetConfigForTesting(Configured());
  ASSERT_EQ(SteamInternal_SteamAPI_Init(kVersions).result, ESteamAPIInitResult::OK);
  const HAuthTicket handle = SteamAPI_ISteamUser_GetAuthTicketForWebApi("orlith-backend");
  ASSERT_NE(handle, k_HAuthTicketInvalid);
  SteamAPI_ManualDispatch_RunFrame();  // the request's own frame
  EXPECT_FALSE(SteamAPI_ManualDispatch_GetNextCallback());

  world_.Step();
  SteamAPI_ManualDispatch_RunFrame();
  const auto message = SteamAPI_ManualDispatch_GetNextCallback();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->callbackId, GetTicketForWebApiResponse::k_iCallback);
  const auto& response = std::get<GetTicketForWebApiResponse>(message->payload);
  EXPECT_EQ(response.authTicket, handle);
  EXPECT_EQ(response.result, k_EResultOK);
  const std::span<const std::uint8_t> bytes(response.ticket.data(),
                                            static_cast<std::size_t>(response.ticketLength));
  const SteamTicketCheck check = SteamTicket::Verify(bytes, "secret", "orlith-backend");
  ASSERT_TRUE(check.valid) << check.failure;
  EXPECT_EQ(check.claims.steamId, 76561198000000001ull);
  EXPECT_EQ(check.claims.serial, handle);
  EXPECT_FALSE(SteamAPI_ManualDispatch_GetNextCallback());
}

TEST_F(SteamApiTest, ACancelledTicketIsNeverAnsweredAndAMissingSecretIssuesNone) {
  StandInConfig config = Configured();
  SetConfigForTesting(config);
  ASSERT_EQ(SteamInternal_SteamAPI_Init(kVersions).result, ESteamAPIInitResult::OK);
  const HAuthTicket handle = SteamAPI_ISteamUser_GetAuthTicketForWebApi("orlith-backend");
  SteamAPI_ISteamUser_CancelAuthTicket(handle);
  world_.StepFrames(3);
  SteamAPI_ManualDispatch_RunFrame();
  EXPECT_FALSE(SteamAPI_ManualDispatch_GetNextCallback());
  EXPECT_EQ(Journal().cancelledTickets, std::vector<HAuthTicket>{handle});

  SteamAPI_Shutdown();
  config.ticketSecret.clear();
  SetConfigForTesting(config);
  ASSERT_EQ(SteamInternal_SteamAPI_Init(kVersions).result, ESteamAPIInitResult::OK);
  EXPECT_EQ(SteamAPI_ISteamUser_GetAuthTicketForWebApi("orlith-backend"), k_HAuthTicketInvalid);
  EXPECT_TRUE(world_.Logged(LogType::Warning, "ORLITH_STORE_TICKET_SECRET"));
}

}  // namespace
}  // namespace Engine::SteamApi
