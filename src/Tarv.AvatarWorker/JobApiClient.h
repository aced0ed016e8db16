#pragma once
// The worker's only network client: claims jobs, uploads previews and results as multipart
// forms and reports failed jobs to the job API (texts in JobProtocol.h).
// Owned by: the job loop, which passes it to every job and upload of the run; immutable, so
// one instance serves several requests in flight. Thread: main thread (HttpClient's).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.AvatarWorker/JobRecords.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"

namespace Tarv::AvatarWorker {

class WorkerConfig;

// An answer outside 200-299 and 304. The message puts the status first, then the address.
class JobApiException : public Engine::Error {
 public:
  JobApiException(std::string url, std::int32_t statusCode, std::string responseBody);
  const std::string& Url() const { return url_; }
  std::int32_t StatusCode() const { return statusCode_; }
  const std::string& ResponseBody() const { return responseBody_; }

 private:
  std::string url_;
  std::int32_t statusCode_;
  std::string responseBody_;
};

class JobApiClient {
 public:
  // ArgumentError naming the parameter for a blank base address, then for a blank token.
  JobApiClient(std::string_view baseUrl, std::string token, double timeoutSeconds);
  static JobApiClient FromConfig(const WorkerConfig& config);

  const std::string& BaseUrl() const { return baseUrl_; }
  double TimeoutSeconds() const { return timeoutSeconds_; }

  // A JSON null answer gives an empty batch. An answer that is not a batch raises
  // SerializationError.
  Engine::Task<JobBatch> ClaimJobsAsync(std::string workerId, std::int32_t maxJobs,
                                        Engine::CancellationToken token) const;
  Engine::Task<void> UploadPreviewAsync(std::string jobId, UploadInfo info,
                                        std::vector<std::uint8_t> png,
                                        Engine::CancellationToken token) const;
  Engine::Task<void> UploadResultAsync(std::string jobId, UploadInfo info,
                                       std::vector<std::uint8_t> png,
                                       std::vector<std::uint8_t> animation,
                                       Engine::CancellationToken token) const;
  Engine::Task<void> FailJobAsync(std::string jobId, std::string message, bool retryable,
                                  Engine::CancellationToken token) const;
  // Holds the job for another lease; a JobApiException of status 409 when the job is no
  // longer leased to workerId.
  Engine::Task<void> RenewLeaseAsync(std::string jobId, std::string workerId,
                                     Engine::CancellationToken token) const;
  // None when the answer is JSON null.
  Engine::Task<std::optional<JobApiInfo>> GetInfoAsync(Engine::CancellationToken token) const;

  // JobPathPrefix + the id percent-encoded outside RFC 3986's unreserved set + "/" + suffix.
  static std::string BuildJobPath(std::string_view jobId, std::string_view suffix);

 private:
  struct Body;
  Engine::Task<std::string> SendAsync(bool post, std::string path, std::shared_ptr<Body> body,
                                      Engine::CancellationToken token) const;

  std::string baseUrl_;
  std::string token_;
  double timeoutSeconds_;
};

}  // namespace Tarv::AvatarWorker
