#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/net/NetTestFixture.h"

namespace NetTest {
namespace {

using Engine::HttpClient;
using Engine::HttpFailureText;
using Engine::HttpMethod;
using Engine::HttpRequest;
using Engine::HttpResponse;
using testing::HasSubstr;
using testing::Not;
using TestSupport::BackendAnswer;
using TestSupport::BackendRequest;
using TestSupport::ContentCoding;

class HttpClientTest : public NetFixture {
 protected:
  HttpRequest Request(HttpMethod method, const std::string& path) {
    return HttpRequest(method, backend_.Url(path));
  }

  // Sends, pumps until the response and returns it (fails the test on an error).
  HttpResponse Fetch(HttpRequest request) {
    auto task = HttpClient::Send(std::move(request));
    EXPECT_TRUE(Await(task)) << "no response in time";
    return task.Result();
  }

  // Sends and returns the message of the error the request fails with.
  template <class Error>
  std::string FailureOf(HttpRequest request, double seconds = 5.0) {
    auto task = HttpClient::Send(std::move(request));
    EXPECT_TRUE(Await(task, seconds)) << "no outcome in time";
    try {
      task.Result();
    } catch (const Error& e) {
      return e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "failed with another kind of error: " << e.what();
      return {};
    }
    ADD_FAILURE() << "the request succeeded";
    return {};
  }

  BackendRequest OnlyRequest() {
    auto journal = backend_.Journal();
    EXPECT_EQ(journal.size(), 1u);
    return journal.empty() ? BackendRequest{} : journal.front();
  }
};

std::vector<std::uint8_t> Bytes(const std::string& text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The names of `names` in the order they appear in `received`.
std::vector<std::string> OrderAmong(const BackendRequest& received,
                                    const std::vector<std::string>& names) {
  std::vector<std::string> order;
  for (const auto& name : received.HeaderNames()) {
    if (std::find(names.begin(), names.end(), name) != names.end()) order.push_back(name);
  }
  return order;
}

// ---- Requests on the wire ----

// The shape of the backend API's requests: the configured headers in a fixed order, among
// them a Content-Type and an Accept-Encoding of the caller's own.
const std::vector<Engine::HttpHeader> kApiHeaders = {
    {"X-Client-Key", "k1"},
    {"Content-Type", "text/plain"},
    {"Accept-Encoding", "gzip, deflate"},
    {"X-Device-Os", "Linux 6.1"},
    {"X-Platform", "linux"},
    {"User-Agent", "Orlith/0.1"},
    {"Authorization", "Bearer abc"},
    {"X-Session-Id", "s-42"},
    {"X-Session-Version", "1"},
};

TEST_F(HttpClientTest, EveryMethodArrivesWithItsHeadersInTheOrderGivenAndItsBody) {
  struct Case {
    HttpMethod method;
    std::string wireName;
    std::string body;
  };
  // 2 MiB is past the size at which curl would otherwise announce Expect: 100-continue.
  const std::string bigBody(2 * 1024 * 1024, 'b');
  const std::vector<Case> cases = {
      {HttpMethod::Get, "GET", ""},         {HttpMethod::Post, "POST", bigBody},
      {HttpMethod::Put, "PUT", "put body"}, {HttpMethod::Patch, "PATCH", "patch body"},
      {HttpMethod::Delete, "DELETE", ""},
  };
  std::vector<std::string> names;
  for (const auto& header : kApiHeaders) names.push_back(header.Name);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.wireName);
    backend_.ClearJournal();
    backend_.Route(c.wireName, "/api/v1/thing", BackendAnswer::Text(200, "ok"));
    HttpRequest request = Request(c.method, "/api/v1/thing?x=1");
    request.Headers = kApiHeaders;
    request.SetBody(c.body);
    HttpResponse response = Fetch(request);

    EXPECT_EQ(response.StatusCode, 200);
    BackendRequest received = OnlyRequest();
    EXPECT_EQ(received.Method, c.wireName);
    EXPECT_EQ(received.Query, "x=1");
    EXPECT_EQ(OrderAmong(received, names), names);
    EXPECT_EQ(received.Body, c.body);
    for (const auto& header : kApiHeaders) {
      EXPECT_EQ(received.Header(header.Name), header.Value) << header.Name;
    }
    // No header of the transport's own that would duplicate or change the caller's.
    const std::vector<std::string> receivedNames = received.HeaderNames();
    for (const std::string name : {"Accept-Encoding", "Content-Type", "User-Agent"}) {
      EXPECT_EQ(std::count(receivedNames.begin(), receivedNames.end(), name), 1) << name;
    }
    EXPECT_EQ(received.Header("Expect"), std::nullopt);
  }
}

TEST_F(HttpClientTest, GetAndBodilessDeleteCarryNoBodyAndNoLength) {
  for (HttpMethod method : {HttpMethod::Get, HttpMethod::Delete}) {
    backend_.ClearJournal();
    backend_.Route(std::string(Engine::HttpMethodName(method)), "/x", BackendAnswer::Text(200, ""));
    HttpRequest request = Request(method, "/x");
    request.AddHeader("Content-Type", "text/plain");  // configured headers still go out
    Fetch(request);
    BackendRequest received = OnlyRequest();
    EXPECT_EQ(received.Body, "");
    EXPECT_EQ(received.Header("Content-Length"), std::nullopt);
    EXPECT_EQ(received.Header("Transfer-Encoding"), std::nullopt);
    EXPECT_EQ(received.Header("Content-Type"), "text/plain");
  }
}

TEST_F(HttpClientTest, PostWithAnEmptyBodyUploadsNothingAndGetsNoInventedContentType) {
  backend_.Route("POST", "/x", BackendAnswer::Text(200, ""));
  Fetch(Request(HttpMethod::Post, "/x"));
  BackendRequest received = OnlyRequest();
  EXPECT_EQ(received.Body, "");
  EXPECT_EQ(received.Header("Content-Length"), "0");
  EXPECT_EQ(received.Header("Content-Type"), std::nullopt);
}

TEST_F(HttpClientTest, HeaderWithEmptyValueIsSentEmptyNotDropped) {
  backend_.Route("GET", "/x", BackendAnswer::Text(200, ""));
  HttpRequest request = Request(HttpMethod::Get, "/x");
  request.AddHeader("X-Empty", "");
  Fetch(request);
  EXPECT_EQ(OnlyRequest().Header("X-Empty"), "");
}

// ---- Responses ----

TEST_F(HttpClientTest, GzipAndDeflateCodedBodiesAreDecodedWhateverTheSize) {
  struct Case {
    ContentCoding coding;
    const char* name;
  };
  std::string large;
  for (int i = 0; i < 20000; ++i) large += "line " + std::to_string(i) + "\n";  // > 64 KiB
  for (const auto& c :
       {Case{ContentCoding::Identity, "identity"}, Case{ContentCoding::Gzip, "gzip"},
        Case{ContentCoding::Deflate, "deflate"}, Case{ContentCoding::RawDeflate, "raw deflate"}}) {
    for (const std::string& body : {std::string("{\"ok\":true}"), large}) {
      SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(body.size()) + " bytes");
      backend_.Route("GET", "/coded", BackendAnswer::Text(200, body).WithCoding(c.coding));
      HttpResponse response = Fetch(Request(HttpMethod::Get, "/coded"));
      EXPECT_EQ(response.StatusCode, 200);
      EXPECT_EQ(response.Text(), body);
    }
  }
}

TEST_F(HttpClientTest, CorruptCodedBodyFailsAsUndecodableResponse) {
  backend_.Route(
      "GET", "/bad",
      BackendAnswer::Text(200, "this is not gzip").WithHeader("Content-Encoding", "gzip"));
  std::string message = FailureOf<Engine::HttpRequestError>(Request(HttpMethod::Get, "/bad"));
  EXPECT_THAT(message, HasSubstr(HttpFailureText::BodyNotDecoded));
  EXPECT_THAT(message, HasSubstr("gzip"));

  backend_.Route("GET", "/br", BackendAnswer::Text(200, "xx").WithHeader("Content-Encoding", "br"));
  EXPECT_THAT(FailureOf<Engine::HttpRequestError>(Request(HttpMethod::Get, "/br")),
              HasSubstr("unsupported content coding 'br'"));
}

// ---- Response size limits ----

// A body never ends, or announces more than the limit allows: the request fails naming the
// limit, the transfer is cut (the server sees its client go away) and nothing is kept. The
// announced one fails on its head, before any of its body is taken.
TEST_F(HttpClientTest, ABodyOverTheLimitFailsTheRequestAndCutsTheTransfer) {
  struct Case {
    std::string name;
    BackendAnswer answer;
    std::string detail;
    bool bodyTaken;
  };
  const std::vector<Case> cases = {
      {"chunked without end", BackendAnswer::EndlessBody(), "limit 8388608 bytes", true},
      {"a length over the limit", BackendAnswer::EndlessBody(1ull << 30),
       "limit 8388608 bytes: Content-Length 1073741824", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.Route("GET", "/endless", c.answer);
    std::uint64_t told = 0;
    HttpRequest request = Request(HttpMethod::Get, "/endless");
    request.OnProgress = [&told](std::uint64_t received) { told = received; };
    std::string message = FailureOf<Engine::HttpRequestError>(std::move(request));
    EXPECT_THAT(message, HasSubstr(HttpFailureText::BodyOverLimit));
    EXPECT_THAT(message, HasSubstr(c.detail));
    EXPECT_LE(told, HttpRequest::kDefaultMaxBodyBytes);
    if (!c.bodyTaken) {
      EXPECT_EQ(told, 0u) << "body bytes were taken before the length was judged";
    }
    EXPECT_EQ(HttpClient::ActiveCount(), 0u);
    EXPECT_TRUE(backend_.WaitUntil([&] { return backend_.EndlessAnswersRunning() == 0; }, 10))
        << "the server is still sending";
  }
}

// The limit holds for the body as sent and as decoded, and a body of exactly the limit is
// whole: the edge is the same whichever way the bytes came.
TEST_F(HttpClientTest, ABodyOfExactlyTheLimitArrivesAndOneByteMoreFails) {
  constexpr std::uint64_t kLimit = 1000;
  for (ContentCoding coding : {ContentCoding::Identity, ContentCoding::Gzip}) {
    for (std::uint64_t size : {kLimit, kLimit + 1}) {
      SCOPED_TRACE(std::to_string(size) + (coding == ContentCoding::Gzip ? " gzip" : ""));
      const std::string body(static_cast<std::size_t>(size), 'b');
      backend_.Route("GET", "/edge", BackendAnswer::Text(200, body).WithCoding(coding));
      HttpRequest request = Request(HttpMethod::Get, "/edge");
      request.MaxBodyBytes = kLimit;
      auto task = HttpClient::Send(std::move(request));
      ASSERT_TRUE(Await(task));
      if (size == kLimit) {
        EXPECT_EQ(task.Result().Text(), body);
      } else {
        try {
          task.Result();
          ADD_FAILURE() << "a body over the limit was accepted";
        } catch (const Engine::HttpRequestError& e) {
          EXPECT_THAT(e.what(), HasSubstr(HttpFailureText::BodyOverLimit));
          EXPECT_THAT(e.what(), HasSubstr("limit 1000 bytes"));
        }
      }
    }
  }
}

// A small coded body that inflates far past the limit (about 16 KiB on the wire, 16 MiB of
// zeros inflated, against a 256 KiB limit): the inflation stops at the limit and the request
// fails. The default limit behaves the same; a smaller one keeps the bomb cheap to build.
TEST_F(HttpClientTest, ACodedBodyThatInflatesPastTheLimitFailsInsteadOfTakingTheMemory) {
  constexpr std::uint64_t kLimit = 256 * 1024;
  const std::string zeros(16 * 1024 * 1024, '\0');
  struct Case {
    ContentCoding coding;
    const char* header;
    const char* name;
  };
  for (const auto& c : {Case{ContentCoding::Gzip, "gzip", "gzip"},
                        Case{ContentCoding::Deflate, "deflate", "deflate"},
                        Case{ContentCoding::RawDeflate, "deflate", "raw deflate"}}) {
    SCOPED_TRACE(c.name);
    const std::string bomb = TestSupport::EncodeContent(zeros, c.coding, 9);
    ASSERT_LT(bomb.size(), kLimit / 8) << "the coded body itself must be well under the limit";
    backend_.Route("GET", "/bomb",
                   BackendAnswer::Text(200, bomb).WithHeader("Content-Encoding", c.header));
    HttpRequest request = Request(HttpMethod::Get, "/bomb");
    request.MaxBodyBytes = kLimit;
    std::string message = FailureOf<Engine::HttpRequestError>(std::move(request));
    EXPECT_THAT(message, HasSubstr(HttpFailureText::BodyOverLimit));
    EXPECT_THAT(message,
                HasSubstr("limit 262144 bytes: " + std::string(c.header) + " decodes to more"));
  }
}

TEST_F(HttpClientTest, HeadersWithoutEndAreAnUnreadableResponseNotAReset) {
  backend_.Route("GET", "/headers", BackendAnswer::EndlessHeaders());
  std::string message = FailureOf<Engine::HttpRequestError>(Request(HttpMethod::Get, "/headers"));
  EXPECT_THAT(message, HasSubstr(HttpFailureText::UnreadableResponse));
  EXPECT_THAT(message, HasSubstr("headers over the limit"));
  EXPECT_THAT(message, Not(HasSubstr(HttpFailureText::ConnectionReset)));
  EXPECT_TRUE(backend_.WaitUntil([&] { return backend_.EndlessAnswersRunning() == 0; }, 10));
}

TEST_F(HttpClientTest, MoreContentCodingsThanAnyServerNeedsAreNotUndone) {
  std::string body = "x";
  std::string header;
  for (int i = 0; i < 6; ++i) {
    body = TestSupport::EncodeContent(body, ContentCoding::Gzip);
    header += header.empty() ? "gzip" : ", gzip";
  }
  backend_.Route("GET", "/layers",
                 BackendAnswer::Text(200, body).WithHeader("Content-Encoding", header));
  std::string message = FailureOf<Engine::HttpRequestError>(Request(HttpMethod::Get, "/layers"));
  EXPECT_THAT(message, HasSubstr(HttpFailureText::BodyNotDecoded));
  EXPECT_THAT(message, HasSubstr("more than 5 content codings"));
}

TEST_F(HttpClientTest, EveryStatusIsAResponseNotAnError) {
  for (int status : {200, 204, 304, 401, 404, 500, 503}) {
    SCOPED_TRACE(status);
    std::string body = (status == 204 || status == 304) ? "" : "status " + std::to_string(status);
    backend_.Route("GET", "/status", BackendAnswer::Text(status, body));
    HttpResponse response = Fetch(Request(HttpMethod::Get, "/status"));
    EXPECT_EQ(response.StatusCode, status);
    EXPECT_EQ(response.Text(), body);
  }
}

TEST_F(HttpClientTest, ResponseHeadersKeepTheirOrder) {
  backend_.Route("GET", "/h",
                 BackendAnswer::Text(200, "")
                     .WithHeader("X-Zeta", "1")
                     .WithHeader("X-Alpha", "2")
                     .WithHeader("X-Alpha", "3"));
  HttpResponse response = Fetch(Request(HttpMethod::Get, "/h"));
  std::vector<Engine::HttpHeader> ours;
  for (const auto& header : response.Headers) {
    if (header.Name.rfind("X-", 0) == 0) ours.push_back(header);
  }
  EXPECT_EQ(ours,
            (std::vector<Engine::HttpHeader>{{"X-Zeta", "1"}, {"X-Alpha", "2"}, {"X-Alpha", "3"}}));
  EXPECT_EQ(response.Header("x-alpha"), "2");
}

// ---- Failures to obtain a response ----

TEST_F(HttpClientTest, EachWayOfGettingNoResponseHasItsOwnText) {
  std::uint16_t deadPort = [] {
    TestSupport::LoopbackBackend closed;
    return closed.Port();
  }();
  backend_.Route("GET", "/slow", BackendAnswer::Text(200, "late").WithDelay(3.0));
  backend_.Route("GET", "/drop", BackendAnswer::Drop());

  struct Case {
    std::string name;
    HttpRequest request;
    std::string_view expected;
  };
  HttpRequest refused(HttpMethod::Get, "http://127.0.0.1:" + std::to_string(deadPort) + "/x");
  HttpRequest slow = Request(HttpMethod::Get, "/slow");
  slow.TimeoutSeconds = 0.3;
  HttpRequest tls(HttpMethod::Get, "https://127.0.0.1:" + std::to_string(backend_.Port()) + "/x");
  const std::vector<Case> cases = {
      {"refused", refused, HttpFailureText::ConnectionRefused},
      {"time-out", slow, HttpFailureText::TimedOut},
      {"dropped", Request(HttpMethod::Get, "/drop"), HttpFailureText::ClosedWithoutResponse},
      {"TLS to a plain server", tls, HttpFailureText::TlsHandshakeFailed},
  };
  std::vector<std::string> messages;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string message = FailureOf<Engine::HttpRequestError>(c.request);
    EXPECT_THAT(message, HasSubstr(c.expected));
    EXPECT_THAT(message, HasSubstr("HTTP GET "));
    for (const auto& other : cases) {
      if (other.expected != c.expected) {
        EXPECT_THAT(message, Not(HasSubstr(other.expected)));
      }
    }
  }
}

// A download that pauses mid-body: progress is told while it runs; the stall limit cuts it
// only when the pause outlasts the limit, whatever the whole-exchange limit allows.
TEST_F(HttpClientTest, ProgressIsToldWhileTheBodyArrivesAndOnlyAStallOutlastingTheLimitFails) {
  const std::string body(200000, 'x');
  backend_.Route("GET", "/paused", BackendAnswer::Text(200, body).WithPause(100000, 1.5));

  std::vector<std::uint64_t> told;
  HttpRequest moving = Request(HttpMethod::Get, "/paused");
  moving.StallSeconds = 3;
  moving.OnProgress = [&told](std::uint64_t received) { told.push_back(received); };
  auto task = HttpClient::Send(std::move(moving));
  ASSERT_TRUE(Await(task));
  EXPECT_EQ(task.Result().Body.size(), body.size());
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_LT(told.front(), body.size());
  EXPECT_GE(told.back(), 100000u) << "the part before the pause was never told";

  HttpRequest stalled = Request(HttpMethod::Get, "/paused");
  stalled.StallSeconds = 0.5;
  stalled.TimeoutSeconds = 60;
  std::string message = FailureOf<Engine::HttpRequestError>(std::move(stalled));
  EXPECT_THAT(message, HasSubstr(HttpFailureText::TimedOut));
  EXPECT_THAT(message, HasSubstr("nothing moving for 500 ms"));
}

TEST_F(HttpClientTest, UnresolvableHostNameHasItsOwnText) {
  // .invalid never resolves (RFC 6761); a resolver that does not answer at all shows up as a
  // time-out instead, which says nothing about the client.
  HttpRequest request(HttpMethod::Get, "http://no-such-host.invalid/x");
  request.TimeoutSeconds = 3.0;
  std::string message = FailureOf<Engine::HttpRequestError>(request, 6.0);
  if (message.find(HttpFailureText::TimedOut) != std::string::npos) {
    GTEST_SKIP() << "no DNS answer in this environment: " << message;
  }
  EXPECT_THAT(message, HasSubstr(HttpFailureText::NameNotResolved));
}

TEST_F(HttpClientTest, FailureMessagesLeaveOutTheQueryAndTheUserInformation) {
  std::uint16_t deadPort = [] {
    TestSupport::LoopbackBackend closed;
    return closed.Port();
  }();
  backend_.Route("GET", "/login", BackendAnswer::EndlessBody());
  backend_.Route("GET", "/coded",
                 BackendAnswer::Text(200, "xx").WithHeader("Content-Encoding", "gzip"));
  const std::vector<std::string> urls = {
      "http://user:s3cr3t@127.0.0.1:" + std::to_string(deadPort) + "/login?token=s3cr3t#s3cr3t",
      backend_.Url("/login?token=s3cr3t"),
      backend_.Url("/coded?token=s3cr3t"),
  };
  for (const auto& url : urls) {
    SCOPED_TRACE(url);
    std::string message = FailureOf<Engine::HttpRequestError>(HttpRequest(HttpMethod::Get, url));
    EXPECT_THAT(message, HasSubstr("127.0.0.1:"));
    EXPECT_THAT(message, Not(HasSubstr("s3cr3t")));
  }
}

TEST_F(HttpClientTest, RequestsThatCannotBeSentFailWithArgumentError) {
  struct Case {
    std::string name;
    HttpRequest request;
  };
  std::vector<Case> cases;
  cases.push_back({"not a URL", HttpRequest(HttpMethod::Get, "not a url")});
  cases.push_back({"other scheme", HttpRequest(HttpMethod::Get, "ftp://127.0.0.1/x")});
  HttpRequest getWithBody = Request(HttpMethod::Get, "/x");
  getWithBody.SetBody("body");
  cases.push_back({"GET with a body", getWithBody});
  HttpRequest lineBreak = Request(HttpMethod::Get, "/x");
  lineBreak.AddHeader("X-Injected", "a\r\nHost: evil");
  cases.push_back({"header value with a line break", lineBreak});
  HttpRequest badName = Request(HttpMethod::Get, "/x");
  badName.AddHeader("Bad Name", "v");
  cases.push_back({"header name with a space", badName});
  HttpRequest noTimeout = Request(HttpMethod::Get, "/x");
  noTimeout.TimeoutSeconds = 0;
  cases.push_back({"zero time-out", noTimeout});
  HttpRequest negativeStall = Request(HttpMethod::Get, "/x");
  negativeStall.StallSeconds = -1;
  cases.push_back({"negative stall limit", negativeStall});
  HttpRequest noBody = Request(HttpMethod::Get, "/x");
  noBody.MaxBodyBytes = 0;
  cases.push_back({"zero body limit", noBody});
  HttpRequest formWithType = Request(HttpMethod::Post, "/x");
  formWithType.FormParts.push_back({"f", "", "", Bytes("v")});
  formWithType.AddHeader("Content-Type", "text/plain");
  cases.push_back({"form with a Content-Type header", formWithType});

  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto task = HttpClient::Send(c.request);
    EXPECT_FALSE(task.IsCompleted()) << "completed inside Send";
    ASSERT_TRUE(Await(task));
    EXPECT_THROW(task.Result(), Engine::ArgumentError);
  }
  EXPECT_EQ(backend_.RequestCount(), 0u);
}

// ---- Cancellation and completion ----

// The server holds its answer until the test lets it go, so a completion seen before that
// can only be the cancellation's: the request does not wait for the server.
TEST_F(HttpClientTest, CancellingMidRequestFailsTheTaskAsCanceledBeforeTheServerAnswers) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  struct Release {
    std::promise<void>& promise;
    ~Release() { promise.set_value(); }  // also on a failed assertion: the backend can stop
  } releaseAtEnd{release};
  std::atomic<bool> answered{false};
  backend_.Route("GET", "/held", [released, &answered](const BackendRequest&) {
    released.wait();
    answered = true;
    return BackendAnswer::Text(200, "late");
  });
  Engine::CancellationTokenSource source;
  auto task = HttpClient::Send(Request(HttpMethod::Get, "/held"), source.Token());
  ASSERT_TRUE(PumpUntil([&] { return backend_.RequestCount() == 1; }));
  PumpFrame();
  EXPECT_FALSE(task.IsCompleted());

  source.Cancel();
  ASSERT_TRUE(Await(task));
  EXPECT_FALSE(answered) << "the task waited for the server's answer";
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_THROW(task.Result(), Engine::OperationCanceledError);
  EXPECT_EQ(HttpClient::ActiveCount(), 0u);
}

TEST_F(HttpClientTest, AlreadyCancelledTokenSendsNothingAndCompletesOnALaterPoll) {
  Engine::CancellationTokenSource source;
  source.Cancel();
  auto task = HttpClient::Send(Request(HttpMethod::Get, "/x"), source.Token());
  EXPECT_FALSE(task.IsCompleted());
  ASSERT_TRUE(Await(task));
  EXPECT_THROW(task.Result(), Engine::OperationCanceledError);
  EXPECT_EQ(backend_.RequestCount(), 0u);
}

TEST_F(HttpClientTest, AnAwaitingCoroutineResumesOnTheMainThreadDuringThePump) {
  backend_.Route("GET", "/x", BackendAnswer::Text(200, "hello"));
  bool resumedOnMain = false;
  int pollDepth = 0;
  auto flow = [&]() -> Engine::Task<std::string> {
    HttpResponse response = co_await HttpClient::Send(Request(HttpMethod::Get, "/x"));
    resumedOnMain = Engine::Dispatcher::IsMainThread();
    co_return response.Text() + " after " + std::to_string(pollDepth);
  };
  auto task = flow();
  EXPECT_FALSE(task.IsCompleted());
  // Every poll is marked, so the text says whether the coroutine went on inside a poll.
  ASSERT_TRUE(PumpUntil([&] { return task.IsCompleted(); },
                        [&] {
                          pollDepth = 1;
                          Engine::NetPump::PollAll();
                          pollDepth = 0;
                        }));
  EXPECT_TRUE(resumedOnMain);
  EXPECT_EQ(task.Result(), "hello after 1");
}

TEST_F(HttpClientTest, ManyConcurrentRequestsEachGetTheirOwnAnswer) {
  backend_.Route("GET", "/echo*", [](const BackendRequest& request) {
    return BackendAnswer::Text(200, request.Target);
  });
  std::vector<Engine::Task<HttpResponse>> tasks;
  for (int i = 0; i < 50; ++i) {
    tasks.push_back(HttpClient::Send(Request(HttpMethod::Get, "/echo/" + std::to_string(i))));
  }
  ASSERT_TRUE(PumpUntil([&] {
    return std::all_of(tasks.begin(), tasks.end(), [](auto& t) { return t.IsCompleted(); });
  }));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(tasks[i].Result().Text(), "/echo/" + std::to_string(i));
}

// ---- Multipart ----

struct ReceivedPart {
  std::string headers;
  std::string content;
};

// A minimal multipart/form-data reader, enough to see that the parts arrived intact.
std::vector<ReceivedPart> SplitMultipart(const BackendRequest& request) {
  std::string type = request.Header("Content-Type").value_or("");
  std::size_t at = type.find("boundary=");
  if (at == std::string::npos) return {};
  std::string delimiter = "--" + type.substr(at + 9);
  std::vector<ReceivedPart> parts;
  const std::string& body = request.Body;
  std::size_t pos = body.find(delimiter);
  while (pos != std::string::npos) {
    pos += delimiter.size();
    if (body.compare(pos, 2, "--") == 0) break;
    pos += 2;  // CRLF
    std::size_t headerEnd = body.find("\r\n\r\n", pos);
    std::size_t next = body.find("\r\n" + delimiter, headerEnd);
    if (headerEnd == std::string::npos || next == std::string::npos) break;
    parts.push_back(
        {body.substr(pos, headerEnd - pos), body.substr(headerEnd + 4, next - headerEnd - 4)});
    pos = next + 2;
  }
  return parts;
}

TEST_F(HttpClientTest, MultipartUploadArrivesIntact) {
  backend_.Route("POST", "/upload", BackendAnswer::Text(200, "stored"));
  std::vector<std::uint8_t> image;
  for (int i = 0; i < 3000; ++i) image.push_back(static_cast<std::uint8_t>((i * 7) % 256));
  image[10] = 0;  // NULs and CRLF bytes in the file must survive
  image[11] = '\r';
  image[12] = '\n';

  HttpRequest request = Request(HttpMethod::Post, "/upload");
  request.AddHeader("Authorization", "Bearer w");
  request.FormParts.push_back({"job", "", "", Bytes("job-17")});
  request.FormParts.push_back({"image", "avatar.png", "image/png", image});
  HttpResponse response = Fetch(request);
  EXPECT_EQ(response.Text(), "stored");

  BackendRequest received = OnlyRequest();
  EXPECT_THAT(received.Header("Content-Type").value_or(""), HasSubstr("multipart/form-data"));
  EXPECT_EQ(received.Header("Authorization"), "Bearer w");
  EXPECT_EQ(received.Header("Expect"), std::nullopt);
  auto parts = SplitMultipart(received);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_THAT(parts[0].headers, HasSubstr("name=\"job\""));
  EXPECT_THAT(parts[0].headers, Not(HasSubstr("filename")));
  EXPECT_EQ(parts[0].content, "job-17");
  EXPECT_THAT(parts[1].headers, HasSubstr("name=\"image\""));
  EXPECT_THAT(parts[1].headers, HasSubstr("filename=\"avatar.png\""));
  EXPECT_THAT(parts[1].headers, HasSubstr("Content-Type: image/png"));
  EXPECT_EQ(parts[1].content, std::string(image.begin(), image.end()));
}

}  // namespace
}  // namespace NetTest

// ---- The wait between paced frames ----

namespace NetTest {
namespace {

class HttpIdleWaitTest : public NetFixture {};

// Between frames the player waits in NetPump::IdleWait: an upload must move along there (and
// answer), not one step per frame, while its completion still waits for the next frame.
TEST_F(HttpIdleWaitTest, AnUploadMovesAlongInsideTheIdleWaitAndCompletesInTheNextPoll) {
  constexpr std::size_t kSize = 6u * 1024u * 1024u;
  std::atomic<std::size_t> received{0};
  backend_.Route("POST", "/upload", [&received](const BackendRequest& request) {
    received.store(request.Body.size());
    return BackendAnswer::Text(200, "kept");
  });
  HttpRequest request(HttpMethod::Post, backend_.Url("/upload"));
  request.Body.assign(kSize, 0x5a);
  auto task = HttpClient::Send(std::move(request));
  // Only the idle wait runs: no poll, no dispatcher. The deadline only bounds a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (received.load() == 0 && std::chrono::steady_clock::now() < deadline)
    Engine::NetPump::IdleWait(0.005);
  ASSERT_EQ(received.load(), kSize) << "the idle wait did not move the upload";
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(HttpClient::ActiveCount(), 1u);
  ASSERT_TRUE(Await(task, 30.0));
  EXPECT_EQ(task.Result().StatusCode, 200);
  EXPECT_EQ(HttpClient::ActiveCount(), 0u);
}

TEST_F(HttpIdleWaitTest, TheTransferWaitAnswersFalseWhenNothingRuns) {
  ASSERT_EQ(HttpClient::ActiveCount(), 0u);
  EXPECT_FALSE(HttpClient::WaitAndTransfer(0.001));
}

}  // namespace
}  // namespace NetTest

// ---- Kept handles and the pump's wait ----

namespace NetTest {
namespace {

class HttpHandleReuseTest : public HttpClientTest {};

// The transport keeps the handles of finished transfers for the next ones: whatever the
// request before set (method, body, form, headers, stall watch, a failure) must not reach the
// request after.
TEST_F(HttpHandleReuseTest, TheRequestAfterCarriesNothingOfTheOneBefore) {
  backend_.Route("PUT", "/first", BackendAnswer::Text(200, "first"));
  backend_.Route("DELETE", "/first", BackendAnswer::Text(200, "first"));
  backend_.Route("POST", "/first", BackendAnswer::Text(200, "first"));
  backend_.Route("GET", "/dropped", BackendAnswer::Drop());
  backend_.Route("GET", "/second", BackendAnswer::Text(200, "second"));
  backend_.Route("POST", "/second", BackendAnswer::Text(200, "second"));

  HttpRequest put = Request(HttpMethod::Put, "/first");
  put.AddHeader("X-First", "1");
  put.SetBody("put body");
  HttpRequest deleteWithBody = Request(HttpMethod::Delete, "/first");
  deleteWithBody.SetBody("delete body");
  HttpRequest form = Request(HttpMethod::Post, "/first");
  form.FormParts.push_back({"f", "", "", Bytes("v")});
  HttpRequest dropped = Request(HttpMethod::Get, "/dropped");
  HttpRequest get = Request(HttpMethod::Get, "/second");
  HttpRequest post = Request(HttpMethod::Post, "/second");
  post.SetBody("plain");

  struct Case {
    const char* name;
    HttpRequest first;
    bool firstFails;
    HttpRequest second;
    std::string method;
    std::string body;
  };
  const std::vector<Case> cases = {
      {"a PUT with a body and a header, then a GET", put, false, get, "GET", ""},
      {"a DELETE with a body, then a POST", deleteWithBody, false, post, "POST", "plain"},
      {"a form upload, then a plain POST", form, false, post, "POST", "plain"},
      {"a failed transfer, then a GET", dropped, true, get, "GET", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.ClearJournal();
    if (c.firstFails) {
      EXPECT_THAT(FailureOf<Engine::HttpRequestError>(c.first),
                  HasSubstr(HttpFailureText::ClosedWithoutResponse));
    } else {
      EXPECT_EQ(Fetch(c.first).Text(), "first");
    }
    EXPECT_EQ(Fetch(c.second).Text(), "second");
    // (A dropped request on a kept-alive connection is resent once by curl itself.)
    auto seconds = backend_.Requests(c.method, "/second");
    ASSERT_EQ(seconds.size(), 1u);
    const BackendRequest& received = seconds.front();
    EXPECT_EQ(received.Index, backend_.Journal().back().Index) << "the second came last";
    EXPECT_EQ(received.Body, c.body);
    EXPECT_EQ(received.Header("X-First"), std::nullopt);
    EXPECT_THAT(received.Header("Content-Type").value_or(""), Not(HasSubstr("multipart")));
    if (c.method == "GET") {
      EXPECT_EQ(received.Header("Content-Length"), std::nullopt);
    }
  }
}

// The header list of the request before is kept for a request with the same headers: one
// whose headers or kind of body differ gets its own, and a list stays whole while a
// transfer that took it is still in flight after the next request changed the headers.
TEST_F(HttpHandleReuseTest, EachRequestSendsItsOwnHeadersWhenTheListIsKept) {
  backend_.Route("POST", "/h*", [](const BackendRequest& request) {
    return BackendAnswer::Text(200, request.Header("X-Id").value_or("none"));
  });
  auto withId = [&](const char* id, bool form) {
    HttpRequest request = Request(HttpMethod::Post, std::string("/h/") + id);
    if (*id != '\0') request.AddHeader("X-Id", id);
    if (form) {
      request.FormParts.push_back({"f", "", "", Bytes("v")});
    } else {
      request.SetBody("plain");
    }
    return request;
  };
  // Two in flight at once under one list, then a request with other headers before they end.
  auto first = HttpClient::Send(withId("1", false));
  auto again = HttpClient::Send(withId("1", false));
  auto other = HttpClient::Send(withId("2", false));
  ASSERT_TRUE(PumpUntil([&] {
    return first.IsCompleted() && again.IsCompleted() && other.IsCompleted();
  }));
  EXPECT_EQ(first.Result().Text(), "1");
  EXPECT_EQ(again.Result().Text(), "1");
  EXPECT_EQ(other.Result().Text(), "2");

  struct Case {
    const char* id;
    bool form;
    const char* answer;
  };
  const Case cases[] = {
      {"1", false, "1"}, {"1", true, "1"}, {"1", false, "1"}, {"", false, "none"}, {"3", true, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.form ? ", a form" : ", a plain body"));
    backend_.ClearJournal();
    EXPECT_EQ(Fetch(withId(c.id, c.form)).Text(), c.answer);
    ASSERT_EQ(backend_.Journal().size(), 1u);
    std::string type = backend_.Journal().front().Header("Content-Type").value_or("");
    // A form names its own type; a plain body gets none invented.
    EXPECT_EQ(type.starts_with("multipart/form-data"), c.form) << type;
    if (!c.form) {
      EXPECT_EQ(type, "");
    }
    EXPECT_EQ(backend_.Journal().front().Header("Expect"), std::nullopt);
  }
}

// A stall watch of the request before (its callback pointed at a transfer now gone) must not
// cut a later request that has none and pauses longer than that limit.
TEST_F(HttpHandleReuseTest, AStallWatchEndsWithItsRequest) {
  backend_.Route("GET", "/watched", BackendAnswer::Text(200, "watched"));
  backend_.Route("GET", "/slow", BackendAnswer::Text(200, std::string(4000, 's')).WithPause(100, 0.6));
  HttpRequest watched = Request(HttpMethod::Get, "/watched");
  watched.StallSeconds = 0.2;
  EXPECT_EQ(Fetch(watched).Text(), "watched");
  HttpResponse slow = Fetch(Request(HttpMethod::Get, "/slow"));
  EXPECT_EQ(slow.StatusCode, 200);
  EXPECT_EQ(slow.Text(), std::string(4000, 's'));
}

class HttpActivityWaitTest : public NetFixture {};

// A pump that waits between passes instead of spinning: the wait ends when the answer comes
// (a wait that ignored the sockets would sit out each of its 30 s limits, a pump that never
// waited would pass thousands of times during the answer's delay), and it completes nothing.
TEST_F(HttpActivityWaitTest, APumpThatWaitsOnTheSocketsGetsItsAnswer) {
  backend_.Route("GET", "/late", BackendAnswer::Text(200, "late").WithDelay(0.3));
  auto task = HttpClient::Send(HttpRequest(HttpMethod::Get, backend_.Url("/late")));
  int passes = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
    ++passes;
    const std::size_t ran = Engine::NetPump::PollAll() + Engine::Dispatcher::RunPending();
    if (ran != 0 || task.IsCompleted()) continue;
    EXPECT_TRUE(HttpClient::WaitForActivity(30.0));
    EXPECT_FALSE(task.IsCompleted()) << "the wait completed the request itself";
  }
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result().Text(), "late");
  EXPECT_LT(passes, 200);
}

// Nothing to wait for: no transfer, a start that failed, a cancellation seen, or a transfer
// that finished inside the idle wait. Each answers false at once, leaving it to Poll.
TEST_F(HttpActivityWaitTest, TheWaitAnswersFalseWhenPollHasTheNextStep) {
  EXPECT_FALSE(HttpClient::WaitForActivity(30.0)) << "nothing running";

  auto failed = HttpClient::Send(HttpRequest(HttpMethod::Get, "not an address"));
  EXPECT_FALSE(HttpClient::WaitForActivity(30.0)) << "a failed start";
  ASSERT_TRUE(Await(failed));

  backend_.Route("GET", "/slow", BackendAnswer::Text(200, "slow").WithDelay(30.0));
  Engine::CancellationTokenSource source;
  auto canceled = HttpClient::Send(HttpRequest(HttpMethod::Get, backend_.Url("/slow")),
                                   source.Token());
  PumpFrame();
  source.Cancel();
  EXPECT_FALSE(HttpClient::WaitForActivity(30.0)) << "a cancellation";
  ASSERT_TRUE(Await(canceled));
  EXPECT_TRUE(canceled.IsCanceled());

  backend_.Route("GET", "/quick", BackendAnswer::Text(200, "quick"));
  auto quick = HttpClient::Send(HttpRequest(HttpMethod::Get, backend_.Url("/quick")));
  // Only the idle wait moves it, until the answer is in (the deadline only bounds a hang).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (HttpClient::WaitForActivity(0.0) && std::chrono::steady_clock::now() < deadline) {
    Engine::NetPump::IdleWait(0.005);
  }
  EXPECT_FALSE(quick.IsCompleted());
  EXPECT_FALSE(HttpClient::WaitForActivity(30.0)) << "a transfer finished in the idle wait";
  ASSERT_TRUE(Await(quick));
  EXPECT_EQ(quick.Result().Text(), "quick");
}

}  // namespace
}  // namespace NetTest
