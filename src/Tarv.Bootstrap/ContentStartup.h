#pragma once
// The start-up hook that prepares the program's first scene, before it loads: the program's
// built-in scenes are registered with the boot scene first (the engine loads the first
// registered scene), and, when a content server is configured (ORLITH_CONTENT_URL), the
// content system's source and catalogue path are set, so the boot screen of that scene can
// bring the catalogue up and download its labels. The address is logged without its query
// or fragment, which may carry a secret. docs/scenes.md lists the scenes.
// Owned by: stateless. Thread: main thread (start-up).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tarv::Bootstrap {

class ContentStartup {
 public:
  ContentStartup() = delete;

  static constexpr std::string_view kContentUrlVariable = "ORLITH_CONTENT_URL";
  // The served catalogue's path below the content address.
  static constexpr std::string_view kCatalogPath = "content/catalog.json";
  // The engine's first scene: the boot screen.
  static constexpr std::string_view kBootScene = "Boot";

  // A variable's value, none when unset.
  using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

  // Registers the scene files of folder, the boot scene first; answers how many were
  // registered. A folder without a boot scene registers the others in name order.
  static std::int32_t RegisterScenes(const std::filesystem::path& folder);
  // Sets the content source and catalogue path when the lookup gives a content address.
  static void ApplyContentSource(const Lookup& lookup);
  // The hook: the program's scene folder and the process environment.
  static void Run();

  // The address for a log line: without its query or fragment.
  static std::string WithoutQuery(std::string_view address);
};

}  // namespace Tarv::Bootstrap
