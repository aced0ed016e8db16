#include "Tarv.Core/Content/ContentBoot.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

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
namespace {

// Where the content source fetches path from, in its log form.
std::string AddressOf(std::string_view path) {
  std::shared_ptr<Engine::ContentSource> source = Engine::Addressables::GetContentSource();
  return ContentBoot::WithoutQuery(source ? source->Describe(path) : std::string(path));
}

// A failure's text as part of one log line: on one line, and every address of ours in it
// (a fetch failure names what it fetched) in its log form.
std::string ReasonOf(std::string text) {
  if (std::shared_ptr<Engine::ContentSource> source = Engine::Addressables::GetContentSource()) {
    for (std::string_view path : {ContentBoot::kCatalogPath, ContentBoot::kCatalogHashPath}) {
      const std::string full = source->Describe(path);
      const std::string shown = ContentBoot::WithoutQuery(full);
      if (full == shown) continue;
      for (std::size_t at = text.find(full); at != std::string::npos;
           at = text.find(full, at + shown.size())) {
        text.replace(at, full.size(), shown);
      }
    }
  }
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}

}  // namespace

std::string ContentBoot::WithoutQuery(std::string_view address) {
  return std::string(address.substr(0, address.find_first_of("?#")));
}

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
    Engine::Debug::LogWarning("content: the catalogue at " + AddressOf(kCatalogPath) +
                                  " is not available (" + ReasonOf(init.OperationExceptionText()) +
                                  ")",
                              this);
  } else {
    co_yield UpdateCatalogue();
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

// The kept catalogue is used at once (an offline start); the server's hash tells whether it
// is still the served one.
Engine::Coroutine ContentBoot::UpdateCatalogue() {
  std::string failedAt;
  std::string reason;
  std::vector<std::string> stale;
  auto check = Engine::Addressables::CheckForCatalogUpdates();
  co_yield Engine::WaitUntil([&check] { return check.IsDone(); });
  if (check.Status() == Engine::AsyncOperationStatus::Succeeded) {
    stale = check.Result();
  } else {
    failedAt = AddressOf(kCatalogHashPath);
    reason = ReasonOf(check.OperationExceptionText());
  }
  Engine::Addressables::Release(check);
  if (!stale.empty()) {
    auto update = Engine::Addressables::UpdateCatalogs(std::move(stale));
    co_yield Engine::WaitUntil([&update] { return update.IsDone(); });
    if (update.Status() != Engine::AsyncOperationStatus::Succeeded) {
      failedAt = AddressOf(kCatalogPath);
      reason = ReasonOf(update.OperationExceptionText());
    }
    Engine::Addressables::Release(update);
  }
  if (failedAt.empty()) co_return;
  Engine::Debug::LogWarning("content: the catalogue update from " + failedAt + " failed (" +
                                reason + "); the kept catalogue " +
                                Engine::Addressables::ContentVersion() + " is used",
                            this);
}

}  // namespace Tarv::Core

ENGINE_STARTUP_HOOK(Engine::StartupPhase::AfterSceneLoad, &Tarv::Core::ContentBoot::StartUp)
