#pragma once
// The fixed texts and values of the backend protocol, defined once for the client and
// the test backend alike (docs/wire-schema.md lists them); changing one changes the wire.
// Owned by: compile-time constants. Thread: any.

#include <cstdint>
#include <string_view>

namespace Tarv::Config::ProtocolTexts {

// ---- session protocol
// The protocol-version text: the value of the session-version header and the version
// field of the key exchange request.
inline constexpr std::string_view kProtocolVersion = "1";
// Request headers sent while a session is active.
inline constexpr std::string_view kSessionIdHeader = "X-Session-Id";
inline constexpr std::string_view kSessionVersionHeader = "X-Session-Version";

// ---- session cipher
// HKDF-SHA256 info text of the session key derivation.
inline constexpr std::string_view kSessionKeyInfo = "tarv-session-key-v1";
// The first byte of every envelope and of its associated data.
inline constexpr std::uint8_t kEnvelopeVersion = 1;

}  // namespace Tarv::Config::ProtocolTexts
