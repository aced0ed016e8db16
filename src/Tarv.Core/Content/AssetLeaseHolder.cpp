#include "Tarv.Core/Content/AssetLeaseHolder.h"

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"

namespace Tarv::Core {

void AssetLeaseHolder::OnDestroy() {
  AssetCache::UnregisterObjectScope(*this);
  if (scope_) scope_->Dispose();
  scope_.reset();
}

}  // namespace Tarv::Core
