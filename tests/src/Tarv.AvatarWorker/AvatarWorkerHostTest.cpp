/*
 * Drives the avatar worker host against a loopback job API on virtual time and checks job states,
 * request order, status fields and log lines. A typical test queues jobs, installs onStages_ to
 * gate or fail named steps, starts the host, then pumps the world with RunUntil until a condition
 * holds. Configuration, routes and onStages_ must be set before StartHost; stages_ stays empty
 * until the host has got that far, so conditions that may run early test it for null first. A
 * gated step freezes the pipeline at a known point, which lets a test inspect the render slot, the
 * upload slot and the upload gate between them. Table suites use one test body for rows that
 * differ in setup and expected outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Tarv.AvatarWorker/AvatarWorkerHost.h"
#include "Tarv.AvatarWorker/FrameProcessor.h"
#include "Tarv.AvatarWorker/JobProtocol.h"
#include "Tarv.AvatarWorker/PendingJobFile.h"
#include "Tarv.AvatarWorker/WorkerTexts.h"
#include "engine/content/Addressables.h"
#include "engine/content/InvalidKeyError.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/Player.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "tests/src/Tarv.AvatarWorker/WorkerHostFixture.h"

namespace Tarv::AvatarWorker {
namespace {

using Testing::WorkerHostFixture;
using TestSupport::BackendAnswer;
using TestSupport::JobState;

// Answers the position of the first match, or log.size() when the entry is missing. An EXPECT_LT
// whose left entry was never logged therefore fails, and comparing the result with the size
// doubles as a presence test.
std::size_t IndexIn(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

// Adds nothing to the fixture; it gives the TEST_F cases below a suite name of their own.
class AvatarWorkerHostTest : public WorkerHostFixture {};

// Uses plain TEST under a separate suite name because IsRetryable is static and needs no host, and
// googletest does not allow TEST and TEST_F to share one suite.
TEST(AvatarWorkerHostRetry, OnlyKeyAndArgumentErrorsAreFinal) {
  struct Case {
    const char* name;
    std::exception_ptr error;
    bool retryable;
  };
  // make_exception_ptr stores the static type of its argument, so each row passes a concrete error
  // object. A null error counts as retryable, and so does a plain std::runtime_error: an error
  // kind unknown to the host sends the job back instead of ending it.
  const Case cases[] = {
      {"none", nullptr, true},
      {"invalid key", std::make_exception_ptr(Engine::InvalidKeyError("k")), false},
      {"argument", std::make_exception_ptr(Engine::ArgumentError("a")), false},
      {"argument null", std::make_exception_ptr(Engine::ArgumentNullError("a")), false},
      {"argument range", std::make_exception_ptr(Engine::ArgumentOutOfRangeError("a")), false},
      {"invalid operation", std::make_exception_ptr(Engine::InvalidOperationError("o")), true},
      {"format", std::make_exception_ptr(Engine::FormatError("f")), true},
      {"timeout", std::make_exception_ptr(Engine::TimeoutError("t")), true},
      {"network", std::make_exception_ptr(Engine::HttpRequestError("n")), true},
      {"job API", std::make_exception_ptr(JobApiException("u", 500, "")), true},
      {"std", std::make_exception_ptr(std::runtime_error("s")), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AvatarWorkerHost::IsRetryable(c.error), c.retryable) << c.name;
}

// Pins the overlap of the pipeline: one job may upload while the next one renders, but two uploads
// never run side by side. Holding "encode" keeps j1 in its upload, so j2 finishes its render and
// has to wait for the single upload slot.
TEST_F(AvatarWorkerHostTest, TwoJobsOfOneAnswerUploadInOrderWhileTheNextRenders) {
  ClaimOnce({"j1", "j2"});
  onStages_ = [](Testing::RecordingStages& stages) { stages.Gate("encode"); };
  auto host = StartHost();

  // Job 1 uploads (held in its encode step) while job 2 renders and then waits at the gate.
  ASSERT_TRUE(RunUntil([&] { return stages_ && stages_->Waiting("encode"); }));
  ASSERT_TRUE(
      RunUntil([&] { return WorkerStatus::RenderStep() == WorkerTexts::StepWaitingForUpload; }));
  EXPECT_EQ(WorkerStatus::RenderJobId(), "j2");
  EXPECT_EQ(WorkerStatus::UploadJobId(), "j1");
  EXPECT_EQ(WorkerStatus::UploadStepIndex(), 1);
  // The gate holds one permit. It reads 0 while j1 uploads and must be back at 1 once both jobs
  // are done, otherwise a later upload would wait forever.
  EXPECT_EQ(host->UploadGate().CurrentCount(), 0);
  // Renders themselves do not overlap: j1's render has ended before j2's begins.
  EXPECT_LT(IndexIn(stages_->Log, "rendered j1"), IndexIn(stages_->Log, "render j2"));

  // Opening releases j1, and the gate is armed again before the world runs another frame, so j2
  // stops at the same step instead of passing straight through.
  stages_->Open("encode");
  stages_->Gate("encode");
  ASSERT_TRUE(RunUntil([&] { return stages_->Waiting("encode"); }));  // job 2's upload
  EXPECT_EQ(WorkerStatus::UploadJobId(), "j2");
  // j2 has moved from the render slot to the upload slot, and with no third job the render slot is
  // empty.
  EXPECT_TRUE(WorkerStatus::RenderJobId().empty());
  stages_->Open("encode");
  ASSERT_TRUE(RunUntil([&] { return WorkerStatus::CompletedCount() == 2; }));
  EXPECT_EQ(WorkerStatus::FailedCount(), 0);
  EXPECT_EQ(host->UploadGate().CurrentCount(), 1);

  // Previews before results; job 1's result before job 2's.
  const auto journal = http_.Journal();
  // Finds the first request for a path. A path that was never requested gives the largest size_t,
  // so a missing request on the left of EXPECT_LT fails the check.
  auto at = [&](const std::string& path) {
    for (const auto& r : journal)
      if (r.Path == path) return r.Index;
    return static_cast<std::size_t>(-1);
  };
  EXPECT_LT(at("/jobs/j1/preview"), at("/jobs/j1/result"));
  EXPECT_LT(at("/jobs/j2/preview"), at("/jobs/j2/result"));
  EXPECT_LT(at("/jobs/j1/result"), at("/jobs/j2/result"));

  const auto j1 = jobs_.Job("j1");
  ASSERT_TRUE(j1.has_value());
  EXPECT_EQ(j1->State, JobState::Completed);
  // The metadata must agree with itself: 8 frames at 8 frames per second last 8 / 8 = 1 second,
  // hence 1000 milliseconds.
  const auto meta = nlohmann::json::parse(j1->Metadata);
  EXPECT_EQ(meta["Reference"], "ref-j1");
  EXPECT_EQ(meta["Width"], 48);
  EXPECT_EQ(meta["Height"], 48);
  EXPECT_EQ(meta["FramesPerSecond"], 8);
  EXPECT_EQ(meta["FrameCount"], 8);
  EXPECT_EQ(meta["DurationMilliseconds"], 1000);
  EXPECT_EQ(meta["AppVersion"], Engine::Application::Version());
  EXPECT_EQ(j1->Animation, "WEBP");
  // The explicit length of 3 is needed because the first byte is zero; built from the literal
  // alone, the string would end there and be empty.
  EXPECT_EQ(j1->Still, std::string("\x00\x40\x30", 3));  // the first reduced frame
  // The preview goes out with a frame count of 0, while the result of the same job reports 8.
  EXPECT_EQ(nlohmann::json::parse(j1->PreviewMetadata)["FrameCount"], 0);
  EXPECT_EQ(IndexIn(stages_->Log, "preview 64") < stages_->Log.size(),
            true);  // from the capture size

  // The empty answer after a batch came at once; the next poll waits the pause.
  const std::size_t claims = http_.Requests("POST", JobProtocol::ClaimPath).size();
  EXPECT_GE(claims, 2u);
  // The two runs bracket the poll pause: no claim within 4.5 s, exactly one more by 5.5 s.
  // Changing the pause in the host means changing these numbers, and the similar ones in the poll
  // failure and stop tests.
  world_.RunForSettled(4.5);
  EXPECT_EQ(http_.Requests("POST", JobProtocol::ClaimPath).size(), claims);
  world_.RunForSettled(1.0);
  EXPECT_EQ(http_.Requests("POST", JobProtocol::ClaimPath).size(), claims + 1);
  EXPECT_EQ(WorkerStatus::Phase(), WorkerPhase::Idle);
  // These are process-wide settings that a started host applies. The refused start test relies on
  // the value 10 as the sign that they were touched.
  EXPECT_EQ(Engine::Application::TargetFrameRate(), 10);
  EXPECT_TRUE(Engine::Application::RunInBackground());
  EXPECT_EQ(Engine::Screen::Width(), 800);
  EXPECT_EQ(Engine::Screen::Height(), 450);
}

// One row per way a job can end badly, each run against the loopback job API.
struct FailureCase {
  // Becomes the suffix of the test name, so it must be unique within the table and hold only
  // letters, digits and underscores.
  const char* name;
  const char* version;                              // of the claim answer
  std::function<void(WorkerHostFixture&)> arrange;  // before the host starts
  JobState state;                                   // the job afterwards at the job API
  // Counts the failure posts the worker sent, whatever the answer was; a report answered with 500
  // still counts as 1.
  int failureReports;
  // Stays empty when the job API recorded no report, either because none was sent or because a
  // routed answer took its place.
  std::optional<bool> retryable;  // of the last failure report
  int failed;
  int skipped;
};

// WorkerHostFixture is already a test class, so the parameter comes in through WithParamInterface
// rather than TestWithParam, which would bring in a second test base.
class AvatarWorkerFailureTable : public WorkerHostFixture,
                                 public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AvatarWorkerFailureTable, JobEndsAsExpectedAndTheGateIsFree) {
  const FailureCase& c = GetParam();
  ClaimOnce({"j1"}, c.version);
  c.arrange(*this);
  auto host = StartHost();
  // Waits for three things together: a job has been counted, the host holds no job and the upload
  // gate is free. Waiting for the counter alone would make the checks below depend on the order in
  // which the host does its cleanup.
  ASSERT_TRUE(RunUntil([&] {
    return WorkerStatus::FailedCount() + WorkerStatus::SkippedCount() +
                   WorkerStatus::CompletedCount() >=
               1 &&
           host->HeldJobIds().empty() && host->UploadGate().CurrentCount() == 1;
  }));
  // Gives a surplus report half a second to arrive, so that the exact count below would catch it.
  world_.RunForSettled(0.5);
  const auto job = jobs_.Job("j1");
  ASSERT_TRUE(job.has_value());
  EXPECT_EQ(job->State, c.state);
  EXPECT_EQ(static_cast<int>(Posts("/jobs/j1/failure").size()), c.failureReports);
  EXPECT_EQ(job->LastFailureRetryable, c.retryable);
  EXPECT_EQ(WorkerStatus::FailedCount(), c.failed);
  EXPECT_EQ(WorkerStatus::SkippedCount(), c.skipped);
  EXPECT_EQ(host->UploadGate().CurrentCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AvatarWorkerFailureTable,
    ::testing::Values(
        FailureCase{"result_409_is_skipped_without_a_report", "v1",
                    [](WorkerHostFixture& f) {
                      // The wildcard covers the preview as well as the result. A 409 means the
                      // lease belongs to another worker, so the job counts as skipped, not failed,
                      // and no failure is posted. The job API's own handling never sees the posts,
                      // which leaves the job Leased.
                      f.http_.Route("POST", "/jobs/j1/*",
                                    BackendAnswer::Json(409, R"({"error":"leased elsewhere"})"));
                    },
                    JobState::Leased, 0, std::nullopt, 0, 1},
        FailureCase{"result_500_is_reported_retryable", "v1",
                    [](WorkerHostFixture& f) {
                      auto& t = f;
                      // Only the result post is overridden. The failure report still reaches the
                      // job API, which puts the job back to Queued.
                      t.http_.Route("POST", "/jobs/j1/result", BackendAnswer::Json(500, "{}"));
                    },
                    JobState::Queued, 1, true, 1, 0},
        FailureCase{"encoder_failure_is_retryable", "v1",
                    [](WorkerHostFixture& f) {
                      f.onStages_ = [](Testing::RecordingStages& s) {
                        s.FailFor("encode", "", [] {
                          return std::make_exception_ptr(
                              Engine::InvalidOperationError("img2webp exited with 3"));
                        });
                      };
                    },
                    JobState::Queued, 1, true, 1, 0},
        FailureCase{"unknown_part_key_is_final", "v1",
                    [](WorkerHostFixture& f) {
                      f.onStages_ = [](Testing::RecordingStages& s) {
                        // An invalid key is one of the final errors in the IsRetryable table, so
                        // the report carries false and the job ends as Failed rather than Queued.
                        s.FailFor("render", "j1", [] {
                          return std::make_exception_ptr(
                              Engine::InvalidKeyError("part key 'x' is unknown"));
                        });
                      };
                    },
                    JobState::Failed, 1, false, 1, 0},
        FailureCase{"catalogue_404_is_retryable", "v1",
                    [](WorkerHostFixture& f) {
                      auto& t = f;
                      // This inner callback runs after arrange has returned, once the stages
                      // exist. Its captured reference names the fixture, which is still alive
                      // then, and the catalogue address is built from the configuration at that
                      // moment.
                      t.onStages_ = [&t](Testing::RecordingStages& s) {
                        s.content->Failing.insert(t.config_.BuildCatalogUrl("v1"));
                      };
                    },
                    JobState::Queued, 1, true, 1, 0},
        FailureCase{"empty_version_is_retryable", "", [](WorkerHostFixture&) {}, JobState::Queued,
                    1, true, 1, 0},
        FailureCase{"failure_report_500_still_frees_the_gate", "v1",
                    [](WorkerHostFixture& f) {
                      auto& t = f;
                      t.http_.Route("POST", "/jobs/j1/result", BackendAnswer::Json(500, "{}"));
                      // With the report refused as well, the job API learns nothing: the job stays
                      // Leased and no retryable flag is recorded. The worker still counts one
                      // failure and must release the gate, or the next upload would hang.
                      t.http_.Route("POST", "/jobs/j1/failure", BackendAnswer::Json(500, "{}"));
                    },
                    JobState::Leased, 1, std::nullopt, 1, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A render error ends the job before any upload step. Nothing but the failure report is sent for
// "bad", and "good" from the same answer must still get through the gate.
TEST_F(AvatarWorkerHostTest, FailedRenderNeverTakesTheGateAndTheNextJobStillUploads) {
  ClaimOnce({"bad", "good"});
  onStages_ = [](Testing::RecordingStages& s) {
    s.FailFor("render", "bad",
              [] { return std::make_exception_ptr(Engine::InvalidOperationError("no avatar")); });
  };
  auto host = StartHost();
  ASSERT_TRUE(RunUntil([&] { return WorkerStatus::CompletedCount() == 1; }));
  EXPECT_EQ(WorkerStatus::FailedCount(), 1);
  EXPECT_TRUE(Posts("/jobs/bad/preview").empty());
  EXPECT_TRUE(Posts("/jobs/bad/result").empty());
  EXPECT_EQ(jobs_.Job("good")->State, JobState::Completed);
  // The text of the thrown error reaches the job API unchanged.
  EXPECT_EQ(jobs_.Job("bad")->LastFailureMessage, std::optional<std::string>("no avatar"));
  EXPECT_EQ(jobs_.Job("bad")->State, JobState::Queued);  // retryable
}

TEST_F(AvatarWorkerHostTest, CatalogueLoadsOncePerVersionAndAFailedLoadIsRetried) {
  ClaimOnce({"a1", "a2", "a3", "a4"});
  std::string failing;
  onStages_ = [&](Testing::RecordingStages& s) {
    failing = config_.BuildCatalogUrl("v1");
    s.content->Failing.insert(failing);
  };
  auto host = StartHost();
  ASSERT_TRUE(RunUntil([&] { return stages_ && !stages_->content->Loads.empty(); }));
  // Cleared as soon as the first load is recorded, so that one fails and the next succeeds. Of the
  // four jobs one fails and three complete, which makes up the 4 awaited below.
  stages_->content->Failing.clear();
  ASSERT_TRUE(
      RunUntil([&] { return WorkerStatus::CompletedCount() + WorkerStatus::FailedCount() == 4; }));
  // a1 fails in the catalogue step (no version recorded), a2 loads again, a3 and a4 load nothing.
  EXPECT_EQ(stages_->content->Loads, (std::vector<std::string>{failing, failing}));
  EXPECT_EQ(WorkerStatus::FailedCount(), 1);
  EXPECT_EQ(stages_->catalog.LoadedVersion(), std::optional<std::string>("v1"));
}

TEST_F(AvatarWorkerHostTest, PollFailureShowsErrorPausesAndRecovers) {
  // The answers are given in order: the first claim gets a 500, the second a valid answer without
  // jobs.
  http_.Route(
      "POST", std::string(JobProtocol::ClaimPath),
      std::vector<BackendAnswer>{BackendAnswer::Json(500, "down"),
                                 BackendAnswer::Json(200, R"({"ContentVersion":"v1","Jobs":[]})")});
  StartHost();
  ASSERT_TRUE(RunUntil([&] { return WorkerStatus::Phase() == WorkerPhase::Error; }));
  EXPECT_NE(WorkerStatus::LastError().find("500"), std::string::npos);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "poll failed"));
  // A failed poll is followed by a pause like the one after an empty answer; retrying at once
  // would show a second claim here.
  world_.RunForSettled(4.5);
  EXPECT_EQ(http_.Requests("POST", JobProtocol::ClaimPath).size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return WorkerStatus::Phase() == WorkerPhase::Idle; }));
  EXPECT_EQ(http_.Requests("POST", JobProtocol::ClaimPath).size(), 2u);
  // A successful poll clears the error text, and the content version is taken from the answer even
  // though it holds no jobs.
  EXPECT_TRUE(WorkerStatus::LastError().empty());
  EXPECT_EQ(WorkerStatus::ContentVersion(), "v1");
}

// One configuration or scene mistake that must stop the host before its first claim.
struct RefusedStart {
  const char* name;
  std::function<void(WorkerConfig&)> change;
  bool withParent;
  // A part of the expected text, searched for anywhere in the phase text.
  const char* message;
};

class AvatarWorkerRefusedStart : public WorkerHostFixture,
                                 public ::testing::WithParamInterface<RefusedStart> {};

TEST_P(AvatarWorkerRefusedStart, RunEndsInErrorWithoutPolling) {
  const RefusedStart& c = GetParam();
  c.change(config_);
  auto host = StartHost(c.withParent);
  // A refused run counts as drained, so code that waits for the host to finish does not hang on a
  // bad configuration.
  ASSERT_TRUE(RunUntil([&] { return host->IsDrained(); }));
  EXPECT_EQ(WorkerStatus::Phase(), WorkerPhase::Error);
  EXPECT_NE(WorkerStatus::PhaseText().find(c.message), std::string::npos)
      << WorkerStatus::PhaseText();
  // rfind with position 0 can match only at the start, so this is a "starts with" test. The same
  // idiom is used for event texts further down.
  EXPECT_EQ(WorkerStatus::PhaseText().rfind(WorkerTexts::RunFailedPrefix, 0), 0u);
  EXPECT_EQ(WorkerStatus::Events().back().Text, WorkerStatus::PhaseText());
  EXPECT_EQ(world_.LogCount(Engine::LogType::Exception), 1u);
  // Ten virtual seconds are longer than the poll pause, so a loop that had survived the refusal
  // would have claimed by now.
  world_.RunForSettled(10);
  EXPECT_TRUE(http_.Requests("POST", JobProtocol::ClaimPath).empty());
  // Checked for the missing parent alone: that refusal comes before the frame rate is set and
  // before any stages are created.
  if (!c.withParent) {
    EXPECT_NE(Engine::Application::TargetFrameRate(), 10);  // refused before any setting changed
    EXPECT_FALSE(stages_);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AvatarWorkerRefusedStart,
    ::testing::Values(
        RefusedStart{"no_token", [](WorkerConfig& c) { c.ApiToken.reset(); }, true, "token"},
        RefusedStart{"no_avatar_parent", [](WorkerConfig&) {}, false, "avatar parent"},
        RefusedStart{"output_above_capture", [](WorkerConfig& c) { c.OutputSize = 128; }, true,
                     "OutputSize 128 is above CaptureSize 64"},
        RefusedStart{"pixels_per_unit_0", [](WorkerConfig& c) { c.PixelsPerUnit = 0; }, true,
                     "PixelsPerUnit"}),
    [](const ::testing::TestParamInfo<RefusedStart>& info) {
      return std::string(info.param.name);
    });

// With 41 jobs, unloads are due after the 20th and the 40th render, and one job is left over. That
// shows both that the counter repeats and that it restarts from zero.
TEST_F(AvatarWorkerHostTest, EveryTwentiethRenderStageEndIsFollowedByAnUnload) {
  std::vector<std::string> ids;
  for (int i = 0; i < 41; ++i) ids.push_back("u" + std::to_string(i));
  ClaimOnce(ids);
  // A failed render counts like a finished one.
  onStages_ = [](Testing::RecordingStages& s) {
    // The gate also holds u3 before it fails, so the loop below sees one wait per job, the failing
    // one included.
    s.FailFor("render", "u3", [] { return std::make_exception_ptr(Engine::ArgumentError("x")); });
    s.Gate("render");
  };
  auto host = StartHost();
  for (int job = 0; job < 41; ++job) {
    ASSERT_TRUE(RunUntil([&] { return stages_ && stages_->Waiting("render"); })) << job;
    // Integer division gives the expected count: jobs 0 to 19 see 0 unloads, jobs 20 to 39 see 1
    // and job 40 sees 2.
    EXPECT_EQ(stages_->Unloads, job / 20) << job;  // before job N renders, N / 20 unloads ran
    stages_->Open("render");
    // Job 40 is the last, so the gate is left open after it.
    if (job < 40) stages_->Gate("render");
  }
  ASSERT_TRUE(
      RunUntil([&] { return WorkerStatus::CompletedCount() + WorkerStatus::FailedCount() == 41; }));
  EXPECT_EQ(stages_->Unloads, 2);
  EXPECT_EQ(host->JobsSinceUnload(), 1);
  EXPECT_EQ(WorkerStatus::FailedCount(), 1);
}

TEST_F(AvatarWorkerHostTest, PreviewFailureNeitherDelaysNorFailsTheResult) {
  jobs_.AddJob(Job("p1"));
  // Only the preview is refused. The job still completes, and the failure shows up as a warning
  // and an event instead of a failed job.
  http_.Route("POST", "/jobs/p1/preview", BackendAnswer::Json(503, "{}"));
  auto host = StartHost();
  ASSERT_TRUE(RunUntil([&] { return WorkerStatus::CompletedCount() == 1; }));
  EXPECT_EQ(jobs_.Job("p1")->State, JobState::Completed);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "preview upload failed"));
  const auto& events = WorkerStatus::Events();
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const WorkerEvent& e) {
    return e.Text.rfind(WorkerTexts::PreviewFailedPrefix, 0) == 0;
  }));
}

TEST_F(AvatarWorkerHostTest, ResultWaitsForASlowPreview) {
  jobs_.AddJob(Job("s1"));
  onStages_ = [](Testing::RecordingStages& s) { s.Gate("preview"); };
  auto host = StartHost();
  // Both conditions are needed: the preview is in flight and the upload has begun its own steps.
  // The quiet second that follows then shows the result being held back by the preview, not by a
  // late start.
  ASSERT_TRUE(RunUntil([&] {
    return stages_ && stages_->Waiting("preview") && WorkerStatus::UploadStepIndex() == 1;
  }));
  world_.RunForSettled(1.0);
  EXPECT_TRUE(Posts("/jobs/s1/result").empty());
  stages_->Open("preview");
  ASSERT_TRUE(RunUntil([&] { return WorkerStatus::CompletedCount() == 1; }));
  EXPECT_LT(Posts("/jobs/s1/preview").front().Index, Posts("/jobs/s1/result").front().Index);
}

// g1 is held inside its upload and g2 waits at the gate when the game object goes away, so both
// the upload slot and the render slot are occupied.
TEST_F(AvatarWorkerHostTest, DestroyAtTheGateEndsSilentlyAndReportsHeldJobsRetryable) {
  ClaimOnce({"g1", "g2"});
  onStages_ = [](Testing::RecordingStages& s) { s.Gate("encode"); };
  auto host = StartHost();
  ASSERT_TRUE(
      RunUntil([&] { return WorkerStatus::RenderStep() == WorkerTexts::StepWaitingForUpload; }));
  const auto phase = WorkerStatus::Phase();
  const auto eventCount = WorkerStatus::Events().size();
  // A shared pointer of its own keeps the host object alive after Destroy, so IsDrained can still
  // be asked while the run winds down.
  auto keep = std::static_pointer_cast<AvatarWorkerHost>(host.Get()->shared_from_this());
  Engine::Object::Destroy(host->GetGameObject());
  ASSERT_TRUE(RunUntil([&] { return keep->IsDrained(); }));
  EXPECT_EQ(WorkerStatus::Phase(), phase);
  EXPECT_EQ(WorkerStatus::Events().size(), eventCount);  // no error event
  EXPECT_EQ(WorkerStatus::RenderJobId(), "g2");          // left shown where it was
  EXPECT_EQ(world_.FailureCount(), 0u);
  // The reports are awaited separately because draining does not prove that they have arrived. One
  // is due for each held job, and both jobs go back to Queued.
  ASSERT_TRUE(RunUntil([&] {
    return Posts("/jobs/g1/failure").size() == 1 && Posts("/jobs/g2/failure").size() == 1;
  }));
  EXPECT_EQ(jobs_.CountIn(JobState::Queued), 2u);
  EXPECT_TRUE(Posts("/jobs/g1/result").empty());
}

TEST_F(AvatarWorkerHostTest, StopFinishesTheJobInProgressThenClaimsNoMore) {
  jobs_.AddJob(Job("t1"));
  jobs_.AddJob(Job("t2"));
  onStages_ = [](Testing::RecordingStages& s) { s.Gate("render"); };
  auto host = StartHost();
  ASSERT_TRUE(RunUntil([&] { return stages_ && stages_->Waiting("render"); }));
  // The stop arrives while t1 is still rendering. t1 goes on through render and upload, and the
  // single claim counted below shows that the loop did not ask for t2 afterwards.
  host->RequestStop();
  stages_->Open("render");
  ASSERT_TRUE(RunUntil([&] { return host->IsDrained(); }));
  EXPECT_EQ(jobs_.Job("t1")->State, JobState::Completed);
  EXPECT_EQ(jobs_.Job("t2")->State, JobState::Queued);
  EXPECT_EQ(http_.Requests("POST", JobProtocol::ClaimPath).size(), 1u);
  EXPECT_TRUE(Posts("/jobs/t1/failure").empty());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(AvatarWorkerHostTest, StopDuringThePauseEndsTheRunAtOnce) {
  auto host = StartHost();
  ASSERT_TRUE(RunUntil([&] { return WorkerStatus::Phase() == WorkerPhase::Idle; }));
  host->RequestStop();
  ASSERT_TRUE(RunUntil([&] { return host->IsDrained(); }));
  // The poll pause lasts longer than 4.5 s, so ending before 4 s means the stop interrupted the
  // pause instead of waiting it out.
  EXPECT_LT(Engine::Time::RealtimeSinceStartup(), 4.0f);
  EXPECT_EQ(http_.Requests("POST", JobProtocol::ClaimPath).size(), 1u);
}

// Shows the difference between the two ways to end: RequestStop lets the upload finish, Abort
// gives the job back at once.
TEST_F(AvatarWorkerHostTest, AbortMidUploadReportsTheJobRetryableAndNeverUploadsIt) {
  ClaimOnce({"x1"});
  onStages_ = [](Testing::RecordingStages& s) { s.Gate("encode"); };
  auto host = StartHost();
  ASSERT_TRUE(RunUntil([&] { return stages_ && stages_->Waiting("encode"); }));
  host->RequestStop();
  world_.RunForSettled(1.0);
  EXPECT_FALSE(host->IsDrained());  // a stop waits for the upload
  host->Abort();
  // The run drains although the encode step is still blocked: an abort does not wait for pixel
  // work that is under way.
  ASSERT_TRUE(RunUntil([&] { return host->IsDrained(); }));
  const auto job = jobs_.Job("x1");
  EXPECT_EQ(job->State, JobState::Queued);
  EXPECT_EQ(job->LastFailureRetryable, std::optional<bool>(true));
  EXPECT_EQ(WorkerStatus::UploadJobId(), "x1");  // left in its slot

  // The pixel work ends later; its upload sees the cancel, sends nothing and frees the gate.
  stages_->Open("encode");
  // The gate is released when the held work returns, which may be well after the host reports
  // itself drained.
  ASSERT_TRUE(RunUntil([&] { return host->UploadGate().CurrentCount() == 1; }));
  world_.RunForSettled(1.0);
  EXPECT_TRUE(Posts("/jobs/x1/result").empty());
  // Still one report: the upload that wakes up late must not report the job a second time.
  EXPECT_EQ(Posts("/jobs/x1/failure").size(), 1u);
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// A render four leases long: the worker renews the lease while it renders and uploads, so
// the job API never hands the job out again, the worker claims it once and its result lands.
TEST_F(AvatarWorkerHostTest, ARenderLongerThanTheLeaseKeepsItsJobByRenewingTheLease) {
  // The job API's clock follows the worker's virtual time (set once a frame, read on the
  // backend's thread).
  std::atomic<double> now{0.0};
  // Removes the loop callback when the test ends. It is declared after now, so it is destroyed
  // first and the callback can never write to a dead variable.
  struct Clock {
    std::uint64_t id;
    ~Clock() { Engine::Player::RemoveLoopSystem(id); }
  } clock{Engine::Player::AddLoopSystem(
      Engine::PlayerLoopPhase::Input, "job API clock",
      [&now] { now = Engine::Time::RealtimeSinceStartupAsDouble(); })};
  // This test runs its own backend because the lease length and the clock must be chosen when the
  // job API is created. The host is pointed at it through ApiBaseUrl, which has to happen before
  // StartHost.
  TestSupport::LoopbackBackend http;
  TestSupport::JobBackendOptions options = Options();
  options.LeaseSeconds = 6;
  options.Clock = [&now] { return now.load(); };
  TestSupport::JobBackend jobs(http, options);
  jobs.AddJob(Job("long"));
  config_.ApiBaseUrl = http.BaseUrl();
  onStages_ = [](Testing::RecordingStages& stages) { stages.Gate("render"); };
  auto host = StartHost();
  ASSERT_TRUE(RunUntil([&] { return stages_ && stages_->Waiting("render"); }));
  ASSERT_TRUE(world_.RunForSettled(24.0, 0.25));  // four leases
  stages_->Open("render");
  ASSERT_TRUE(RunUntil([&] { return jobs.Job("long")->State == JobState::Completed; }));
  EXPECT_EQ(jobs.Job("long")->Claims, 1);
  // Six renewals in about 24 s average one every 4 s, inside the 6 s lease. Without them the lease
  // would run out and the job could be claimed again.
  EXPECT_GE(jobs.Job("long")->Renewals, 6);
  EXPECT_EQ(std::count(stages_->Log.begin(), stages_->Log.end(), "render long"), 1);
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, "lease"));
  // Released with its result: no renewal after it.
  const int renewals = jobs.Job("long")->Renewals;
  ASSERT_TRUE(world_.RunForSettled(10.0, 0.25));
  EXPECT_EQ(jobs.Job("long")->Renewals, renewals);
  // The backend and its clock are locals of this test, so the host is stopped and drained before
  // they go out of scope.
  host->RequestStop();
  ASSERT_TRUE(RunUntil([&] { return host->IsDrained(); }));
}

TEST_F(AvatarWorkerHostTest, CacheLimitAppliesOnlyAbove0) {
  struct Case {
    std::int32_t megabytes;
    // In bytes: 3072 MiB is 3072 * 1048576 = 3221225472, which does not fit in 32 bits, hence the
    // 64-bit type and the LL suffixes.
    std::int64_t limit;
    bool logged;
  };
  for (const Case c :
       {Case{0, 0, false}, Case{-1, 0, false}, Case{3072, 3072LL * 1048576LL, true}}) {
    SCOPED_TRACE(c.megabytes);
    // The limit is process-wide, so it is reset for each row. For 0 and -1 the expected 0 then
    // means that the call left it alone.
    Engine::Addressables::SetCacheLimitBytes(0);
    // Drops earlier lines so that a "MiB" entry can come only from the current row.
    world_.ClearLog();
    WorkerConfig config;
    config.CacheMegabytes = c.megabytes;
    AvatarWorkerHost::ApplyCacheLimit(config);
    EXPECT_EQ(Engine::Addressables::CacheLimitBytes(), c.limit);
    EXPECT_EQ(world_.Logged(Engine::LogType::Log, "MiB"), c.logged);
  }
  // Repeats the last row's limit as a plain number, so a mistake in the product written in the
  // table would show.
  EXPECT_EQ(Engine::Addressables::CacheLimitBytes(), 3221225472LL);
}

}  // namespace
}  // namespace Tarv::AvatarWorker

namespace Tarv::AvatarWorker {
namespace {

struct LocalRenderCase {
  const char* name;
  bool encoderFails;
};

class AvatarWorkerLocalRender : public WorkerHostFixture,
                                public ::testing::WithParamInterface<LocalRenderCase> {};

// A pending job file turns the run into a single local render: the host writes its output to the
// folder, removes the file and ends without contacting the job API.
TEST_P(AvatarWorkerLocalRender, PendingJobRendersIntoItsFolderInsteadOfPolling) {
  namespace fs = std::filesystem;
  const fs::path out = fs::path(Engine::Application::TemporaryCachePath()) / "local-out";
  fs::create_directories(out);
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // host starts. It must be gone afterwards, so that leftovers do not mix with the new output.
  std::ofstream(out / "old.png") << "from an earlier render";
  PendingJobFile::SetPath(fs::path(Engine::Application::TemporaryCachePath()) / "pending.json");
  PendingJob job;
  job.Appearance = AvatarAppearance{};
  job.ContentVersion = "  ";  // blank: the loaded catalogue stays
  job.OutputFolder = out.string();
  PendingJobFile::Save(job);
  Engine::Application::SetEditor(true);
  if (GetParam().encoderFails) {
    onStages_ = [](Testing::RecordingStages& s) {
      s.FailFor("encode", "", [] {
        return std::make_exception_ptr(Engine::InvalidOperationError("no img2webp"));
      });
    };
  }
  auto host = StartHost();
  ASSERT_TRUE(RunUntil([&] { return host->IsDrained(); }));
  EXPECT_EQ(world_.FailureCount(), 0u);
  EXPECT_FALSE(fs::exists(PendingJobFile::Path()));
  EXPECT_FALSE(fs::exists(out / "old.png"));
  EXPECT_TRUE(stages_->content->Loads.empty());
  EXPECT_TRUE(fs::exists(out / PendingJobFile::FullSizeStillName));
  EXPECT_TRUE(fs::exists(out / std::string(JobProtocol::ImageFileName)));
  // Without an encoder the render still succeeds: the single frames are kept in place of the
  // animation. With one, the animation is written and no frames folder remains.
  EXPECT_EQ(fs::exists(out / std::string(JobProtocol::AnimationFileName)),
            !GetParam().encoderFails);
  EXPECT_EQ(fs::exists(out / PendingJobFile::FramesFolderName), GetParam().encoderFails);
  if (GetParam().encoderFails) {
    // Names count from 0, so eight frames end at 7, and 8 must not exist.
    EXPECT_TRUE(
        fs::exists(out / PendingJobFile::FramesFolderName / FrameProcessor::FrameFileName(7)));
    EXPECT_FALSE(
        fs::exists(out / PendingJobFile::FramesFolderName / FrameProcessor::FrameFileName(8)));
  }
  EXPECT_TRUE(world_.Logged(Engine::LogType::Log, "local render:"));
  // Six seconds exceed the poll pause, so a run that fell back to polling would be noticed.
  world_.RunForSettled(6);
  EXPECT_TRUE(http_.Requests("POST", JobProtocol::ClaimPath).empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, AvatarWorkerLocalRender,
                         ::testing::Values(LocalRenderCase{"with_encoder", false},
                                           LocalRenderCase{"encoder_missing", true}),
                         [](const ::testing::TestParamInfo<LocalRenderCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Tarv::AvatarWorker

namespace Tarv::AvatarWorker {
namespace {

struct DrainDeadlineCase {
  const char* name;
  std::optional<double> deadline;  // none: the default
  // Seconds from the stop to the forced end. The first row pins the host's default of 60.
  double expected;
};

class AvatarWorkerDrainDeadline : public WorkerHostFixture,
                                  public ::testing::WithParamInterface<DrainDeadlineCase> {};

TEST_P(AvatarWorkerDrainDeadline, TurnsAStopIntoAnAbortThatReportsTheHeldJobRetryable) {
  const DrainDeadlineCase& c = GetParam();
  ClaimOnce({"d1"});
  // The encode gate stays shut until after the drain, so the upload cannot finish by itself and
  // only the deadline can end the run.
  onStages_ = [](Testing::RecordingStages& s) { s.Gate("encode"); };
  auto host = StartHost();
  if (c.deadline) host->SetDrainDeadlineSeconds(*c.deadline);
  ASSERT_TRUE(RunUntil([&] { return stages_ && stages_->Waiting("encode"); }));
  const double stoppedAt = Engine::Time::RealtimeSinceStartupAsDouble();
  host->RequestStop();
  // Virtual time: the upload is held up to just before the deadline without real waiting.
  ASSERT_TRUE(world_.RunForSettled(c.expected - 1.0, 0.25));
  // One second before the deadline, at 59 s or 4 s after the stop, the job is still held and
  // unreported.
  EXPECT_FALSE(host->IsDrained());
  EXPECT_TRUE(Posts("/jobs/d1/failure").empty());
  ASSERT_TRUE(RunUntil([&] { return host->IsDrained(); }));
  // A lower bound only: the run may end a little after the deadline, but never before it.
  EXPECT_GE(Engine::Time::RealtimeSinceStartupAsDouble() - stoppedAt, c.expected);
  const auto job = jobs_.Job("d1");
  EXPECT_EQ(job->State, JobState::Queued);
  EXPECT_EQ(job->LastFailureRetryable, std::optional<bool>(true));
  EXPECT_EQ(Posts("/jobs/d1/failure").size(), 1u);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "drain deadline"));
  // The held pixel work ends later and uploads nothing.
  stages_->Open("encode");
  ASSERT_TRUE(RunUntil([&] { return host->UploadGate().CurrentCount() == 1; }));
  EXPECT_TRUE(Posts("/jobs/d1/result").empty());
}

TEST_F(AvatarWorkerHostTest, DrainDeadlineDoesNothingOnceTheStopHasDrained) {
  ClaimOnce({"d2"});
  auto host = StartHost();
  host->SetDrainDeadlineSeconds(5.0);
  ASSERT_TRUE(RunUntil([&] { return jobs_.Job("d2")->State == JobState::Completed; }));
  host->RequestStop();
  ASSERT_TRUE(RunUntil([&] { return host->IsDrained(); }));
  // Twice the 5 s deadline passes after the drain. A timer still running would log its warning or
  // report a job that has already completed.
  ASSERT_TRUE(world_.RunForSettled(10.0, 0.25));
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, "drain deadline"));
  EXPECT_TRUE(Posts("/jobs/d2/failure").empty());
  EXPECT_EQ(world_.FailureCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, AvatarWorkerDrainDeadline,
                         ::testing::Values(DrainDeadlineCase{"default_60_s", std::nullopt, 60.0},
                                           DrainDeadlineCase{"set_5_s", 5.0, 5.0}),
                         [](const ::testing::TestParamInfo<DrainDeadlineCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Tarv::AvatarWorker
