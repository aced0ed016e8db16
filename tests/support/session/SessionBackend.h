#pragma once
// The backend's session protocol on a loopback backend: the server half of the key
// exchange (signed with a test-only Ed25519 key), envelopes both ways for the session the
// session-id header names, the expiry answer, and a route table over decrypted JSON with
// a journal of decrypted requests. Everything under the API path prefix is answered here.
// Owned by: the test or program that creates it, beside the LoopbackBackend it serves on
// (which must outlive it); the destructor takes its routes off that backend.
// Thread: every public method from any thread; handlers run on the backend's server thread,
// outside the session backend's lock, so they may call back into it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Crypto/ReplayWindow.h"
#include "tests/support/backend/BackendRequest.h"
#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/KeyExchangeAnswer.h"
#include "tests/support/session/SessionAnswer.h"
#include "tests/support/session/SessionRequest.h"

namespace TestSupport {

class SessionBackend {
 public:
  using Handler = std::function<SessionAnswer(const SessionRequest& request)>;

  explicit SessionBackend(LoopbackBackend& http);
  ~SessionBackend();
  SessionBackend(const SessionBackend&) = delete;
  SessionBackend& operator=(const SessionBackend&) = delete;

  LoopbackBackend& Http() const { return http_; }

  // ---- the client's seams
  // Base64 of the test key's public half (RFC 8032, section 7.1, TEST 1). Test and tool
  // code only: the program's own default is never this key.
  static std::string VerificationKey();
  // Points the client at this backend: its base address (ConfigValues) and the test
  // verification key (ServerKeyConfig). Call before the API client is first used.
  void ConfigureClient() const;

  // ---- key exchange
  // Answers for the next key exchanges, in order; once used up, every exchange succeeds.
  void ScriptKeyExchange(std::vector<KeyExchangeAnswer> answers);
  // The content version an answer carries ("1" unless set).
  void SetContentVersion(std::string version);
  std::size_t KeyExchangeCount() const;
  std::vector<BackendRequest> KeyExchangeRequests() const;
  // Every session created, oldest first.
  std::vector<std::string> SessionIds() const;
  // The backend forgets the session: its next request gets the expiry answer.
  void ExpireSession(std::string_view sessionId);
  void ExpireAllSessions();

  // ---- the request replay window, as the client keeps one for replies: a counter is
  // taken once, only when it is at least 1 and less than kWindowWidth behind the highest
  // one taken; a byte-identical retransmission (a client retry) of an envelope whose
  // counter is still inside the window is taken again, marked in the journal, and answered
  // afresh by its route. Anything else is refused with 400 REPLAYED.
  static constexpr std::int64_t kWindowWidth = Tarv::Core::ReplayWindow::kWidth;
  // The request envelopes kept for the session's window (at most kWindowWidth; none for
  // an unknown or expired session).
  std::size_t WindowEnvelopeCount(std::string_view sessionId) const;

  // ---- routes over decrypted JSON; path is the endpoint path ("player/state"), matched
  // without the query, exactly or, when it ends in '*', by prefix (the longest wins).
  // Requests no route takes get 404 with the sealed error record NOT_FOUND. Setting a
  // route again replaces it and restarts its sequence.
  void Route(std::string method, std::string path, SessionAnswer answer);
  // Answers in order; the last one repeats once the list is used up.
  void Route(std::string method, std::string path, std::vector<SessionAnswer> answers);
  void Route(std::string method, std::string path, Handler handler);

  // Answers one request as the route under the API prefix does when it arrives over the
  // socket (journal, window and counters included), for benchmarks that measure the
  // protocol's own work without the HTTP server around it. request.Path must start with
  // the API prefix and its separator.
  BackendAnswer Answer(const BackendRequest& request);

  // ---- journal of API requests (key exchanges aside), in arrival order
  std::vector<SessionRequest> Journal() const;
  std::vector<SessionRequest> Requests(std::string_view method, std::string_view path) const;
  void ClearJournal();

  // Error codes the backend itself answers with (sealed error records).
  static constexpr std::string_view kBadEnvelope = "BAD_ENVELOPE";
  static constexpr std::string_view kReplayed = "REPLAYED";
  static constexpr std::string_view kNotFound = "NOT_FOUND";

 private:
  class State;

  LoopbackBackend& http_;
  std::shared_ptr<State> state_;
};

}  // namespace TestSupport
