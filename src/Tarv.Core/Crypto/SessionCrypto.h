#pragma once
// The session cipher of the backend API (body envelopes under AES-256-GCM with a counter
// and a 64-wide replay window) and the key exchange primitives; see docs/wire-schema.md.
// Owned by: static state, created at first use, reset by the static-reset list.
// Thread: any; envelopes are sealed and opened on the main and HTTP threads at once.

// The session key is a secret: it is never logged or written anywhere; the installed
// key and its cipher (which an operation under way keeps until it ends) are wiped when
// the session is replaced or cleared.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarv::Core {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

// An ephemeral X25519 key pair of one key exchange.
struct ExchangeKeyPair {
  class PrivateKeyHandle;  // owns the library's key object; defined in the .cpp

  std::shared_ptr<const PrivateKeyHandle> PrivateKey;
  // The RFC 7748 encoding of the public key.
  std::array<std::uint8_t, 32> PublicKey{};

  // The pair of a given 32-byte private key (for known-answer tests and the test
  // backend); ArgumentError when it is not 32 bytes.
  static ExchangeKeyPair FromPrivateKey(ByteSpan privateKey);
};

// What BeginHandshake hands to the key exchange request.
struct HandshakeStart {
  std::string PublicKey;  // Base64 of the 32-byte X25519 public key
  std::string Nonce;      // Base64 of the 16-byte client nonce
};

// The result of InstallSession: whether the session was installed, and why not.
struct InstallResult {
  bool Installed = false;
  std::optional<std::string> Error;  // none when installed

  explicit operator bool() const { return Installed; }
};

// A stateless opened envelope: its counter (not yet checked against any window) and
// its plain bytes.
struct OpenedEnvelope {
  std::int64_t Counter = 0;
  std::string Plain;
};

// AES-256-GCM envelopes under one key, the key schedule expanded once per direction: a
// seal or an open sets only its nonce on a context made at its first use. Each direction
// has its own context and lock, so a seal on one thread and an open on another never wait
// for each other and no context is used by two threads at once. The key's bytes and the
// contexts (the schedule in them) are wiped when the cipher goes. Thread: any.
class EnvelopeCipher {
 public:
  // Any size is taken; a key that is not 32 bytes fails each seal and open as the
  // explicit-key forms of SessionCrypto do.
  explicit EnvelopeCipher(ByteSpan key);
  ~EnvelopeCipher();
  EnvelopeCipher(const EnvelopeCipher&) = delete;
  EnvelopeCipher& operator=(const EnvelopeCipher&) = delete;

  // What SessionCrypto::SealEnvelope and OpenEnvelope do under this key.
  std::string SealEnvelope(std::string_view sessionId, std::int64_t counter,
                           std::string_view plainText) const;
  OpenedEnvelope OpenEnvelope(std::string_view sessionId, std::string_view envelopeText) const;
  // What SessionCrypto::Seal and Open do under this key.
  Bytes Seal(ByteSpan plain, ByteSpan associatedData) const;
  Bytes Open(ByteSpan sealed, ByteSpan associatedData) const;

 private:
  class Contexts;
  std::unique_ptr<Contexts> contexts_;
};

class SessionCrypto {
 public:
  SessionCrypto() = delete;

  // Envelope layout (before Base64): version(1) | counter(8, big-endian) | nonce(12) |
  // ciphertext(n) | tag(16). Bytes from kNonceOffset on are the sealed part.
  static constexpr std::size_t kCounterSize = 8;
  static constexpr std::size_t kNonceSize = 12;
  static constexpr std::size_t kTagSize = 16;
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kClientNonceSize = 16;
  static constexpr std::size_t kNonceOffset = 1 + kCounterSize;
  static constexpr std::size_t kMinEnvelopeSize = kNonceOffset + 1;  // enough to be read
  static constexpr std::size_t kMinSealedSize = kNonceSize + kTagSize;

  using SessionChangedHandler = std::function<void(const std::optional<std::string>&)>;

  // ---- session state
  // A key is installed and the session id is neither none nor empty.
  static bool IsActive();
  // A copy of the installed key (none without a key). The caller owns a secret: wipe it.
  static std::optional<Bytes> GetKey();
  static std::optional<std::string> GetSessionId();
  // The session id while IsActive, none otherwise: one look at the state where a caller
  // would ask both.
  static std::optional<std::string> ActiveSessionId();
  // A session is active and its id is not `sessionId` (a body sealed under that id must
  // be sealed again for it).
  static bool IsActiveUnderAnotherId(const std::optional<std::string>& sessionId);
  // Replaces the session id alone: no event, the counter and window stay.
  static void SetSessionId(std::optional<std::string> sessionId);
  // Installs a session: id and key, counter back to 0, empty window, then
  // SessionChanged(id). The previous key is wiped.
  static void SetSession(std::optional<std::string> sessionId, Bytes key);
  // Ends the session: wipes the key, id none, counter 0, empty window, then
  // SessionChanged(none).
  static void Clear();

  // Raised by SetSession and Clear on their thread, outside every lock. A handler that
  // throws stops the later ones and the error leaves SetSession or Clear.
  static std::uint64_t AddSessionChanged(SessionChangedHandler handler);
  static void RemoveSessionChanged(std::uint64_t token);

  // Atomically increments the message counter and returns the new value.
  static std::int64_t NextCounter();
  // The replay test of one received counter, under the session lock.
  static bool AcceptCounter(std::int64_t counter);

  // ---- envelopes of the current session
  // Seals a body: InvalidOperationError without an active session.
  static std::string EncryptPayload(std::string_view plainText);
  // The same, with the id of the session it was sealed under (taken with the key).
  static std::string EncryptPayload(std::string_view plainText, std::string& sealedUnder);
  // Opens a reply: InvalidOperationError without a session or when the counter is
  // replayed; FormatError for text that is not Base64; ArgumentError for an envelope
  // that is too short or of another version; CryptoAuthenticationError when it fails
  // authentication (the window is consulted only after authentication).
  static std::string DecryptPayload(std::string_view envelopeText);
  // Opens an envelope this client sealed itself, without any replay check, as often as
  // needed; none on any failure (and when inactive or the text is empty).
  static std::optional<std::string> TryDecryptOwnRequest(std::string_view envelopeText);

  // ---- envelopes under an explicit key and session id (what the current-session forms
  // use; the test backend seals and opens its side with them)
  static std::string SealEnvelope(ByteSpan key, std::string_view sessionId, std::int64_t counter,
                                  std::string_view plainText);
  // The errors of DecryptPayload except the session and replay ones.
  static OpenedEnvelope OpenEnvelope(ByteSpan key, std::string_view sessionId,
                                     std::string_view envelopeText);

  // ---- building blocks
  // 1 | length of the UTF-8 id (low 16 bits, big-endian) | id | the 8 counter bytes.
  // A session id of none is the empty text.
  static Bytes BuildAssociatedData(std::string_view sessionId, ByteSpan counterBytes);
  static std::array<std::uint8_t, 8> WriteCounter(std::int64_t counter);
  // Big-endian over every byte given (each byte shifts the value left by 8).
  static std::int64_t ReadCounter(ByteSpan bytes);
  // nonce(12, random) | ciphertext | tag(16); ArgumentError for a key of another size.
  static Bytes Seal(ByteSpan key, ByteSpan plain, ByteSpan associatedData);
  // ArgumentError for a sealed part under 28 bytes or a bad key size;
  // CryptoAuthenticationError on a tag mismatch.
  static Bytes Open(ByteSpan key, ByteSpan sealed, ByteSpan associatedData);

  // ---- key exchange primitives
  static ExchangeKeyPair GenerateKeyPair();
  // X25519 agreement. ArgumentError for a peer key that is not 32 bytes or that gives an
  // all-zero secret (a low-order point). The result is a secret: wipe it.
  static Bytes ComputeSharedSecret(const ExchangeKeyPair& pair, ByteSpan peerPublicKey);
  // HKDF-SHA256 with the bytes of the info text; ArgumentError for a length of 0 or
  // above 8160.
  static Bytes DeriveKey(ByteSpan inputKeyMaterial, ByteSpan salt, std::string_view info,
                         std::size_t length);
  // Ed25519 (pure) verification; false on any error, wrong sizes included.
  static bool VerifySignature(ByteSpan publicKey, ByteSpan message, ByteSpan signature);
  static Bytes Concat(std::initializer_list<ByteSpan> parts);

  // ---- key exchange
  // A fresh key pair and client nonce, replacing any pending ones.
  static HandshakeStart BeginHandshake();
  // Checks the backend's answer against ServerKeyConfig's verification key and installs
  // the derived session. Never throws; the pending handshake is used up either way.
  static InstallResult InstallSession(std::string_view serverPublicKey, std::string_view signature,
                                      std::string_view sessionId);

  // Back to the start state (no session, no pending handshake, no handlers) without
  // raising SessionChanged. For the static-reset list.
  static void ResetState();
};

}  // namespace Tarv::Core
