/*
 * Exercises JobApiClient over real loopback HTTP and checks both directions: the exact path,
 * headers and body that reach the backend, and the record or exception the caller gets back. A
 * test first routes an answer on the backend, then starts a call, pumps the world with Await until
 * the task ends, and only then reads the result and the journal of requests. The journal keeps
 * growing within a test, so a test that counts requests clears it, uses a path of its own or looks
 * at the last entry.
 */
#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tarv.AvatarWorker/JobApiClient.h"
#include "Tarv.AvatarWorker/JobProtocol.h"
#include "Tarv.AvatarWorker/WorkerConfig.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "tests/support/backend/JobBackend.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker {
namespace {

using TestSupport::BackendAnswer;

class JobApiClientTest : public ::testing::Test {
 protected:
  // The suffix is glued to the base address, which lets a test add trailing slashes and see that
  // they do not reach the request path.
  JobApiClient Client(std::string suffix = "") const {
    return JobApiClient(http_.BaseUrl() + suffix, "tok-en", 10.0);
  }

  // Runs the network until the task ends; its result or error is then read from it.
  template <class T>
  void Await(const Engine::Task<T>& task) {
    // The task moves on only while the world is pumped, so blocking on its result without this
    // loop would wait for an answer nobody delivers.
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20)) << "no answer";
  }

  template <class T>
  std::string ErrorOf(Engine::Task<T>& task) {
    try {
      (void)task.Result();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend http_;
};

TEST_F(JobApiClientTest, ConstructorRefusesBlankAddressThenBlankToken) {
  EXPECT_THROW(JobApiClient(" ", "t", 1), Engine::ArgumentError);
  try {
    // Both arguments are blank, yet the error must name baseUrl: the address is checked before the
    // token.
    JobApiClient("", "", 1);
    FAIL();
  } catch (const Engine::ArgumentError& e) {
    EXPECT_NE(std::string(e.what()).find("baseUrl"), std::string::npos);
  }
  try {
    JobApiClient("http://x", "  ", 1);
    FAIL();
  } catch (const Engine::ArgumentError& e) {
    EXPECT_NE(std::string(e.what()).find("token"), std::string::npos);
  }
  EXPECT_EQ(JobApiClient("http://x///", "t", 1).BaseUrl(), "http://x");

  WorkerConfig config;
  config.ApiBaseUrl = "http://y/";
  // The address alone is not enough: the config goes through the same blank-token check as the
  // constructor.
  EXPECT_THROW(JobApiClient::FromConfig(config), Engine::ArgumentError);  // no token
  config.ApiToken = "t";
  EXPECT_DOUBLE_EQ(JobApiClient::FromConfig(config).TimeoutSeconds(), 30.0);
}

TEST_F(JobApiClientTest, JobPathsEscapeEverythingOutsideTheUnreservedSet) {
  // An unescaped slash would split the id into two path segments, and a question mark would start
  // the query and cut off "/result".
  EXPECT_EQ(JobApiClient::BuildJobPath("a/b c?d", "result"), "/jobs/a%2Fb%20c%3Fd/result");
  EXPECT_EQ(JobApiClient::BuildJobPath("A-z_0.9~", "failure"), "/jobs/A-z_0.9~/failure");
  // Escaping works on UTF-8 bytes, not characters: this one letter is two bytes and so becomes two
  // escapes.
  EXPECT_EQ(JobApiClient::BuildJobPath("\xC3\xA9", "preview"), "/jobs/%C3%A9/preview");
}

TEST_F(JobApiClientTest, ClaimSendsTheRecordAndTheHeadersAndReadsAnswerShapes) {
  struct Case {
    const char* name;
    std::string answer;
    // A null answer or a missing Jobs field leaves an empty list, while an explicit null leaves no
    // list at all. Callers therefore have to test the optional before using it. Unknown fields
    // such as Extra are skipped.
    bool jobsPresent;
    std::size_t jobs;
  };
  const Case cases[] = {
      {"null answer", "null", true, 0},
      {"missing Jobs", R"({"ContentVersion":"v1"})", true, 0},
      {"null Jobs", R"({"ContentVersion":"v1","Jobs":null})", false, 0},
      {"two jobs", R"({"ContentVersion":"v1","Jobs":[{"Id":"1"},{"Id":"2","Extra":5}]})", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http_.Route("POST", std::string(JobProtocol::ClaimPath), BackendAnswer::Json(200, c.answer));
    // Without this the second case would find the first case's request too, and the count of one
    // below would fail.
    http_.ClearJournal();
    auto task = Client("///").ClaimJobsAsync("worker-1", 1, {});
    Await(task);
    const JobBatch batch = task.Result();
    EXPECT_EQ(batch.Jobs.has_value(), c.jobsPresent);
    if (batch.Jobs) {
      EXPECT_EQ(batch.Jobs->size(), c.jobs);
    }

    const auto requests = http_.Requests("POST", JobProtocol::ClaimPath);
    ASSERT_EQ(requests.size(), 1u);  // the three trailing slashes are gone
    const auto& r = requests[0];
    // Compared as text, so field names, their order and the absence of spaces are all fixed.
    EXPECT_EQ(r.Body, R"({"WorkerId":"worker-1","MaxJobs":1})");
    EXPECT_EQ(r.Header(JobProtocol::TokenHeader), std::optional<std::string>("tok-en"));
    EXPECT_EQ(r.Header("Accept"), std::optional<std::string>("application/json"));
    EXPECT_EQ(r.Header("Content-Type"), std::optional<std::string>("application/json"));
    EXPECT_EQ(r.Header(JobProtocol::ClientHeader),
              std::string(JobProtocol::ClientProduct) + Engine::Application::Version());
    // The token travels in the protocol's own header and must not be repeated in the standard one.
    EXPECT_FALSE(r.Header("Authorization").has_value());
  }
}

TEST_F(JobApiClientTest, StatusTable) {
  struct Case {
    int status;
    bool success;
  };
  // The whole range from 200 to 299 succeeds, and 304 does too, although its neighbour 300 is an
  // error. The 204 case has to succeed as well.
  for (const Case c : {Case{200, true}, Case{204, true}, Case{299, true}, Case{304, true},
                       Case{300, false}, Case{401, false}, Case{409, false}, Case{500, false}}) {
    SCOPED_TRACE(c.status);
    http_.Route("POST", "/jobs/*",
                BackendAnswer::Text(c.status, "body of " + std::to_string(c.status)));
    auto task = Client().FailJobAsync("j", "m", true, {});
    Await(task);
    if (c.success) {
      EXPECT_NO_THROW(task.Result());
      continue;
    }
    try {
      task.Result();
      ADD_FAILURE() << "no error";
    } catch (const JobApiException& e) {
      EXPECT_EQ(e.StatusCode(), c.status);
      // The backend's text is kept whole on the exception, so a caller can read the reason for the
      // refusal without parsing the message.
      EXPECT_EQ(e.ResponseBody(), "body of " + std::to_string(c.status));
      EXPECT_EQ(e.Url(), http_.Url("/jobs/j/failure"));
      const std::string message = e.what();
      // The status has to come before the address in the message.
      EXPECT_LT(message.find(std::to_string(c.status)), message.find(e.Url()));
    }
  }
}

TEST_F(JobApiClientTest, AnswersThatAreNotTheRecordFail) {
  // Three ways to miss the record under a status of 200: no JSON at all, a number where the list
  // belongs, and an array where the object belongs. All must end in the same exception type, not
  // in an empty batch.
  for (const char* body : {"not json", R"({"Jobs": 5})", R"([1])"}) {
    SCOPED_TRACE(body);
    http_.Route("POST", std::string(JobProtocol::ClaimPath), BackendAnswer::Json(200, body));
    auto task = Client().ClaimJobsAsync("w", 1, {});
    Await(task);
    EXPECT_THROW(task.Result(), Engine::SerializationError);
  }
}

TEST_F(JobApiClientTest, FailureReportIsJsonAndUploadsAreMultipartOnly) {
  http_.Route("POST", "/jobs/*", BackendAnswer::Json(200, "{}"));
  auto fail = Client().FailJobAsync("a/b", "it broke", false, {});
  Await(fail);
  // The backend sees the id still escaped, so "a/b" stays a single segment on the wire.
  auto failures = http_.Requests("POST", "/jobs/a%2Fb/failure");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].Body, R"({"Message":"it broke","Retryable":false})");

  UploadInfo preview;
  preview.Reference = "ref-1";
  auto previewTask = Client().UploadPreviewAsync("j1", preview, {1, 2, 3}, {});
  Await(previewTask);
  auto previews = http_.Requests("POST", "/jobs/j1/preview");
  ASSERT_EQ(previews.size(), 1u);
  const auto contentType = previews[0].Header("Content-Type").value_or("");
  EXPECT_EQ(contentType.rfind("multipart/form-data", 0), 0u) << contentType;
  const auto names = previews[0].HeaderNames();
  // Header names are case-insensitive in HTTP, so the count ignores case; a second header spelled
  // "content-type" would otherwise slip past.
  EXPECT_EQ(std::count_if(
                names.begin(), names.end(),
                [](const std::string& n) { return strcasecmp(n.c_str(), "Content-Type") == 0; }),
            1);  // the form's own, no JSON type beside it
  const auto parts = TestSupport::ParseMultipart(contentType, previews[0].Body);
  // Order matters as well as number: the metadata comes first and the image second.
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].Name, JobProtocol::MetadataField);
  // The preview's metadata: only the reference; the five numbers are 0 and the version null.
  EXPECT_EQ(
      parts[0].Bytes,
      R"({"Reference":"ref-1","Width":0,"Height":0,"FramesPerSecond":0,"FrameCount":0,"DurationMilliseconds":0,"AppVersion":null})");
  EXPECT_EQ(parts[1].Name, JobProtocol::ImageField);
  EXPECT_EQ(parts[1].FileName, std::optional<std::string>(JobProtocol::ImageFileName));
  EXPECT_EQ(parts[1].ContentType, JobProtocol::PngMediaType);
  EXPECT_EQ(parts[1].Bytes, std::string("\x01\x02\x03"));

  // The fields are given by position: 48 x 48 pixels, then 8 frames per second and 8 frames, which
  // makes 1000 ms. The image is one byte and the animation two different ones, so mixing them up
  // would show.
  auto result =
      Client().UploadResultAsync("j1", UploadInfo{"r", 48, 48, 8, 8, 1000, "1.0"}, {9}, {7, 7}, {});
  Await(result);
  auto results = http_.Requests("POST", "/jobs/j1/result");
  ASSERT_EQ(results.size(), 1u);
  const auto resultParts =
      TestSupport::ParseMultipart(results[0].Header("Content-Type").value_or(""), results[0].Body);
  // Metadata and image as in the preview, with the animation added as the third part.
  ASSERT_EQ(resultParts.size(), 3u);
  EXPECT_EQ(resultParts[2].Name, JobProtocol::AnimationField);
  EXPECT_EQ(resultParts[2].FileName, std::optional<std::string>(JobProtocol::AnimationFileName));
  EXPECT_EQ(resultParts[2].ContentType, JobProtocol::AnimationMediaType);
  EXPECT_EQ(resultParts[2].Bytes, std::string("\x07\x07"));
}

TEST_F(JobApiClientTest, InfoIsAGetWithoutBody) {
  http_.Route("GET", std::string(JobProtocol::InfoPath), BackendAnswer::Json(200, "null"));
  auto none = Client().GetInfoAsync({});
  Await(none);
  // Unlike a claim, where null becomes an empty batch, a null answer here is passed on as no info
  // at all.
  EXPECT_FALSE(none.Result().has_value());
  http_.Route("GET", std::string(JobProtocol::InfoPath),
              BackendAnswer::Json(200, R"({"QueuedJobs":3})"));
  auto info = Client().GetInfoAsync({});
  Await(info);
  EXPECT_EQ(info.Result()->QueuedJobs, 3);
  // Two GETs are in the journal by now, and back() picks the later one. With no body sent there is
  // no type to declare.
  EXPECT_FALSE(
      http_.Requests("GET", JobProtocol::InfoPath).back().Header("Content-Type").has_value());
}

}  // namespace
}  // namespace Tarv::AvatarWorker
