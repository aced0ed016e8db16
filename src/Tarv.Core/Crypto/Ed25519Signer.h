#pragma once
// Ed25519 signing (RFC 8032, pure) for the server side of the key exchange: the test
// backend and the tools sign with it. The client itself only verifies
// (SessionCrypto::VerifySignature) and holds no signing key.
// Owned by: stateless. Thread: any.

#include <array>
#include <cstdint>
#include <span>

namespace Tarv::Core {

class Ed25519Signer {
 public:
  Ed25519Signer() = delete;

  // A new 32-byte private key (the RFC 8032 seed) from the secure random source.
  static std::array<std::uint8_t, 32> GeneratePrivateKey();
  // ArgumentError for a private key that is not 32 bytes.
  static std::array<std::uint8_t, 32> PublicKeyOf(std::span<const std::uint8_t> privateKey);
  static std::array<std::uint8_t, 64> Sign(std::span<const std::uint8_t> privateKey,
                                           std::span<const std::uint8_t> message);
};

}  // namespace Tarv::Core
