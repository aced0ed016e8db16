#pragma once
// The shared store of the player state that the state-changing endpoints take their token
// from and commit to. It starts with a store of its own; the session values install theirs
// (and may remove it, after which those endpoints fail before sending).
// Owned by: static state; the static reset gives it a fresh store. Calls in flight keep
// the store they took alive. Thread: main thread.

#include <memory>

#include "Tarv.Core/VersionedStore.h"
#include "Tarv.Dto/Endpoints/DataModel.h"
#include "Tarv.Http/Endpoints/DataModelStoreTraits.h"

namespace Tarv::Http {

class SessionStateStore {
 public:
  using Store = Core::VersionedStore<Dto::DataModel>;

  SessionStateStore() = delete;

  // The installed store, or null.
  static std::shared_ptr<Store> Current();
  // The installed store; NullReferenceError when there is none.
  static std::shared_ptr<Store> Require();
  // Replaces the store (null removes it).
  static void Install(std::shared_ptr<Store> store);
};

}  // namespace Tarv::Http
