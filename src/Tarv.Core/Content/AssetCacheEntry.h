#pragma once
// One key of the asset cache that is loading or loaded: how many lease scopes hold it (and
// how many of those are pinned), when it was last used and released, and its cached memory
// estimate.
// Owned by: the asset cache's table, shared with the lease scopes that hold it.
// Thread: read and written under the asset cache's lock only.

#include <cstdint>

namespace Tarv::Core {

struct AssetCacheEntry {
  std::int32_t PinCount = 0;
  // Scopes of any kind that hold the entry; 0 means released.
  std::int32_t RefCount = 0;
  // The use counter's value at the last lease, retain or release.
  std::int64_t LastUse = 0;
  // AssetCache::NowSeconds() when RefCount last dropped to 0; 0 until then.
  double ReleasedAt = 0.0;
  // -1 until computed (and again whenever an object is stored for the key).
  std::int64_t EstimatedBytes = -1;
};

}  // namespace Tarv::Core
