#pragma once
// The key exchange request: the protocol version, the client's ephemeral X25519 public key
// and its nonce. Sent as Base64 of its JSON (plain member names), never as an envelope.
// Owned by: a plain value. Thread: any (a value).

#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Http {

// Member names are the wire names (ProtocolTexts::kKeyExchange*Member).
struct HandshakeRequest {
  std::optional<std::string> version;
  std::optional<std::string> publicKey;  // Base64 of 32 bytes
  std::optional<std::string> nonce;      // Base64 of 16 bytes
};
ENGINE_RECORD(HandshakeRequest, (version), (publicKey), (nonce));

}  // namespace Tarv::Http
