#include "Tarv.Core/Content/TransitionLease.h"

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/ContentTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Core {

void TransitionLease::HandTo(Engine::Scene target, Engine::Scene previous) {
  if (!target.IsValid() || !target.IsLoaded()) {
    throw Engine::ArgumentError(std::string(ContentTexts::kHandToInvalidScene) + " (parameter " +
                                std::string(ContentTexts::kHandToParameter) + ")");
  }
  const bool previousCounts = previous.IsValid() && previous.IsLoaded();
  std::lock_guard guard(AssetCache::Lock());
  if (scope_->IsDisposed()) return;
  if (previousCounts) scope_->CopyInto(*AssetCache::GetSceneScope(previous.Handle()));
  scope_->CopyInto(*AssetCache::GetSceneScope(target.Handle()));
  End();
}

void TransitionLease::End() {
  std::lock_guard guard(AssetCache::Lock());
  scope_->Dispose();
  AssetCache::ClearCurrentTransitionLease(*this);
}

}  // namespace Tarv::Core
