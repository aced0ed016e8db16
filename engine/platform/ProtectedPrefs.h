#pragma once
// The protected per-user preference store: text values by key, as PlayerPrefs keeps them,
// but never on disk as plain text. The whole store is sealed with AES-256-GCM under a
// random key of this user, kept in a file of its own (mode 0600) beside the preferences;
// the store file holds only a nonce, the sealed bytes and their tag. A store that does not
// open under this user's key (tampered, truncated, copied from another user or machine, or
// its key file gone) reads as empty, with one warning; the next Save replaces it. The file
// format is in docs/platform.md.
// Owned by: static state (dropped unsaved by the static reset). Thread: any (one lock).

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class ProtectedPrefs {
 public:
  ProtectedPrefs() = delete;

  static bool HasKey(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);

  // Seals the values and replaces the store file atomically when they changed since the
  // last save (a new nonce each time; the key file is made on the first save). A failure
  // is logged and the values stay unsaved, never thrown.
  static void Save();

  // <persistent data folder>/protected_prefs and its key file.
  static std::filesystem::path FilePath();
  static std::filesystem::path KeyFilePath();

  // Forgets the values in memory, unsaved changes included; the next access reads the
  // file again, as a restart of the program would.
  static void Reload();
};

}  // namespace Engine
