/*
 * Holds the preferences in a sorted map behind one mutex, loads them from a text file on first use
 * and writes them back on Save. Setters and deletes change only the map and mark it dirty; Save
 * turns the whole map into text, writes it to a temporary file, flushes that and renames it over
 * the old one, so a crash leaves either the old or the new contents. Parse accepts a file whole or
 * not at all, and a refused file means empty preferences. Messages are gathered while the lock is
 * held and logged after it is released.
 */
#include "engine/scene/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/runtime/PercentEncoding.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs";
// mkstemp needs the six X at the end. The file is made in the folder of the real one, because
// rename can replace a file in one step only within a file system.
constexpr const char* kTempPattern = "prefs.tmp.XXXXXX";
constexpr std::string_view kHeader = "orlith-prefs 1";
constexpr std::string_view kKindInt = "int";
constexpr std::string_view kKindFloat = "float";
constexpr std::string_view kKindString = "string";
constexpr std::string_view kEnd = "end";

using Value = std::variant<std::int32_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Every field is guarded by the mutex. EnsureLoaded and SaveLocked expect the caller to hold it
// and do not lock; the mutex is not recursive, so locking again on the same thread would hang.
struct PrefsState {
  std::mutex mutex;
  // Set once a load was tried, whether or not it found a usable file.
  bool loaded = false;
  // The map has changes the file lacks; Save does nothing without it.
  bool dirty = false;
  // The last save failed and said so; the next failures stay quiet until one succeeds.
  bool failing = false;
  Values values;
  std::function<void(PlayerPrefs::SaveStep)> saveHook;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// Unsaved changes are dropped, not written; the next access reads the file again.
ENGINE_STATIC_RESET("Engine::PlayerPrefs", {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
  s.dirty = false;
  s.values.clear();
  s.saveHook = nullptr;
})

// Log lines gathered under the lock and written after it is released, so a log sink
// may use the preferences itself.
class DeferredLog {
 public:
  DeferredLog() = default;
  DeferredLog(const DeferredLog&) = delete;
  DeferredLog& operator=(const DeferredLog&) = delete;
  // Locals are destroyed in reverse order, so the log must be declared before the lock_guard for
  // these lines to be written after the unlock. Each function that uses both keeps that order.
  ~DeferredLog() {
    for (auto& [type, text] : entries_) Debug::Write(type, text);
  }
  void Add(LogType type, std::string text) { entries_.emplace_back(type, std::move(text)); }

 private:
  std::vector<std::pair<LogType, std::string>> entries_;
};

std::string ErrnoText(int error) { return std::strerror(error); }

// ---- The file format --------------------------------------------------------------------

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Compares ASCII ranges rather than asking isalnum, so the locale cannot change what a file may
// contain.
bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// The inverse of PercentEncoding::Encode (either case of hex digits); any other
// character than an unreserved one or an escape is refused.
std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // Both digits must exist: "%4" has size 2 and is refused at i = 0, while "%41" has size 3
      // and passes.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      // "%2F" gives 2 * 16 + 15 = 47, the slash.
      out.push_back(static_cast<char>(high * 16 + low));
      // Skips the two digits; the loop's own step skips the percent sign.
      i += 2;
    } else if (IsUnreserved(c)) {
      out.push_back(c);
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// to_chars without a precision writes the shortest text that reads back as the same float, 0.1f as
// "0.1", and ignores the locale. 64 bytes hold any such text, so the result needs no error check.
std::string FormatFloat(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

// An int 3 under the key "hi score" gives the lines "orlith-prefs 1", "int hi%20score 3" and "end
// 1". Encoding keeps spaces and line breaks out of keys and strings, which is what lets Parse
// split on them. The map is sorted, so equal values give equal text.
std::string Serialize(const Values& values) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, value] : values) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      text += kKindInt;
      text += ' ' + PercentEncoding::Encode(key) + ' ' + std::to_string(*i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      text += kKindFloat;
      text += ' ' + PercentEncoding::Encode(key) + ' ' + FormatFloat(*f);
    } else {
      text += kKindString;
      text += ' ' + PercentEncoding::Encode(key) + ' ' +
              PercentEncoding::Encode(std::get<std::string>(value));
    }
    text += '\n';
  }
  // The count lets Parse notice entries that were lost or added.
  text += kEnd;
  text += ' ' + std::to_string(values.size()) + '\n';
  return text;
}

struct ParseResult {
  Values values;
  std::string error;  // empty when the text was well-formed
};

ParseResult Parse(std::string_view text) {
  ParseResult result;
  // Clears what was read so far, so an error never comes with half a set of values.
  auto fail = [&](std::size_t line, std::string why) {
    result.values.clear();
    result.error = "line " + std::to_string(line) + ": " + std::move(why);
    return result;
  };
  if (text.empty()) return fail(1, "the file is empty");
  if (text.back() != '\n') return fail(1, "the file does not end with a line break (cut short?)");

  std::vector<std::string_view> lines;
  // The text is known to end with a line break, so find always matches here and no empty last line
  // appears: "a\nb\n" gives "a" and "b".
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (lines.front() != kHeader) return fail(1, "the header is not '" + std::string(kHeader) + "'");

  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    const std::size_t lineNumber = n + 1;
    const std::size_t firstSpace = line.find(' ');
    if (firstSpace == std::string_view::npos) return fail(lineNumber, "no fields");
    const std::string_view kind = line.substr(0, firstSpace);
    const std::string_view rest = line.substr(firstSpace + 1);

    if (kind == kEnd) {
      // The end line closes the file; anything behind it makes the whole file invalid.
      if (n != lines.size() - 1) return fail(lineNumber, "text after the end line");
      std::size_t count = 0;
      const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), count);
      // The number must fill the field: for "3x" from_chars succeeds but stops at the x, so the
      // pointer test refuses it.
      if (ec != std::errc() || ptr != rest.data() + rest.size())
        return fail(lineNumber, "bad entry count");
      if (count != result.values.size()) {
        return fail(lineNumber, "the end line counts " + std::to_string(count) +
                                    " entries, the file has " +
                                    std::to_string(result.values.size()));
      }
      return result;
    }

    // An empty string is stored as a kind, a key and a trailing space. The second space is then
    // the last character and valueText is empty, which is valid for strings but refused for
    // numbers.
    const std::size_t secondSpace = rest.find(' ');
    if (secondSpace == std::string_view::npos)
      return fail(lineNumber, "expected a kind, a key and a value");
    const std::optional<std::string> key = PercentDecode(rest.substr(0, secondSpace));
    const std::string_view valueText = rest.substr(secondSpace + 1);
    if (!key) return fail(lineNumber, "the key is not percent-encoded text");
    // Compared after decoding, so "a" and "%61" count as the same key.
    if (result.values.count(*key) != 0) return fail(lineNumber, "the key appears twice");

    if (kind == kKindInt) {
      std::int32_t value = 0;
      const auto [ptr, ec] =
          std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
      // Out-of-range numbers arrive as an error code: 2147483647 is accepted, 2147483648 is
      // refused.
      if (ec != std::errc() || ptr != valueText.data() + valueText.size() || valueText.empty()) {
        return fail(lineNumber, "the value is not a 32-bit integer");
      }
      result.values.emplace(*key, value);
    } else if (kind == kKindFloat) {
      float value = 0.0f;
      const auto [ptr, ec] =
          std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
      if (ec != std::errc() || ptr != valueText.data() + valueText.size() || valueText.empty()) {
        return fail(lineNumber, "the value is not a float");
      }
      result.values.emplace(*key, value);
    } else if (kind == kKindString) {
      const std::optional<std::string> value = PercentDecode(valueText);
      if (!value) return fail(lineNumber, "the value is not percent-encoded text");
      result.values.emplace(*key, *value);
    } else {
      return fail(lineNumber, "unknown kind '" + std::string(kind) + "'");
    }
  }
  return fail(lines.size(), "the end line is missing (cut short?)");
}

// ---- Loading and saving ------------------------------------------------------------------

fs::path PrefsFile() { return fs::path(Application::PersistentDataPath()) / kFileName; }

// Reads the file at most once until a reset or Reload. The loaded flag is set first, so an
// unreadable or corrupt file is reported once and not tried again on each access. Such a file
// stays on disk until a later change is saved over it.
void EnsureLoaded(PrefsState& s, DeferredLog& log) {
  if (s.loaded) return;
  s.loaded = true;
  s.dirty = false;
  s.values.clear();
  const fs::path path = PrefsFile();
  std::error_code error;
  if (!fs::exists(path, error)) return;  // a first run: nothing saved yet
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  // A failed open sets the fail bit without the end-of-file bit, so it is caught here too.
  if (!in.good() && !in.eof()) {
    log.Add(LogType::Error,
            "PlayerPrefs: could not read " + path.string() + "; starting with empty preferences");
    return;
  }
  ParseResult parsed = Parse(content.str());
  if (!parsed.error.empty()) {
    log.Add(LogType::Error, "PlayerPrefs: " + path.string() + " is corrupt (" + parsed.error +
                                "); starting with empty preferences");
    return;
  }
  s.values = std::move(parsed.values);
}

// write may take fewer bytes than offered, so the loop goes on with the rest; a call interrupted
// by a signal is repeated. On false, errno still holds the reason for the caller's message.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Closes and deletes the temporary file unless released (renamed into place).
class TempFile {
 public:
  // Takes over the descriptor: from here on this object closes it.
  TempFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    CloseFd();
    if (!released_) ::unlink(path_.c_str());
  }
  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }
  // Forgets the descriptor before closing it, so the destructor cannot close the same number
  // twice, even when close fails. The result matters because close can report a late write error.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }
  // Call once the rename has succeeded: the temporary name no longer belongs to this file, so the
  // destructor must not unlink it.
  void Release() { released_ = true; }
  // A crash leaves the temporary file behind; so does a save stopped by the test hook.
  void Abandon() {
    CloseFd();
    released_ = true;
  }

 private:
  void CloseFd() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_;
  std::string path_;
  bool released_ = false;
};

// Returns an error text naming the step, or empty on success.
std::string SaveLocked(PrefsState& s, DeferredLog& log) {
  const fs::path path = PrefsFile();
  const fs::path folder = path.parent_path();
  const std::string text = Serialize(s.values);

  std::string pattern = (folder / kTempPattern).string();
  // mkstemp replaces the X characters in the string itself, so afterwards pattern is the real name
  // that TempFile needs.
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return "create temporary file in " + folder.string() + ": " + ErrnoText(errno);
  TempFile temp(fd, pattern);

  if (!WriteAll(temp.Fd(), text)) return "write " + temp.Path() + ": " + ErrnoText(errno);
  // The data must be on the device before the rename; otherwise a power loss could leave the new
  // name pointing at missing contents.
  if (::fsync(temp.Fd()) != 0) return "flush " + temp.Path() + ": " + ErrnoText(errno);
  if (!temp.Close()) return "close " + temp.Path() + ": " + ErrnoText(errno);

  if (s.saveHook) {
    try {
      s.saveHook(PlayerPrefs::SaveStep::TempFileWritten);
    } catch (...) {
      temp.Abandon();
      throw;
    }
  }

  if (::rename(temp.Path().c_str(), path.c_str()) != 0) {
    return "rename " + temp.Path() + " to " + path.string() + ": " + ErrnoText(errno);
  }
  temp.Release();
  // Cleared only after the rename, so a save that failed earlier stays due and the next Save tries
  // again.
  s.dirty = false;

  // If the hook throws here, the new file is already in place and the map is no longer dirty; only
  // the folder flush is skipped.
  if (s.saveHook) s.saveHook(PlayerPrefs::SaveStep::Renamed);

  // The rename is durable only once the folder's entry is on the device.
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0 || ::fsync(dirFd) != 0) {
    log.Add(LogType::Warning, "PlayerPrefs: saved " + path.string() +
                                  " but could not flush its folder: " + ErrnoText(errno));
  }
  if (dirFd >= 0) ::close(dirFd);
  return {};
}

template <typename T>
void SetValue(std::string_view key, T value) {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s, log);
  auto it = s.values.find(key);
  if (it == s.values.end()) {
    s.values.emplace(std::string(key), Value(std::move(value)));
  } else {
    // The same value again is no change: nothing new to save.
    Value next(std::move(value));
    // Variants of different kinds are never equal, so SetFloat(key, 3.0f) over a stored int 3
    // counts as a change and replaces the kind as well.
    if (it->second == next) return;
    it->second = std::move(next);
  }
  s.dirty = true;
}

template <typename T>
T GetValue(std::string_view key, T defaultValue) {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s, log);
  const auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  // A stored value of another kind is not converted: after SetInt("volume", 3), GetFloat("volume",
  // 1.0f) answers 1.0f.
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return defaultValue;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  SetValue<std::int32_t>(key, value);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return GetValue<std::int32_t>(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { SetValue<float>(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return GetValue<float>(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  SetValue<std::string>(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return GetValue<std::string>(key, std::string(defaultValue));
}

// True for a value of any kind, so a getter may still answer its default for a key that exists.
bool PlayerPrefs::HasKey(std::string_view key) {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s, log);
  return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s, log);
  const auto it = s.values.find(key);
  // Deleting a missing key is no change and causes no write.
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s, log);
  s.values.clear();
  // The file keeps its old entries until Save writes one that ends in "end 0". The flag is set
  // even for an empty map, so this also lets Save replace a file that was refused on loading.
  s.dirty = true;
}

// Loads first, so a Save before any other access finds a clean map and returns without writing. An
// exception from the save hook passes through, releasing the lock and leaving the failing flag as
// it was.
void PlayerPrefs::Save() {
  DeferredLog log;
  auto& s = State();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s, log);
  if (!s.dirty) return;
  const std::string error = SaveLocked(s, log);
  if (error.empty()) {
    if (s.failing) log.Add(LogType::Log, "PlayerPrefs: saved again after failed saves");
    s.failing = false;
    return;
  }
  // A full or read-only disk fails every save alike: one line says so, not one a save.
  if (!s.failing) log.Add(LogType::Error, "PlayerPrefs: save failed: " + error);
  s.failing = true;
}

std::filesystem::path PlayerPrefs::FilePath() { return PrefsFile(); }

// Drops unsaved changes and reads nothing yet; the next access loads the file. The next failed
// save is logged again, as the failing flag is cleared too.
void PlayerPrefs::Reload() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
  s.dirty = false;
  s.failing = false;
  s.values.clear();
}

// The hook is called with the mutex held, so it must not call a function here that locks, such as
// GetInt or Save. An empty function removes the hook.
void PlayerPrefs::SetSaveHookForTesting(std::function<void(SaveStep)> hook) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.saveHook = std::move(hook);
}

}  // namespace Engine
