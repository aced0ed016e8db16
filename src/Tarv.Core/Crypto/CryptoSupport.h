#pragma once
// Small helpers the cipher's .cpp files share at the OpenSSL boundary: the library's
// error text, wiping secrets and drawing secure random bytes.
// Owned by: stateless. Thread: any (OpenSSL 3's random source is thread-safe).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarv::Core::CryptoSupport {

// The oldest queued OpenSSL error as text ("unknown error" when none); empties this
// thread's error queue so that no stale error leaks into a later message.
std::string TakeOpenSslError();

// Overwrites the bytes with zeros in a way the compiler cannot drop.
void Wipe(void* data, std::size_t size);
inline void Wipe(std::vector<std::uint8_t>& bytes) { Wipe(bytes.data(), bytes.size()); }

// Fills the bytes from the secure random source; InvalidOperationError naming the step
// when the source fails.
void FillRandom(std::span<std::uint8_t> bytes, std::string_view step);

// A byte buffer that wipes itself when it goes away: private copies of keys and secrets.
class SecretBytes {
 public:
  SecretBytes() = default;
  explicit SecretBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}
  explicit SecretBytes(std::vector<std::uint8_t>&& bytes) : bytes_(std::move(bytes)) {}
  SecretBytes(const SecretBytes&) = delete;
  SecretBytes& operator=(const SecretBytes&) = delete;
  ~SecretBytes() { Wipe(bytes_); }

  // Replaces the content with a copy of the bytes, wiping what was there.
  void Assign(std::span<const std::uint8_t> bytes) {
    Wipe(bytes_);
    bytes_.assign(bytes.begin(), bytes.end());
  }

  std::span<const std::uint8_t> Span() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }
  // Hands the bytes over; this buffer is empty afterwards.
  std::vector<std::uint8_t> Release() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace Tarv::Core::CryptoSupport
