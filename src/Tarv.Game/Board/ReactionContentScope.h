#pragma once
// Loads what reactions need and keeps it until disposed: the catalogue of reaction groups,
// the prefab that shows a reaction, and the group definitions with their entries. Each load
// runs at most once per scope and is shared by its callers; a failed or cancelled load is
// started again on the next request. Dispose releases everything loaded, last first; a load
// that finishes after Dispose, fails, or gives nothing is released at once, never kept.
// The relay owns one scope per binding.
// Owned by: its owner through a shared_ptr (the flows in flight share it). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.Game/Visuals/SpriteFlipbook.h"
#include "engine/content/AssetReference.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Game::Board {

// A group as the catalogue lists it: its id (the reactions' key prefix) and its asset.
struct ReactionGroupReference {
  std::string id;
  std::optional<Engine::AssetReference> asset;
};

// The catalogue: one reference per group prefix.
class ReactionCatalogue : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(ReactionCatalogue, Engine::ScriptableObject)

 public:
  std::vector<ReactionGroupReference> groups;

  // The group for the part of the key before its first ':'; null for a key without one or
  // with an empty prefix.
  const ReactionGroupReference* FindByPrefix(const std::string& key) const;
};

class ReactionContentScope : public std::enable_shared_from_this<ReactionContentScope> {
 public:
  // One finished load: the asset (empty when the load gave nothing) and how to release it.
  struct Loaded {
    Engine::Ref<Engine::Object> asset;
    std::function<void()> release;
  };
  // Loads by key; a failed load throws (and releases what it holds itself).
  using Loader = std::function<Engine::Task<Loaded>(std::string key)>;

  // The content system's loads.
  static Loader ContentLoader();

  explicit ReactionContentScope(Loader loader = ContentLoader());
  ~ReactionContentScope();
  ReactionContentScope(const ReactionContentScope&) = delete;
  ReactionContentScope& operator=(const ReactionContentScope&) = delete;

  bool Disposed() const { return disposed_; }
  // Loads kept for release.
  std::size_t KeptCount() const { return releaseCallbacks_.size(); }

  // The catalogue and the prefab by their fixed keys. A disposed scope throws
  // InvalidOperationError (disposed).
  Engine::Task<Engine::Ref<ReactionCatalogue>> GetCatalogueAsync();
  Engine::Task<Engine::Ref<Engine::GameObject>> GetPrefabAsync();
  // A group's definition. A missing or invalid reference is an ArgumentError, nothing cached.
  Engine::Task<Engine::Ref<FlipbookDefinition>> GetGroupAsync(
      const ReactionGroupReference* reference);
  // The entry for a key "group:rest", or none (no group, a group of another id, no entry,
  // no sprite, an undefined kind). Disposed before the first wait: InvalidOperationError;
  // disposed during a wait: OperationCanceledError.
  static Engine::Task<std::optional<FlipbookEntry>> ResolveReactionAsync(
      std::shared_ptr<ReactionContentScope> scope, std::string key);

  // One load of a T by key. Disposed before: InvalidOperationError; disposed meanwhile:
  // OperationCanceledError; nothing or not a T: InvalidOperationError naming the key.
  template <class T>
  Engine::Task<Engine::Ref<T>> LoadAsync(std::string key) {
    Engine::Ref<Engine::Object> object =
        co_await LoadObjectAsync(std::move(key), [](const Engine::Ref<Engine::Object>& loaded) {
          return static_cast<bool>(loaded.template As<T>());
        });
    co_return object.template As<T>();
  }

  void Dispose();

 private:
  template <class T>
  struct SharedLoad {
    std::optional<Engine::TaskCompletionSource<Engine::Ref<T>>> source;
  };

  using IsType = bool (*)(const Engine::Ref<Engine::Object>&);
  Engine::Task<Engine::Ref<Engine::Object>> LoadObjectAsync(std::string key, IsType isType);
  void ThrowIfDisposed(const char* step) const;
  template <class T>
  Engine::Task<Engine::Ref<T>> Share(SharedLoad<T>& slot, std::string key);

  Loader loader_;
  std::vector<std::function<void()>> releaseCallbacks_;
  std::unordered_map<std::string, SharedLoad<FlipbookDefinition>> groupTasks_;
  SharedLoad<ReactionCatalogue> catalogueTask_;
  SharedLoad<Engine::GameObject> prefabTask_;
  bool disposed_ = false;
};

}  // namespace Tarv::Game::Board
