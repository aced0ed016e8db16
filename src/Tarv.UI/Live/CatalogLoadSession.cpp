/*
 * Loads the catalogue, the slot prefab and catalogue groups once per session and hands each caller
 * its own task on the shared result. A request goes through Share, which starts LoadAsync in the
 * background or joins the load already there; LoadObjectAsync runs the injected loader, checks the
 * type and stores the release callback. FindItemAsync chains catalogue, group and item. Dispose
 * releases what was loaded, and loads still running then end as cancelled.
 */
#include "Tarv.UI/Live/CatalogLoadSession.h"

#include <exception>
#include <utility>

#include "Tarv.UI/Live/SlotPickerTexts.h"
#include "engine/content/Addressables.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI {
namespace {

// One caller's view of a shared load: awaiting the shared handle as an lvalue copies the
// result, so the next caller still finds it.
template <class T>
Engine::Task<Engine::Ref<T>> CatalogAwait(Engine::Task<Engine::Ref<T>> shared) {
  Engine::Task<Engine::Ref<T>> handle = std::move(shared);
  Engine::Ref<T> value = co_await handle;
  co_return value;
}

// Completes the shared task with the load's outcome.
template <class T>
Engine::Task<void> CatalogPump(Engine::Task<Engine::Ref<T>> load,
                        Engine::TaskCompletionSource<Engine::Ref<T>> source) {
  // The pump is started with Forget, so nobody awaits it: each outcome has to go into the source,
  // or the callers waiting on the shared task would never resume.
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

CatalogLoadSession::Loader CatalogLoadSession::ContentLoader() {
  return [](std::string key) -> Engine::Task<Loaded> {
    Engine::AssetHandle<Engine::Object> handle =
        Engine::Addressables::LoadAssetAsync<Engine::Object>(key);
    co_await handle;
    if (handle.Status() != Engine::AsyncOperationStatus::Succeeded) {
      // The error text is read before the handle is released.
      const std::string reason = handle.OperationExceptionText();
      Engine::Addressables::Release(handle);
      throw Engine::InvalidOperationError(std::string(SlotPickerTexts::kLoadFailed) + key + ": " + reason);
    }
    // The release callback holds its own copy of the handle, so the asset stays loaded until the
    // session calls it.
    co_return Loaded{handle.Result(), [handle] { Engine::Addressables::Release(handle); }};
  };
}

CatalogLoadSession::CatalogLoadSession(Loader loader) : loader_(std::move(loader)) {}

CatalogLoadSession::~CatalogLoadSession() { Dispose(); }

void CatalogLoadSession::ThrowIfDisposed(const char* step) const {
  if (disposed_) {
    throw Engine::InvalidOperationError(std::string(SlotPickerTexts::kSessionDisposed) + " (" + step + ")");
  }
}

template <class T>
Engine::Task<Engine::Ref<T>> CatalogLoadSession::Share(SharedLoad<T>& slot, std::string key) {
  if (slot.source) {
    Engine::Task<Engine::Ref<T>> existing = slot.source->GetTask();
    // A pending or finished load is joined; a faulted or cancelled one falls through and is
    // started again, so one failure does not block the key for the rest of the session.
    if (!existing.IsFaulted() && !existing.IsCanceled()) return CatalogAwait<T>(std::move(existing));
  }
  slot.source.emplace();
  // The pump and the returned task use this copy, not the slot, because Dispose can reset the slot
  // while the load is still running.
  Engine::TaskCompletionSource<Engine::Ref<T>> source = *slot.source;
  CatalogPump<T>(LoadAsync<T>(std::move(key)), source).Forget();
  return CatalogAwait<T>(source.GetTask());
}

template <class T>
Engine::Task<Engine::Ref<T>> CatalogLoadSession::LoadAsync(std::string key) {
  Engine::Ref<Engine::Object> object =
      co_await LoadObjectAsync(std::move(key), [](const Engine::Ref<Engine::Object>& loaded) {
        return static_cast<bool>(loaded.template As<T>());
      });
  co_return object.template As<T>();
}

Engine::Task<Engine::Ref<Engine::Object>> CatalogLoadSession::LoadObjectAsync(std::string key,
                                                                              IsType isType) {
  ThrowIfDisposed("LoadAsync");
  // Keeps the session alive across the await, so the destructor cannot run in mid-load and the
  // members used below stay valid. The session must therefore be owned by a shared_ptr.
  std::shared_ptr<CatalogLoadSession> self = shared_from_this();
  Loaded loaded;
  std::exception_ptr failure;
  try {
    loaded = co_await loader_(key);
  } catch (...) {
    failure = std::current_exception();
  }
  // What arrives after Dispose, or is unusable, would be held by nobody: release it now.
  if (self->disposed_) {
    if (loaded.release) loaded.release();
    throw Engine::OperationCanceledError(std::string(SlotPickerTexts::kSessionCancelled));
  }
  if (failure) std::rethrow_exception(failure);
  // A wrong type fails here, which is why the As<T>() in LoadAsync cannot come back empty.
  if (!loaded.asset || !isType(loaded.asset)) {
    if (loaded.release) loaded.release();
    throw Engine::InvalidOperationError(std::string(SlotPickerTexts::kLoadFailed) + key);
  }
  if (loaded.release) self->releaseCallbacks_.push_back(std::move(loaded.release));
  co_return loaded.asset;
}

Engine::Task<Engine::Ref<Data::AssetCatalog>> CatalogLoadSession::GetCatalogAsync() {
  ThrowIfDisposed("GetCatalogAsync");
  return Share(catalogueTask_, std::string(SlotPickerTexts::kCatalogueKey));
}

Engine::Task<Engine::Ref<Engine::GameObject>> CatalogLoadSession::GetSlotPrefabAsync() {
  ThrowIfDisposed("GetSlotPrefabAsync");
  return Share(prefabTask_, std::string(SlotPickerTexts::kSlotPrefabKey));
}

Engine::Task<Engine::Ref<Services::CatalogGroup>> CatalogLoadSession::LoadGroupAsync(
    std::shared_ptr<Data::AssetCatalog::Entry> entry) {
  ThrowIfDisposed("LoadGroupAsync");
  if (!entry || !entry->Asset || !entry->Asset->RuntimeKeyIsValid()) {
    throw Engine::ArgumentError(std::string(SlotPickerTexts::kBadGroupEntry));
  }
  // A failed load under the key is replaced by the new one.
  return Share(groupTasks_[entry->Key.value_or(std::string())], entry->Asset->RuntimeKey());
}

Engine::Task<std::shared_ptr<Services::CatalogGroupEntry>> CatalogLoadSession::FindItemAsync(
    std::shared_ptr<CatalogLoadSession> session, std::string id) {
  if (!session) throw Engine::ArgumentNullError("FindItemAsync: no session");
  session->ThrowIfDisposed("FindItemAsync");
  Engine::Ref<Data::AssetCatalog> catalogue = co_await session->GetCatalogAsync();
  // Dispose may have run during the await, so the flag is tested again after each one, before the
  // result is used.
  if (session->disposed_) throw Engine::OperationCanceledError(std::string(SlotPickerTexts::kSessionCancelled));
  if (!catalogue) co_return nullptr;
  std::shared_ptr<Data::AssetCatalog::Entry> entry = catalogue->FindByPrefix(id);
  // An id the catalogue cannot resolve gives null, whereas LoadGroupAsync would throw for the same
  // entry; callers can tell "not found" from a failed load.
  if (!entry || !entry->Asset || !entry->Asset->RuntimeKeyIsValid()) co_return nullptr;
  Engine::Ref<Services::CatalogGroup> group = co_await session->LoadGroupAsync(entry);
  if (session->disposed_) throw Engine::OperationCanceledError(std::string(SlotPickerTexts::kSessionCancelled));
  // The group asset must be the one the catalogue names.
  if (!group || group->Id != entry->Key) co_return nullptr;
  std::shared_ptr<Services::CatalogGroupEntry> item = group->FindById(id);
  // An item without an icon counts as not found.
  if (!item || !item->Icon) co_return nullptr;
  co_return item;
}

void CatalogLoadSession::Dispose() {
  if (disposed_) return;
  // Set before any callback runs, so a nested Dispose returns at once and a load finishing later
  // releases its own asset.
  disposed_ = true;
  std::vector<std::function<void()>> callbacks = std::move(releaseCallbacks_);
  releaseCallbacks_.clear();
  // Newest first: after loading catalogue, then group, the group is released before the catalogue
  // it was found through.
  for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
    if (*it) (*it)();
  }
  groupTasks_.clear();
  catalogueTask_.source.reset();
  prefabTask_.source.reset();
}

}  // namespace Tarv::UI
