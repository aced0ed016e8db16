#pragma once
// The loads of one use of the slot visuals (one open of the slot picker, one set of the quick
// slots): the slot catalogue, its group assets and the shared slot prefab. Each load runs at
// most once per session and is shared by its callers; a failed or cancelled load is started
// again on the next request. Dispose releases everything loaded, last first; a load that
// finishes after Dispose is released at once, never kept.
//
//   auto session = std::make_shared<CatalogLoadSession>();
//   Engine::Ref<Data::AssetCatalog> catalogue = co_await session->GetCatalogAsync();
//   Engine::Ref<Services::CatalogGroup> group = co_await session->LoadGroupAsync(entry);
//   std::shared_ptr<Services::CatalogGroupEntry> item = co_await
//       CatalogLoadSession::FindItemAsync(session, "live_marks:ember");
//   session->Dispose();
//
// The catalogue lists one entry per group (its key is the ids' prefix before the ':', its
// asset reference the group asset); a group asset lists its items (id, name, sprite).
// Owned by: its panel through a shared_ptr (the flows in flight share it). Thread: main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.Data/AssetCatalog.h"
#include "Tarv.Services/CatalogGroup.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

class CatalogLoadSession : public std::enable_shared_from_this<CatalogLoadSession> {
 public:
  // One finished load: the asset (empty when the load gave nothing) and how to release it.
  struct Loaded {
    Engine::Ref<Engine::Object> asset;
    std::function<void()> release;
  };
  using Loader = std::function<Engine::Task<Loaded>(std::string key)>;

  // The content system's loads (addressable handles, released by Dispose).
  static Loader ContentLoader();

  explicit CatalogLoadSession(Loader loader = ContentLoader());
  ~CatalogLoadSession();
  CatalogLoadSession(const CatalogLoadSession&) = delete;
  CatalogLoadSession& operator=(const CatalogLoadSession&) = delete;

  bool Disposed() const { return disposed_; }
  std::size_t KeptCount() const { return releaseCallbacks_.size(); }

  // The catalogue by its fixed key. After Dispose: InvalidOperationError.
  Engine::Task<Engine::Ref<Data::AssetCatalog>> GetCatalogAsync();
  // The group asset of a catalogue entry, cached per entry key. A null entry or one without a
  // valid asset reference: ArgumentError, nothing cached. After Dispose: InvalidOperationError.
  Engine::Task<Engine::Ref<Services::CatalogGroup>> LoadGroupAsync(
      std::shared_ptr<Data::AssetCatalog::Entry> entry);
  // The shared prefab every slot visual is spawned from. After Dispose: InvalidOperationError.
  Engine::Task<Engine::Ref<Engine::GameObject>> GetSlotPrefabAsync();
  // The item for "<group>:<rest>": none when no group lists the prefix, the group asset names
  // another id, no item has the id or the item has no sprite. After Dispose:
  // InvalidOperationError (before the first wait) or OperationCanceledError (during one).
  static Engine::Task<std::shared_ptr<Services::CatalogGroupEntry>> FindItemAsync(
      std::shared_ptr<CatalogLoadSession> session, std::string id);

  // Once only: the release callbacks of everything loaded, last first; then the caches go.
  void Dispose();

 private:
  template <class T>
  struct SharedLoad {
    std::optional<Engine::TaskCompletionSource<Engine::Ref<T>>> source;
  };
  using IsType = bool (*)(const Engine::Ref<Engine::Object>&);

  template <class T>
  Engine::Task<Engine::Ref<T>> Share(SharedLoad<T>& slot, std::string key);
  template <class T>
  Engine::Task<Engine::Ref<T>> LoadAsync(std::string key);
  Engine::Task<Engine::Ref<Engine::Object>> LoadObjectAsync(std::string key, IsType isType);
  void ThrowIfDisposed(const char* step) const;

  Loader loader_;
  std::vector<std::function<void()>> releaseCallbacks_;
  std::unordered_map<std::string, SharedLoad<Services::CatalogGroup>> groupTasks_;
  SharedLoad<Data::AssetCatalog> catalogueTask_;
  SharedLoad<Engine::GameObject> prefabTask_;
  bool disposed_ = false;
};

}  // namespace Tarv::UI
