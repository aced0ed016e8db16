#include "Tarv.Core/Content/SpriteProvider.h"

#include "Tarv.Core/Content/ContentTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::Core {
namespace {

// Waits until the handle finished or was released. It refers to the handle where it is kept
// (a member of the provider or of an entry the waiting routine holds): g++ 12 destroys a
// by-value capture of a yielded wait twice.
template <class T>
Engine::WaitUntil Finished(const Engine::AsyncOperationHandle<T>& handle) {
  return Engine::WaitUntil([&handle] { return !handle.IsValid() || handle.IsDone(); });
}

}  // namespace

SpriteProvider::SpriteEntryPtr SpriteProvider::MakeDefaultEntry() {
  auto entry = std::make_shared<SpriteEntry>();
  entry->name = std::string(ContentTexts::kDefaultEntryName);
  return entry;
}

void SpriteProvider::OnRegistered() { Engine::Object::DontDestroyOnLoad(GetGameObject()); }

void SpriteProvider::OnDestroy() {
  ReleaseAll();
  SingletonBehaviour<SpriteProvider>::OnDestroy();
}

bool SpriteProvider::HoldsLiveSprite(const Engine::AssetHandle<Engine::Sprite>& handle) {
  return handle.IsValid() && handle.IsDone() &&
         handle.Status() == Engine::AsyncOperationStatus::Succeeded &&
         static_cast<bool>(handle.Result());
}

// ---- Initialisation ------------------------------------------------------------------------

Engine::Coroutine SpriteProvider::Initialize() {
  const std::int32_t generation = ++generation_;
  StopAllCoroutines();
  ReleaseAll();
  defaultReady_ = false;
  tableHandle_ = Engine::Addressables::LoadAssetAsync<SpriteVariantTable>(
      std::string(ContentTexts::kArtTableAddress));
  tableHandleHeld_ = true;
  co_yield Finished(tableHandle_);
  if (generation != generation_) co_return;
  if (tableHandle_.IsValid() && tableHandle_.Status() == Engine::AsyncOperationStatus::Succeeded &&
      tableHandle_.Result()) {
    table_ = tableHandle_.Result();
    if (std::optional<Engine::AssetReference> reference = table_->PickDefault({})) {
      defaultEntry_->pendingKey = SpriteVariantTable::KeyText(*reference);
      defaultEntry_->pendingHandle =
          Engine::Addressables::LoadAssetAsync<Engine::Sprite>(*reference);
      defaultEntry_->isLoading = true;
    }
    co_yield WaitDefaultRoutine(generation);
    if (generation == generation_) defaultReady_ = defaultEntry_->isReady;
    co_return;
  }
  Engine::Debug::LogWarning(
      std::string(ContentTexts::kTableLoadFailed) +
      (tableHandle_.IsValid() ? tableHandle_.OperationExceptionText() : std::string()));
  ReleaseTableHandle();
}

Engine::Coroutine SpriteProvider::WaitDefaultRoutine(std::int32_t generation) {
  while (generation == generation_ && defaultEntry_->isLoading &&
         defaultEntry_->pendingHandle.IsValid() && !defaultEntry_->pendingHandle.IsDone()) {
    co_yield nullptr;
  }
  if (generation == generation_) OnLoadCompleted(*defaultEntry_);
}

// ---- Entries -------------------------------------------------------------------------------

void SpriteProvider::Prepare(const std::string& name) {
  if (!table_ || name.empty()) return;
  auto found = entries_.find(name);
  if (found != entries_.end()) {
    if (!found->second->isReady && !found->second->isLoading)
      StartCoroutine(LoadEntryRoutine(found->second));
    return;
  }
  if (!table_->FindVariant(name, {})) return;
  InvalidateEntries();
  auto entry = std::make_shared<SpriteEntry>();
  entry->name = name;
  entries_[name] = entry;
  StartCoroutine(LoadEntryRoutine(entry));
}

bool SpriteProvider::IsLoading(const std::string& name) const {
  auto found = entries_.find(name);
  return found != entries_.end() && !found->second->isReady && found->second->isLoading;
}

void SpriteProvider::InvalidateEntries() {
  for (auto& [name, entry] : entries_) {
    ++entry->generation;
    if (entry->isReady) ReleaseIfValid(entry->loadedHandle);
    if (entry->isLoading) ReleaseIfValid(entry->pendingHandle);
  }
  entries_.clear();
}

Engine::Coroutine SpriteProvider::LoadEntryRoutine(SpriteEntryPtr entry) {
  if (!table_ || entry->isLoading || entry->isReady) co_return;
  std::optional<Engine::AssetReference> reference =
      table_->FindVariant(entry->name, entry->loadedKey ? *entry->loadedKey : std::string());
  if (!reference) co_return;
  const std::int32_t generation = generation_;
  const std::int32_t entryGeneration = ++entry->generation;
  entry->pendingKey = SpriteVariantTable::KeyText(*reference);
  entry->pendingHandle = Engine::Addressables::LoadAssetAsync<Engine::Sprite>(*reference);
  entry->isLoading = true;
  co_yield Finished(entry->pendingHandle);
  if (generation != generation_ || entryGeneration != entry->generation ||
      !entry->pendingHandle.IsValid()) {
    co_return;
  }
  OnLoadCompleted(*entry);
  if (entry->isReady) loadCompleted_.Invoke(entry->name);
}

void SpriteProvider::OnLoadCompleted(SpriteEntry& entry) {
  if (!entry.isLoading) return;
  if (HoldsLiveSprite(entry.pendingHandle)) {
    entry.loadedHandle = entry.pendingHandle;
    entry.loadedKey = entry.pendingKey;
    entry.isReady = true;
  } else {
    const std::string error = entry.pendingHandle.IsValid()
                                  ? entry.pendingHandle.OperationExceptionText()
                                  : std::string();
    Engine::Debug::LogWarning(std::string(ContentTexts::kSpriteLoadFailed1) + entry.name +
                              std::string(ContentTexts::kSpriteLoadFailed2) + error);
    ReleaseIfValid(entry.pendingHandle);
  }
  entry.pendingHandle = {};
  entry.isLoading = false;
  entry.pendingKey.clear();
}

// ---- Taking and giving back ---------------------------------------------------------------------

TakenArt SpriteProvider::HandOut(SpriteEntry& entry) {
  TakenArt taken;
  taken.sprite = entry.loadedHandle.Result();
  entry.isReady = false;
  taken.ticket = nextTicket_++;
  tickets_[taken.ticket] = TakenSprite{entry.loadedHandle};
  entry.loadedHandle = {};
  return taken;
}

std::optional<TakenArt> SpriteProvider::TryTake(const std::string& name) {
  Prepare(name);
  if (name.empty()) return std::nullopt;
  auto found = entries_.find(name);
  if (found == entries_.end()) return std::nullopt;
  SpriteEntryPtr entry = found->second;
  if (!entry->isReady || !HoldsLiveSprite(entry->loadedHandle)) return std::nullopt;
  TakenArt taken = HandOut(*entry);
  StartCoroutine(LoadEntryRoutine(entry));
  return taken;
}

std::optional<TakenArt> SpriteProvider::TryTakeOrDefault(const std::string& name) {
  if (std::optional<TakenArt> named = TryTake(name)) return named;
  if (!defaultEntry_->isReady || !HoldsLiveSprite(defaultEntry_->loadedHandle)) return std::nullopt;
  TakenArt taken = HandOut(*defaultEntry_);
  StartCoroutine(ReloadDefaultRoutine());
  return taken;
}

Engine::Coroutine SpriteProvider::ReloadDefaultRoutine() {
  if (!table_ || defaultEntry_->isLoading || defaultEntry_->isReady) co_return;
  std::optional<Engine::AssetReference> reference =
      table_->PickDefault(defaultEntry_->loadedKey ? *defaultEntry_->loadedKey : std::string());
  if (!reference) co_return;
  const std::int32_t generation = generation_;
  defaultEntry_->pendingKey = SpriteVariantTable::KeyText(*reference);
  defaultEntry_->pendingHandle = Engine::Addressables::LoadAssetAsync<Engine::Sprite>(*reference);
  defaultEntry_->isLoading = true;
  co_yield Finished(defaultEntry_->pendingHandle);
  if (generation == generation_) OnLoadCompleted(*defaultEntry_);
}

void SpriteProvider::Release(std::int32_t ticket) {
  if (ticket == 0) return;
  auto found = tickets_.find(ticket);
  if (found == tickets_.end()) return;
  Engine::AssetHandle<Engine::Sprite> handle = found->second.handle;
  tickets_.erase(found);
  ReleaseIfValid(handle);
}

void SpriteProvider::ReleaseAll() {
  auto tickets = std::move(tickets_);
  tickets_.clear();
  for (auto& [ticket, taken] : tickets) ReleaseIfValid(taken.handle);
  auto entries = std::move(entries_);
  entries_.clear();
  for (auto& [name, entry] : entries) {
    if (entry->isReady) ReleaseIfValid(entry->loadedHandle);
    if (entry->isLoading) ReleaseIfValid(entry->pendingHandle);
  }
  SpriteEntry& fallback = *defaultEntry_;
  if (fallback.isReady) ReleaseIfValid(fallback.loadedHandle);
  if (fallback.isLoading) ReleaseIfValid(fallback.pendingHandle);
  fallback.loadedKey = std::string();
  fallback.pendingKey.clear();
  fallback.isReady = false;
  fallback.isLoading = false;
  ++fallback.generation;
  fallback.loadedHandle = {};
  fallback.pendingHandle = {};
  ReleaseTableHandle();
  table_ = nullptr;
}

void SpriteProvider::ReleaseTableHandle() {
  if (tableHandleHeld_) ReleaseIfValid(tableHandle_);
  tableHandleHeld_ = false;
}

}  // namespace Tarv::Core
