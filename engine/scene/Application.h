#pragma once
// The running program: its identity (product, version, platform, language), its
// folders, run state (quit request and quitting, pause, focus, frame-rate target) and
// the events the player raises (quitting, low memory, log messages).
// Owned by: static state. The static reset is a test's start state: a fresh temporary
// root for the writable folders and a recording URL opener, so no test touches the
// user's files or starts a browser. Thread: any (one lock); event handlers run on the
// thread that raises the event (the main thread for the player's).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Event.h"
#include "engine/scene/Debug.h"
#include "engine/scene/UrlOpener.h"

namespace Engine {

// The engine's platform numbering (the values other code compares against).
enum class RuntimePlatform : std::int32_t {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
  WebGLPlayer = 17,
};

// The enumeration name: "LinuxPlayer", "IPhonePlayer"...
std::string_view RuntimePlatformName(RuntimePlatform platform);

// The engine's language numbering.
enum class SystemLanguage : std::int32_t {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

// The enumeration name: "English", "ChineseSimplified", "Unknown"...
std::string_view SystemLanguageName(SystemLanguage language);

class Application {
 public:
  Application() = delete;

  // ---- Identity -------------------------------------------------------------------------
  static std::string Version();
  // The program sets its version once at start (the engine library is built apart).
  static void SetVersion(std::string version);
  static std::string CompanyName();
  static std::string ProductName();
  static std::string EngineVersion();
  // 32 lower-case hex digits, fixed for one build of the engine.
  static std::string BuildGuid();
  static RuntimePlatform Platform();
  // IPhonePlayer and Android are mobile.
  static bool IsMobilePlatform();
  // There is no edit mode: the engine is always playing.
  static bool IsPlaying() { return true; }
  // From LC_ALL, LC_MESSAGES or LANG (the first that is set); C and POSIX are Unknown.
  static Engine::SystemLanguage SystemLanguage();
  // "de_DE.UTF-8" -> German, "zh_TW" -> ChineseTraditional, "pt-BR" -> Portuguese.
  static Engine::SystemLanguage LanguageFromLocale(std::string_view locale);

  // ---- Folders --------------------------------------------------------------------------
  // The program's read-only data: <folder of the executable>/orlith_Data unless set.
  static std::string DataPath();
  static void SetDataPath(std::filesystem::path path);
  // DataPath()/StreamingAssets unless set; an empty path returns to that default.
  static std::string StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::filesystem::path path);
  // Whether the program runs as the editor would (the worker's --editor): off by default.
  static bool IsEditor();
  static void SetEditor(bool editor);
  // $XDG_DATA_HOME/orlith (default ~/.local/share/orlith), created on first use.
  static std::string PersistentDataPath();
  // $XDG_CACHE_HOME/orlith (default ~/.cache/orlith), created on first use.
  static std::string TemporaryCachePath();
  // Puts both writable folders under root (root/data and root/cache). Tests and tools
  // use it; an empty path returns to the XDG folders.
  static void SetWritableRoot(std::filesystem::path root);

  // ---- Run state --------------------------------------------------------------------------
  // Asks the player to quit after the current frame; the player then runs the quit path.
  static void Quit(std::int32_t exitCode = 0);
  static bool QuitRequested();
  static std::int32_t ExitCode();
  // True from the start of the quit path on.
  static bool IsQuitting();
  static bool IsFocused();
  static bool IsPaused();
  static bool RunInBackground();
  static void SetRunInBackground(bool value);
  // Frames per second the player aims for; -1 (the default) or 0 means as fast as it can.
  static std::int32_t TargetFrameRate();
  static void SetTargetFrameRate(std::int32_t value);

  // ---- Services ---------------------------------------------------------------------------
  // Opens the address with the desktop's handler (through the installed UrlOpener).
  static void OpenURL(std::string_view url);
  static void SetUrlOpener(std::shared_ptr<UrlOpener> opener);
  static std::shared_ptr<UrlOpener> GetUrlOpener();

  // ---- Events (handlers are dropped by the static reset) ---------------------------------
  // Raised once at the start of the quit path, after OnApplicationQuit.
  static Event<>& Quitting();
  // Raised by NotifyLowMemory.
  static Event<>& LowMemory();
  // Every log entry: (text, stack trace, type), on the main thread; entries logged on
  // other threads arrive through the dispatcher. The stack trace is empty (none is kept).
  static Event<const std::string&, const std::string&, LogType>& LogMessageReceived();

  // ---- Called by the player and the platform ---------------------------------------------
  // Start of the quit path: IsQuitting becomes true, then the quitting event runs.
  static void NotifyQuitting();
  static void SetFocused(bool focused);
  static void SetPaused(bool paused);
  // A low-memory warning from the system (or a test).
  static void NotifyLowMemory();

  // ---- Test seams ---------------------------------------------------------------------------
  static void SetPlatformForTesting(RuntimePlatform platform);
  static void SetSystemLanguageForTesting(Engine::SystemLanguage language);
};

}  // namespace Engine
