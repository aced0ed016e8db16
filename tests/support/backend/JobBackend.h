#pragma once
// The worker's job API on a LoopbackBackend: claim (with leases, which their worker may
// renew), preview, result, failure and info, behind a token check, with a bounded RFC 7578 multipart parser. Texts are the
// worker's own (Tarv.AvatarWorker/JobProtocol.h). Tests may still script any route on the
// backend afterwards (a later Route replaces this one) and read the backend's journal.
// Owned by: its creator; it must go before the backend it was installed on.
// Thread: public methods from any thread; the routes run on the backend's thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/backend/LoopbackBackend.h"

namespace TestSupport {

// One part of a multipart/form-data body.
struct FormPart {
  std::string Name;
  std::optional<std::string> FileName;
  std::string ContentType;  // empty when the part names none
  std::string Bytes;
};

// Splits a multipart/form-data body (RFC 7578) by the boundary of contentType. Throws
// std::invalid_argument naming what is wrong for a missing boundary, a part without a
// form-data disposition or a name, a missing close delimiter, over maxParts parts or a
// part head over 8 KiB.
std::vector<FormPart> ParseMultipart(std::string_view contentType, std::string_view body,
                                     std::size_t maxParts = 16);

enum class JobState { Queued, Leased, Completed, Failed };

struct JobBackendOptions {
  std::string Token = "test-token";
  double LeaseSeconds = 300;
  // Content version of every claim answer.
  std::string ContentVersion = "v1";
  // When set: <dir>/<escaped id>/metadata.json, preview.png, still.png, avatar.webp, and
  // failure.json while the job's last report is a failure (a later success removes it).
  std::optional<std::filesystem::path> UploadsFolder;
  // Seconds on a steady clock; tests may replace it to expire leases without waiting.
  std::function<double()> Clock;
};

class JobBackend {
 public:
  JobBackend(LoopbackBackend& backend, JobBackendOptions options = {});
  ~JobBackend();
  JobBackend(const JobBackend&) = delete;
  JobBackend& operator=(const JobBackend&) = delete;

  // Queues a job: its record's JSON object text (Id, Reference, Appearance...).
  void AddJob(std::string jobJson);
  // Reads {"ContentVersion": ..., "Jobs": [...]} (a claim answer's shape) and queues its
  // jobs; the version, when present, becomes the claim answers' version. Throws
  // std::runtime_error naming the file when it cannot be read.
  void LoadJobsFile(const std::filesystem::path& path);

  // Leases a queued job to workerId as a claim would, for tests that script the claim route
  // themselves. Throws std::invalid_argument for an unknown or unqueued job.
  void Lease(std::string_view id, std::string workerId);

  struct JobView {
    std::string Id;
    JobState State = JobState::Queued;
    std::string LeasedTo;  // the worker id of the last claim
    int Claims = 0;
    int Renewals = 0;
    int Completions = 0;
    int Failures = 0;
    int Previews = 0;
    std::optional<std::string> LastFailureMessage;
    std::optional<bool> LastFailureRetryable;
    std::string Metadata;   // the last result's metadata JSON
    std::string Still;      // the last result's PNG bytes
    std::string Animation;  // the last result's animation bytes
    std::string PreviewMetadata;
    std::string Preview;
  };
  std::vector<JobView> Jobs() const;
  std::optional<JobView> Job(std::string_view id) const;
  std::size_t CountIn(JobState state) const;

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace TestSupport
