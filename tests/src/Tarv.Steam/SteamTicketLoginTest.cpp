#include <gtest/gtest.h>

#include "Tarv.Steam/Linux/SteamHost.h"
#include "Tarv.Steam/Linux/SteamTicketLogin.h"
#include "Tarv.Steam/PlatformLogin.h"
#include "Tarv.Steam/SteamTexts.h"
#include "engine/platform/SteamApi.h"
#include "engine/platform/SteamTicket.h"
#include "engine/runtime/Hex.h"
#include "engine/scene/Object.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Steam {
namespace {

namespace Api = Engine::SteamApi;
using Result = std::shared_ptr<PlatformLoginResult>;

constexpr std::string_view kSecret = "loopback-secret";

class SteamTicketLoginTest : public testing::Test {
 protected:
  // A configured store and the host made by its start-up hook; the backend's exchange
  // checks the ticket as the loopback backend does and answers two texts.
  void StartStore(Api::StandInConfig config = Configured()) {
    Api::SetConfigForTesting(config);
    SteamHost::CreateHost();
    SteamTicketLogin::SetTicketExchange([this](std::string ticketHex) {
      exchanged_.push_back(ticketHex);
      const auto check =
          Engine::SteamTicket::VerifyHex(ticketHex, kSecret, SteamTexts::kTicketIdentity);
      auto answer = std::make_shared<PlatformTicketAnswer>();
      answer->TextA = check.valid ? std::to_string(check.claims.steamId) : "invalid";
      answer->TextB = "linked";
      return Engine::FromResult(std::move(answer));
    });
  }

  static Api::StandInConfig Configured() {
    Api::StandInConfig config;
    config.configured = true;
    config.personaName = "Ayla";
    config.steamId = 76561198000000042ull;
    config.ticketSecret = std::string(kSecret);
    return config;
  }

  Orlith::Testing::TestWorld world_;
  std::vector<std::string> exchanged_;
};

TEST_F(SteamTicketLoginTest, BeforeTheHostHookThereIsNoSignInAndNoName) {
  Engine::Task<Result> login = PlatformLogin::Login();
  ASSERT_TRUE(login.IsCompleted());
  EXPECT_EQ(login.Result(), nullptr);
  EXPECT_FALSE(PlatformLogin::GetPersonaName());
}

TEST_F(SteamTicketLoginTest, TheTicketIsExchangedAsUpperCaseHexAndItsAnswerIsTheResult) {
  StartStore();
  EXPECT_EQ(PlatformLogin::GetPersonaName(), "Ayla");
  EXPECT_TRUE(world_.Logged(Engine::LogType::Log,
                            "Steam initialised: signed in as Ayla (76561198000000042)"));
  Engine::Task<Result> login = PlatformLogin::Login();
  EXPECT_FALSE(login.IsCompleted());  // the ticket comes with a later frame's dispatch
  world_.Step();
  ASSERT_TRUE(login.IsCompleted());
  const Result result = login.Result();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->TextA, "76561198000000042");  // the backend could verify it
  EXPECT_EQ(result->TextB, "linked");
  ASSERT_EQ(exchanged_.size(), 1u);
  EXPECT_EQ(exchanged_[0], Engine::Hex::EncodeUpper(Engine::Hex::Decode(exchanged_[0])));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Log, SteamTexts::kSignInSucceeded));
  EXPECT_EQ(Api::Journal().cancelledTickets.size(), 1u);  // cancelled after use, too
  EXPECT_FALSE(SteamTicketLogin::IsInFlight());
}

TEST_F(SteamTicketLoginTest, ASecondSignInWhileOneIsInFlightAnswersNothingAtOnce) {
  StartStore();
  Engine::Task<Result> first = PlatformLogin::Login();
  Engine::Task<Result> second = PlatformLogin::Login();
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.Result(), nullptr);
  world_.Step();
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_TRUE(first.Result());
  EXPECT_EQ(Api::Journal().ticketIdentities.size(), 1u);
}

TEST_F(SteamTicketLoginTest,
       WithoutATicketWithinTenSecondsTheSignInFailsAndALateOneChangesNothing) {
  Api::StandInConfig config = Configured();
  config.ticketNeverAnswers = true;
  StartStore(config);
  Engine::Task<Result> login = PlatformLogin::Login();
  world_.StepFrames(9, 1.0);
  EXPECT_FALSE(login.IsCompleted());
  world_.StepFrames(2, 1.0);  // 10 s of the virtual real-time clock have passed
  ASSERT_TRUE(login.IsCompleted());
  EXPECT_EQ(login.Result(), nullptr);
  EXPECT_TRUE(world_.Logged(
      Engine::LogType::Warning,
      std::string(SteamTexts::kWarningPrefix) + std::string(SteamTexts::kTimeoutMessage)));
  EXPECT_EQ(Api::Journal().cancelledTickets.size(), 1u);
  EXPECT_TRUE(exchanged_.empty());

  // The answer that comes too late finds no listener.
  Api::GetTicketForWebApiResponse late;
  late.authTicket = Api::Journal().cancelledTickets[0];
  late.result = Api::k_EResultOK;
  Api::QueueCallbackForTesting(late);
  world_.Step();
  EXPECT_TRUE(exchanged_.empty());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(SteamTicketLoginTest, OnlyTheResponseForItsOwnTicketCompletesTheSignIn) {
  Api::StandInConfig config = Configured();
  config.ticketNeverAnswers = true;
  StartStore(config);
  Engine::Task<Result> login = PlatformLogin::Login();
  Api::GetTicketForWebApiResponse stray;
  stray.authTicket = 999;
  stray.result = Api::k_EResultOK;
  stray.ticketLength = 2;
  Api::QueueCallbackForTesting(stray);
  world_.Step();
  EXPECT_FALSE(login.IsCompleted());

  Api::GetTicketForWebApiResponse mine;
  mine.authTicket = 1;  // the stand-in's first handle
  mine.result = Api::k_EResultOK;
  mine.ticketLength = 2;
  mine.ticket[0] = 0x0A;
  mine.ticket[1] = 0xFF;
  Api::QueueCallbackForTesting(mine);
  world_.Step();
  ASSERT_TRUE(login.IsCompleted());
  ASSERT_EQ(exchanged_, std::vector<std::string>{"0AFF"});
}

TEST_F(SteamTicketLoginTest, AFailedOrOversizedTicketResponseEndsAsAWarningAndNothing) {
  struct Case {
    const char* name;
    std::int32_t result;
    std::int32_t length;
    std::string warning;
  };
  for (const Case& c :
       std::vector<Case>{{"failure code", Api::k_EResultTimeout, 0, "failed with result 16"},
                         {"length beyond the buffer", Api::k_EResultOK, 4000, "claims 4000 bytes"},
                         {"negative length", Api::k_EResultOK, -1, "claims -1 bytes"}}) {
    Api::StandInConfig config = Configured();
    config.ticketNeverAnswers = true;
    StartStore(config);
    Engine::Task<Result> login = PlatformLogin::Login();
    Api::GetTicketForWebApiResponse response;
    response.authTicket = Api::Journal().ticketIdentities.size();  // handles count from 1
    response.result = c.result;
    response.ticketLength = c.length;
    Api::QueueCallbackForTesting(response);
    world_.Step();
    ASSERT_TRUE(login.IsCompleted()) << c.name;
    EXPECT_EQ(login.Result(), nullptr) << c.name;
    EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, c.warning)) << c.name;
  }
  EXPECT_TRUE(exchanged_.empty());
}

TEST_F(SteamTicketLoginTest, AFailedInitialisationIsLoggedAndTheGameRunsWithoutTheStore) {
  Api::StandInConfig config = Configured();
  config.failInit = true;
  StartStore(config);
  EXPECT_FALSE(SteamHost::Initialized());
  EXPECT_TRUE(SteamHost::Instance());  // the host stays, without dispatch
  EXPECT_TRUE(world_.Logged(Engine::LogType::Log,
                            "Steam not initialised (k_ESteamAPIInitResult_FailedGeneric)"));
  EXPECT_FALSE(PlatformLogin::GetPersonaName());
  Engine::Task<Result> login = PlatformLogin::Login();
  ASSERT_TRUE(login.IsCompleted());
  EXPECT_EQ(login.Result(), nullptr);
  world_.Step();
  EXPECT_EQ(Api::Journal().runFrameCalls, 0);
}

TEST_F(SteamTicketLoginTest, OnlyTheStoredHostShutsTheStoreDown) {
  StartStore();
  Engine::Ref<SteamHost> stray = world_.CreateWith<SteamHost>("Stray host");
  Engine::Object::DestroyImmediate(stray->GetGameObject());
  EXPECT_TRUE(SteamHost::Initialized());
  EXPECT_EQ(Api::Journal().shutdownCalls, 0);
  SteamHost::CreateHost();  // a live host: no second one
  EXPECT_EQ(Engine::Object::FindObjectsByType<SteamHost>().size(), 1u);
  Engine::Object::DestroyImmediate(SteamHost::Instance()->GetGameObject());
  EXPECT_FALSE(SteamHost::Initialized());
  EXPECT_EQ(Api::Journal().shutdownCalls, 1);
}

TEST(SteamTicketHexTest, EachByteBecomesTwoUpperCaseDigits) {
  const std::uint8_t bytes[] = {0x0A, 0xFF};
  EXPECT_EQ(SteamTicketLogin::TicketToHex(bytes), "0AFF");
  EXPECT_EQ(SteamTicketLogin::TicketToHex({}), "");
}

}  // namespace
}  // namespace Tarv::Steam
