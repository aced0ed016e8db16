#pragma once
// The session key exchange over HTTP: sends a fresh client key and nonce, checks the
// backend's signed answer and installs the derived session in SessionCrypto.
// Owned by: stateless (the pending key pair and the session live in SessionCrypto).
// Thread: main thread.

#include <memory>

#include "Tarv.Http/HandshakeResponse.h"
#include "engine/runtime/Task.h"

namespace Tarv::Http {

class SecureSessionHandshake {
 public:
  SecureSessionHandshake() = delete;

  // The backend's answer, whatever its status (null when it is JSON null); callers tell
  // success by SessionCrypto::IsActive(). An answer that is accepted but does not verify
  // ends every session (SessionCrypto::Clear) and logs why. Fails with the ApiException
  // of an HTTP error (logged with status and text), a FormatError for an answer that is
  // not Base64 (logged), the JSON reader's SerializationError, or the transport's and
  // cancellation's errors.
  static Engine::Task<std::shared_ptr<HandshakeResponse>> Run();
};

}  // namespace Tarv::Http
