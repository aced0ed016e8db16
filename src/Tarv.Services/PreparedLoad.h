#pragma once
// The load of the families whose content is prepared (downloaded) before it is loaded: the
// units', the enemies', the summons' and the alternative unit visuals. Included only by the
// content getters' own files.
// Thread: main thread.

#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::Services::detail {

template <class T>
Engine::Task<Engine::Ref<T>> PreparedLoad(std::string key) {
  // The flag is not used: the load follows whether or not anything was downloaded.
  std::vector<std::string> keys{key};  // a braced list inside co_await trips g++ 12
  (void)co_await Core::ContentPreparer::PrepareAsync(std::move(keys), {}, {}, true);
  co_return co_await Core::AssetCache::LoadAsync<T>(key);
}

}  // namespace Tarv::Services::detail
