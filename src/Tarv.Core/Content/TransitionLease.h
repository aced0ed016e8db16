#pragma once
// The lease a scene transition holds: a pinned scope that takes every load made outside an
// ambient scope while the transition runs, then is handed to the scenes that survive it (or
// simply ended).
// Owned by: the scene loader that began it, shared with the asset cache (its current lease).
// Thread: main thread; changes under the asset cache's lock.

#include <memory>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "engine/scene/Scene.h"

namespace Tarv::Core {

class TransitionLease {
 public:
  explicit TransitionLease(std::shared_ptr<AssetLeaseScope> scope) : scope_(std::move(scope)) {}

  const std::shared_ptr<AssetLeaseScope>& Scope() const { return scope_; }
  // Copies the lease's entries into the target scene's scope (and the previous scene's,
  // when that one is valid and loaded), then ends the lease. ArgumentError when the target
  // is not valid and loaded (the lease stays open). Nothing once the lease has ended.
  void HandTo(Engine::Scene target, Engine::Scene previous = {});
  // Disposes the lease's scope; the lease stops being the current one. Twice does nothing more.
  void End();

 private:
  std::shared_ptr<AssetLeaseScope> scope_;
};

}  // namespace Tarv::Core
