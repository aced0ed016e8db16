#include "Tarv.Core/Registry/StaticCachePruner.h"

#include "Tarv.Core/Registry/ShowHideRegistry.h"

namespace Tarv::Core {

void StaticCachePruner::Prune() { (void)ShowHideRegistry::DropDestroyed(); }

}  // namespace Tarv::Core
