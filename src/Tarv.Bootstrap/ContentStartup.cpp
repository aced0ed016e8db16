#include "Tarv.Bootstrap/ContentStartup.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/content/Addressables.h"
#include "engine/content/BuiltInScenes.h"
#include "engine/content/ContentSource.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/scene/Debug.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::Bootstrap {
namespace {

constexpr std::string_view kSceneEnding = ".scene.json";

bool IsRegistered(std::string_view name) {
  for (std::int32_t i = 0; i < Engine::SceneManager::SceneCountInBuildSettings(); ++i) {
    if (Engine::SceneManager::BuiltInSceneName(i) == name) return true;
  }
  return false;
}

}  // namespace

std::string ContentStartup::WithoutQuery(std::string_view address) {
  return std::string(address.substr(0, address.find_first_of("?#")));
}

std::int32_t ContentStartup::RegisterScenes(const std::filesystem::path& folder) {
  std::int32_t registered = 0;
  const std::filesystem::path boot = folder / (std::string(kBootScene) + std::string(kSceneEnding));
  std::error_code error;
  if (std::filesystem::is_regular_file(boot, error) && !IsRegistered(kBootScene)) {
    // Built as the engine builds its other built-in scenes: from the file, at each load.
    Engine::SceneManager::RegisterBuiltInScene(std::string(kBootScene), [boot](Engine::Scene) {
      std::ifstream in(boot, std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
      try {
        Engine::PrefabData::FromJson(text, std::string(kBootScene))->InstantiateRoots();
      } catch (const std::exception& failure) {
        Engine::Debug::LogError("built-in scene " + std::string(kBootScene) + " (" + boot.string() +
                                "): " + failure.what());
      }
    });
    ++registered;
  }
  return registered + Engine::BuiltInScenes::RegisterFolder(folder);
}

void ContentStartup::ApplyContentSource(const Lookup& lookup) {
  const std::optional<std::string> url = lookup(kContentUrlVariable);
  if (!url || url->empty()) return;
  Engine::Addressables::SetContentSource(std::make_shared<Engine::HttpContentSource>(*url));
  Engine::Addressables::SetCatalogPath(std::string(kCatalogPath));
  Engine::Debug::Log("content: the catalogue is fetched from " + WithoutQuery(*url));
}

void ContentStartup::Run() {
  RegisterScenes(Engine::BuiltInScenes::DefaultFolder());
  ApplyContentSource([](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
  });
}

}  // namespace Tarv::Bootstrap

ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad, &Tarv::Bootstrap::ContentStartup::Run)
