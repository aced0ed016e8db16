#include "Tarv.Core/Content/ContentBoot.h"

#include <cstdlib>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Content/SpriteProvider.h"
#include "engine/content/Addressables.h"
#include "engine/content/BuiltInScenes.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::Core {

std::optional<std::string> ContentBoot::ConfiguredUrl() {
  const char* url = std::getenv(std::string(kContentUrlVariable).c_str());
  if (url == nullptr || *url == '\0') return std::nullopt;
  return std::string(url);
}

void ContentBoot::StartUp() {
  std::optional<std::string> url = ConfiguredUrl();
  if (!url) return;
  Engine::BuiltInScenes::RegisterFolder(Engine::BuiltInScenes::DefaultFolder());
  Engine::Addressables::SetContentSource(std::make_shared<Engine::HttpContentSource>(*url));
  Engine::Addressables::SetCatalogPath(std::string(kCatalogPath));
  Engine::Ref<Engine::GameObject> host = Engine::GameObject::Create("[ContentBoot]");
  Engine::Object::DontDestroyOnLoad(host);
  host->AddComponent<ContentBoot>();
}

void ContentBoot::Start() { StartCoroutine(Run()); }

Engine::Coroutine ContentBoot::Run() {
  auto init = Engine::Addressables::InitializeAsync();
  // The waits capture by reference: g++ 12 destroys a by-value capture of a yielded wait twice.
  co_yield Engine::WaitUntil([&init] { return init.IsDone(); });
  if (init.Status() != Engine::AsyncOperationStatus::Succeeded) {
    Engine::Debug::LogWarning(
        "content: the catalogue is not available: " + init.OperationExceptionText(), this);
  } else {
    Engine::Debug::Log(
        "content: catalogue " + Engine::Addressables::ContentVersion() + " is active", this);
  }
  Engine::Addressables::Release(init);
  Engine::Ref<SpriteProvider> provider = SpriteProvider::Instance();
  if (!provider) {
    Engine::Debug::LogWarning("content: no sprite provider could be made", this);
  } else {
    co_yield provider->Initialize();
    if (!provider->DefaultReady())
      Engine::Debug::LogWarning("content: the default transition art is not ready", this);
  }
  ScreenNavigator::OpenFirstScene();
  const std::string first(ScreenNavigator::EntryPoints().front().scene);
  co_yield Engine::WaitUntil(
      [&first] { return Engine::SceneManager::GetActiveScene().Name() == first; });
  Engine::Ref<LoadingOverlay> overlay = LoadingOverlay::TryGetInstance();
  const std::string art =
      overlay && overlay->Background() ? overlay->Background()->Name() : std::string("none");
  Engine::Debug::Log(
      "content: the first scene '" + first + "' is open, shown over transition art '" + art + "'",
      this);
  done_ = true;
}

}  // namespace Tarv::Core

ENGINE_STARTUP_HOOK(Engine::StartupPhase::AfterSceneLoad, &Tarv::Core::ContentBoot::StartUp)
