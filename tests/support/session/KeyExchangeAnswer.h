#pragma once
// How the session backend answers one key exchange request: normally, with one of the
// notice statuses, or with one of the faults tests need (a bad signature, a 31-byte key,
// JSON null, a body that is not Base64, a server error, the expiry answer).
// Owned by: a plain value; the backend keeps the scripted ones. Thread: any (a value).

namespace TestSupport {

struct KeyExchangeAnswer {
  enum class Kind {
    Accept,          // a new session, signed with the test key
    NoticeD,         // status NOTICE_D, no session
    NoticeB,         // status NOTICE_B, no session
    BadSignature,    // a new session, but one bit of the signature flipped
    ShortServerKey,  // a new session, but only 31 bytes of the server key sent
    JsonNull,        // Base64 of "null"
    NotBase64,       // a body that is not Base64
    ServerError,     // Status (5xx by default) with a plain-text body
    Expired,         // the expiry answer (401), as for an expired session
  };

  Kind kind = Kind::Accept;
  int Status = 503;  // for ServerError
  double DelaySeconds = 0;

  static KeyExchangeAnswer Of(Kind kind) { return {kind}; }
  static KeyExchangeAnswer ServerFailure(int status) { return {Kind::ServerError, status}; }
  KeyExchangeAnswer WithDelay(double seconds) && {
    DelaySeconds = seconds;
    return *this;
  }
};

}  // namespace TestSupport
