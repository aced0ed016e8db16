#include "Tarv.Core/Content/AtlasBinder.h"

#include <map>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::Core {
namespace {

std::map<std::string, std::shared_ptr<AtlasCacheEntry>, std::less<>>& Entries() {
  static std::map<std::string, std::shared_ptr<AtlasCacheEntry>, std::less<>> entries;
  return entries;
}

ENGINE_STATIC_RESET("Tarv::Core::AtlasBinder", { Entries().clear(); })

Engine::Delegate<std::string, Engine::SpriteAtlasManager::AtlasCallback> RequestHandler() {
  return Engine::Delegate<std::string, Engine::SpriteAtlasManager::AtlasCallback>(
      &AtlasBinder::OnAtlasRequested);
}

Engine::Delegate<> QuitHandler() { return Engine::Delegate<>(&AtlasBinder::Teardown); }

}  // namespace

void AtlasBinder::Register() {
  auto& requested = Engine::SpriteAtlasManager::AtlasRequested();
  requested.Remove(RequestHandler());
  requested.Add(RequestHandler());
  Engine::Application::Quitting().Remove(QuitHandler());
  Engine::Application::Quitting().Add(QuitHandler());
}

void AtlasBinder::OnAtlasRequested(std::string tag,
                                   Engine::SpriteAtlasManager::AtlasCallback callback) {
  auto& entries = Entries();
  auto found = entries.find(tag);
  if (found != entries.end()) {
    const Engine::AssetHandle<Engine::SpriteAtlas>& handle = found->second->Handle;
    if (handle.IsValid() && handle.IsDone() &&
        handle.Status() == Engine::AsyncOperationStatus::Succeeded) {
      if (callback) callback(handle.Result());
    } else {
      found->second->Waiters.push_back(std::move(callback));
    }
    return;
  }
  auto entry = std::make_shared<AtlasCacheEntry>();
  entry->Handle = Engine::Addressables::LoadAssetAsync<Engine::SpriteAtlas>(tag);
  entry->Waiters.push_back(std::move(callback));
  entries[tag] = entry;
  // Weakly: the entry holds the handle, whose operation holds this callback.
  std::weak_ptr<AtlasCacheEntry> weak = entry;
  entry->Handle.OnCompleted([tag, weak](const Engine::AssetHandle<Engine::SpriteAtlas>& handle) {
    if (auto live = weak.lock()) OnLoadCompleted(tag, live, handle);
  });
}

void AtlasBinder::OnLoadCompleted(const std::string& tag,
                                  const std::shared_ptr<AtlasCacheEntry>& entry,
                                  const Engine::AssetHandle<Engine::SpriteAtlas>& handle) {
  auto& entries = Entries();
  auto found = entries.find(tag);
  if (found == entries.end() || found->second != entry) return;
  if (!handle.IsValid() || handle.Status() != Engine::AsyncOperationStatus::Succeeded) {
    entries.erase(found);
    entry->Waiters.clear();
    Engine::Debug::LogWarning(
        "AtlasBinder: the sprite atlas '" + tag + "' did not load: " +
        (handle.IsValid() ? handle.OperationExceptionText() : std::string("released")));
    if (handle.IsValid()) Engine::Addressables::Release(handle);
    return;
  }
  std::vector<Engine::SpriteAtlasManager::AtlasCallback> waiters = std::move(entry->Waiters);
  entry->Waiters.clear();
  for (const auto& waiter : waiters) {
    if (waiter) waiter(handle.Result());
  }
}

void AtlasBinder::Teardown() {
  Engine::SpriteAtlasManager::AtlasRequested().Remove(RequestHandler());
  Engine::Application::Quitting().Remove(QuitHandler());
  std::vector<std::shared_ptr<AtlasCacheEntry>> all;
  for (auto& [tag, entry] : Entries()) all.push_back(entry);
  Entries().clear();
  for (const auto& entry : all) {
    entry->Waiters.clear();
    if (entry->Handle.IsValid()) Engine::Addressables::Release(entry->Handle);
  }
}

std::size_t AtlasBinder::EntryCount() { return Entries().size(); }

}  // namespace Tarv::Core

ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad, &Tarv::Core::AtlasBinder::Register)
