#include "Tarv.Core/Crypto/SessionCrypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <exception>
#include <mutex>
#include <utility>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Config/ServerKeyConfig.h"
#include "Tarv.Core/Crypto/CryptoSupport.h"
#include "Tarv.Core/Crypto/ReplayWindow.h"
#include "Tarv.Core/Crypto/SessionCryptoTexts.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Core {

using CryptoSupport::SecretBytes;
using CryptoSupport::TakeOpenSslError;
using CryptoSupport::Wipe;
namespace Texts = SessionCryptoTexts;
namespace Protocol = Config::ProtocolTexts;

class ExchangeKeyPair::PrivateKeyHandle {
 public:
  explicit PrivateKeyHandle(EVP_PKEY* key) : key_(key) {}
  PrivateKeyHandle(const PrivateKeyHandle&) = delete;
  PrivateKeyHandle& operator=(const PrivateKeyHandle&) = delete;
  ~PrivateKeyHandle() { EVP_PKEY_free(key_); }  // OpenSSL wipes the private key
  EVP_PKEY* Get() const { return key_; }

 private:
  EVP_PKEY* key_;
};

namespace {

// ---- RAII for the OpenSSL objects used here

struct PkeyDeleter {
  void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct PkeyCtxDeleter {
  void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
};
struct CipherCtxDeleter {
  void operator()(EVP_CIPHER_CTX* p) const { EVP_CIPHER_CTX_free(p); }
};
struct MdCtxDeleter {
  void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};
struct KdfCtxDeleter {
  void operator()(EVP_KDF_CTX* p) const { EVP_KDF_CTX_free(p); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyDeleter>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxDeleter>;
using CipherCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, MdCtxDeleter>;
using KdfCtxPtr = std::unique_ptr<EVP_KDF_CTX, KdfCtxDeleter>;

[[noreturn]] void ThrowLibraryError(std::string_view step) {
  throw Engine::InvalidOperationError(std::string(step) + ": " + TakeOpenSslError());
}

// Fetched once: an explicit fetch spares every operation the implicit lookup.
const EVP_CIPHER* Aes256Gcm() {
  static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
  if (cipher == nullptr) ThrowLibraryError("AES-256-GCM");
  return cipher;
}

EVP_KDF* Hkdf() {
  static EVP_KDF* kdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
  if (kdf == nullptr) ThrowLibraryError("HKDF");
  return kdf;
}

int CheckedInt(std::size_t size, std::string_view step) {
  if (size > static_cast<std::size_t>(INT_MAX)) {
    throw Engine::ArgumentError(std::string(step) + ": input of " + std::to_string(size) +
                                " bytes is too large");
  }
  return static_cast<int>(size);
}

void CheckKey(ByteSpan key, std::string_view step) {
  if (key.size() != SessionCrypto::kKeySize) {
    throw Engine::ArgumentError(std::string(step) + ": the key must be 32 bytes, got " +
                                std::to_string(key.size()));
  }
}

// A context of one direction holding the expanded key and no nonce yet: each message then
// sets only its nonce. CheckKey first, so a key of another size never reaches the library.
CipherCtxPtr KeyedContext(ByteSpan key, bool sealing, std::string_view step) {
  CheckKey(key, step);
  CipherCtxPtr ctx(EVP_CIPHER_CTX_new());
  int ok = !ctx      ? 0
           : sealing ? EVP_EncryptInit_ex2(ctx.get(), Aes256Gcm(), key.data(), nullptr, nullptr)
                     : EVP_DecryptInit_ex2(ctx.get(), Aes256Gcm(), key.data(), nullptr, nullptr);
  if (ok != 1) ThrowLibraryError(std::string(step) + ": AES-256-GCM");
  return ctx;
}

// Writes ciphertext | tag after the nonce already at the start of `out` (plain.size() + 28
// bytes in all) under a keyed sealing context.
void SealWith(EVP_CIPHER_CTX* ctx, ByteSpan plain, ByteSpan associatedData, std::uint8_t* out) {
  int plainLength = CheckedInt(plain.size(), "seal");
  int adLength = CheckedInt(associatedData.size(), "seal");
  const std::uint8_t* nonce = out;
  std::uint8_t* cipherText = out + SessionCrypto::kNonceSize;
  std::uint8_t* tag = cipherText + plain.size();

  int length = 0;
  if (EVP_EncryptInit_ex2(ctx, nullptr, nullptr, nonce, nullptr) != 1 ||
      (adLength > 0 &&
       EVP_EncryptUpdate(ctx, nullptr, &length, associatedData.data(), adLength) != 1) ||
      (plainLength > 0 &&
       EVP_EncryptUpdate(ctx, cipherText, &length, plain.data(), plainLength) != 1) ||
      EVP_EncryptFinal_ex(ctx, cipherText + plain.size(), &length) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, SessionCrypto::kTagSize, tag) != 1) {
    ThrowLibraryError("seal: AES-256-GCM");
  }
}

// The sealed part's size check comes before the key's, as the callers have always seen.
void CheckSealedSize(ByteSpan sealed) {
  if (sealed.size() < SessionCrypto::kMinSealedSize) {
    throw Engine::ArgumentError(std::string(Texts::kSealedTooShort));
  }
}

// Opens nonce | ciphertext | tag into `out` (sealed.size() - 28 bytes; it may be the
// ciphertext's own place, GCM opens in place) under a keyed opening context. On a tag mismatch the
// unauthenticated output is wiped before the error leaves.
void OpenWith(EVP_CIPHER_CTX* ctx, ByteSpan sealed, ByteSpan associatedData, std::uint8_t* out) {
  std::size_t cipherSize = sealed.size() - SessionCrypto::kMinSealedSize;
  int cipherLength = CheckedInt(cipherSize, "open");
  int adLength = CheckedInt(associatedData.size(), "open");
  const std::uint8_t* nonce = sealed.data();
  const std::uint8_t* cipherText = nonce + SessionCrypto::kNonceSize;
  const std::uint8_t* tag = cipherText + cipherSize;

  int length = 0;
  if (EVP_DecryptInit_ex2(ctx, nullptr, nullptr, nonce, nullptr) != 1 ||
      (adLength > 0 &&
       EVP_DecryptUpdate(ctx, nullptr, &length, associatedData.data(), adLength) != 1) ||
      (cipherLength > 0 && EVP_DecryptUpdate(ctx, out, &length, cipherText, cipherLength) != 1) ||
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, SessionCrypto::kTagSize,
                          const_cast<std::uint8_t*>(tag)) != 1) {
    ThrowLibraryError("open: AES-256-GCM");
  }
  if (EVP_DecryptFinal_ex(ctx, out + cipherSize, &length) != 1) {
    TakeOpenSslError();
    Wipe(out, cipherSize);
    throw Engine::CryptoAuthenticationError(
        "open: authentication failed (wrong key or session id, or altered bytes)");
  }
}

// The one-off forms under an explicit key: a context for this message alone.
void SealInto(ByteSpan key, ByteSpan plain, ByteSpan associatedData, std::uint8_t* out) {
  CipherCtxPtr ctx = KeyedContext(key, true, "seal");
  // OpenSSL 3's RAND_bytes is safe for concurrent use (one generator per thread), so
  // the nonce draw needs no lock of its own.
  CryptoSupport::FillRandom({out, SessionCrypto::kNonceSize}, "seal");
  SealWith(ctx.get(), plain, associatedData, out);
}

// Counts the forks this process went through: a child must never use nonces its parent
// drew ahead, or both would seal under one key with the same nonce.
std::atomic<std::uint64_t>& ForkGeneration() {
  static std::atomic<std::uint64_t>* generation = [] {
    auto* value = new std::atomic<std::uint64_t>(0);
    pthread_atfork(nullptr, nullptr, [] { ForkGeneration().fetch_add(1); });
    return value;
  }();
  return *generation;
}

// Nonces drawn from the secure random source many at a time: a draw costs about as much
// for 12 bytes as for a few hundred. Nonces are public (each goes out in its envelope),
// only their uniqueness under the key matters; a fork empties the pool. Not thread-safe:
// its sealing context's lock guards it.
class NoncePool {
 public:
  void Next(std::uint8_t* nonce) {
    const std::uint64_t generation = ForkGeneration().load(std::memory_order_relaxed);
    if (next_ == bytes_.size() || generation != generation_) {
      CryptoSupport::FillRandom(bytes_, "seal");
      next_ = 0;
      generation_ = generation;
    }
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(next_), SessionCrypto::kNonceSize,
                nonce);
    // A drawn nonce leaves the pool: it is never handed out twice.
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(next_), SessionCrypto::kNonceSize,
                std::uint8_t{0});
    next_ += SessionCrypto::kNonceSize;
  }

 private:
  static constexpr std::size_t kNonces = 32;
  std::array<std::uint8_t, kNonces * SessionCrypto::kNonceSize> bytes_{};
  std::size_t next_ = bytes_.size();
  std::uint64_t generation_ = 0;
};

void OpenInto(ByteSpan key, ByteSpan sealed, ByteSpan associatedData, std::uint8_t* out) {
  CheckSealedSize(sealed);
  CipherCtxPtr ctx = KeyedContext(key, false, "open");
  OpenWith(ctx.get(), sealed, associatedData, out);
}

std::string Utf8Text(std::string&& bytes) {
  if (Engine::Utf8::IsValid(bytes)) return std::move(bytes);
  return Engine::Utf8::Sanitize(bytes);
}

ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The associated data's size and its bytes at out: version | the id's length in two bytes |
// the id | the counter.
std::size_t AssociatedDataSize(std::string_view sessionId, ByteSpan counterBytes) {
  return 3 + sessionId.size() + counterBytes.size();
}
void WriteAssociatedData(std::string_view sessionId, ByteSpan counterBytes, std::uint8_t* out) {
  out[0] = Protocol::kEnvelopeVersion;
  // Only the low 16 bits of the length: an id of 65536 bytes or more is still bound by
  // its bytes, which follow in full.
  out[1] = static_cast<std::uint8_t>((sessionId.size() >> 8) & 0xFF);
  out[2] = static_cast<std::uint8_t>(sessionId.size() & 0xFF);
  std::copy(sessionId.begin(), sessionId.end(), out + 3);
  std::copy(counterBytes.begin(), counterBytes.end(),
            out + 3 + static_cast<std::ptrdiff_t>(sessionId.size()));
}

// An envelope's associated data, kept in place for a session id of ordinary length (a
// 36-character GUID) and on the heap only beyond it: every seal and open builds one.
class EnvelopeAssociatedData {
 public:
  EnvelopeAssociatedData(std::string_view sessionId, ByteSpan counterBytes) {
    size_ = AssociatedDataSize(sessionId, counterBytes);
    if (size_ > inPlace_.size()) {
      heap_ = SessionCrypto::BuildAssociatedData(sessionId, counterBytes);
      return;
    }
    WriteAssociatedData(sessionId, counterBytes, inPlace_.data());
  }

  ByteSpan Span() const {
    return heap_.empty() ? ByteSpan(inPlace_.data(), size_) : ByteSpan(heap_);
  }

 private:
  std::array<std::uint8_t, 96> inPlace_;
  Bytes heap_;
  std::size_t size_ = 0;
};

// The envelope's bytes before their Base64, on the stack for a body of ordinary size (the
// replies run to a few KB) and on the heap only beyond it: every seal builds one, and only
// its Base64 text leaves. Nothing in it is secret (version, counter, nonce, ciphertext, tag).
class EnvelopeBytes {
 public:
  explicit EnvelopeBytes(std::size_t size) : size_(size) {
    if (size > inPlace_.size()) heap_.resize(size);
  }
  EnvelopeBytes(const EnvelopeBytes&) = delete;
  EnvelopeBytes& operator=(const EnvelopeBytes&) = delete;

  std::uint8_t* Data() { return heap_.empty() ? inPlace_.data() : heap_.data(); }
  ByteSpan Span() { return {Data(), size_}; }

 private:
  std::array<std::uint8_t, 4096> inPlace_;
  Bytes heap_;
  std::size_t size_;
};

// The envelope around a seal: version | counter | sealed part, in Base64.
template <class SealFn>
std::string SealEnvelopeWith(std::string_view sessionId, std::int64_t counter,
                             std::string_view plainText, SealFn&& seal) {
  EnvelopeBytes envelope(SessionCrypto::kNonceOffset + SessionCrypto::kMinSealedSize +
                         plainText.size());
  std::uint8_t* bytes = envelope.Data();
  bytes[0] = Protocol::kEnvelopeVersion;
  auto counterBytes = SessionCrypto::WriteCounter(counter);
  std::copy(counterBytes.begin(), counterBytes.end(), bytes + 1);
  const EnvelopeAssociatedData associatedData(sessionId, counterBytes);
  seal(AsBytes(plainText), associatedData.Span(), bytes + SessionCrypto::kNonceOffset);
  return Engine::Base64::Encode(envelope.Span());
}

// The envelope is decoded into the text the plain bytes are returned in and opened in
// place (GCM reads each block before it writes it), then the plain bytes are moved to its
// start: one buffer for the whole open instead of the decoded bytes and a second for the
// plain text.
template <class OpenFn>
OpenedEnvelope OpenEnvelopeWith(std::string_view sessionId, std::string_view envelopeText,
                                OpenFn&& open) {
  OpenedEnvelope opened;
  opened.Plain = Engine::Base64::DecodeToString(envelopeText);
  std::string& text = opened.Plain;
  auto* envelope = reinterpret_cast<std::uint8_t*>(text.data());
  if (text.size() < SessionCrypto::kMinEnvelopeSize) {
    throw Engine::ArgumentError(std::string(Texts::kEnvelopeTooShort));
  }
  if (envelope[0] != Protocol::kEnvelopeVersion) {
    throw Engine::ArgumentError(fmt::format(fmt::runtime(Texts::kBadVersionFormat), envelope[0]));
  }
  ByteSpan counterBytes(envelope + 1, SessionCrypto::kCounterSize);
  const EnvelopeAssociatedData associatedData(sessionId, counterBytes);
  opened.Counter = SessionCrypto::ReadCounter(counterBytes);
  ByteSpan sealed(envelope + SessionCrypto::kNonceOffset,
                  text.size() - SessionCrypto::kNonceOffset);
  constexpr std::size_t kPlainOffset = SessionCrypto::kNonceOffset + SessionCrypto::kNonceSize;
  // A sealed part too short to hold a nonce and a tag is refused before anything is written.
  std::uint8_t* plain =
      sealed.size() >= SessionCrypto::kMinSealedSize ? envelope + kPlainOffset : envelope;
  open(sealed, associatedData.Span(), plain);
  // Only an envelope that opened gets here, so its sealed part held a nonce and a tag.
  text.erase(0, kPlainOffset);
  text.resize(text.size() - SessionCrypto::kTagSize);
  return opened;
}

// ---- the static state

struct HandlerEntry {
  std::uint64_t token;
  SessionCrypto::SessionChangedHandler handler;
};

struct State {
  // Guards the key, the session id and the pending handshake.
  std::mutex stateMutex;
  std::optional<Bytes> key;
  // The installed key's cipher, made with it; an operation takes a reference under the
  // lock, so a SetSession or Clear midway leaves that operation its key until it ends.
  std::shared_ptr<const EnvelopeCipher> cipher;
  std::optional<std::string> sessionId;
  // The same id, shared with the operations under way: an envelope's operation takes a
  // reference under the lock instead of a copy of the text (a GUID is past the short
  // string's room). Set with sessionId, always; null when it is none.
  std::shared_ptr<const std::string> sharedSessionId;
  std::optional<ExchangeKeyPair> pendingPair;
  std::optional<Bytes> pendingNonce;

  std::atomic<std::int64_t> counter{0};

  // The session lock: guards the replay window.
  std::mutex sessionMutex;
  ReplayWindow window;

  std::mutex handlersMutex;
  std::vector<HandlerEntry> handlers;
  std::uint64_t nextToken = 1;
};

// Never destroyed, so that a late call during static destruction still finds it.
State& GetState() {
  static State* state = new State;
  return *state;
}

bool IsActiveLocked(const State& s) {
  return s.key.has_value() && s.sessionId.has_value() && !s.sessionId->empty();
}

// What an envelope operation needs of the session, taken under the lock so that a
// concurrent SetSession or Clear cannot change or wipe it midway.
struct SessionSnapshot {
  std::shared_ptr<const EnvelopeCipher> cipher;
  std::shared_ptr<const std::string> sessionId;
};

SessionSnapshot TakeSnapshotLocked(const State& s) { return {s.cipher, s.sharedSessionId}; }

void SetSessionIdLocked(State& s, std::optional<std::string> sessionId) {
  s.sessionId = std::move(sessionId);
  s.sharedSessionId = s.sessionId ? std::make_shared<const std::string>(*s.sessionId) : nullptr;
}

void RaiseSessionChanged(const std::optional<std::string>& sessionId) {
  auto& s = GetState();
  std::vector<HandlerEntry> handlers;
  {
    std::lock_guard lock(s.handlersMutex);
    handlers = s.handlers;
  }
  for (const auto& entry : handlers) entry.handler(sessionId);
}

void ReplaceSession(std::optional<std::string> sessionId, std::optional<Bytes> key) {
  auto& s = GetState();
  {
    std::lock_guard lock(s.stateMutex);
    if (s.key) Wipe(*s.key);
    s.key = std::move(key);
    s.cipher = s.key ? std::make_shared<const EnvelopeCipher>(*s.key) : nullptr;
    SetSessionIdLocked(s, std::move(sessionId));
    s.counter.exchange(0);
  }
  std::lock_guard lock(s.sessionMutex);
  s.window.Reset();
}

InstallResult Failed(std::string error) { return {false, std::move(error)}; }

}  // namespace

ENGINE_STATIC_RESET("Tarv::Core::SessionCrypto", { SessionCrypto::ResetState(); })

// ---- session state

bool SessionCrypto::IsActive() {
  auto& s = GetState();
  std::lock_guard lock(s.stateMutex);
  return IsActiveLocked(s);
}

std::optional<Bytes> SessionCrypto::GetKey() {
  auto& s = GetState();
  std::lock_guard lock(s.stateMutex);
  return s.key;
}

std::optional<std::string> SessionCrypto::GetSessionId() {
  auto& s = GetState();
  std::lock_guard lock(s.stateMutex);
  return s.sessionId;
}

std::optional<std::string> SessionCrypto::ActiveSessionId() {
  auto& s = GetState();
  std::lock_guard lock(s.stateMutex);
  if (!IsActiveLocked(s)) return std::nullopt;
  return s.sessionId;
}

bool SessionCrypto::IsActiveUnderAnotherId(const std::optional<std::string>& sessionId) {
  auto& s = GetState();
  std::lock_guard lock(s.stateMutex);
  return IsActiveLocked(s) && s.sessionId != sessionId;
}

void SessionCrypto::SetSessionId(std::optional<std::string> sessionId) {
  auto& s = GetState();
  std::lock_guard lock(s.stateMutex);
  SetSessionIdLocked(s, std::move(sessionId));
}

void SessionCrypto::SetSession(std::optional<std::string> sessionId, Bytes key) {
  std::optional<std::string> raised = sessionId;
  ReplaceSession(std::move(sessionId), std::move(key));
  RaiseSessionChanged(raised);
}

void SessionCrypto::Clear() {
  ReplaceSession(std::nullopt, std::nullopt);
  RaiseSessionChanged(std::nullopt);
}

std::uint64_t SessionCrypto::AddSessionChanged(SessionChangedHandler handler) {
  auto& s = GetState();
  std::lock_guard lock(s.handlersMutex);
  std::uint64_t token = s.nextToken++;
  s.handlers.push_back({token, std::move(handler)});
  return token;
}

void SessionCrypto::RemoveSessionChanged(std::uint64_t token) {
  auto& s = GetState();
  std::lock_guard lock(s.handlersMutex);
  std::erase_if(s.handlers, [token](const HandlerEntry& e) { return e.token == token; });
}

std::int64_t SessionCrypto::NextCounter() { return GetState().counter.fetch_add(1) + 1; }

bool SessionCrypto::AcceptCounter(std::int64_t counter) {
  auto& s = GetState();
  std::lock_guard lock(s.sessionMutex);
  return s.window.Accept(counter);
}

void SessionCrypto::ResetState() {
  auto& s = GetState();
  {
    std::lock_guard lock(s.stateMutex);
    if (s.key) Wipe(*s.key);
    s.key.reset();
    s.cipher.reset();
    SetSessionIdLocked(s, std::nullopt);
    s.pendingPair.reset();
    s.pendingNonce.reset();
    s.counter.exchange(0);
  }
  {
    std::lock_guard lock(s.sessionMutex);
    s.window.Reset();
  }
  std::lock_guard lock(s.handlersMutex);
  s.handlers.clear();
}

// ---- envelopes of the current session

std::string SessionCrypto::EncryptPayload(std::string_view plainText) {
  std::string sealedUnder;
  return EncryptPayload(plainText, sealedUnder);
}

std::string SessionCrypto::EncryptPayload(std::string_view plainText, std::string& sealedUnder) {
  auto& s = GetState();
  SessionSnapshot session;
  std::int64_t counter;
  {
    // The counter is drawn under the same lock as the key, so an envelope never pairs
    // one session's key with the next session's counter.
    std::lock_guard lock(s.stateMutex);
    if (!IsActiveLocked(s)) throw Engine::InvalidOperationError(std::string(Texts::kNoSession));
    session = TakeSnapshotLocked(s);
    counter = NextCounter();
  }
  std::string envelope = session.cipher->SealEnvelope(*session.sessionId, counter, plainText);
  sealedUnder = *session.sessionId;
  return envelope;
}

std::string SessionCrypto::DecryptPayload(std::string_view envelopeText) {
  auto& s = GetState();
  SessionSnapshot session;
  {
    std::lock_guard lock(s.stateMutex);
    if (!IsActiveLocked(s)) throw Engine::InvalidOperationError(std::string(Texts::kNoSession));
    session = TakeSnapshotLocked(s);
  }
  OpenedEnvelope opened = session.cipher->OpenEnvelope(*session.sessionId, envelopeText);
  if (!AcceptCounter(opened.Counter)) {
    throw Engine::InvalidOperationError(std::string(Texts::kReplay));
  }
  return Utf8Text(std::move(opened.Plain));
}

std::optional<std::string> SessionCrypto::TryDecryptOwnRequest(std::string_view envelopeText) {
  if (envelopeText.empty()) return std::nullopt;
  auto& s = GetState();
  SessionSnapshot session;
  {
    std::lock_guard lock(s.stateMutex);
    if (!IsActiveLocked(s)) return std::nullopt;
    session = TakeSnapshotLocked(s);
  }
  try {
    OpenedEnvelope opened = session.cipher->OpenEnvelope(*session.sessionId, envelopeText);
    return Utf8Text(std::move(opened.Plain));
  } catch (const std::exception&) {
    // Any failure means "not one of ours"; the caller then treats the body as lost.
    return std::nullopt;
  }
}

// ---- envelopes under an explicit key

std::string SessionCrypto::SealEnvelope(ByteSpan key, std::string_view sessionId,
                                        std::int64_t counter, std::string_view plainText) {
  return SealEnvelopeWith(sessionId, counter, plainText,
                          [key](ByteSpan plain, ByteSpan associatedData, std::uint8_t* out) {
                            SealInto(key, plain, associatedData, out);
                          });
}

OpenedEnvelope SessionCrypto::OpenEnvelope(ByteSpan key, std::string_view sessionId,
                                           std::string_view envelopeText) {
  return OpenEnvelopeWith(sessionId, envelopeText,
                          [key](ByteSpan sealed, ByteSpan associatedData, std::uint8_t* out) {
                            OpenInto(key, sealed, associatedData, out);
                          });
}

// ---- one key, expanded once

class EnvelopeCipher::Contexts {
 public:
  explicit Contexts(ByteSpan key) : key_(key) {}

  void Seal(ByteSpan plain, ByteSpan associatedData, std::uint8_t* out) {
    std::lock_guard lock(sealMutex_);
    if (!sealing_) sealing_ = KeyedContext(key_.Span(), true, "seal");
    nonces_.Next(out);
    SealWith(sealing_.get(), plain, associatedData, out);
  }

  void Open(ByteSpan sealed, ByteSpan associatedData, std::uint8_t* out) {
    CheckSealedSize(sealed);
    std::lock_guard lock(openMutex_);
    if (!opening_) opening_ = KeyedContext(key_.Span(), false, "open");
    OpenWith(opening_.get(), sealed, associatedData, out);
  }

 private:
  SecretBytes key_;
  std::mutex sealMutex_;
  CipherCtxPtr sealing_;  // EVP_CIPHER_CTX_free wipes the schedule
  NoncePool nonces_;      // under sealMutex_
  std::mutex openMutex_;
  CipherCtxPtr opening_;
};

EnvelopeCipher::EnvelopeCipher(ByteSpan key) : contexts_(std::make_unique<Contexts>(key)) {}

EnvelopeCipher::~EnvelopeCipher() = default;

std::string EnvelopeCipher::SealEnvelope(std::string_view sessionId, std::int64_t counter,
                                         std::string_view plainText) const {
  return SealEnvelopeWith(sessionId, counter, plainText,
                          [this](ByteSpan plain, ByteSpan associatedData, std::uint8_t* out) {
                            contexts_->Seal(plain, associatedData, out);
                          });
}

OpenedEnvelope EnvelopeCipher::OpenEnvelope(std::string_view sessionId,
                                            std::string_view envelopeText) const {
  return OpenEnvelopeWith(sessionId, envelopeText,
                          [this](ByteSpan sealed, ByteSpan associatedData, std::uint8_t* out) {
                            contexts_->Open(sealed, associatedData, out);
                          });
}

Bytes EnvelopeCipher::Seal(ByteSpan plain, ByteSpan associatedData) const {
  Bytes sealed(SessionCrypto::kMinSealedSize + plain.size());
  contexts_->Seal(plain, associatedData, sealed.data());
  return sealed;
}

Bytes EnvelopeCipher::Open(ByteSpan sealed, ByteSpan associatedData) const {
  Bytes plain(sealed.size() >= SessionCrypto::kMinSealedSize
                  ? sealed.size() - SessionCrypto::kMinSealedSize
                  : 0);
  contexts_->Open(sealed, associatedData, plain.data());
  return plain;
}

// ---- building blocks

Bytes SessionCrypto::BuildAssociatedData(std::string_view sessionId, ByteSpan counterBytes) {
  Bytes data(AssociatedDataSize(sessionId, counterBytes));
  WriteAssociatedData(sessionId, counterBytes, data.data());
  return data;
}

std::array<std::uint8_t, 8> SessionCrypto::WriteCounter(std::int64_t counter) {
  std::array<std::uint8_t, 8> bytes{};
  auto value = static_cast<std::uint64_t>(counter);
  for (int i = 7; i >= 0; --i) {
    bytes[i] = static_cast<std::uint8_t>(value & 0xFF);
    value >>= 8;
  }
  return bytes;
}

std::int64_t SessionCrypto::ReadCounter(ByteSpan bytes) {
  std::uint64_t value = 0;
  for (std::uint8_t b : bytes) value = (value << 8) | b;
  return static_cast<std::int64_t>(value);
}

Bytes SessionCrypto::Seal(ByteSpan key, ByteSpan plain, ByteSpan associatedData) {
  Bytes sealed(kMinSealedSize + plain.size());
  SealInto(key, plain, associatedData, sealed.data());
  return sealed;
}

Bytes SessionCrypto::Open(ByteSpan key, ByteSpan sealed, ByteSpan associatedData) {
  Bytes plain(sealed.size() >= kMinSealedSize ? sealed.size() - kMinSealedSize : 0);
  OpenInto(key, sealed, associatedData, plain.data());
  return plain;
}

// ---- key exchange primitives

ExchangeKeyPair ExchangeKeyPair::FromPrivateKey(ByteSpan privateKey) {
  if (privateKey.size() != 32) {
    throw Engine::ArgumentError("X25519 key pair: the private key must be 32 bytes, got " +
                                std::to_string(privateKey.size()));
  }
  EVP_PKEY* key =
      EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, privateKey.data(), privateKey.size());
  if (key == nullptr) ThrowLibraryError("X25519 key pair");
  ExchangeKeyPair pair;
  pair.PrivateKey = std::make_shared<const PrivateKeyHandle>(key);
  std::size_t length = pair.PublicKey.size();
  if (EVP_PKEY_get_raw_public_key(key, pair.PublicKey.data(), &length) != 1 || length != 32) {
    ThrowLibraryError("X25519 key pair: public key");
  }
  return pair;
}

ExchangeKeyPair SessionCrypto::GenerateKeyPair() {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519");
  if (key == nullptr) ThrowLibraryError("X25519 key generation");
  ExchangeKeyPair pair;
  pair.PrivateKey = std::make_shared<const ExchangeKeyPair::PrivateKeyHandle>(key);
  std::size_t length = pair.PublicKey.size();
  if (EVP_PKEY_get_raw_public_key(key, pair.PublicKey.data(), &length) != 1 || length != 32) {
    ThrowLibraryError("X25519 key generation: public key");
  }
  return pair;
}

Bytes SessionCrypto::ComputeSharedSecret(const ExchangeKeyPair& pair, ByteSpan peerPublicKey) {
  if (!pair.PrivateKey)
    throw Engine::ArgumentError("key agreement: the key pair has no private key");
  if (peerPublicKey.size() != 32) {
    throw Engine::ArgumentError("key agreement: the peer key must be 32 bytes, got " +
                                std::to_string(peerPublicKey.size()));
  }
  PkeyPtr peer(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peerPublicKey.data(),
                                           peerPublicKey.size()));
  if (!peer) ThrowLibraryError("key agreement: peer key");
  PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, pair.PrivateKey->Get(), nullptr));
  if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1 ||
      EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) != 1) {
    ThrowLibraryError("key agreement");
  }
  Bytes secret(32);
  std::size_t length = secret.size();
  // OpenSSL refuses to derive when the result is all zeros (a low-order peer key).
  if (EVP_PKEY_derive(ctx.get(), secret.data(), &length) != 1 || length != 32) {
    Wipe(secret);
    throw Engine::ArgumentError("key agreement: the peer key gives no usable shared secret (" +
                                TakeOpenSslError() + ")");
  }
  std::uint8_t any = 0;
  for (std::uint8_t b : secret) any |= b;
  if (any == 0) {
    throw Engine::ArgumentError("key agreement: the shared secret is all zeros (low-order key)");
  }
  return secret;
}

Bytes SessionCrypto::DeriveKey(ByteSpan inputKeyMaterial, ByteSpan salt, std::string_view info,
                               std::size_t length) {
  if (length == 0 || length > 255 * 32) {
    throw Engine::ArgumentError("derive key: HKDF-SHA256 gives 1 to 8160 bytes, asked " +
                                std::to_string(length));
  }
  KdfCtxPtr ctx(EVP_KDF_CTX_new(Hkdf()));
  if (!ctx) ThrowLibraryError("derive key");
  char digest[] = "SHA256";
  OSSL_PARAM params[5];
  std::size_t n = 0;
  params[n++] = OSSL_PARAM_construct_utf8_string("digest", digest, 0);
  params[n++] = OSSL_PARAM_construct_octet_string(
      "key", const_cast<std::uint8_t*>(inputKeyMaterial.data()), inputKeyMaterial.size());
  // An absent salt is HKDF's default (zeros), the same as an empty one.
  if (!salt.empty()) {
    params[n++] = OSSL_PARAM_construct_octet_string("salt", const_cast<std::uint8_t*>(salt.data()),
                                                    salt.size());
  }
  if (!info.empty()) {
    params[n++] =
        OSSL_PARAM_construct_octet_string("info", const_cast<char*>(info.data()), info.size());
  }
  params[n] = OSSL_PARAM_construct_end();
  Bytes out(length);
  if (EVP_KDF_derive(ctx.get(), out.data(), out.size(), params) != 1) {
    Wipe(out);
    ThrowLibraryError("derive key: HKDF-SHA256");
  }
  return out;
}

bool SessionCrypto::VerifySignature(ByteSpan publicKey, ByteSpan message, ByteSpan signature) {
  if (publicKey.size() != 32 || signature.size() != 64) return false;
  PkeyPtr key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
  MdCtxPtr ctx(EVP_MD_CTX_new());
  bool valid = key && ctx &&
               EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
               EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.data(),
                                message.size()) == 1;
  if (!valid) TakeOpenSslError();  // a failed check leaves an error queued
  return valid;
}

Bytes SessionCrypto::Concat(std::initializer_list<ByteSpan> parts) {
  std::size_t total = 0;
  for (ByteSpan part : parts) total += part.size();
  Bytes out;
  out.reserve(total);
  for (ByteSpan part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// ---- key exchange

HandshakeStart SessionCrypto::BeginHandshake() {
  ExchangeKeyPair pair = GenerateKeyPair();
  Bytes nonce(kClientNonceSize);
  CryptoSupport::FillRandom(nonce, "begin handshake: client nonce");
  HandshakeStart start{Engine::Base64::Encode(pair.PublicKey), Engine::Base64::Encode(nonce)};
  auto& s = GetState();
  std::lock_guard lock(s.stateMutex);
  s.pendingPair = std::move(pair);
  s.pendingNonce = std::move(nonce);
  return start;
}

InstallResult SessionCrypto::InstallSession(std::string_view serverPublicKey,
                                            std::string_view signature,
                                            std::string_view sessionId) {
  // The pending handshake is taken at once, so it is used up on every exit.
  std::optional<ExchangeKeyPair> pair;
  std::optional<Bytes> nonce;
  {
    auto& s = GetState();
    std::lock_guard lock(s.stateMutex);
    pair = std::exchange(s.pendingPair, std::nullopt);
    nonce = std::exchange(s.pendingNonce, std::nullopt);
  }

  std::string_view step = Texts::kStepCheckHandshake;
  try {
    if (!pair || !nonce) return Failed(std::string(Texts::kNoHandshake));
    if (serverPublicKey.empty() || signature.empty() || sessionId.empty()) {
      return Failed(fmt::format(fmt::runtime(Texts::kMissingPartsFormat), !serverPublicKey.empty(),
                                !signature.empty(), !sessionId.empty()));
    }
    step = Texts::kStepDecodeServerKey;
    Bytes serverKey = Engine::Base64::Decode(serverPublicKey);
    step = Texts::kStepDecodeSignature;
    Bytes signatureBytes = Engine::Base64::Decode(signature);
    step = Texts::kStepDecodeVerificationKey;
    Bytes verificationKey = Engine::Base64::Decode(Config::ServerKeyConfig::VerificationKey());
    if (serverKey.size() != 32 || signatureBytes.size() != 64 || verificationKey.size() != 32) {
      return Failed(fmt::format(fmt::runtime(Texts::kBadLengthsFormat), serverKey.size(),
                                signatureBytes.size(), verificationKey.size()));
    }
    Bytes message = Concat({serverKey, pair->PublicKey, *nonce, AsBytes(sessionId)});
    step = Texts::kStepVerifySignature;
    if (!VerifySignature(verificationKey, message, signatureBytes)) {
      return Failed(std::string(Texts::kBadSignature));
    }
    step = Texts::kStepKeyAgreement;
    SecretBytes shared(ComputeSharedSecret(*pair, serverKey));
    step = Texts::kStepDeriveKey;
    Bytes key = DeriveKey(shared.Span(), *nonce, Protocol::kSessionKeyInfo, kKeySize);
    step = Texts::kStepInstall;
    SetSession(std::string(sessionId), std::move(key));
    return {true, std::nullopt};
  } catch (const std::exception& error) {
    return Failed(std::string(step) + std::string(Texts::kStepSeparator) + error.what());
  }
}

}  // namespace Tarv::Core
