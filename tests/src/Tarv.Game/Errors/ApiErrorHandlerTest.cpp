#include "Tarv.Game/Errors/ApiErrorHandler.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <map>
#include <string>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/SessionTokens.h"
#include "Tarv.Game/Errors/SystemNoticePanel.h"
#include "Tarv.Game/GameTexts.h"
#include "Tarv.Game/Lifetime/SignOut.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/AccountManager.h"
#include "engine/runtime/Base64.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/platform/CrashReporter.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Game {
namespace {

using Http::ApiErrorBody;
using Http::ApiException;

std::exception_ptr Api(std::int32_t status, std::optional<ApiErrorBody> body,
                       std::optional<std::string> errorText = std::nullopt) {
  return std::make_exception_ptr(
      ApiException(status, "http://127.0.0.1/api/x", "raw", std::move(body), std::move(errorText)));
}

ApiErrorBody Body(std::optional<std::string> code, std::optional<std::string> message) {
  ApiErrorBody body;
  body.Code = std::move(code);
  body.Message = std::move(message);
  return body;
}

// The exception nested inside `levels` outer failures, as wrapping code passes it on.
std::exception_ptr Wrapped(std::exception_ptr inner, int levels) {
  for (int i = 0; i < levels; ++i) {
    try {
      try {
        std::rethrow_exception(inner);
      } catch (...) {
        std::throw_with_nested(Engine::InvalidOperationError("outer " + std::to_string(i)));
      }
    } catch (...) {
      inner = std::current_exception();
    }
  }
  return inner;
}

std::map<std::string, std::string> Tags() {
  std::map<std::string, std::string> tags;
  const Engine::CrashScope scope = Engine::CrashReporter::Scope();
  for (const auto& [key, value] : scope.Tags()) tags[key] = value;
  return tags;
}

struct Case {
  const char* name;
  std::function<std::exception_ptr()> exception;
  bool signedIn;
  bool forbiddenNotice;
  bool captured;
  std::map<std::string, std::string> tags;
};

class ApiErrorHandlerTest : public testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;
};

TEST(ApiErrorHandlerCases, EachFailureShowsOneNoticeAndReportsWithTheRightTags) {
  const std::string forbidden(Config::ProtocolTexts::kForbiddenErrorCode);
  const std::string missing(GameTexts::kMissingValue);
  const Case cases[] = {
      {"403 with the forbidden code",
       [&] { return Api(403, Body(forbidden, "no")); },
       true,
       true,
       false,
       {}},
      {"the same inside two wrappers",
       [&] { return Wrapped(Api(403, Body(forbidden, "no")), 2); },
       true,
       true,
       false,
       {}},
      {"403 with another code",
       [] { return Api(403, Body("OTHER", "no")); },
       true,
       false,
       true,
       {}},
      {"403 whose error text holds the forbidden code",
       [&] { return Api(403, std::nullopt, R"({"code":")" + forbidden + R"(","message":"m"})"); },
       false,
       true,
       false,
       {}},
      {"500 with code and message, signed in",
       [] { return Api(500, Body("E42", "broken")); },
       true,
       false,
       true,
       {{"api.error_code", "E42"},
        {"api.error_message", "broken"},
        {"api.status", "500"},
        {"player.login_name", "pat"},
        {"player.id", "77"}}},
      {"a body without a code",
       [] { return Api(500, Body(std::nullopt, "broken")); },
       false,
       false,
       true,
       {{"api.error_code", missing}, {"api.error_message", "broken"}, {"api.status", "500"}}},
      {"the forbidden code without 403",
       [&] { return Api(500, Body(forbidden, "m")); },
       false,
       false,
       true,
       {{"api.error_code", forbidden}, {"api.error_message", "m"}, {"api.status", "500"}}},
      {"a cancellation",
       [] { return std::make_exception_ptr(Engine::OperationCanceledError("x")); },
       false,
       false,
       true,
       {}},
      // No answer at all: the player is told, the log says so, nothing is reported.
      {"a refused connection",
       [] { return std::make_exception_ptr(Engine::HttpRequestError("Connection refused")); },
       true,
       false,
       false,
       {}},
      {"an error text that is not an error body",
       [] { return Api(502, std::nullopt, "<html>gateway</html>"); },
       false,
       false,
       true,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case from a clean start: the panel, the reporter and the session values.
    Engine::StaticReset::ResetAll();
    Orlith::Testing::TestWorld world;
    Managers::SessionValues::SetSignedIn(c.signedIn);
    Managers::SessionValues::SetLoginName("pat");
    Managers::SessionValues::SetPlayerId("77");

    ApiErrorHandler::Handle(c.exception());

    Engine::Ref<SystemNoticePanel> panel = SystemNoticePanel::Instance();
    EXPECT_EQ(panel->NoticeCCount(), c.forbiddenNotice ? 1 : 0);
    EXPECT_EQ(panel->NoticeACount(), c.forbiddenNotice ? 0 : 1);
    EXPECT_EQ(Engine::CrashReporter::CapturedEvents().size(), c.captured ? 1u : 0u);
    EXPECT_EQ(Tags(), c.tags);
    // The user identity goes with the identity tags.
    EXPECT_EQ(Engine::CrashReporter::Scope().User().has_value(), c.tags.count("player.id") != 0);
  }
}

TEST_F(ApiErrorHandlerTest, NoExceptionShowsTheGeneralNoticeAndCapturesNothing) {
  ApiErrorHandler::Handle(nullptr);
  EXPECT_EQ(SystemNoticePanel::Instance()->NoticeACount(), 1);
  EXPECT_TRUE(Engine::CrashReporter::CapturedEvents().empty());
  EXPECT_TRUE(Tags().empty());
}

TEST_F(ApiErrorHandlerTest, TheCaptureIsTheExceptionAsPassedAndTagsNeverHoldTheSessionToken) {
  Config::SessionTokens::SetToken(std::string("secret-token-9"));
  ApiErrorHandler::ReportAndShow(Wrapped(Api(500, Body("E1", "token secret-token-9 rejected")), 1));
  ASSERT_EQ(Engine::CrashReporter::CapturedEvents().size(), 1u);
  EXPECT_EQ(Engine::CrashReporter::CapturedEvents()[0].message, "outer 0");
  EXPECT_EQ(Tags()["api.error_message"], "token [redacted] rejected");
}

TEST_F(ApiErrorHandlerTest, ExtractErrorReadsTheDataEntriesAndUnwrapFindsTheInnermostCause) {
  ApiErrorHandler::ExtractedError error = ApiErrorHandler::ExtractError(Api(418, Body("T", "x")));
  EXPECT_EQ(error.status, 418);
  ASSERT_TRUE(error.body.has_value());
  EXPECT_EQ(error.body->Code, "T");
  // A JSON null or another shape is no body; neither throws.
  EXPECT_FALSE(ApiErrorHandler::ExtractError(Api(400, std::nullopt, "null")).body.has_value());
  EXPECT_FALSE(ApiErrorHandler::ExtractError(Api(400, std::nullopt, "[1,2]")).body.has_value());
  EXPECT_EQ(
      ApiErrorHandler::ExtractError(std::make_exception_ptr(Engine::TimeoutError("t"))).status, 0);

  std::exception_ptr inner = std::make_exception_ptr(Engine::TimeoutError("root"));
  std::exception_ptr outer = std::make_exception_ptr(
      ApiException(500, "u", "r", std::nullopt, std::nullopt, std::nullopt, Wrapped(inner, 1)));
  try {
    std::rethrow_exception(ApiErrorHandler::Unwrap(outer));
  } catch (const Engine::TimeoutError& root) {
    EXPECT_STREQ(root.what(), "root");
  }
  EXPECT_EQ(ApiErrorHandler::Unwrap(nullptr), nullptr);
}

TEST_F(ApiErrorHandlerTest, HandleForbiddenShowsTheForbiddenNoticeOnlyForTheForbiddenCode) {
  ApiException forbidden(403, "u", "r",
                         Body(std::string(Config::ProtocolTexts::kForbiddenErrorCode), "m"),
                         std::nullopt);
  ApiErrorHandler::HandleForbidden(forbidden);
  EXPECT_EQ(SystemNoticePanel::Instance()->NoticeCCount(), 1);
  EXPECT_TRUE(Engine::CrashReporter::CapturedEvents().empty());
  ApiErrorHandler::HandleForbidden(ApiException(403, "u", "r", std::nullopt, std::nullopt));
  EXPECT_EQ(SystemNoticePanel::Instance()->NoticeACount(), 1);
  EXPECT_EQ(Engine::CrashReporter::CapturedEvents().size(), 1u);
  EXPECT_TRUE(Tags().empty());
}

// The backend refused the session token itself (a plain 401 after any renewal of the session):
// the sign-in has ended, which the sign-in scene says; the player is not told the server is
// out of reach. Only that 401 ends it: the expired-session answer (the client's own renewal
// failed) and a 401 with no token in use are failures as any other.
TEST_F(ApiErrorHandlerTest, ARefusedTokenEndsTheSignInOnceAndOpensTheSignInScene) {
  std::vector<std::string> scenes;
  Core::ScreenNavigator::SetUnavailableSceneHandler(
      [&](const std::string& scene) { scenes.push_back(scene); });
  Config::SessionTokens::SetToken(std::string("account-token"));
  Config::SessionTokens::SetSignInToken(std::string("account-token"));
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  account->LoginName = "demo";
  account->SignedIn = true;
  Managers::SessionValues::SetSignedIn(true);

  // A hub's reads refused together, by both entries of the handler.
  ApiErrorHandler::Handle(Wrapped(Api(401, Body("UNAUTHORIZED", "the token is not valid")), 1));
  ApiErrorHandler::ReportAndShow(Api(401, std::nullopt));
  EXPECT_EQ(SystemNoticePanel::Instance()->NoticeACount(), 0);
  EXPECT_TRUE(Engine::CrashReporter::CapturedEvents().empty());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, SignOut::kEndedLog));
  std::size_t endedLines = 0;
  for (const auto& entry : world_.Logs()) {
    if (entry.text.find(SignOut::kEndedLog) != std::string::npos) ++endedLines;
  }
  EXPECT_EQ(endedLines, 1u);
  EXPECT_FALSE(Config::SessionTokens::Token());
  EXPECT_FALSE(Config::SessionTokens::SignInToken());
  EXPECT_TRUE(account->LoginName.empty());
  EXPECT_FALSE(Managers::SessionValues::SignedIn());
  world_.StepFrames(30);  // 0.5 s
  EXPECT_EQ(scenes, std::vector<std::string>{"Startup"});
  // The sign-in scene takes the notice once.
  EXPECT_TRUE(SignOut::TakeEndedNotice());
  EXPECT_FALSE(SignOut::TakeEndedNotice());

  // Signed in again: the next refusal ends that sign-in too.
  Config::SessionTokens::SetToken(std::string("new-token"));
  ApiErrorHandler::Handle(Api(401, std::nullopt));
  EXPECT_TRUE(SignOut::EndedPending());
  Core::ScreenNavigator::SetUnavailableSceneHandler(nullptr);
}

TEST_F(ApiErrorHandlerTest, OnlyAPlain401WithATokenInUseEndsTheSignIn) {
  const std::string expired =
      Engine::Base64::Encode(R"({"status":")" + std::string(Config::ProtocolTexts::kSessionExpiredMarker) + R"("})");
  struct Refusal {
    const char* name;
    std::optional<std::string> token;
    std::exception_ptr failure;
    bool ends;
  } refusals[] = {
      {"a plain 401 with a token", std::string("t"), Api(401, std::nullopt), true},
      {"the expired-session answer",
       std::string("t"),
       std::make_exception_ptr(ApiException(401, "u", expired, std::nullopt, std::nullopt)),
       false},
      {"a 401 with no token in use", std::nullopt, Api(401, std::nullopt), false},
      {"an empty token", std::string(), Api(401, std::nullopt), false},
      {"a 403 with a token", std::string("t"), Api(403, std::nullopt), false},
  };
  for (Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    Config::SessionTokens::SetToken(refusal.token);
    EXPECT_EQ(SignOut::IsTokenRefused(refusal.failure), refusal.ends);
  }
  // Not ended: the general notice, as for any failure.
  Config::SessionTokens::SetToken(std::nullopt);
  ApiErrorHandler::Handle(Api(401, std::nullopt));
  EXPECT_EQ(SystemNoticePanel::Instance()->NoticeACount(), 1);
  EXPECT_FALSE(SignOut::EndedPending());
}

}  // namespace
}  // namespace Tarv::Game
