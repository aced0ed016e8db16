#pragma once
// A scripted answer of the session backend to one API request: a JSON body sealed as an
// envelope of the request's session, an error record sealed the same way, the expiry
// answer, a body sent as it stands, or the previous reply again (a replay).
// Owned by: a plain value; routes keep copies. Thread: any (a value).

#include <cstdint>
#include <optional>
#include <string>

namespace TestSupport {

struct SessionAnswer {
  enum class Kind {
    Sealed,           // Body (plain JSON; empty: no body at all) sealed for the session
    Error,            // the error record {code, message} sealed for the session
    Expired,          // 401 with the plain Base64 JSON that carries the expiry marker
    Raw,              // Body exactly as given, not sealed
    RepeatLastReply,  // the session's previous reply, byte for byte (same counter)
  };

  Kind kind = Kind::Sealed;
  int Status = 200;
  std::string Body;
  std::string ErrorCode;
  std::string ErrorMessage;
  // Seal with this counter instead of the session's next one (the running count is left
  // as it is), to send envelopes out of order.
  std::optional<std::int64_t> Counter;
  double DelaySeconds = 0;

  static SessionAnswer Json(std::string json, int status = 200);
  static SessionAnswer Empty(int status = 200);
  static SessionAnswer Error(int status, std::string code, std::string message);
  static SessionAnswer Expired();
  static SessionAnswer Raw(int status, std::string body);
  static SessionAnswer RepeatLastReply();
  SessionAnswer WithCounter(std::int64_t counter) &&;
  SessionAnswer WithDelay(double seconds) &&;
};

}  // namespace TestSupport
