// The endpoint rules that need more than a row of the conformance table: percent-encoding
// and numbers in paths, argument checks, empty answers, store commits racing other changes,
// the battle flow's keyed store rules, retries, the logged session-view calls and the
// message-list log.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/ActionPanelApiB.h"
#include "Tarv.Http/Endpoints/BattleFlowApi.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"
#include "Tarv.Http/Endpoints/EndpointTexts.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiC.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiD.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.Http/Endpoints/MenuListApi.h"
#include "Tarv.Http/Endpoints/MenuPanelApi.h"
#include "Tarv.Http/Endpoints/MessageLinkApi.h"
#include "Tarv.Http/Endpoints/MessageScreenApi.h"
#include "Tarv.Http/Endpoints/OverlayDetailApi.h"
#include "Tarv.Http/Endpoints/OverlayStateApi.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Http/Endpoints/PlayerScreenApi.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.Http/Endpoints/PopupFrameworkApiB.h"
#include "Tarv.Http/Endpoints/PopupFrameworkApiC.h"
#include "Tarv.Http/Endpoints/SessionViewApiB.h"
#include "Tarv.Http/Endpoints/SingleAttemptApi.h"
#include "Tarv.Http/JsonTextCodec.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "tests/src/Tarv.Http/Endpoints/EndpointFixture.h"
#include "tests/support/session/SessionAnswer.h"

namespace Tarv::Http::Testing {
namespace {

using TestSupport::SessionAnswer;
using TestSupport::SessionBackend;
using TestSupport::SessionRequest;

// An answer that waits until the test releases it, so the test can change the shared store
// while the request is in flight. Released on destruction, so a failing test never leaves
// the backend's thread waiting.
class HeldAnswer {
 public:
  explicit HeldAnswer(SessionAnswer answer) : answer_(std::move(answer)) {}
  ~HeldAnswer() { Release(); }

  SessionBackend::Handler Handler() const {
    return [arrived = arrived_, released = released_, answer = answer_](const SessionRequest&) {
      arrived->store(true);
      while (!released->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return answer;
    };
  }
  bool Arrived() const { return arrived_->load(); }
  void Release() const { released_->store(true); }

 private:
  SessionAnswer answer_;
  std::shared_ptr<std::atomic<bool>> arrived_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
};

class EndpointRulesTest : public EndpointFixture {
 protected:
  std::string Prefix() const {
    return std::string(Config::ProtocolTexts::kPathPrefix) +
           std::string(Config::ProtocolTexts::kPathSeparator);
  }
  // Every GET and POST under the prefix answers the same.
  void AnswerEverything(SessionAnswer answer) {
    session_.Route("GET", "*", answer);
    session_.Route("POST", "*", answer);
    session_.Route("PATCH", "*", answer);
    session_.Route("DELETE", "*", answer);
  }
  // The target of the one request the backend saw, after the prefix.
  std::string OnlyTarget() const {
    const auto journal = Journal();
    EXPECT_EQ(journal.size(), 1u);
    return journal.empty() ? std::string() : journal.front().Http.Target.substr(Prefix().size());
  }

  // Runs the task to its end and answers its failure's message, or "" when it succeeded.
  template <class E, class T>
  static std::string FailureOf(Engine::Task<T> task) {
    Drive(task);
    try {
      (void)task.Result();
    } catch (const E& failure) {
      return failure.what();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "failed with another error: " << failure.what();
      return "";
    }
    ADD_FAILURE() << "did not fail";
    return "";
  }
};

// ---- paths

TEST_F(EndpointRulesTest, ValueArgumentsArePercentEncodedWithinOneSegment) {
  AnswerEverything(SessionAnswer::Json("null"));
  const std::string raw = "a/b?c&d#e%f g";
  const std::string encoded = "a%2Fb%3Fc%26d%23e%25f%20g";
  struct Case {
    std::function<Engine::Task<std::string>()> call;
    std::string target;
  };
  const std::vector<Case> cases = {
      {[&] { return Rendered(AccountApi::Get396(raw)); }, "account/396/" + encoded},
      {[&] { return Rendered(MenuListApi::Get523(raw)); }, "menu-list/523/" + encoded},
      {[&] { return Rendered(MessageScreenApi::Get863(raw)); }, "message-screen/863/" + encoded},
      {[&] { return Rendered(PooledListApi::Get1200(raw)); }, "pooled-list/1200/" + encoded},
      {[&] { return Rendered(PooledListApi::Get1212(raw)); }, "pooled-list/1212/" + encoded},
      {[&] { return Rendered(PlayerDataApi::Get734(raw)); }, "player/" + encoded + "/734"},
      {[&] { return Rendered(PlayerDataApi::Get733(raw)); }, "player/" + encoded},
      {[&] { return Rendered(PlayerDataApi::Post732(raw)); }, "player/" + encoded + ";visit"},
      {[&] { return Rendered(PlayerDataApi::Get759("p1", raw)); },
       "player/p1/759?filter=" + encoded},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    session_.ClearJournal();
    Await(c.call());
    EXPECT_EQ(OnlyTarget(), c.target);
  }
}

TEST_F(EndpointRulesTest, EmptyPathArgumentsLeaveThePathStartAlone) {
  AnswerEverything(SessionAnswer::Json("null"));
  struct Case {
    std::function<Engine::Task<std::string>()> call;
    std::string target;
  };
  const std::vector<Case> cases = {
      {[] { return Rendered(AccountApi::Get396("")); }, "account/396/"},
      {[] { return Rendered(MenuListApi::Get523("")); }, "menu-list/523/"},
      {[] { return Rendered(MessageScreenApi::Get863("")); }, "message-screen/863/"},
      {[] { return Rendered(PlayerDataApi::Get759("p1", "")); }, "player/p1/759"},
      {[] { return Rendered(PlayerDataApi::Get734("")); }, "player//734"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    session_.ClearJournal();
    Await(c.call());
    EXPECT_EQ(OnlyTarget(), c.target);
  }
  EXPECT_EQ(PlayerDataApi::PlayerPath("a b", ""), "player/a%20b");
  EXPECT_EQ(PlayerDataApi::PlayerPath("7", "x/y"), "player/7/x/y");
}

TEST_F(EndpointRulesTest, NumbersAreDecimalTextWithTheirSign) {
  AnswerEverything(SessionAnswer::Json("{}"));
  struct Case {
    std::function<Engine::Task<std::string>()> call;
    std::string target;
  };
  const std::vector<Case> cases = {
      {[] { return Rendered(AccountApi::Delete389(0)); }, "account/389/0"},
      {[] { return Rendered(AccountApi::Delete389(std::numeric_limits<std::uint64_t>::max())); },
       "account/389/18446744073709551615"},
      {[] { return Rendered(MenuListApi::Get528(0)); }, "menu-list/528/0"},
      {[] { return Rendered(MenuListApi::Get528(-7)); }, "menu-list/528/-7"},
      {[] { return Rendered(OverlayStateApi::Get926(-4)); }, "overlay-state/926/-4"},
      {[] { return Rendered(MessageLinkApi::Get885(0)); }, "message-link/885/0"},
      {[] { return Rendered(PlayerScreenApi::Get1002(0)); }, "player-screen/1001/page/0"},
      {[] { return Rendered(MessageLinkApi::Call888(-2, "t")); }, "message-link/888/-2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    session_.ClearJournal();
    Await(c.call());
    EXPECT_EQ(OnlyTarget(), c.target);
  }
}

TEST_F(EndpointRulesTest, KindPicksTheSubPathByExactComparison) {
  AnswerEverything(SessionAnswer::Json(R"("r")"));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"primary", "player/p1/767/primary/send"},
      {"Primary", "player/p1/767/secondary/send"},
      {"", "player/p1/767/secondary/send"},
  };
  for (const auto& [kind, target] : cases) {
    SCOPED_TRACE(kind);
    session_.ClearJournal();
    Await(PlayerDataApi::Post767("p1", kind, "a", "b"));
    EXPECT_EQ(OnlyTarget(), target);
  }
}

// ---- argument checks

TEST_F(EndpointRulesTest, NineTextUpdateRefusesAnyOtherCountBeforeSending) {
  AnswerEverything(SessionAnswer::Json("{}"));
  const std::vector<Dto::TextArray> refused = {
      std::nullopt, Texts({"1", "2", "3", "4", "5", "6", "7", "8"}),
      Texts({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})};
  for (const auto& texts : refused) {
    const std::string message = FailureOf<Engine::ArgumentError>(OverlayDetailApi::Patch554(texts));
    EXPECT_NE(message.find("OverlayDetailRequest554.texts must hold exactly 9"), std::string::npos)
        << message;
  }
  EXPECT_TRUE(Journal().empty());

  // Entries may be empty or absent, as long as there are nine.
  Await(OverlayDetailApi::Patch554(Texts({"", std::nullopt, "3", "4", "5", "6", "7", "8", "9"})));
  ASSERT_EQ(Journal().size(), 1u);
  EXPECT_EQ(Journal().front().Json, R"({"texts554":["",null,"3","4","5","6","7","8","9"]})");
}

TEST_F(EndpointRulesTest, AnAbsentListThatTheCallCopiesFailsBeforeSending) {
  AnswerEverything(SessionAnswer::Json(StateResultJson("k1")));
  const std::vector<std::function<Engine::Task<std::string>()>> calls = {
      [] { return Rendered(MenuActionsApi::Post584("a", "b", "c", std::nullopt, "d", "e", 1)); },
      [] { return Rendered(PooledListApi::Post1210("k", "a", "b", std::nullopt, "c", "d", 1)); },
      [] { return Rendered(PlayerScreenApi::Post1008("a", "b", std::nullopt, "c", "d", 1)); },
      [] { return Rendered(PlayerDataApi::Post743("p", "a", "b", std::nullopt, "c", "d", 1)); },
      [] { return Rendered(MenuPanelApi::Post507("a", "b", std::nullopt, "c", "d", 1)); },
      [] { return Rendered(AccountApi::Post415("a", "b", std::nullopt, "c", "d", 1)); },
      [] { return Rendered(MarkerPanelApiC::Post1035("a", "b", std::nullopt, "c", "d", 1)); },
      [] {
        return Rendered(
            ActionPanelApiB::Call1072("a", "b", std::nullopt, "c", "d", 1, std::nullopt));
      },
  };
  for (const auto& call : calls) FailureOf<Engine::NullReferenceError>(call());
  EXPECT_TRUE(Journal().empty());
}

TEST_F(EndpointRulesTest, NoBodyIsEncodedWithoutASession) {
  AnswerEverything(SessionAnswer::Json("{}"));
  Core::SessionCrypto::Clear();
  session_.ClearJournal();
  FailureOf<Engine::InvalidOperationError>(AccountApi::Post404("sword", 1));
  FailureOf<Engine::InvalidOperationError>(AccountApi::Post409());
  EXPECT_TRUE(Journal().empty());
}

// ---- empty answers

TEST_F(EndpointRulesTest, AnEmptyAnswerGivesNoneTrueOrZeroAsTheResultKindSays) {
  AnswerEverything(SessionAnswer::Empty());
  struct Case {
    std::function<Engine::Task<std::string>()> call;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {[] { return Rendered(AccountApi::Get387()); }, "null"},
      {[] { return Rendered(AccountApi::GetEntries()); }, "null"},
      {[] { return Rendered(PooledListApi::Post1213("t", 1)); }, "null"},
      {[] { return Rendered(PlayerDataApi::Get752("p")); }, "0"},
      {[] { return Rendered(PlayerDataApi::Post763("p")); }, "null"},
      {[] { return Rendered(PlayerDataApi::Post740("p", "t")); }, "null"},
      {[] { return Rendered(AccountApi::Post404("s", 1)); }, "true"},
      {[] { return Rendered(AccountApi::Delete389(1)); }, "true"},
      {[] { return Rendered(AccountApi::Post409()); }, "done"},
      {[] { return Rendered(ActionPanelApiB::Post1079("x/claim")); }, "null"},
      {[] { return Rendered(ActionPanelApiB::Call1068("t", true)); }, "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(Await(c.call()), c.expected);
}

TEST_F(EndpointRulesTest, ConversionsAndStateCommitsFailOnAnEmptyAnswer) {
  AnswerEverything(SessionAnswer::Empty());
  FailureOf<Engine::NullReferenceError>(ActionPanelApiB::Call1064());
  FailureOf<Engine::NullReferenceError>(PopupFrameworkApiB::Post1140());
  FailureOf<Engine::NullReferenceError>(PopupFrameworkApiC::Post1157(1));
  FailureOf<Engine::InvalidOperationError>(AccountApi::Post415("a", "b", Texts({}), "c", "d", 1));
  FailureOf<Engine::InvalidOperationError>(BattleFlowApi::Call1096());
  EXPECT_EQ(FailureOf<Engine::InvalidOperationError>(SessionViewApiB::Call1129("t")),
            EndpointTexts::kCall1129Rejected);
}

// ---- state commits

TEST_F(EndpointRulesTest, UnconfirmedStateFailsAfterTheCallAndKeepsTheStore) {
  CommitState("k0");
  session_.Route("POST", "player/p/743", SessionAnswer::Json(StateResultJson("k1", false)));
  FailureOf<Engine::InvalidOperationError>(
      PlayerDataApi::Post743("p", "a", "b", Texts({}), "c", "d", 1));
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_EQ(Store().GetValueClone()->Id, "k0");
  EXPECT_TRUE(Store().IsValid());
}

TEST_F(EndpointRulesTest, AStoreChangeDuringTheRequestLeavesTheStoreInvalidButTheCallSucceeds) {
  HeldAnswer held(SessionAnswer::Json(StateResultJson("k1")));
  session_.Route("POST", "pooled-list/1210", held.Handler());
  auto task = PooledListApi::Post1210("k", "a", "b", Texts({}), "c", "d", 1);
  ASSERT_TRUE(PumpUntil([&] { return held.Arrived(); }));
  CommitState("other");  // the version moves on while the answer is on its way
  held.Release();
  Drive(task);
  ASSERT_TRUE(std::move(task).Result());
  EXPECT_EQ(Store().GetValueClone(), nullptr);
  EXPECT_FALSE(Store().IsValid());
}

TEST_F(EndpointRulesTest, AnInvalidatedStoreFailsTheCommitWithTheStaleOwnerError) {
  HeldAnswer held(SessionAnswer::Json(StateResultJson("k1")));
  session_.Route("POST", "player-screen/1008", held.Handler());
  auto task = PlayerScreenApi::Post1008("a", "b", Texts({}), "c", "d", 1);
  ASSERT_TRUE(PumpUntil([&] { return held.Arrived(); }));
  Store().Invalidate();
  held.Release();
  FailureOf<Engine::OperationCanceledError>(std::move(task));
  EXPECT_EQ(Store().GetValueClone(), nullptr);
}

TEST_F(EndpointRulesTest, WithoutAStoreACommittingCallFailsBeforeItLogsOrSends) {
  AnswerEverything(SessionAnswer::Json(StateResultJson("k1")));
  SessionStateStore::Install(nullptr);
  Engine::Debug::Capture log;
  FailureOf<Engine::NullReferenceError>(SessionViewApiB::Call1130("t"));
  FailureOf<Engine::NullReferenceError>(MessageLinkApi::Post893("a", "b", Texts({}), "c", "d", 1));
  FailureOf<Engine::NullReferenceError>(BattleFlowApi::Call1096());
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_TRUE(Journal().empty());
}

// ---- the battle flow's keyed store rules

TEST_F(EndpointRulesTest, BattleStateOfAnotherKeyIsRefusedAndNotStored) {
  CommitState("k0");
  session_.Route("POST", "battle-flow/1098", SessionAnswer::Json(StateResultJson("other")));
  EXPECT_EQ(FailureOf<Engine::InvalidOperationError>(BattleFlowApi::Post1098("k0")),
            EndpointTexts::kBattleFlowKeyMismatch);
  EXPECT_EQ(Store().GetValueClone()->Id, "k0");
}

TEST_F(EndpointRulesTest, AListWithoutASelectedStateStoresNoneValidly) {
  CommitState("k0");
  session_.Route("GET", "battle-flow/1097",
                 SessionAnswer::Json(R"({"states1097":[)" + StateJson("k1") + R"(,null]})"));
  EXPECT_TRUE(Await(BattleFlowApi::Get1097()));
  EXPECT_EQ(Store().GetValueClone(), nullptr);
  EXPECT_TRUE(Store().IsValid());
  // A valid store answers the state without asking the backend.
  session_.ClearJournal();
  EXPECT_EQ(Await(BattleFlowApi::Call1096()), nullptr);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(EndpointRulesTest, KeyedPostsRemovePatchFieldAndPatchListOfTheStoredState) {
  AnswerEverything(SessionAnswer::Json("{}"));
  CommitState("k1");
  Await(BattleFlowApi::Post1101("k1", "new variant"));
  EXPECT_EQ(Store().GetValueClone()->Variant, "new variant");
  Await(BattleFlowApi::Post1101("other", "ignored"));
  EXPECT_EQ(Store().GetValueClone()->Variant, "new variant");

  session_.Route("POST", "battle-flow/1102",
                 SessionAnswer::Json(R"({"key1102":"k1","list1102":["x","y"]})"));
  Await(BattleFlowApi::Post1102("k1", "s", "t"));
  EXPECT_EQ(Store().GetValueClone()->ListA, Texts({"x", "y"}));

  Await(BattleFlowApi::Post1099("other"));
  EXPECT_NE(Store().GetValueClone(), nullptr);
  Await(BattleFlowApi::Post1100("k1"));
  EXPECT_EQ(Store().GetValueClone(), nullptr);
  EXPECT_TRUE(Store().IsValid());
}

TEST_F(EndpointRulesTest, AListAnswerForAnotherKeyOrWithoutAListIsRefused) {
  CommitState("k1");
  const std::vector<std::string> answers = {R"({"key1102":"k2","list1102":["x"]})",
                                            R"({"key1102":"k1","list1102":null})", ""};
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer);
    session_.Route("POST", "battle-flow/1102",
                   answer.empty() ? SessionAnswer::Empty() : SessionAnswer::Json(answer));
    EXPECT_EQ(FailureOf<Engine::InvalidOperationError>(BattleFlowApi::Post1102("k1", "s", "t")),
              EndpointTexts::kBattleFlowListRejected);
  }
  EXPECT_EQ(Store().GetValueClone()->ListA, Texts({"old"}));
}

TEST_F(EndpointRulesTest, ConcurrentStateReadsShareOneLoad) {
  HeldAnswer held(SessionAnswer::Json(StateResultJson("k1")));
  session_.Route("GET", "battle-flow/1096", held.Handler());
  auto first = BattleFlowApi::Call1096();
  auto second = BattleFlowApi::Call1096();
  ASSERT_TRUE(PumpUntil([&] { return held.Arrived(); }));
  held.Release();
  Drive(first);
  Drive(second);
  auto a = std::move(first).Result();
  auto b = std::move(second).Result();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(*a, *b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(Journal().size(), 1u);
}

// ---- retries

TEST_F(EndpointRulesTest, PostsWithoutRetryFailOnTheFirstServerError) {
  const auto busy = SessionAnswer::Error(503, "BUSY", "try later");
  session_.Route("POST", "single-attempt/1043", std::vector{busy, SessionAnswer::Json("{}")});
  session_.Route("POST", "overlay-state/929", std::vector{busy, SessionAnswer::Json("{}")});
  session_.Route("POST", "overlay-state/927", std::vector{busy, SessionAnswer::Json("{}")});
  FailureOf<ApiException>(SingleAttemptApi::PostOnce1043("t", 1));
  FailureOf<ApiException>(OverlayStateApi::PostOnce929("t"));
  EXPECT_EQ(Journal().size(), 2u);
  // The same answer to a POST with retries is tried again.
  Await(OverlayStateApi::Post927("t"));
  EXPECT_EQ(session_.Requests("POST", "overlay-state/927").size(), 2u);
}

TEST_F(EndpointRulesTest, TwoReadsInFlightTogetherEachCompleteOnTheirOwn) {
  session_.Route("GET", "marker-panel-d/1054", SessionAnswer::Error(404, "GONE", "no marker"));
  session_.Route("GET", "marker-panel-d/1055", SessionAnswer::Json("[{},{}]"));
  auto first = MarkerPanelApiD::Get1054();
  auto second = MarkerPanelApiD::Get1055();
  Drive(first);
  Drive(second);
  EXPECT_TRUE(first.IsFaulted());
  ASSERT_FALSE(second.IsFaulted());
  EXPECT_EQ(std::move(second).Result()->size(), 2u);
}

// ---- the logged session-view calls

TEST_F(EndpointRulesTest, TheCheckAcceptsOnlyAnEmptyErrorAndANonBlankResult) {
  struct Case {
    std::string answer;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {R"({"result1129":"ok","error1129":null})", true},
      {R"({"result1129":"ok","error1129":""})", true},
      {R"({"result1129":"ok","error1129":" "})", false},
      {R"({"result1129":"ok","error1129":"refused"})", false},
      {R"({"result1129":" \t","error1129":null})", false},
      {R"({"result1129":"","error1129":null})", false},
      {R"({"result1129":null,"error1129":null})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    session_.Route("POST", "session-view-b/1129", SessionAnswer::Json(c.answer));
    auto task = SessionViewApiB::Call1129("t");
    Drive(task);
    EXPECT_EQ(!task.IsFaulted(), c.accepted);
  }
  session_.Route("POST", "session-view-b/1129",
                 SessionAnswer::Json(R"({"result1129":"ok","error1129":"refused"})"));
  EXPECT_EQ(FailureOf<Engine::InvalidOperationError>(SessionViewApiB::Call1129("t")),
            std::string(EndpointTexts::kCall1129Rejected) + "refused");
}

TEST_F(EndpointRulesTest, TheLoggedPostLogsAroundTheCallAndPassesFailuresOnUnchanged) {
  Engine::Debug::Capture log;
  session_.Route("POST", "session-view-b/ok", SessionAnswer::Json("{}"));
  const std::string body = JsonTextCodec::Serialize(Dto::PlayerDataRequest742{"x"});
  Await(SessionViewApiB::Post1131("session-view-b/ok", body));
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "path session-view-b/ok"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[session-view-b/ok] answered"));

  // An API failure logs the address without its query, the status and the error code.
  log.Clear();
  const std::string encrypted = JsonTextCodec::Serialize(Dto::PlayerDataRequest742{"x"});
  FailureOf<ApiException>(SessionViewApiB::Post1131("session-view-b/none?secret=1", encrypted));
  const std::string address = ApiClient::BuildUrl("session-view-b/none", true);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, address +
                                                       " failed with HTTP status 404, error code " +
                                                       std::string(SessionBackend::kNotFound)));
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "secret"));

  // Any other failure logs its type and message.
  log.Clear();
  FailureOf<Engine::ArgumentError>(SessionViewApiB::Post1131("", body));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Engine::ArgumentError"));
}

// ---- the message-list log

TEST_F(EndpointRulesTest, TheMessageListLogWritesOneLinePerEntryAndWarnsForAbsentOnes) {
  Engine::Debug::Capture log;
  MessageLinkApi::LogMessageList(nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);

  log.Clear();
  auto record = std::make_shared<Dto::MessageLinkRecord879>();
  record->Number = 4;
  MessageLinkApi::LogMessageList(record);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].text, "MessageLinkApi: message list 4, kind 0, 0 entries");

  log.Clear();
  auto entry = std::make_shared<Dto::MessageLinkRecord885>();
  entry->Number = 1;
  entry->RefA = "a";
  entry->Count = 9;
  record->Entries = std::vector<std::shared_ptr<Dto::MessageLinkRecord885>>{nullptr, entry};
  MessageLinkApi::LogMessageList(record);
  const auto entries = log.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].type, Engine::LogType::Warning);
  EXPECT_EQ(entries[2].text, "MessageLinkApi: entry 1: a, , , 9");
}

}  // namespace
}  // namespace Tarv::Http::Testing
