/*
 * Talks to the job API over HTTP: claims jobs, uploads previews and results, reports failures,
 * renews leases and reads the service information. Each public call builds a path and, except for
 * the information request, a body, then goes through SendAsync, which adds the common headers and
 * timeout and turns an unaccepted status into JobApiException. Replies are parsed only for claims
 * and service information; for the other calls a normal return is the whole answer. The client's
 * settings are fixed at construction and the calls don't change them.
 */
#include "Tarv.AvatarWorker/JobApiClient.h"

#include "Tarv.AvatarWorker/JobProtocol.h"
#include "Tarv.AvatarWorker/WorkerConfig.h"
#include "engine/net/HttpClient.h"
#include "engine/records/Record.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/PercentEncoding.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"

namespace Tarv::AvatarWorker {

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Matches the bare JSON literal with whitespace around it, such as "null" followed by a newline.
// An empty reply doesn't match and goes on to the JSON parser.
bool IsJsonNull(std::string_view text) { return Engine::Utf8::Trim(text) == "null"; }

}  // namespace

// A request body: JSON bytes, or the parts of a multipart form (which sets its own type).
struct JobApiClient::Body {
  // Sent only when form is empty.
  std::vector<std::uint8_t> json;
  // One part is enough to make the request multipart; json is then ignored.
  std::vector<Engine::HttpFormPart> form;
};

// The base class is initialised first, so the message is formatted from url before url is moved
// into its member. The response body is kept out of the message and stored separately.
JobApiException::JobApiException(std::string url, std::int32_t statusCode, std::string responseBody)
    : Engine::Error(Engine::Format("job API answered status {0} for {1}", statusCode, url)),
      url_(std::move(url)),
      statusCode_(statusCode),
      responseBody_(std::move(responseBody)) {}

JobApiClient::JobApiClient(std::string_view baseUrl, std::string token, double timeoutSeconds)
    : timeoutSeconds_(timeoutSeconds) {
  // Both settings are checked here, so a blank one fails at construction rather than at the first
  // request.
  if (Engine::Utf8::IsNullOrWhiteSpace(baseUrl))
    throw Engine::ArgumentError("JobApiClient: baseUrl is blank");
  if (Engine::Utf8::IsNullOrWhiteSpace(std::string_view(token)))
    throw Engine::ArgumentError("JobApiClient: token is blank");
  // Paths are appended with no separator added, so trailing slashes are dropped first: a base
  // ending in "/api//" ends in "/api".
  baseUrl_ = std::string(baseUrl);
  while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
  token_ = std::move(token);
}

// A setting that is absent becomes an empty string, which the constructor rejects with
// ArgumentError, so absent and blank values fail alike.
JobApiClient JobApiClient::FromConfig(const WorkerConfig& config) {
  return JobApiClient(config.ApiBaseUrl.value_or(""), config.ApiToken.value_or(""),
                      static_cast<double>(config.RequestTimeoutSeconds));
}

// The job id is encoded so that characters with a meaning in URLs can't change the path's
// structure. The suffix is added as it stands, so it must already be valid in a path.
std::string JobApiClient::BuildJobPath(std::string_view jobId, std::string_view suffix) {
  return std::string(JobProtocol::JobPathPrefix) + Engine::PercentEncoding::Encode(jobId) +
         std::string(JobProtocol::JobPathSeparator) + std::string(suffix);
}

// Path and body are owned by the coroutine, so they stay valid while it is suspended. The client's
// members are read only before the co_await; after it the code works with locals. The body's
// contents are moved into the request, so a Body can be sent only once.
Engine::Task<std::string> JobApiClient::SendAsync(bool post, std::string path,
                                                  std::shared_ptr<Body> body,
                                                  Engine::CancellationToken token) const {
  // Kept as a local because the exception below needs it after the request has been moved away.
  const std::string url = baseUrl_ + path;
  Engine::HttpRequest request(post ? Engine::HttpMethod::Post : Engine::HttpMethod::Get, url);
  request.AddHeader(std::string(JobProtocol::TokenHeader), token_);
  request.AddHeader("Accept", std::string(JobProtocol::JsonMediaType));
  request.AddHeader(std::string(JobProtocol::ClientHeader),
                    std::string(JobProtocol::ClientProduct) + Engine::Application::Version());
  request.TimeoutSeconds = timeoutSeconds_;
  // A null body, as in the GET of GetInfoAsync, adds neither content nor a Content-Type header.
  if (body) {
    if (body->form.empty()) {
      request.AddHeader("Content-Type", std::string(JobProtocol::JsonMediaType));
      request.Body = std::move(body->json);
    } else {
      request.FormParts = std::move(body->form);
    }
  }
  // Arguments of a co_await are named values, never temporaries: g++ 12 may destroy a
  // temporary of a co_await expression twice.
  Engine::HttpResponse response = co_await Engine::HttpClient::Send(std::move(request), token);
  const int status = response.StatusCode;
  // 304 is accepted along with 200 to 299, so 204 and 304 return their text, while 302, 404 and
  // 500 throw.
  if ((status >= 200 && status <= 299) || status == 304) co_return response.Text();
  // The response text goes with the exception, so the caller can read what the server said about
  // the refusal.
  throw JobApiException(url, status, response.Text());
}

Engine::Task<JobBatch> JobApiClient::ClaimJobsAsync(std::string workerId, std::int32_t maxJobs,
                                                    Engine::CancellationToken token) const {
  auto body = std::make_shared<Body>();
  body->json = Bytes(Engine::ToJson(JobClaimRequest{std::move(workerId), maxJobs}));
  std::string path(JobProtocol::ClaimPath);
  const std::string text = co_await SendAsync(true, std::move(path), std::move(body), token);
  // A JSON null means there is no batch; callers get an empty one and need no separate case for
  // it.
  if (IsJsonNull(text)) co_return JobBatch{};
  co_return Engine::FromJson<JobBatch>(text);
}

Engine::Task<void> JobApiClient::UploadPreviewAsync(std::string jobId, UploadInfo info,
                                                    std::vector<std::uint8_t> png,
                                                    Engine::CancellationToken token) const {
  auto body = std::make_shared<Body>();
  // The metadata is JSON in an ordinary form field, so its file name and media type are left
  // empty; the image part carries both.
  body->form.push_back(
      {std::string(JobProtocol::MetadataField), "", "", Bytes(Engine::ToJson(info))});
  body->form.push_back({std::string(JobProtocol::ImageField),
                        std::string(JobProtocol::ImageFileName),
                        std::string(JobProtocol::PngMediaType), std::move(png)});
  std::string path = BuildJobPath(jobId, JobProtocol::PreviewSuffix);
  // The reply text is dropped: an accepted status is the only confirmation, and anything else
  // arrives as JobApiException.
  co_await SendAsync(true, std::move(path), std::move(body), token);
}

Engine::Task<void> JobApiClient::UploadResultAsync(std::string jobId, UploadInfo info,
                                                   std::vector<std::uint8_t> png,
                                                   std::vector<std::uint8_t> animation,
                                                   Engine::CancellationToken token) const {
  // Metadata, image and animation travel in one request, so a single status covers all three, and
  // a refused upload has to be sent again as a whole. The two byte vectors are moved into the form
  // to avoid copying large data.
  auto body = std::make_shared<Body>();
  body->form.push_back(
      {std::string(JobProtocol::MetadataField), "", "", Bytes(Engine::ToJson(info))});
  body->form.push_back({std::string(JobProtocol::ImageField),
                        std::string(JobProtocol::ImageFileName),
                        std::string(JobProtocol::PngMediaType), std::move(png)});
  body->form.push_back({std::string(JobProtocol::AnimationField),
                        std::string(JobProtocol::AnimationFileName),
                        std::string(JobProtocol::AnimationMediaType), std::move(animation)});
  std::string path = BuildJobPath(jobId, JobProtocol::ResultSuffix);
  co_await SendAsync(true, std::move(path), std::move(body), token);
}

// The retryable flag is passed on just as the caller gives it; nothing here derives it from the
// message or an earlier status.
Engine::Task<void> JobApiClient::FailJobAsync(std::string jobId, std::string message,
                                              bool retryable,
                                              Engine::CancellationToken token) const {
  auto body = std::make_shared<Body>();
  body->json = Bytes(Engine::ToJson(JobFailureReport{std::move(message), retryable}));
  std::string path = BuildJobPath(jobId, JobProtocol::FailureSuffix);
  co_await SendAsync(true, std::move(path), std::move(body), token);
}

Engine::Task<void> JobApiClient::RenewLeaseAsync(std::string jobId, std::string workerId,
                                                 Engine::CancellationToken token) const {
  auto body = std::make_shared<Body>();
  // The body names the worker and the path names the job, so the caller must supply the id of the
  // worker the lease is for.
  body->json = Bytes(Engine::ToJson(JobLeaseRequest{std::move(workerId)}));
  std::string path = BuildJobPath(jobId, JobProtocol::LeaseSuffix);
  co_await SendAsync(true, std::move(path), std::move(body), token);
}

Engine::Task<std::optional<JobApiInfo>> JobApiClient::GetInfoAsync(
    Engine::CancellationToken token) const {
  std::string path(JobProtocol::InfoPath);
  const std::string text = co_await SendAsync(false, std::move(path), nullptr, token);
  // Unlike a claim, a null reply here stays visible to the caller as an empty optional, distinct
  // from an information object with default values.
  if (IsJsonNull(text)) co_return std::nullopt;
  co_return Engine::FromJson<JobApiInfo>(text);
}

}  // namespace Tarv::AvatarWorker
