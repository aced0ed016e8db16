#include "Tarv.Core/Crypto/CryptoSupport.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/rand.h>

#include <climits>

#include "engine/runtime/Errors.h"

namespace Tarv::Core::CryptoSupport {

std::string TakeOpenSslError() {
  unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "unknown error";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

void Wipe(void* data, std::size_t size) {
  if (data != nullptr && size > 0) OPENSSL_cleanse(data, size);
}

void FillRandom(std::span<std::uint8_t> bytes, std::string_view step) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    throw Engine::ArgumentError(std::string(step) + ": too many random bytes asked");
  }
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    throw Engine::InvalidOperationError(std::string(step) +
                                        ": secure random source failed: " + TakeOpenSslError());
  }
}

}  // namespace Tarv::Core::CryptoSupport
