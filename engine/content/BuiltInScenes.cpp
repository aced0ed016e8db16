#include "engine/content/BuiltInScenes.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/internal/AssetReader.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace fs = std::filesystem;

fs::path BuiltInScenes::DefaultFolder() { return fs::path(Application::DataPath()) / "scenes"; }

std::int32_t BuiltInScenes::RegisterFolder(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return 0;
  std::vector<fs::path> files;
  for (const auto& item : fs::directory_iterator(folder, error)) {
    if (item.is_regular_file() &&
        detail::FormatOfPath(item.path().filename().string()) == detail::AssetFormat::Scene) {
      files.push_back(item.path());
    }
  }
  std::sort(files.begin(), files.end());
  std::int32_t registered = 0;
  for (const fs::path& file : files) {
    const std::string name = detail::AssetNameOfPath(file.filename().string());
    bool known = false;
    for (std::int32_t i = 0; i < SceneManager::SceneCountInBuildSettings(); ++i) {
      known = known || SceneManager::BuiltInSceneName(i) == name;
    }
    if (known) continue;
    SceneManager::RegisterBuiltInScene(name, [file, name](Scene) {
      std::ifstream in(file, std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      try {
        PrefabData::FromJson(text, name)->InstantiateRoots();
      } catch (const std::exception& failure) {
        Debug::LogError("built-in scene " + name + " (" + file.string() + "): " + failure.what());
      }
    });
    ++registered;
  }
  return registered;
}

}  // namespace Engine
