/*
 * Drives JobApiClient over loopback HTTP against the test suite's own job backend, so that the
 * backend's rules can be relied on by other tests. A job goes from queued to leased by a claim,
 * and from there to completed, failed or back to queued, by an upload, a failure report or the end
 * of the lease. The fixture's clock is a plain number which tests push forward, so leases run out
 * without waiting. Calls are tasks: Run waits for one and passes its exception on, and StatusOf
 * turns that exception into the HTTP status the test compares.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "Tarv.AvatarWorker/JobApiClient.h"
#include "engine/scene/Application.h"
#include "tests/support/backend/JobBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker {
namespace {

using TestSupport::JobState;

TEST(JobBackendMultipart, ParsesPartsAndRefusesBadBodies) {
  // The boundary is quoted here but bare in the body, so the parser has to strip the quotes before
  // it looks for delimiters.
  const std::string type = "multipart/form-data; boundary=\"b0\"";
  // The preview's data ends in CR LF and "--b", which is the delimiter "--b0" short of its last
  // character. A parser that matches a prefix would cut the data there.
  const std::string body =
      "--b0\r\nContent-Disposition: form-data; name=\"metadata\"\r\n\r\n{}\r\n"
      "--b0\r\nContent-Disposition: form-data; name=\"preview\"; filename=\"still.png\"\r\n"
      "Content-Type: image/png\r\n\r\n\x89PNG\r\n--b\r\n--b0--\r\n";
  const auto parts = TestSupport::ParseMultipart(type, body);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].Name, "metadata");
  EXPECT_FALSE(parts[0].FileName.has_value());
  EXPECT_EQ(parts[1].FileName, std::optional<std::string>("still.png"));
  EXPECT_EQ(parts[1].ContentType, "image/png");
  EXPECT_EQ(parts[1].Bytes, "\x89PNG\r\n--b");  // a near-delimiter inside the data stays data

  struct Case {
    const char* name;
    std::string type;
    std::string body;
  };
  // The first two cases reuse the good body, so the content type alone is at fault; the others
  // keep the good type and break one thing in the body.
  const Case bad[] = {
      {"not multipart", "application/json", body},
      {"no boundary", "multipart/form-data", body},
      {"no close delimiter", type, "--b0\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nxyz"},
      {"no disposition", type, "--b0\r\nContent-Type: text/plain\r\n\r\nx\r\n--b0--"},
      {"not form-data", type,
       "--b0\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\nx\r\n--b0--"},
      {"no name", type, "--b0\r\nContent-Disposition: form-data\r\n\r\nx\r\n--b0--"},
      {"head over 8 KiB", type, "--b0\r\nX: " + std::string(9000, 'a') + "\r\n\r\nx\r\n--b0--"},
  };
  for (const Case& c : bad)
    EXPECT_THROW(TestSupport::ParseMultipart(c.type, c.body), std::invalid_argument) << c.name;

  // Seventeen well-formed parts with a correct close delimiter: what is refused here is their
  // number.
  std::string many;
  for (int i = 0; i < 17; ++i)
    many += "--b0\r\nContent-Disposition: form-data; name=\"p\"\r\n\r\nx\r\n";
  EXPECT_THROW(TestSupport::ParseMultipart(type, many + "--b0--"), std::invalid_argument);
}

// Declaration order matters: jobs_ is built on http_, so http_ is declared first and destroyed
// after it.
class JobBackendTest : public ::testing::Test {
 protected:
  JobBackendTest() : jobs_(http_, Options()) {}
  TestSupport::JobBackendOptions Options() {
    TestSupport::JobBackendOptions options;
    options.Token = "tok";
    options.LeaseSeconds = 60;
    // Reads now_ at each call, so a test that adds to now_ moves the backend's time at once.
    options.Clock = [this] { return now_; };
    return options;
  }
  template <class T>
  T Run(Engine::Task<T> task) {
    // EXPECT, as ASSERT cannot be used in a function that returns a value. The limit of 20 ends a
    // hung call as a test failure.
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    return std::move(task).Result();
  }
  void Run(Engine::Task<void> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    std::move(task).Result();
  }
  // 200 stands for "nothing was thrown" and is not read from a response. An exception of another
  // type passes through and fails the test.
  int StatusOf(Engine::Task<void> task) {
    try {
      Run(std::move(task));
    } catch (const JobApiException& e) {
      return e.StatusCode();
    }
    return 200;
  }

  Orlith::Testing::TestWorld world_;
  TestSupport::LoopbackBackend http_;
  TestSupport::JobBackend jobs_;
  double now_ = 1000;
};

TEST_F(JobBackendTest, TokenMustMatchExactly) {
  jobs_.AddJob(R"({"Id":"a"})");
  // Near misses of "tok": one character more, one less, other case, and the scheme word taken into
  // the token. A prefix or case-blind comparison would let one through.
  for (const char* token : {"tokk", "to", "TOK", "Bearer tok"}) {
    JobApiClient client(http_.BaseUrl(), token, 10);
    try {
      Run(client.ClaimJobsAsync("w", 1, {}));
      ADD_FAILURE() << token;
    } catch (const JobApiException& e) {
      EXPECT_EQ(e.StatusCode(), 401) << token;
    }
  }
  // The refused claims must not have leased the job either.
  EXPECT_EQ(jobs_.CountIn(JobState::Queued), 1u);
}

TEST_F(JobBackendTest, LeasesExpireFailuresRequeueAndForeignResultsAre409) {
  jobs_.AddJob(R"({"Id":"a","Reference":"r"})");
  jobs_.AddJob(R"({"Id":"b"})");
  JobApiClient w1(http_.BaseUrl(), "tok", 10);
  JobBatch first = Run(w1.ClaimJobsAsync("w-1", 1, {}));
  ASSERT_EQ(first.Jobs->size(), 1u);
  EXPECT_EQ((*first.Jobs)[0].Id, std::optional<std::string>("a"));
  EXPECT_EQ(first.ContentVersion, std::optional<std::string>("v1"));
  // One client speaks for several workers, because the worker's name is an argument of each claim.
  EXPECT_EQ(Run(w1.ClaimJobsAsync("w-2", 1, {})).Jobs->front().Id, std::optional<std::string>("b"));
  EXPECT_TRUE(Run(w1.ClaimJobsAsync("w-3", 1, {})).Jobs->empty());

  // Both leases began at 1000 and last 60 s, so at 1061 b's has run out as well, and a claim for
  // up to five jobs gets two.
  now_ += 61;  // a's lease runs out: a is handed out again
  EXPECT_EQ(Run(w1.ClaimJobsAsync("w-3", 5, {})).Jobs->size(), 2u);
  EXPECT_EQ(jobs_.Job("a")->LeasedTo, "w-3");

  Run(w1.FailJobAsync("a", "tool crashed", true, {}));  // retryable: queued again
  EXPECT_EQ(jobs_.Job("a")->State, JobState::Queued);
  // A failure report carries no worker name; it is refused because a is queued and so has no
  // lease.
  EXPECT_EQ(StatusOf(w1.FailJobAsync("a", "late", false, {})), 409);  // no lease now
  EXPECT_EQ(StatusOf(w1.UploadResultAsync("a", {}, {1}, {2}, {})), 409);
  Run(w1.FailJobAsync("b", "bad key", false, {}));
  EXPECT_EQ(jobs_.Job("b")->State, JobState::Failed);
  EXPECT_EQ(jobs_.Job("b")->LastFailureMessage, std::optional<std::string>("bad key"));
  // An id the backend does not have gives 404, apart from the 409 of a known job without a lease.
  EXPECT_EQ(StatusOf(w1.FailJobAsync("nope", "x", true, {})), 404);
}

// The claim says how long it holds a job; the worker it is leased to may hold it longer,
// any other worker, or a lease that already ran out, gets 409.
TEST_F(JobBackendTest, TheLeaseHolderRenewsItsLeaseAndNoOneElseCan) {
  jobs_.AddJob(R"({"Id":"a"})");
  JobApiClient client(http_.BaseUrl(), "tok", 10);
  const JobBatch batch = Run(client.ClaimJobsAsync("w-1", 1, {}));
  EXPECT_EQ(batch.LeaseSeconds, std::optional<double>(60.0));
  // The clock runs 1000 (claim, held to 1060), 1050 (renewed to 1110), 1100 (still held), 1111
  // (run out).
  now_ += 50;
  Run(client.RenewLeaseAsync("a", "w-1", {}));
  now_ += 50;  // 100 s after the claim, 50 s after the renewal: still leased
  EXPECT_TRUE(Run(client.ClaimJobsAsync("w-2", 1, {})).Jobs->empty());
  EXPECT_EQ(StatusOf(client.RenewLeaseAsync("a", "w-2", {})), 409);
  // The refused attempt of w-2 is not counted as a renewal.
  EXPECT_EQ(jobs_.Job("a")->Renewals, 1);
  now_ += 11;  // the renewed lease runs out too
  EXPECT_EQ(StatusOf(client.RenewLeaseAsync("a", "w-1", {})), 409);
  EXPECT_EQ(jobs_.Job("a")->State, JobState::Queued);
  EXPECT_EQ(StatusOf(client.RenewLeaseAsync("nope", "w-1", {})), 404);
}

TEST_F(JobBackendTest, ResultsAreKeptPerJobInTheUploadsFolder) {
  const auto folder = std::filesystem::path(Engine::Application::TemporaryCachePath()) / "uploads";
  // A backend of its own, since the fixture's has no uploads folder set.
  TestSupport::LoopbackBackend http;
  TestSupport::JobBackendOptions options;
  options.Token = "tok";
  options.UploadsFolder = folder;
  TestSupport::JobBackend jobs(http, options);
  // The id holds a slash on purpose: the folder name must encode it as %2F, or the job would land
  // in a folder b inside a.
  jobs.AddJob(R"({"Id":"a/b"})");
  JobApiClient client(http.BaseUrl(), "tok", 10);
  // The claim has to come first, as an upload for a job without a lease is answered with 409.
  Run(client.ClaimJobsAsync("w", 1, {}));
  Run(client.UploadResultAsync("a/b", UploadInfo{"r", 1, 1, 1, 1, 1, "v"}, {'P'}, {'W'}, {}));
  EXPECT_EQ(jobs.Job("a/b")->State, JobState::Completed);
  EXPECT_TRUE(std::filesystem::exists(folder / "a%2Fb" / "metadata.json"));
  EXPECT_TRUE(std::filesystem::exists(folder / "a%2Fb" / "still.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "a%2Fb" / "avatar.webp"));
}

// A job that failed once (retryable) and then succeeded has its outputs and no failure file:
// the folder tells the job's last state, not its history.
TEST_F(JobBackendTest, ARetriedJobThatSucceedsLeavesNoFailureFile) {
  const auto folder = std::filesystem::path(Engine::Application::TemporaryCachePath()) / "retried";
  TestSupport::LoopbackBackend http;
  TestSupport::JobBackendOptions options;
  options.Token = "tok";
  options.UploadsFolder = folder;
  TestSupport::JobBackend jobs(http, options);
  jobs.AddJob(R"({"Id":"job-1"})");
  JobApiClient client(http.BaseUrl(), "tok", 10);
  Run(client.ClaimJobsAsync("w", 1, {}));
  Run(client.FailJobAsync("job-1", "the encoder was missing", true, {}));
  ASSERT_TRUE(std::filesystem::exists(folder / "job-1" / "failure.json"));
  // ASSERT, because without this second lease the upload below would be refused and its failure
  // would hide the cause.
  ASSERT_EQ(Run(client.ClaimJobsAsync("w", 1, {})).Jobs->size(), 1u);
  Run(client.UploadResultAsync("job-1", UploadInfo{"r", 1, 1, 1, 1, 1, "v"}, {'P'}, {'W'}, {}));
  EXPECT_EQ(jobs.Job("job-1")->State, JobState::Completed);
  EXPECT_TRUE(std::filesystem::exists(folder / "job-1" / "still.png"));
  EXPECT_FALSE(std::filesystem::exists(folder / "job-1" / "failure.json"));
}

}  // namespace
}  // namespace Tarv::AvatarWorker
