/*
 * Exercises the static WorkerStatus that holds the worker's phase, poll result, event log, job
 * counters and the two job slots. A job enters the render slot with BeginRender, moves to the
 * upload slot with BeginUpload and leaves through CompleteJob, FailJob or EndJob, and the phase is
 * derived from what the slots hold. Since this state is shared by the whole process, the tests
 * rely on the world in the fixture to start from a fresh one. Stepping that world moves the clock
 * behind event times and job durations.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tarv.AvatarWorker/WorkerConfig.h"
#include "Tarv.AvatarWorker/WorkerStatus.h"
#include "Tarv.AvatarWorker/WorkerTexts.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::AvatarWorker {
namespace {

class WorkerStatusTest : public ::testing::Test {
 protected:
  Orlith::Testing::TestWorld world_;  // statics reset, virtual real time
};

TEST_F(WorkerStatusTest, StartsAtBootWithPlaceholdersAndNeverPolled) {
  EXPECT_EQ(WorkerStatus::Phase(), WorkerPhase::Boot);
  EXPECT_EQ(WorkerStatus::ContentVersion(), WorkerTexts::Placeholder);
  // A negative time stands for no poll yet, because 0 can be a real poll time.
  EXPECT_FLOAT_EQ(WorkerStatus::LastPollTime(), -1.0f);
  EXPECT_FLOAT_EQ(WorkerStatus::AverageJobSeconds(), 0.0f);
  EXPECT_TRUE(WorkerStatus::Events().empty());
  EXPECT_EQ(WorkerPhaseName(WorkerPhase::Busy), "Busy");
  // A value outside the enum is named by its number instead of failing.
  EXPECT_EQ(WorkerPhaseName(static_cast<WorkerPhase>(9)), "9");
}

TEST_F(WorkerStatusTest, OnlyTheNewestEntryMergesRepeats) {
  // The second "A" gets its own entry, because a new text is compared with the newest entry only,
  // here "B".
  for (const char* text : {"A", "B", "A"}) WorkerStatus::AddEvent(text);
  ASSERT_EQ(WorkerStatus::Events().size(), 3u);

  world_.Step(1.0);
  for (int i = 0; i < 3; ++i) WorkerStatus::AddEvent("C");
  ASSERT_EQ(WorkerStatus::Events().size(), 4u);
  EXPECT_EQ(WorkerStatus::Events().back().Count, 3);
  EXPECT_EQ(WorkerStatus::Events().back().Text, "C");
}

TEST_F(WorkerStatusTest, LogKeepsTheNewest200AndARepeatWhenFullRemovesNothing) {
  for (int i = 0; i < 200; ++i) WorkerStatus::AddEvent("event " + std::to_string(i));
  ASSERT_EQ(WorkerStatus::Events().size(), 200u);

  world_.Step(2.0);
  const float before = WorkerStatus::Events().back().Time;
  // A repeat raises the count and refreshes the time of the newest entry. It adds nothing, so
  // "event 0" must stay although the log is full.
  WorkerStatus::AddEvent("event 199");
  EXPECT_EQ(WorkerStatus::Events().size(), 200u);
  EXPECT_EQ(WorkerStatus::Events().front().Text, "event 0");
  EXPECT_EQ(WorkerStatus::Events().back().Count, 2);
  EXPECT_GT(WorkerStatus::Events().back().Time, before);

  // A new text does add an entry, so the oldest one is dropped to stay at 200.
  WorkerStatus::AddEvent("event 200");
  EXPECT_EQ(WorkerStatus::Events().size(), 200u);
  EXPECT_EQ(WorkerStatus::Events().front().Text, "event 1");
  EXPECT_EQ(WorkerStatus::Events().back().Text, "event 200");
}

TEST_F(WorkerStatusTest, ShortIdTable) {
  EXPECT_EQ(WorkerStatus::ShortId(""), WorkerTexts::Placeholder);
  EXPECT_EQ(WorkerStatus::ShortId("abcdefgh"), "abcdefgh");
  EXPECT_EQ(WorkerStatus::ShortId("abcdefghi"), "abcdefgh");
  // Nine two-byte UTF-8 characters are cut to eight, which is 16 bytes; cutting at 8 bytes would
  // leave only four.
  EXPECT_EQ(
      WorkerStatus::ShortId(
          "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC"),
      "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6");  // characters, not bytes
}

TEST_F(WorkerStatusTest, PollOutcomesAndTheErrorPhase) {
  WorkerStatus::MarkPollFailed("connection refused");
  EXPECT_EQ(WorkerStatus::Phase(), WorkerPhase::Error);
  EXPECT_EQ(WorkerStatus::LastError(), "connection refused");
  EXPECT_FALSE(WorkerStatus::LastPollOk());
  // A failed poll records its time too, so the value is no longer the initial -1.
  EXPECT_GE(WorkerStatus::LastPollTime(), 0.0f);
  EXPECT_EQ(WorkerStatus::Events().back().Text,
            std::string(WorkerTexts::PollFailedPrefix) + "connection refused");

  WorkerStatus::MarkPollSucceeded(true);  // a poll with jobs does not leave Error by itself
  EXPECT_EQ(WorkerStatus::Phase(), WorkerPhase::Error);
  EXPECT_TRUE(WorkerStatus::LastError().empty());
  EXPECT_TRUE(WorkerStatus::LastPollOk());
  WorkerStatus::BeginRender("job-1");  // the job start that follows does
  EXPECT_EQ(WorkerStatus::Phase(), WorkerPhase::Busy);

  // The poll fails while job-1 is still in the render slot. Once the job has ended, an empty poll
  // brings the phase back to Idle, which the poll with jobs above did not do.
  WorkerStatus::MarkPollFailed("again");
  WorkerStatus::EndJob("job-1");
  WorkerStatus::MarkPollSucceeded(false);
  EXPECT_EQ(WorkerStatus::Phase(), WorkerPhase::Idle);
}

TEST_F(WorkerStatusTest, ContentVersionKeepsTheLastNamedOne) {
  WorkerStatus::SetContentVersion("v1");
  // An empty version is ignored, so an answer that names none does not wipe the known one.
  WorkerStatus::SetContentVersion("");
  EXPECT_EQ(WorkerStatus::ContentVersion(), "v1");
}

TEST_F(WorkerStatusTest, SlotsMoveThroughAJobAndTheRenderSlotWins) {
  WorkerStatus::BeginRender("job-1");
  EXPECT_EQ(WorkerStatus::RenderStepIndex(), 0);
  WorkerStatus::SetRenderStep(WorkerStatus::RenderSteps()[1]);
  EXPECT_EQ(WorkerStatus::RenderStepIndex(), 1);
  // This text is not one of the listed render steps, so the index is -1 rather than a position.
  WorkerStatus::SetRenderStep(std::string(WorkerTexts::StepWaitingForUpload));
  EXPECT_EQ(WorkerStatus::RenderStepIndex(), -1);

  world_.Step(1.0);
  // The same id moves over: the render slot is emptied and can take job-2 while job-1 uploads.
  WorkerStatus::BeginUpload("job-1");
  EXPECT_TRUE(WorkerStatus::RenderJobId().empty());
  EXPECT_EQ(WorkerStatus::UploadJobId(), "job-1");
  EXPECT_EQ(WorkerStatus::UploadStepIndex(), 0);
  EXPECT_EQ(WorkerStatus::PhaseText(), WorkerTexts::Uploading);

  WorkerStatus::BeginRender("job-2");  // both slots hold a job: rendering is shown
  EXPECT_EQ(WorkerStatus::Phase(), WorkerPhase::Busy);
  EXPECT_EQ(WorkerStatus::PhaseText(), WorkerTexts::Rendering);

  world_.Step(2.0);
  // Slots are matched by job id, so finishing job-1 clears the upload slot and leaves job-2
  // rendering.
  WorkerStatus::CompleteJob("job-1", 24);  // the upload ends while job 2 renders
  EXPECT_EQ(WorkerStatus::PhaseText(), WorkerTexts::Rendering);
  EXPECT_TRUE(WorkerStatus::UploadJobId().empty());
  EXPECT_EQ(WorkerStatus::CompletedCount(), 1);
  // Measured from the render start, so it covers rendering and uploading.
  EXPECT_NEAR(WorkerStatus::LastJobSeconds(), 3.0f, 0.05f);
  // One second of rendering plus two of uploading makes 3; with one completed job the average is
  // the same. The tolerance leaves room for small clock differences.
  EXPECT_NEAR(WorkerStatus::AverageJobSeconds(), 3.0f, 0.05f);
  EXPECT_NE(WorkerStatus::Events().back().Text.find("done: 24 images"), std::string::npos);

  WorkerStatus::EndJob("nobody");  // held by neither slot: only the phase is derived again
  EXPECT_EQ(WorkerStatus::RenderJobId(), "job-2");

  WorkerStatus::FailJob("job-2", "boom");
  EXPECT_EQ(WorkerStatus::FailedCount(), 1);
  EXPECT_EQ(WorkerStatus::LastError(), "boom");
  // A failed job is counted and its error kept, but the phase goes to Idle, not Error, as both
  // slots are now empty.
  EXPECT_EQ(WorkerStatus::Phase(), WorkerPhase::Idle);
  // Skipping counts a job that never entered a slot.
  WorkerStatus::SkipJob("job-3");
  EXPECT_EQ(WorkerStatus::SkippedCount(), 1);
}

TEST_F(WorkerStatusTest, ApplyConfigTurnsNoneIntoEmptyText) {
  WorkerConfig config;
  // The label is optional; an absent one must read as empty text, so that readers of the status
  // need no check for it.
  config.ServiceLabel.reset();
  config.WorkerId = "w-1";
  config.PollIntervalSeconds = 2.5f;
  WorkerStatus::ApplyConfig(config);
  EXPECT_EQ(WorkerStatus::ServiceLabel(), "");
  EXPECT_EQ(WorkerStatus::WorkerId(), "w-1");
  EXPECT_FLOAT_EQ(WorkerStatus::PollInterval(), 2.5f);
}

}  // namespace
}  // namespace Tarv::AvatarWorker
