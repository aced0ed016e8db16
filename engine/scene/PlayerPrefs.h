#pragma once
// Player preferences: small int, float and text values by key that survive restarts,
// kept in one file in Application's persistent-data folder (format in
// docs/player-prefs.md). The file is read on first use; Save replaces it atomically,
// so a crash mid-save leaves the previous file whole. A file that cannot be read is
// logged and treated as empty.
// Owned by: static state (dropped unsaved by the static reset). Thread: any (one lock).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  // A key holds one value of one kind; setting another kind replaces it. Reading a
  // key that is absent or holds another kind gives the default.
  static void SetInt(std::string_view key, std::int32_t value);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the values to disk when they changed since the last save: a temporary file
  // in the same folder, flushed to the device, renamed over the old file, then the
  // folder flushed. A failure is logged (and the values stay unsaved), never thrown.
  static void Save();

  // <persistent data folder>/prefs.
  static std::filesystem::path FilePath();

  // Forgets the values in memory, unsaved changes included, so the next access reads
  // the file again: what a restart of the program would see.
  static void Reload();

  // ---- Test seam: fault injection inside Save -----------------------------------------
  enum class SaveStep {
    TempFileWritten,  // the temporary file is complete and flushed, not yet renamed
    Renamed,          // the new file is in place, the folder not yet flushed
  };
  // Called at each step; a hook that throws stops the save right there, as a crash
  // would (the exception reaches Save's caller). An empty hook removes it.
  static void SetSaveHookForTesting(std::function<void(SaveStep)> hook);
};

}  // namespace Engine
