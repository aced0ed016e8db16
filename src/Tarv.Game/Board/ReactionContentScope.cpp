#include "Tarv.Game/Board/ReactionContentScope.h"

#include <exception>

#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/content/Addressables.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Game::Board {
namespace {

// Completes the shared task with the load's outcome; the load's errors end up in the task.
// One caller's view of a shared load. Awaiting the shared handle as an lvalue copies the
// result; awaiting it as a temporary would move the value out of the state every caller
// shares, and the next caller would find it empty.
template <class T>
Engine::Task<Engine::Ref<T>> Await(Engine::Task<Engine::Ref<T>> shared) {
  Engine::Task<Engine::Ref<T>> handle = std::move(shared);
  Engine::Ref<T> value = co_await handle;
  co_return value;
}

template <class T>
Engine::Task<void> Pump(Engine::Task<Engine::Ref<T>> load,
                        Engine::TaskCompletionSource<Engine::Ref<T>> source) {
  try {
    Engine::Ref<T> result = co_await std::move(load);
    source.TrySetResult(result);
  } catch (const Engine::OperationCanceledError&) {
    source.TrySetCanceled();
  } catch (...) {
    source.TrySetException(std::current_exception());
  }
}

}  // namespace

const ReactionGroupReference* ReactionCatalogue::FindByPrefix(const std::string& key) const {
  const std::size_t colon = key.find(':');
  if (colon == std::string::npos || colon == 0) return nullptr;
  const std::string prefix = key.substr(0, colon);
  for (const ReactionGroupReference& group : groups) {
    if (group.id == prefix) return &group;
  }
  return nullptr;
}

ReactionContentScope::Loader ReactionContentScope::ContentLoader() {
  return [](std::string key) -> Engine::Task<Loaded> {
    Engine::AssetHandle<Engine::Object> handle =
        Engine::Addressables::LoadAssetAsync<Engine::Object>(key);
    co_await handle;
    if (handle.Status() != Engine::AsyncOperationStatus::Succeeded) {
      const std::string reason = handle.OperationExceptionText();
      Engine::Addressables::Release(handle);
      throw Engine::InvalidOperationError(std::string(BoardTexts::kScopeLoadFailed) + key + ": " +
                                          reason);
    }
    co_return Loaded{handle.Result(), [handle] { Engine::Addressables::Release(handle); }};
  };
}

ReactionContentScope::ReactionContentScope(Loader loader) : loader_(std::move(loader)) {}

ReactionContentScope::~ReactionContentScope() { Dispose(); }

void ReactionContentScope::ThrowIfDisposed(const char* step) const {
  if (disposed_) {
    throw Engine::InvalidOperationError(std::string(BoardTexts::kScopeDisposed) + " (" + step +
                                        ")");
  }
}

template <class T>
Engine::Task<Engine::Ref<T>> ReactionContentScope::Share(SharedLoad<T>& slot, std::string key) {
  if (slot.source) {
    Engine::Task<Engine::Ref<T>> existing = slot.source->GetTask();
    if (!existing.IsFaulted() && !existing.IsCanceled()) return Await<T>(std::move(existing));
  }
  slot.source.emplace();
  Engine::TaskCompletionSource<Engine::Ref<T>> source = *slot.source;
  // The pump catches every outcome into the shared task, so forgetting it loses nothing.
  Pump<T>(LoadAsync<T>(std::move(key)), source).Forget();
  return Await<T>(source.GetTask());
}

Engine::Task<Engine::Ref<ReactionCatalogue>> ReactionContentScope::GetCatalogueAsync() {
  ThrowIfDisposed("GetCatalogueAsync");
  return Share(catalogueTask_, std::string(BoardTexts::kReactionCatalogueKey));
}

Engine::Task<Engine::Ref<Engine::GameObject>> ReactionContentScope::GetPrefabAsync() {
  ThrowIfDisposed("GetPrefabAsync");
  return Share(prefabTask_, std::string(BoardTexts::kReactionPrefabKey));
}

Engine::Task<Engine::Ref<FlipbookDefinition>> ReactionContentScope::GetGroupAsync(
    const ReactionGroupReference* reference) {
  ThrowIfDisposed("GetGroupAsync");
  if (reference == nullptr || !reference->asset || !reference->asset->RuntimeKeyIsValid()) {
    throw Engine::ArgumentError(std::string(BoardTexts::kScopeBadReference));
  }
  // A failed load under the id is replaced by the new one.
  return Share(groupTasks_[reference->id], reference->asset->RuntimeKey());
}

Engine::Task<Engine::Ref<Engine::Object>> ReactionContentScope::LoadObjectAsync(std::string key,
                                                                                IsType isType) {
  ThrowIfDisposed("LoadAsync");
  // The flows in flight keep the scope's memory while they wait.
  std::shared_ptr<ReactionContentScope> self = shared_from_this();
  Loaded loaded;
  std::exception_ptr failure;
  try {
    loaded = co_await loader_(key);
  } catch (...) {
    failure = std::current_exception();
  }
  // Whatever arrives after Dispose or is unusable is released now: nobody would release it
  // later, and it would stay loaded for the rest of the run.
  if (self->disposed_) {
    if (loaded.release) loaded.release();
    throw Engine::OperationCanceledError(std::string(BoardTexts::kScopeCancelled));
  }
  if (failure) std::rethrow_exception(failure);
  if (!loaded.asset || !isType(loaded.asset)) {
    if (loaded.release) loaded.release();
    throw Engine::InvalidOperationError(std::string(BoardTexts::kScopeLoadFailed) + key);
  }
  if (loaded.release) self->releaseCallbacks_.push_back(std::move(loaded.release));
  co_return loaded.asset;
}

Engine::Task<std::optional<FlipbookEntry>> ReactionContentScope::ResolveReactionAsync(
    std::shared_ptr<ReactionContentScope> scope, std::string key) {
  if (!scope) throw Engine::ArgumentNullError("ResolveReactionAsync: no scope");
  scope->ThrowIfDisposed("ResolveReactionAsync");
  Engine::Ref<ReactionCatalogue> catalogue = co_await scope->GetCatalogueAsync();
  if (scope->disposed_)
    throw Engine::OperationCanceledError(std::string(BoardTexts::kScopeCancelled));
  if (!catalogue) co_return std::nullopt;
  const ReactionGroupReference* found = catalogue->FindByPrefix(key);
  if (found == nullptr || !found->asset || !found->asset->RuntimeKeyIsValid()) {
    co_return std::nullopt;
  }
  const ReactionGroupReference reference = *found;  // the catalogue may go while we wait
  Engine::Ref<FlipbookDefinition> group = co_await scope->GetGroupAsync(&reference);
  if (scope->disposed_)
    throw Engine::OperationCanceledError(std::string(BoardTexts::kScopeCancelled));
  if (!group || group->id != reference.id) co_return std::nullopt;
  const FlipbookEntry* entry = group->FindById(key);
  if (entry == nullptr || !entry->sprite || !IsDefinedFlipbookKind(entry->kind)) {
    co_return std::nullopt;
  }
  co_return *entry;
}

void ReactionContentScope::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  std::vector<std::function<void()>> callbacks = std::move(releaseCallbacks_);
  releaseCallbacks_.clear();
  for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
    if (*it) (*it)();
  }
  groupTasks_.clear();
  catalogueTask_.source.reset();
  prefabTask_.source.reset();
}

}  // namespace Tarv::Game::Board
