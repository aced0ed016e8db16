#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Crypto/SessionCrypto.h"
#include "Tarv.Core/VersionedStore.h"
#include "Tarv.Http/EmptyBody.h"
#include "Tarv.Http/EndpointCall.h"
#include "Tarv.Http/EndpointCommit.h"
#include "Tarv.Http/EndpointPath.h"
#include "engine/net/HttpClient.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.Http/ApiTestFixture.h"
#include "tests/src/Tarv.Http/TestRecords.h"

namespace Tarv::Http::Testing {

// A player-state record and a state-committing answer, as the endpoint groups declare them.
struct PlayerState {
  std::optional<std::string> id;
  std::optional<std::string> field;
  std::vector<std::string> list;
};
ENGINE_RECORD(PlayerState, (id, "aWQ="), (field, "ZmllbGQ="), (list, "bGlzdA=="));

struct ClaimResponse {
  std::shared_ptr<PlayerState> State;
  bool Success = false;
  std::optional<std::string> note;
};
ENGINE_RECORD(ClaimResponse, (State, "c3RhdGU="), (Success, "c3VjY2Vzcw=="), (note, "bm90ZQ=="));

}  // namespace Tarv::Http::Testing

template <>
struct Tarv::Core::VersionedStoreTraits<Tarv::Http::Testing::PlayerState> {
  using Record = Tarv::Http::Testing::PlayerState;
  using Field = std::optional<std::string>;
  using ListElement = std::string;
  static std::shared_ptr<Record> CloneState(const Record& record) {
    return std::make_shared<Record>(record);
  }
  static const std::optional<std::string>& Key(const Record& record) { return record.id; }
  static void SetField(Record& record, Field field) { record.field = std::move(field); }
  static void SetList(Record& record, std::vector<ListElement> list) {
    record.list = std::move(list);
  }
};

namespace Tarv::Http {
namespace {

using Testing::ClaimResponse;
using Testing::ItemJson;
using Testing::ItemRecord;
using Testing::PlayerState;
using TestSupport::SessionAnswer;
using Store = Core::VersionedStore<PlayerState>;

// ---- paths

TEST(EndpointPathTest, ValueArgumentsCannotAddSegmentsOrQueryParameters) {
  EXPECT_EQ(EndpointPath("player/").Value("a/b?c=d&e#f").Text(), "player/a%2Fb%3Fc%3Dd%26e%23f");
  EXPECT_EQ(EndpointPath("list/").Value("x y").Fixed("/items?kind=").Value("\xC3\xA9").Text(),
            "list/x%20y/items?kind=%C3%A9");
  EXPECT_EQ(EndpointPath("a/").Value("..").Text(), "a/..");  // unreserved, and only one segment
}

TEST(EndpointPathTest, NumbersAreDecimalAndBuiltPathsAreJoinedUnchanged) {
  EXPECT_EQ(EndpointPath("entry/").Number(std::numeric_limits<std::int64_t>::min()).Text(),
            "entry/-9223372036854775808");
  EXPECT_EQ(EndpointPath("entry/").Number(std::numeric_limits<std::uint64_t>::max()).Text(),
            "entry/18446744073709551615");
  EXPECT_EQ(EndpointPath().Path("group/list?page=2").Fixed("&size=").Number(10).Text(),
            "group/list?page=2&size=10");
}

TEST(EndpointPathTest, FormatInsertsEscapedTextsAndDecimalNumbers) {
  EXPECT_EQ(EndpointPath::Format("{0}/entries?kind={1}&n={2}", "a/b", std::string("k&v"),
                                 std::int64_t{-42}),
            "a%2Fb/entries?kind=k%26v&n=-42");
}

// ---- EmptyBody

TEST(EmptyBodyTest, IsAnEmptyJsonObjectEqualToEveryOtherAndHashesToZero) {
  EXPECT_EQ(Engine::ToJson(EmptyBody{}), "{}");
  EXPECT_EQ(Engine::FromJson<EmptyBody>(R"({"ignored":1})"), EmptyBody{});
  EXPECT_EQ(EmptyBody{}, EmptyBody{});
  EXPECT_EQ(std::hash<EmptyBody>{}(EmptyBody{}), 0u);
  EXPECT_EQ(EmptyBody{}.ToString(), "{}");
}

// ---- the store commit

class EndpointCommitTest : public ::testing::Test {
 protected:
  static std::shared_ptr<ClaimResponse> Answer(bool success, std::string field) {
    auto response = std::make_shared<ClaimResponse>();
    response->Success = success;
    response->State = std::make_shared<PlayerState>(PlayerState{"p1", std::move(field), {}});
    return response;
  }
  Store store_;
};

TEST_F(EndpointCommitTest, ConfirmedAnswerIsCommittedAndReturned) {
  const auto token = store_.GetToken();
  auto answer = Answer(true, "gold");
  EXPECT_EQ(EndpointCommit::CommitResponse(store_, token, answer), answer);
  ASSERT_TRUE(store_.IsValid());
  EXPECT_EQ(store_.GetValueClone()->field, "gold");
}

TEST_F(EndpointCommitTest, MissingOrUnconfirmedAnswerFailsAndLeavesTheStore) {
  for (auto answer : {std::shared_ptr<ClaimResponse>(), Answer(false, "gold")}) {
    const auto token = store_.GetToken();
    EXPECT_THROW(EndpointCommit::CommitResponse(store_, token, answer),
                 Engine::InvalidOperationError);
    EXPECT_FALSE(store_.IsValid());
    EXPECT_EQ(store_.Version(), token.Version);
  }
}

TEST_F(EndpointCommitTest, OwnerChangeIsReportedBeforeTheAnswerIsLookedAt) {
  const auto token = store_.GetToken();
  store_.Invalidate();
  EXPECT_THROW(EndpointCommit::CommitResponse(store_, token, std::shared_ptr<ClaimResponse>()),
               Engine::OperationCanceledError);
}

TEST_F(EndpointCommitTest, StaleVersionDropsTheStoredStateInsteadOfCommitting) {
  const auto stale = store_.GetToken();
  const PlayerState newer{"p1", "newer", {}};
  store_.TryCommit(store_.GetToken(), &newer);
  EXPECT_NO_THROW(EndpointCommit::CommitResponse(store_, stale, Answer(true, "older")));
  EXPECT_FALSE(store_.IsValid());
  EXPECT_EQ(store_.GetValueClone(), nullptr);
}

// ---- calls over the loopback backend

using EndpointCallTest = Testing::ApiTestFixture;

TEST_F(EndpointCallTest, ResultKindsOfAnEmptyAnswer) {
  KeyExchange();
  session_.Route("GET", "empty", SessionAnswer::Empty());
  EXPECT_EQ(Await(EndpointCall::Send<std::shared_ptr<ItemRecord>>(EndpointVerb::Get, "empty")),
            nullptr);
  EXPECT_EQ(Await(EndpointCall::Send<std::vector<ItemRecord>>(EndpointVerb::Get, "empty")),
            std::vector<ItemRecord>{});
  EXPECT_TRUE(Await(EndpointCall::Send<bool>(EndpointVerb::Get, "empty")));
  EXPECT_EQ(Await(EndpointCall::Send<std::string>(EndpointVerb::Get, "empty")), "");
  auto nothing = EndpointCall::Send<void>(EndpointVerb::Get, "empty");
  Drive(nothing);
  EXPECT_NO_THROW(nothing.Result());
}

TEST_F(EndpointCallTest, BodyRecordTravelsSealedAndTheAnswerIsDecoded) {
  KeyExchange();
  session_.Route("PATCH", "item", SessionAnswer::Json("[" + ItemJson("b", 2) + "]"));
  auto items = Await(
      EndpointCall::Send<std::vector<ItemRecord>>(EndpointVerb::Patch, "item", ItemRecord{"a", 1}));
  EXPECT_EQ(items, (std::vector<ItemRecord>{{"b", 2}}));
  const auto requests = session_.Requests("PATCH", "item");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Json, ItemJson("a", 1));
}

// The record's body goes with its plain text, so after an expiry each verb with a body
// resends the same record, sealed afresh for the new session, and answers the second reply.
TEST_F(EndpointCallTest, EveryBodyVerbResendsItsRecordUnderTheRenewedSession) {
  struct Case {
    EndpointVerb verb;
    const char* method;
    const char* path;
  };
  const Case cases[] = {{EndpointVerb::Post, "POST", "post"},
                        {EndpointVerb::PostOnce, "POST", "once"},
                        {EndpointVerb::Patch, "PATCH", "patch"}};
  std::int32_t count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::string before = KeyExchange();
    session_.Route(c.method, c.path,
                   {SessionAnswer::Expired(), SessionAnswer::Json(ItemJson("ok", 1))});
    ++count;
    EXPECT_EQ(Await(EndpointCall::Send<ItemRecord>(c.verb, c.path, ItemRecord{"sword", count})),
              (ItemRecord{"ok", 1}));
    const auto requests = session_.Requests(c.method, c.path);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].SessionId, before);
    EXPECT_EQ(requests[0].Status, 401);
    EXPECT_EQ(requests[1].SessionId, Core::SessionCrypto::GetSessionId());
    EXPECT_NE(requests[1].SessionId, before);
    EXPECT_EQ(requests[1].Counter, 1);
    EXPECT_EQ(requests[1].Json, ItemJson("sword", count));
  }
}

TEST_F(EndpointCallTest, EmptyBodyRecordSendsAnEmptyObject) {
  KeyExchange();
  session_.Route("POST", "ping", SessionAnswer::Empty());
  Await(EndpointCall::Send<void>(EndpointVerb::Post, "ping", EmptyBody{}));
  EXPECT_EQ(session_.Requests("POST", "ping").at(0).Json, "{}");
}

TEST_F(EndpointCallTest, BodyBeforeTheKeyExchangeFailsAndSendsNothing) {
  auto call = EndpointCall::Send<bool>(EndpointVerb::Post, "items", ItemRecord{"x", 1});
  ASSERT_TRUE(call.IsFaulted());
  EXPECT_THROW(call.Result(), Engine::InvalidOperationError);
  EXPECT_EQ(Engine::HttpClient::ActiveCount(), 0u);
  EXPECT_EQ(http_.RequestCount(), 0u);
}

TEST_F(EndpointCallTest, GetOrDeleteWithABodyIsRefused) {
  KeyExchange();
  for (auto verb : {EndpointVerb::Get, EndpointVerb::Delete}) {
    auto call = EndpointCall::Send<bool>(verb, "items", ItemRecord{"x", 1});
    ASSERT_TRUE(call.IsFaulted());
    EXPECT_THROW(call.Result(), Engine::ArgumentError);
  }
  EXPECT_TRUE(session_.Journal().empty());
}

TEST_F(EndpointCallTest, AnswerThatIsNotTheRecordsJsonFailsWithTheReaderError) {
  KeyExchange();
  session_.Route("GET", "item", SessionAnswer::Json(R"({"count":"three"})"));
  auto call = EndpointCall::Send<std::shared_ptr<ItemRecord>>(EndpointVerb::Get, "item");
  Drive(call);
  EXPECT_THROW(call.Result(), Engine::SerializationError);
}

Engine::Task<std::shared_ptr<ClaimResponse>> Claim(Store& store) {
  const auto token = store.GetToken();
  auto response = co_await EndpointCall::Send<std::shared_ptr<ClaimResponse>>(EndpointVerb::Post,
                                                                              "claim", EmptyBody{});
  co_return EndpointCommit::CommitResponse(store, token, std::move(response));
}

TEST_F(EndpointCallTest, StateCommittingEndpointCommitsOnlyAConfirmedState) {
  KeyExchange();
  Store store;
  session_.Route(
      "POST", "claim",
      {SessionAnswer::Json(R"({"state":{"id":"p1","field":"gold","list":[]},"success":true})"),
       SessionAnswer::Json(R"({"state":{"id":"p1","field":"lost"},"success":false})"),
       SessionAnswer::Json(R"({"state":null,"success":true,"note":"n"})")});
  auto claimed = Await(Claim(store));
  ASSERT_TRUE(claimed);
  EXPECT_EQ(store.GetValueClone()->field, "gold");

  auto refused = Claim(store);
  Drive(refused);
  EXPECT_THROW(refused.Result(), Engine::InvalidOperationError);
  EXPECT_EQ(store.GetValueClone()->field, "gold");

  auto stateless = Claim(store);  // confirmed without a state: the store holds none
  Drive(stateless);
  EXPECT_NO_THROW(stateless.Result());
  EXPECT_TRUE(store.IsValid());
  EXPECT_EQ(store.GetValueClone(), nullptr);
}

}  // namespace
}  // namespace Tarv::Http
