#pragma once
// The fixed texts of the session cipher's failures: error messages, the step labels of
// InstallSession and their separator. They are the client's own (the backend never
// sees them); the protocol texts are in Tarv.Config/ProtocolTexts.h.
// Owned by: compile-time constants. Thread: any.

#include <string_view>

namespace Tarv::Core::SessionCryptoTexts {

inline constexpr std::string_view kNoSession = "session cipher: no active session";
inline constexpr std::string_view kEnvelopeTooShort =
    "envelope: shorter than the 10 bytes of version, counter and one more";
// {} is the version byte found.
inline constexpr std::string_view kBadVersionFormat = "envelope: unsupported version {}";
inline constexpr std::string_view kSealedTooShort =
    "envelope: sealed part shorter than the 28 bytes of nonce and tag";
inline constexpr std::string_view kReplay = "envelope: counter rejected by the replay window";

inline constexpr std::string_view kNoHandshake = "no pending handshake";
// Whether the server key, the signature and the session id were given.
inline constexpr std::string_view kMissingPartsFormat =
    "missing parts: server key present {}, signature present {}, session id present {}";
// The decoded sizes of the server key, the signature and the verification key.
inline constexpr std::string_view kBadLengthsFormat =
    "bad sizes: server key {} bytes, signature {} bytes, verification key {} bytes "
    "(32, 64 and 32 expected)";
inline constexpr std::string_view kBadSignature = "the server's signature does not verify";

// Step labels of InstallSession, put before the message of an error raised in a step.
inline constexpr std::string_view kStepCheckHandshake = "check handshake";                 // L0
inline constexpr std::string_view kStepDecodeServerKey = "decode server key";              // L1
inline constexpr std::string_view kStepDecodeSignature = "decode signature";               // L2
inline constexpr std::string_view kStepDecodeVerificationKey = "decode verification key";  // L3
inline constexpr std::string_view kStepVerifySignature = "verify signature";               // L4
inline constexpr std::string_view kStepKeyAgreement = "key agreement";                     // L5
inline constexpr std::string_view kStepDeriveKey = "derive key";                           // L6
inline constexpr std::string_view kStepInstall = "install session";                        // L7
inline constexpr std::string_view kStepSeparator = ": ";

}  // namespace Tarv::Core::SessionCryptoTexts
