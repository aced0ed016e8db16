#include "Tarv.Core/Crypto/Ed25519Signer.h"

#include <openssl/evp.h>

#include <memory>
#include <string>

#include "Tarv.Core/Crypto/CryptoSupport.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Core {
namespace {

struct PkeyDeleter {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct MdCtxDeleter {
  void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};

std::unique_ptr<EVP_PKEY, PkeyDeleter> PrivateKey(std::span<const std::uint8_t> privateKey,
                                                  std::string_view step) {
  if (privateKey.size() != 32) {
    throw Engine::ArgumentError(std::string(step) + ": the private key must be 32 bytes, got " +
                                std::to_string(privateKey.size()));
  }
  std::unique_ptr<EVP_PKEY, PkeyDeleter> key(EVP_PKEY_new_raw_private_key(
      EVP_PKEY_ED25519, nullptr, privateKey.data(), privateKey.size()));
  if (!key) {
    throw Engine::InvalidOperationError(std::string(step) + ": " +
                                        CryptoSupport::TakeOpenSslError());
  }
  return key;
}

}  // namespace

std::array<std::uint8_t, 32> Ed25519Signer::GeneratePrivateKey() {
  std::array<std::uint8_t, 32> key{};
  CryptoSupport::FillRandom(key, "Ed25519 key generation");
  return key;
}

std::array<std::uint8_t, 32> Ed25519Signer::PublicKeyOf(std::span<const std::uint8_t> privateKey) {
  auto key = PrivateKey(privateKey, "Ed25519 public key");
  std::array<std::uint8_t, 32> publicKey{};
  std::size_t length = publicKey.size();
  if (EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &length) != 1 || length != 32) {
    throw Engine::InvalidOperationError("Ed25519 public key: " + CryptoSupport::TakeOpenSslError());
  }
  return publicKey;
}

std::array<std::uint8_t, 64> Ed25519Signer::Sign(std::span<const std::uint8_t> privateKey,
                                                 std::span<const std::uint8_t> message) {
  auto key = PrivateKey(privateKey, "Ed25519 sign");
  std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
  std::array<std::uint8_t, 64> signature{};
  std::size_t length = signature.size();
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), signature.data(), &length, message.data(), message.size()) != 1 ||
      length != 64) {
    throw Engine::InvalidOperationError("Ed25519 sign: " + CryptoSupport::TakeOpenSslError());
  }
  return signature;
}

}  // namespace Tarv::Core
