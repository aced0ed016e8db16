#include "engine/platform/ProtectedPrefs.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/runtime/AtomicFile.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "protected_prefs";
constexpr const char* kKeyFileName = "protected_prefs.key";
// The store file: magic, nonce, sealed bytes, tag. The magic is also the sealed data's
// additional data, so a file of another format or version never opens.
constexpr std::string_view kMagic = "orlith-protected 1\n";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

using Bytes = std::vector<std::uint8_t>;
using Values = std::map<std::string, std::string, std::less<>>;

struct StoreState {
  std::mutex mutex;
  bool loaded = false;
  bool dirty = false;
  Values values;
};

StoreState& State() {
  static StoreState state;
  return state;
}

ENGINE_STATIC_RESET("Engine::ProtectedPrefs", {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
  s.dirty = false;
  s.values.clear();
})

// Log lines written after the lock is released, so a log sink may use the store itself.
class DeferredLog {
 public:
  DeferredLog() = default;
  DeferredLog(const DeferredLog&) = delete;
  DeferredLog& operator=(const DeferredLog&) = delete;
  ~DeferredLog() {
    for (auto& [type, text] : entries_) Debug::Write(type, text);
  }
  void Warn(std::string text) { entries_.emplace_back(LogType::Warning, std::move(text)); }

 private:
  std::vector<std::pair<LogType, std::string>> entries_;
};

fs::path Folder() { return fs::path(Application::PersistentDataPath()); }

std::optional<Bytes> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- plain form: per entry, key length, key, value length, value (lengths 32-bit LE)

void PutLength(Bytes& out, std::size_t length) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>((length >> shift) & 0xFF));
  }
}

Bytes Encode(const Values& values) {
  Bytes out;
  for (const auto& [key, value] : values) {
    PutLength(out, key.size());
    out.insert(out.end(), key.begin(), key.end());
    PutLength(out, value.size());
    out.insert(out.end(), value.begin(), value.end());
  }
  return out;
}

std::optional<Values> Decode(std::span<const std::uint8_t> bytes) {
  Values values;
  std::size_t at = 0;
  auto text = [&]() -> std::optional<std::string> {
    if (bytes.size() - at < 4) return std::nullopt;
    std::size_t length = 0;
    for (int i = 0; i < 4; ++i) length |= static_cast<std::size_t>(bytes[at + i]) << (8 * i);
    at += 4;
    if (bytes.size() - at < length) return std::nullopt;
    std::string value(reinterpret_cast<const char*>(bytes.data() + at), length);
    at += length;
    return value;
  };
  while (at < bytes.size()) {
    std::optional<std::string> key = text();
    if (!key) return std::nullopt;
    std::optional<std::string> value = text();
    if (!value) return std::nullopt;
    values.insert_or_assign(std::move(*key), std::move(*value));
  }
  return values;
}

// ---- sealing

struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

std::optional<Bytes> Seal(const Bytes& key, const Bytes& plain) {
  std::array<std::uint8_t, kNonceSize> nonce{};
  if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) return std::nullopt;
  Cipher context(EVP_CIPHER_CTX_new());
  if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(),
                                     nonce.data()) != 1) {
    return std::nullopt;
  }
  int length = 0;
  if (EVP_EncryptUpdate(context.get(), nullptr, &length,
                        reinterpret_cast<const unsigned char*>(kMagic.data()),
                        static_cast<int>(kMagic.size())) != 1) {
    return std::nullopt;
  }
  Bytes sealed(plain.size() + kTagSize);
  int written = 0;
  if (!plain.empty() && EVP_EncryptUpdate(context.get(), sealed.data(), &written, plain.data(),
                                          static_cast<int>(plain.size())) != 1) {
    return std::nullopt;
  }
  if (EVP_EncryptFinal_ex(context.get(), sealed.data() + written, &length) != 1)
    return std::nullopt;
  if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                          sealed.data() + plain.size()) != 1) {
    return std::nullopt;
  }
  Bytes file(kMagic.begin(), kMagic.end());
  file.insert(file.end(), nonce.begin(), nonce.end());
  file.insert(file.end(), sealed.begin(), sealed.end());
  return file;
}

std::optional<Bytes> Open(const Bytes& key, const Bytes& file) {
  if (file.size() < kMagic.size() + kNonceSize + kTagSize ||
      !std::equal(kMagic.begin(), kMagic.end(), file.begin())) {
    return std::nullopt;
  }
  const std::uint8_t* nonce = file.data() + kMagic.size();
  const std::uint8_t* sealed = nonce + kNonceSize;
  const std::size_t sealedSize = file.size() - kMagic.size() - kNonceSize - kTagSize;
  Bytes tag(sealed + sealedSize, sealed + sealedSize + kTagSize);
  Cipher context(EVP_CIPHER_CTX_new());
  if (!context ||
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1) {
    return std::nullopt;
  }
  int length = 0;
  if (EVP_DecryptUpdate(context.get(), nullptr, &length,
                        reinterpret_cast<const unsigned char*>(kMagic.data()),
                        static_cast<int>(kMagic.size())) != 1) {
    return std::nullopt;
  }
  Bytes plain(sealedSize + 1);
  int written = 0;
  if (sealedSize > 0 && EVP_DecryptUpdate(context.get(), plain.data(), &written, sealed,
                                          static_cast<int>(sealedSize)) != 1) {
    return std::nullopt;
  }
  if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize),
                          tag.data()) != 1 ||
      EVP_DecryptFinal_ex(context.get(), plain.data() + written, &length) != 1) {
    return std::nullopt;
  }
  plain.resize(static_cast<std::size_t>(written + length));
  return plain;
}

// ---- the key file

std::optional<Bytes> ReadKey() {
  const fs::path path = Folder() / kKeyFileName;
  std::optional<Bytes> key = ReadAll(path);
  if (!key || key->size() != kKeySize) return std::nullopt;
  // A key file someone made readable to others is taken back to this user alone.
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && (info.st_mode & 077) != 0) ::chmod(path.c_str(), 0600);
  return key;
}

// A new random key, in a file readable by this user only from the moment it exists, and on
// the disk before a store sealed under it replaces the old one. The error text, or none.
std::optional<std::string> WriteNewKey(Bytes& key) {
  key.assign(kKeySize, 0);
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) return "no random bytes";
  std::error_code error;
  fs::create_directories(Folder(), error);
  return WriteFileAtomically((Folder() / kKeyFileName).string(), key,
                             AtomicWriteOptions{.mode = 0600, .flushToDisk = true});
}

void LoadLocked(StoreState& s, DeferredLog& log) {
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  const fs::path path = Folder() / kFileName;
  std::optional<Bytes> file = ReadAll(path);
  if (!file) return;  // nothing kept yet
  std::optional<Bytes> key = ReadKey();
  std::optional<Bytes> plain = key ? Open(*key, *file) : std::nullopt;
  std::optional<Values> values = plain ? Decode(*plain) : std::nullopt;
  if (!values) {
    log.Warn("protected prefs: " + path.string() +
             " does not open under this user's key (tampered, or from another user); "
             "it reads as empty");
    return;
  }
  s.values = std::move(*values);
}

}  // namespace

bool ProtectedPrefs::HasKey(std::string_view key) {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  LoadLocked(s, log);
  return s.values.find(key) != s.values.end();
}

std::string ProtectedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  LoadLocked(s, log);
  auto it = s.values.find(key);
  return it == s.values.end() ? std::string(defaultValue) : it->second;
}

void ProtectedPrefs::SetString(std::string_view key, std::string_view value) {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  LoadLocked(s, log);
  auto it = s.values.find(key);
  if (it != s.values.end() && it->second == value) return;
  s.values.insert_or_assign(std::string(key), std::string(value));
  s.dirty = true;
}

void ProtectedPrefs::DeleteKey(std::string_view key) {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  LoadLocked(s, log);
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void ProtectedPrefs::Save() {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  LoadLocked(s, log);
  if (!s.dirty) return;
  std::optional<Bytes> key = ReadKey();
  if (!key) {
    key.emplace();
    if (std::optional<std::string> error = WriteNewKey(*key)) {
      log.Warn("protected prefs: not saved: " + *error);
      return;
    }
  }
  std::optional<Bytes> file = Seal(*key, Encode(s.values));
  if (!file) {
    log.Warn("protected prefs: not saved: the values could not be sealed");
    return;
  }
  // Readable by this user only, as the key file and the preferences are: the values are
  // sealed, but nothing of them is for other users of the machine.
  if (std::optional<std::string> error =
          WriteFileAtomically((Folder() / kFileName).string(), *file,
                              AtomicWriteOptions{.mode = 0600, .flushToDisk = false})) {
    log.Warn("protected prefs: not saved: " + *error);
    return;
  }
  s.dirty = false;
}

std::filesystem::path ProtectedPrefs::FilePath() { return Folder() / kFileName; }
std::filesystem::path ProtectedPrefs::KeyFilePath() { return Folder() / kKeyFileName; }

void ProtectedPrefs::Reload() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
  s.dirty = false;
  s.values.clear();
}

}  // namespace Engine
