#pragma once
// The one HTTP client of the backend API: the process-wide header values and token, the
// address rule, request building, the five verbs and the send loop with its retries and
// its one session refresh per call on an expiry answer. Every endpoint service derives
// from it. See docs/api-client.md.
// Owned by: static state, created at first use, returned to its start by the static reset.
// Thread: main thread (the statics have no lock; HttpClient completes on the main thread).

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Http/ApiException.h"
#include "Tarv.Http/SealedBody.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Tarv::Http {

class ApiClient {
 public:
  // Retries per call (server errors and transient transport failures share the count).
  static constexpr std::int32_t kMaxRetries = 2;
  // The wait before each retry, on the dispatcher's clock.
  static constexpr double kRetryDelaySeconds = 0.5;

  // Whether an expiry answer may refresh the session. The key exchange's own request
  // never does: its refresh would wait for the gate that the refresh running it holds.
  enum class SessionRefresh { OnExpiry, Never };

  // Endpoint services derive from ApiClient; constructing one only makes sure the
  // statics exist.
  ApiClient();

  // ---- configuration
  // Header values 1 to 3 become their fixed texts; the client is usable from then on.
  static void Initialize();
  static bool Initialized();
  // InvalidOperationError unless Initialize ran.
  static void EnsureInitialized();
  // An empty token signs out (no Authorization header); any other becomes the scheme
  // prefix followed by the token.
  static void SetAuthToken(std::string_view token);
  // Header value 4 (the operating-system description) and header value 5 (the platform).
  static void SetHeaderValue1(std::string value);
  static void SetHeaderValue2(std::string value);
  // Header values 6 to 10 and 11 to 22, in order.
  static void SetHeaderValues5(std::array<std::string, 5> values);
  static void SetHeaderValues12(std::array<std::string, 12> values);

  // The base address, read from the configuration when the client is first used.
  static std::string BaseUrl();
  static std::string_view PathPrefix();
  // The whole Authorization value (a secret: never log it); none when signed out.
  static std::optional<std::string> AuthorizationValue();

  // ---- requests
  // Base address + path prefix + separator + path, or base address + path when not
  // prefixed. ArgumentError for an empty path.
  static std::string BuildUrl(std::string_view path, bool prefixed);
  // The request with the headers in their fixed order (each only when its value is not
  // empty, the session headers only while a session is active) and the body as its
  // upload content when it is not empty. FormatError for an address that is not an
  // absolute http(s) address.
  static Engine::HttpRequest CreateRequest(std::string_view address, Engine::HttpMethod method,
                                           std::string_view body);
  static void AddHeaderIfNotEmpty(Engine::HttpRequest& request, std::string_view name,
                                  std::string_view value);

  // ---- verbs: each checks EnsureInitialized and BuildUrl, then runs Send; the body is
  // already in its wire form (an envelope), the empty text for none. A failure of any
  // step fails the returned task.
  static Engine::Task<std::string> Get(std::string path, bool prefixed,
                                       Engine::CancellationToken token = {});
  static Engine::Task<std::string> Delete(std::string path, bool prefixed,
                                          Engine::CancellationToken token = {});
  static Engine::Task<std::string> Post(std::string path, std::string body, bool prefixed,
                                        Engine::CancellationToken token = {});
  // POST without retries.
  static Engine::Task<std::string> PostOnce(std::string path, std::string body, bool prefixed,
                                            Engine::CancellationToken token = {});
  static Engine::Task<std::string> Patch(std::string path, std::string body, bool prefixed,
                                         Engine::CancellationToken token = {});
  // The same with a body sealed by JsonTextCodec::Seal: the loop keeps the plain text it
  // carries instead of opening the envelope again.
  static Engine::Task<std::string> Post(std::string path, SealedBody body, bool prefixed,
                                        Engine::CancellationToken token = {});
  static Engine::Task<std::string> PostOnce(std::string path, SealedBody body, bool prefixed,
                                            Engine::CancellationToken token = {});
  static Engine::Task<std::string> Patch(std::string path, SealedBody body, bool prefixed,
                                         Engine::CancellationToken token = {});

  // The send loop: the body text of a status 200-299 or 304 answer; ApiException for any
  // other status, after at most one session refresh and kMaxRetries retries of server
  // errors and transient transport failures; Engine::HttpRequestError for other transport
  // failures; Engine::OperationCanceledError when the token is cancelled.
  static Engine::Task<std::string> Send(std::string address, Engine::HttpMethod method,
                                        std::string body, Engine::CancellationToken token,
                                        bool retry,
                                        SessionRefresh refresh = SessionRefresh::OnExpiry);
  static Engine::Task<std::string> Send(std::string address, Engine::HttpMethod method,
                                        SealedBody body, Engine::CancellationToken token,
                                        bool retry,
                                        SessionRefresh refresh = SessionRefresh::OnExpiry);

  // A 401 whose answer is Base64 of a text that contains the expiry marker.
  static bool IsSessionExpired(const ApiException& exception);
  // A transport failure worth another try: attempt below kMaxRetries and a message that
  // contains one of the transient failure texts. False for a null error.
  static bool ShouldRetry(const std::exception* error, std::int32_t attempt);
};

}  // namespace Tarv::Http
