/*
 * Holds the process-wide facts and settings of the running program and answers queries about them.
 * Most of these live in one AppState behind a single mutex, which the accessors take briefly and
 * copy out of; the quit request and exit code are atomics, read without it. Path queries combine
 * an override or root mode with the environment, and the writable ones also create the folder. The
 * mutex is not recursive, so logging, events, URL opening and calls to other locking accessors
 * happen after it is released. The static reset returns the state to values suited to isolated
 * runs, which differ from those at process start.
 */
#include "engine/scene/Application.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

#ifndef ORLITH_VERSION
// Used when the build does not define the macro. The value is the initial Version, the fixed
// EngineVersion and part of the build GUID.
#define ORLITH_VERSION "0.1.0"
#endif

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Last path component under both XDG base folders, so changing it makes the program look in a new
// place and leave existing data behind.
constexpr const char* kFolderName = "orlith";
constexpr const char* kCompanyName = "Tarv";
constexpr const char* kProductName = "Orlith";
// Looked for beside the executable when no data path has been set.
constexpr const char* kDataFolderName = "orlith_Data";
constexpr const char* kStreamingAssetsName = "StreamingAssets";

// A temporary folder made on first use and removed when replaced or at exit.
class TemporaryRoot {
 public:
  TemporaryRoot() = default;
  // Copies are forbidden because two owners would both remove the same folder.
  TemporaryRoot(const TemporaryRoot&) = delete;
  TemporaryRoot& operator=(const TemporaryRoot&) = delete;
  ~TemporaryRoot() { Remove(); }

  // The folder is made on the first call and its path reused until Remove. The class has no lock
  // of its own; WritableFolder calls it while holding the state mutex.
  const fs::path& Get() {
    if (path_.empty()) {
      std::error_code error;
      fs::path base = fs::temp_directory_path(error);
      if (error) base = "/tmp";
      std::string pattern = (base / "orlith-test-XXXXXX").string();
      // mkdtemp replaces the six X characters in place, so it needs the writable buffer of
      // pattern, which holds the real name afterwards.
      if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
      } else {
        failure_ = "Application: could not create a temporary folder under " + base.string();
        // Falls back to the shared temporary folder itself. As path_ is no longer empty, later
        // calls return it without another attempt or another message.
        path_ = base;
        // Must stay false here: Remove deletes path_ recursively when owned_ is true, and this
        // path is the system's temporary folder.
        owned_ = false;
        return path_;
      }
      owned_ = true;
    }
    return path_;
  }

  // The failure of the last Get, once (logged by the caller outside its lock).
  std::string TakeFailure() { return std::exchange(failure_, std::string()); }

  void Remove() {
    if (owned_ && !path_.empty()) {
      std::error_code ignored;  // best effort: a leftover temporary folder harms nothing
      fs::remove_all(path_, ignored);
    }
    // Clearing the path lets the next Get create a fresh folder.
    path_.clear();
    owned_ = false;
  }

 private:
  fs::path path_;
  bool owned_ = false;
  std::string failure_;
};

// Where the writable folders go: the user's XDG folders, a root given by SetWritableRoot, or a
// throwaway folder.
enum class RootMode { Xdg, Explicit, Temporary };

// The defaults here apply at process start. The static reset repeats the list by hand, so a new
// field needs a line there too, or its value survives a reset.
struct AppState {
  std::mutex mutex;
  std::string version = ORLITH_VERSION;
  // No value means that the default is worked out at each query, beside the executable.
  std::optional<fs::path> dataPath;
  std::optional<fs::path> streamingAssetsPath;
  bool editor = false;
  RootMode rootMode = RootMode::Xdg;
  fs::path explicitRoot;
  TemporaryRoot temporaryRoot;
  // Atomic so that the request can be raised and polled without the mutex; quitting below is a
  // separate, later state, set by NotifyQuitting.
  std::atomic<bool> quitRequested{false};
  std::atomic<std::int32_t> exitCode{0};
  bool quitting = false;
  bool focused = true;
  bool paused = false;
  bool runInBackground = false;
  std::int32_t targetFrameRate = -1;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  // Set only by the test seam; without a value the language comes from the environment.
  std::optional<Engine::SystemLanguage> language;
  std::shared_ptr<UrlOpener> urlOpener = std::make_shared<XdgUrlOpener>();
};

// Built on first use, which makes it usable from other static initialisers. Its destruction at
// exit also runs ~TemporaryRoot, which removes an owned temporary folder.
AppState& State() {
  static AppState state;
  return state;
}

// Never destroyed: a log line written while statics are torn down still finds them.
struct AppEvents {
  Event<> quitting;
  Event<> lowMemory;
  Event<const std::string&, const std::string&, LogType> logMessageReceived;
};

AppEvents& Events() {
  // The object is deliberately left allocated, so references handed out by the event accessors
  // stay valid until the process ends.
  static AppEvents& events = *new AppEvents;
  return events;
}

// Two values differ from the process defaults: the root mode becomes Temporary and the opener a
// RecordingUrlOpener, so code run after a reset stays out of the user's own folders and does not
// use the XDG opener. The old temporary folder is deleted, and the next path query makes a new
// one. Subscribers of the three events are dropped as well.
ENGINE_STATIC_RESET("Engine::Application", {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.version = ORLITH_VERSION;
  s.dataPath.reset();
  s.streamingAssetsPath.reset();
  s.editor = false;
  s.rootMode = RootMode::Temporary;
  s.explicitRoot.clear();
  s.temporaryRoot.Remove();
  s.quitRequested = false;
  s.exitCode = 0;
  s.quitting = false;
  s.focused = true;
  s.paused = false;
  s.runInBackground = false;
  s.targetFrameRate = -1;
  s.platform = RuntimePlatform::LinuxPlayer;
  s.language.reset();
  s.urlOpener = std::make_shared<RecordingUrlOpener>();
  Events().quitting.Clear();
  Events().lowMemory.Clear();
  Events().logMessageReceived.Clear();
})

fs::path HomeFolder() {
  // A relative or empty HOME is passed over, as it would make the result depend on the current
  // directory.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* result = nullptr;
  // getpwuid_r can return 0 and still find no entry, in which case result is null, so both are
  // tested. The strings lie in buffer, and the returned path copies them before it goes away.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 &&
      result != nullptr && result->pw_dir != nullptr && result->pw_dir[0] == '/') {
    return result->pw_dir;
  }
  std::error_code error;
  fs::path temp = fs::temp_directory_path(error);
  return error ? fs::path("/tmp") : temp;
}

// An XDG base folder: the variable when it holds an absolute path (relative values
// are invalid and ignored), else the fallback under the home folder.
// A relative value is named once, in note, the first time it is passed over.
fs::path XdgFolder(const char* variable, const char* fallbackUnderHome, std::string& note) {
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') return value;
  fs::path fallback = HomeFolder() / fallbackUnderHome;
  // An unset or empty variable is a normal case and gives no note.
  if (value != nullptr && value[0] != '\0') {
    static std::mutex mutex;
    static std::set<std::string> named;
    std::lock_guard lock(mutex);
    // The key holds variable and value, so the same bad value is reported once per process while a
    // different one is reported again. The set has its own mutex and is not cleared by the static
    // reset.
    if (named.insert(std::string(variable) + '=' + value).second) {
      // The text is handed back and not logged here because the caller holds the state mutex; a
      // log handler that asked Application for something would then wait on it forever.
      note = std::string(variable) + " '" + value +
             "' is not an absolute path: it is ignored and " + fallback.string() + " used";
    }
  }
  return fallback;
}

fs::path EnsureFolder(fs::path folder) {
  std::error_code error;
  // Nothing is touched when the folder already exists, so its permissions stay as the user set
  // them.
  if (!fs::is_directory(folder, error)) {
    fs::create_directories(folder, error);
    if (error) {
      // The path is still returned after a failure, so callers learn of it from the log or when
      // their own file access fails.
      Debug::LogError("Application: could not create " + folder.string() + ": " + error.message());
    } else {
      // Limits a newly made folder to its owner. This applies to the last folder only, not to
      // parents created on the way, and a failure to set it is ignored.
      fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
  }
  return folder;
}

// Picks the folder under the lock, then logs and creates it after the lock is gone. With root "/r"
// set explicitly, cache gives "/r/cache" and otherwise "/r/data"; in Xdg mode an XDG_CACHE_HOME of
// "/c" gives "/c" followed by kFolderName.
fs::path WritableFolder(bool cache) {
  auto& s = State();
  fs::path folder;
  std::string failure;
  std::string note;
  {
    std::lock_guard lock(s.mutex);
    switch (s.rootMode) {
      case RootMode::Xdg:
        folder = cache ? XdgFolder("XDG_CACHE_HOME", ".cache", note) / kFolderName
                       : XdgFolder("XDG_DATA_HOME", ".local/share", note) / kFolderName;
        break;
      case RootMode::Explicit:
        folder = s.explicitRoot / (cache ? "cache" : "data");
        break;
      case RootMode::Temporary:
        folder = s.temporaryRoot.Get() / (cache ? "cache" : "data");
        // Taken under the same lock as Get, so the message belongs to this call, and moved out so
        // that it is logged once.
        failure = s.temporaryRoot.TakeFailure();
        break;
    }
  }
  if (!failure.empty()) Debug::LogError(failure);
  if (!note.empty()) Debug::LogWarning("Application: " + note);
  return EnsureFolder(std::move(folder));
}

fs::path ExecutableFolder() {
  std::error_code error;
  // On Linux this link names the running binary, whatever the current directory or the way it was
  // started. If it cannot be read, the current directory is used.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return fs::current_path(error);
  return executable.parent_path();
}

// FNV-1a over 128 bits of the build's own identity.
std::string ComputeBuildGuid() {
  // __DATE__ and __TIME__ are those of this source file's compilation, so the GUID changes when
  // this file is compiled again, not at each run.
  const std::string identity =
      std::string("orlith-engine ") + ORLITH_VERSION + " " + __DATE__ + " " + __TIME__;
  unsigned __int128 hash =
      (static_cast<unsigned __int128>(0x6c62272e07bb0142ULL) << 64) | 0x62b821756295c58dULL;
  const unsigned __int128 prime =
      (static_cast<unsigned __int128>(0x0000000001000000ULL) << 64) | 0x000000000000013BULL;
  for (unsigned char c : identity) {
    // FNV-1a mixes the byte in before multiplying; swapping the two steps would give a different
    // hash. The unsigned product wraps modulo 2^128 as the algorithm expects.
    hash ^= c;
    hash *= prime;
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(32, '0');
  // Fills the 32 digits from the right, four bits at a time, so the highest digit comes first and
  // leading zeros are kept.
  for (int i = 31; i >= 0; --i) {
    text[static_cast<std::size_t>(i)] = kDigits[static_cast<unsigned>(hash & 0xF)];
    hash >>= 4;
  }
  return text;
}

// One row of the lookup table; several codes may map to one language, as "nb", "nn" and "no" do.
struct LanguageCode {
  const char* code;
  Engine::SystemLanguage language;
};

// ISO 639-1 codes (and the few three-letter ones in use) of the engine's languages.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast matters: tolower is undefined for negative values other than EOF, which a signed char
  // can hold.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::string_view RuntimePlatformName(RuntimePlatform platform) {
  // With no default label, compilers can warn when a new enumerator lacks a case; a value outside
  // the enum falls through to "Unknown".
  switch (platform) {
    case RuntimePlatform::OSXEditor:
      return "OSXEditor";
    case RuntimePlatform::OSXPlayer:
      return "OSXPlayer";
    case RuntimePlatform::WindowsPlayer:
      return "WindowsPlayer";
    case RuntimePlatform::WindowsEditor:
      return "WindowsEditor";
    case RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::LinuxPlayer:
      return "LinuxPlayer";
    case RuntimePlatform::LinuxEditor:
      return "LinuxEditor";
    case RuntimePlatform::WebGLPlayer:
      return "WebGLPlayer";
  }
  return "Unknown";
}

std::string_view SystemLanguageName(Engine::SystemLanguage language) {
  // Indexed by the enum's numeric value, so the order of names must match it exactly.
  static constexpr std::array<std::string_view, 43> kNames = {"Afrikaans",
                                                              "Arabic",
                                                              "Basque",
                                                              "Belarusian",
                                                              "Bulgarian",
                                                              "Catalan",
                                                              "Chinese",
                                                              "Czech",
                                                              "Danish",
                                                              "Dutch",
                                                              "English",
                                                              "Estonian",
                                                              "Faroese",
                                                              "Finnish",
                                                              "French",
                                                              "German",
                                                              "Greek",
                                                              "Hebrew",
                                                              "Hungarian",
                                                              "Icelandic",
                                                              "Indonesian",
                                                              "Italian",
                                                              "Japanese",
                                                              "Korean",
                                                              "Latvian",
                                                              "Lithuanian",
                                                              "Norwegian",
                                                              "Polish",
                                                              "Portuguese",
                                                              "Romanian",
                                                              "Russian",
                                                              "SerboCroatian",
                                                              "Slovak",
                                                              "Slovenian",
                                                              "Spanish",
                                                              "Swedish",
                                                              "Thai",
                                                              "Turkish",
                                                              "Ukrainian",
                                                              "Vietnamese",
                                                              "ChineseSimplified",
                                                              "ChineseTraditional",
                                                              "Unknown"};
  const auto index = static_cast<std::size_t>(language);
  // A negative value becomes a huge index in the conversion and also ends up as "Unknown".
  return index < kNames.size() ? kNames[index] : "Unknown";
}

// ---- Identity -------------------------------------------------------------------------------

std::string Application::Version() {
  std::lock_guard lock(State().mutex);
  // The copy is made before the guard is released, so a concurrent SetVersion cannot change the
  // string while it is read.
  return State().version;
}

void Application::SetVersion(std::string version) {
  std::lock_guard lock(State().mutex);
  State().version = std::move(version);
}

std::string Application::CompanyName() { return kCompanyName; }
std::string Application::ProductName() { return kProductName; }
std::string Application::EngineVersion() { return ORLITH_VERSION; }

std::string Application::BuildGuid() {
  // Computed once, on the first call; C++ makes the initialisation of a local static thread-safe.
  static const std::string guid = ComputeBuildGuid();
  return guid;
}

RuntimePlatform Application::Platform() {
  std::lock_guard lock(State().mutex);
  return State().platform;
}

bool Application::IsMobilePlatform() {
  const RuntimePlatform platform = Platform();
  return platform == RuntimePlatform::IPhonePlayer || platform == RuntimePlatform::Android;
}

Engine::SystemLanguage Application::SystemLanguage() {
  {
    std::lock_guard lock(State().mutex);
    // An override wins over the environment, even when it is Unknown.
    if (State().language) return *State().language;
  }
  // The order is the POSIX precedence. The first variable that is not empty decides alone:
  // LC_ALL=C gives Unknown even if LANG names a language in the table.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') {
      return LanguageFromLocale(value);
    }
  }
  return SystemLanguage::Unknown;
}

// Matches on the lower-cased language part. "pt_BR.UTF-8" becomes "pt_br.utf-8", is cut at index 2
// and finds "pt", so Portuguese; an empty or unlisted language gives Unknown.
Engine::SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or a tag with '-'.
  const std::string text = Lower(locale);
  const std::size_t languageEnd = text.find_first_of("_-.@");
  const std::string language = text.substr(0, languageEnd);
  // Chinese is handled apart from the table because the script depends on what follows the
  // language: "zh_TW" is Traditional, while a bare "zh" or "zh_CN" is Simplified.
  if (language == "zh") {
    const std::string rest = languageEnd == std::string::npos ? "" : text.substr(languageEnd);
    const bool traditional =
        rest.find("tw") != std::string::npos || rest.find("hk") != std::string::npos ||
        rest.find("mo") != std::string::npos || rest.find("hant") != std::string::npos;
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  for (const auto& entry : kLanguageCodes) {
    if (language == entry.code) return entry.language;
  }
  return SystemLanguage::Unknown;
}

// ---- Folders --------------------------------------------------------------------------------

std::string Application::DataPath() {
  {
    std::lock_guard lock(State().mutex);
    if (State().dataPath) return State().dataPath->string();
  }
  // Reached with the lock released, so the file system query does not hold up other accessors.
  return (ExecutableFolder() / kDataFolderName).string();
}

void Application::SetDataPath(std::filesystem::path path) {
  std::lock_guard lock(State().mutex);
  // An empty path removes the override and brings back the folder beside the executable.
  if (path.empty()) {
    State().dataPath.reset();
  } else {
    State().dataPath = std::move(path);
  }
}

std::string Application::StreamingAssetsPath() {
  {
    std::lock_guard lock(State().mutex);
    if (State().streamingAssetsPath) return State().streamingAssetsPath->string();
  }
  // DataPath locks the mutex itself, so the block above has to end first. The default follows an
  // overridden data path: "/opt/x" gives "/opt/x/StreamingAssets".
  return (fs::path(DataPath()) / kStreamingAssetsName).string();
}

void Application::SetStreamingAssetsPath(std::filesystem::path path) {
  std::lock_guard lock(State().mutex);
  if (path.empty()) {
    State().streamingAssetsPath.reset();
  } else {
    State().streamingAssetsPath = std::move(path);
  }
}

bool Application::IsEditor() {
  std::lock_guard lock(State().mutex);
  return State().editor;
}

void Application::SetEditor(bool editor) {
  std::lock_guard lock(State().mutex);
  State().editor = editor;
}

// Not a plain getter: the call creates the folder if needed and may log.
std::string Application::PersistentDataPath() { return WritableFolder(false).string(); }

std::string Application::TemporaryCachePath() { return WritableFolder(true).string(); }

// Only records the choice; the folder is created by the next path query. An empty root selects the
// XDG folders, also after a static reset, and does not bring back the temporary one.
void Application::SetWritableRoot(std::filesystem::path root) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (root.empty()) {
    s.rootMode = RootMode::Xdg;
    s.explicitRoot.clear();
  } else {
    s.rootMode = RootMode::Explicit;
    s.explicitRoot = std::move(root);
  }
}

// ---- Run state --------------------------------------------------------------------------------

void Application::Quit(std::int32_t exitCode) {
  // The code is stored before the flag, so a thread that sees QuitRequested return true also reads
  // this exit code. Quit itself stops nothing, and a later call replaces the code.
  State().exitCode = exitCode;
  State().quitRequested = true;
}

bool Application::QuitRequested() { return State().quitRequested; }
std::int32_t Application::ExitCode() { return State().exitCode; }

bool Application::IsQuitting() {
  std::lock_guard lock(State().mutex);
  return State().quitting;
}

bool Application::IsFocused() {
  std::lock_guard lock(State().mutex);
  return State().focused;
}

bool Application::IsPaused() {
  std::lock_guard lock(State().mutex);
  return State().paused;
}

bool Application::RunInBackground() {
  std::lock_guard lock(State().mutex);
  return State().runInBackground;
}

void Application::SetRunInBackground(bool value) {
  std::lock_guard lock(State().mutex);
  State().runInBackground = value;
}

std::int32_t Application::TargetFrameRate() {
  std::lock_guard lock(State().mutex);
  return State().targetFrameRate;
}

void Application::SetTargetFrameRate(std::int32_t value) {
  std::lock_guard lock(State().mutex);
  State().targetFrameRate = value;
}

// ---- Services ---------------------------------------------------------------------------------

void Application::OpenURL(std::string_view url) {
  if (url.empty()) {
    Debug::LogError("OpenURL: the address is empty");
    return;
  }
  // The opener is fetched as a shared_ptr copy, so Open runs without the lock and the object stays
  // alive even if SetUrlOpener replaces it meanwhile.
  GetUrlOpener()->Open(std::string(url));
}

void Application::SetUrlOpener(std::shared_ptr<UrlOpener> opener) {
  // Refusing null here lets OpenURL use the opener without a check.
  if (!opener) throw ArgumentNullError("Application.SetUrlOpener: the opener is null");
  std::lock_guard lock(State().mutex);
  State().urlOpener = std::move(opener);
}

std::shared_ptr<UrlOpener> Application::GetUrlOpener() {
  std::lock_guard lock(State().mutex);
  return State().urlOpener;
}

// ---- Player and platform ------------------------------------------------------------------------

Event<>& Application::Quitting() { return Events().quitting; }
Event<>& Application::LowMemory() { return Events().lowMemory; }
Event<const std::string&, const std::string&, LogType>& Application::LogMessageReceived() {
  return Events().logMessageReceived;
}

void Application::NotifyQuitting() {
  {
    std::lock_guard lock(State().mutex);
    // Set before the event is raised, so handlers already see IsQuitting as true; the lock is
    // released first because that query takes it.
    State().quitting = true;
  }
  Events().quitting.Invoke();
}

void Application::SetFocused(bool focused) {
  // Stores the flag only and raises no event, so interested code has to poll IsFocused.
  std::lock_guard lock(State().mutex);
  State().focused = focused;
}

void Application::SetPaused(bool paused) {
  std::lock_guard lock(State().mutex);
  State().paused = paused;
}

void Application::NotifyLowMemory() { Events().lowMemory.Invoke(); }

// ---- Test seams
// -----------------------------------------------------------------------------------

void Application::SetPlatformForTesting(RuntimePlatform platform) {
  std::lock_guard lock(State().mutex);
  State().platform = platform;
}

void Application::SetSystemLanguageForTesting(Engine::SystemLanguage language) {
  std::lock_guard lock(State().mutex);
  // Once set, the override stays until the static reset; passing Unknown does not return to the
  // environment.
  State().language = language;
}

}  // namespace Engine
