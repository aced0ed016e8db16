#pragma once
// The full-screen art shown while the game moves between scenes. It keeps at most one named
// entry loaded (the art of the scene about to open) plus the default art, hands a loaded
// sprite out under a numbered ticket, and at once loads the next variant so the following
// request shows another picture. The sprite's content is released when its ticket comes
// back. Initialize (run once by the boot screen) loads the art table.
// Owned by: its GameObject (single instance, survives scene loads). Thread: main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Core/Content/SpriteVariantTable.h"
#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "engine/content/Addressables.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::Core {

// A sprite handed out, and the ticket that gives it back.
struct TakenArt {
  Engine::Ref<Engine::Sprite> sprite;
  std::int32_t ticket = 0;
};

class SpriteProvider final : public SingletonBehaviour<SpriteProvider> {
  ENGINE_COMPONENT(SpriteProvider, SingletonBehaviour<SpriteProvider>)

 public:
  // ---- Set-up ----
  // The initialisation, for the caller to run from a coroutine of its own (co_yield it):
  // drops everything of an earlier one and loads the art table and the first default art.
  Engine::Coroutine Initialize();
  bool DefaultReady() const { return defaultReady_; }
  void SetDefaultReady(bool ready) { defaultReady_ = ready; }
  bool HasTable() const { return static_cast<bool>(table_); }

  // ---- Art ----
  // Makes sure the art of the name is loaded or loading.
  void Prepare(const std::string& name);
  // An entry exists for the name and is loading (not ready).
  bool IsLoading(const std::string& name) const;
  // The loaded art of the name under a new ticket (and the next variant starts loading).
  std::optional<TakenArt> TryTake(const std::string& name);
  // The same, else the default art.
  std::optional<TakenArt> TryTakeOrDefault(const std::string& name);
  // Gives a ticket back; 0, unknown and returned tickets do nothing.
  void Release(std::int32_t ticket);
  // Raised with the name of a named entry that has just loaded.
  Engine::Event<std::string>& LoadCompleted() { return loadCompleted_; }

  std::size_t TicketCount() const { return tickets_.size(); }

 protected:
  void OnRegistered() override;
  void OnDestroy() override;

 private:
  struct SpriteEntry {
    std::string name;
    std::optional<std::string> loadedKey;
    std::string pendingKey;
    bool isReady = false;
    bool isLoading = false;
    std::int32_t generation = 0;
    Engine::AssetHandle<Engine::Sprite> loadedHandle;
    Engine::AssetHandle<Engine::Sprite> pendingHandle;
  };
  using SpriteEntryPtr = std::shared_ptr<SpriteEntry>;
  // A sprite handed out: its handle stays here until the ticket comes back.
  struct TakenSprite {
    Engine::AssetHandle<Engine::Sprite> handle;
  };

  Engine::Coroutine LoadEntryRoutine(SpriteEntryPtr entry);
  Engine::Coroutine ReloadDefaultRoutine();
  Engine::Coroutine WaitDefaultRoutine(std::int32_t generation);
  void OnLoadCompleted(SpriteEntry& entry);
  void InvalidateEntries();
  void ReleaseAll();
  void ReleaseTableHandle();
  TakenArt HandOut(SpriteEntry& entry);
  static bool HoldsLiveSprite(const Engine::AssetHandle<Engine::Sprite>& handle);
  static SpriteEntryPtr MakeDefaultEntry();
  template <class T>
  static void ReleaseIfValid(const Engine::AsyncOperationHandle<T>& handle) {
    if (handle.IsValid()) Engine::Addressables::Release(handle);
  }

  std::map<std::string, SpriteEntryPtr, std::less<>> entries_;
  std::map<std::int32_t, TakenSprite> tickets_;
  Engine::Ref<SpriteVariantTable> table_;
  Engine::AssetHandle<SpriteVariantTable> tableHandle_;
  bool tableHandleHeld_ = false;
  SpriteEntryPtr defaultEntry_ = MakeDefaultEntry();
  std::int32_t nextTicket_ = 1;
  std::int32_t generation_ = 0;
  bool defaultReady_ = false;
  Engine::Event<std::string> loadCompleted_;
};

}  // namespace Tarv::Core
