#pragma once
// The key exchange answer: a status text, the content version, and, when accepted, the
// server's X25519 public key, its Ed25519 signature and the session id. Received as
// Base64 of its JSON (plain member names).
// Owned by: a plain value (the key exchange hands it to its caller). Thread: any.

#include <optional>
#include <string>

#include "Tarv.Config/ProtocolTexts.h"
#include "engine/records/Record.h"

namespace Tarv::Http {

// Member names are the wire names (ProtocolTexts::kKeyExchange*Member).
struct HandshakeResponse {
  std::optional<std::string> status;
  std::optional<std::string> contentVersion;
  std::optional<std::string> serverPublicKey;  // Base64 of 32 bytes
  std::optional<std::string> signature;        // Base64 of 64 bytes
  std::optional<std::string> sessionId;

  // The session is installed only for this status.
  bool IsAccepted() const { return status == Config::ProtocolTexts::kKeyExchangeAccepted; }
  // The two notices of the boot screen (it tests D first).
  bool IsNoticeD() const { return status == Config::ProtocolTexts::kKeyExchangeNoticeD; }
  bool IsNoticeB() const { return status == Config::ProtocolTexts::kKeyExchangeNoticeB; }
};
ENGINE_RECORD(HandshakeResponse, (status), (contentVersion), (serverPublicKey), (signature),
              (sessionId));

}  // namespace Tarv::Http
