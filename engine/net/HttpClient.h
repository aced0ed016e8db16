#pragma once
// The engine's HTTP client: libcurl's multi interface, driven by Poll() once a frame (through
// NetPump::PollAll), so every request completes and resumes its awaiter on the main thread.
// Owned by: process-wide state (one connection pool), cleared by the static reset.
// Thread: main thread only.

#include <cstddef>
#include <string_view>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Engine {

// The fixed texts that HttpRequestError messages contain, one per way of failing to obtain a
// response. A message reads "HTTP <METHOD> <address without query>: <text>[ (<detail>)]".
// Callers that classify failures (retry rules) test for these texts, never for the detail.
struct HttpFailureText {
  static constexpr std::string_view ConnectionRefused = "connection refused";
  static constexpr std::string_view CouldNotConnect = "could not connect";
  static constexpr std::string_view HostUnreachable = "host unreachable";
  static constexpr std::string_view NameNotResolved = "host name not resolved";
  static constexpr std::string_view TimedOut = "timed out";
  static constexpr std::string_view ConnectionReset = "connection reset";
  static constexpr std::string_view ClosedWithoutResponse = "connection closed without a response";
  static constexpr std::string_view ResponseCutShort = "response cut short";
  static constexpr std::string_view TlsHandshakeFailed = "TLS handshake failed";
  static constexpr std::string_view TlsCertificateRejected = "TLS certificate rejected";
  static constexpr std::string_view UnreadableResponse = "unreadable response";
  static constexpr std::string_view BodyNotDecoded = "response body could not be decoded";
  // The body, as sent or once decoded, is larger than the request's MaxBodyBytes.
  static constexpr std::string_view BodyOverLimit = "response body over the limit";
  static constexpr std::string_view TransferFailed = "transfer failed";
};

class HttpClient {
 public:
  HttpClient() = delete;

  // Starts the exchange and returns at once; the task completes during a later Poll(), never
  // inside this call. It fails with:
  //  - HttpRequestError when no response was obtained (the message names what happened,
  //    see HttpFailureText); every HTTP status, 4xx and 5xx included, is a response;
  //  - OperationCanceledError when the token is cancelled before the response is complete;
  //  - ArgumentError for a request that cannot be sent as given (not an http(s) address, a
  //    header with a line break, a GET with a body, a time-out that is not positive...).
  static Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});

  // Moves the transfers along without blocking and completes the requests that finished,
  // failed or were cancelled since the last call. Returns how many completed. A Poll
  // reached from inside a continuation it resumed does nothing.
  static std::size_t Poll();

  // Waits up to seconds for socket activity of the running transfers (curl_multi_poll),
  // moving them along as it comes; completes nothing (Poll does). Answers false at once,
  // without waiting, when no transfer runs. Main thread, outside Poll.
  static bool WaitAndTransfer(double seconds);

  // For a pump that would otherwise spin between passes: waits until a socket of a running
  // transfer is ready, one of curl's timers is due or seconds pass, whichever comes first
  // (one curl_multi_poll), so the processor goes to the peer meanwhile (on a shared core a
  // spinning pump delays the very answer it waits for). Moves and completes nothing: the
  // next Poll does. Answers false at once, without waiting, when no transfer runs or a
  // completion already waits for Poll (a failed start, a cancellation seen). A cancellation
  // from another thread does not cut the wait short. Main thread, outside Poll.
  static bool WaitForActivity(double seconds);

  // Requests started and not yet completed.
  static std::size_t ActiveCount();
};

}  // namespace Engine
