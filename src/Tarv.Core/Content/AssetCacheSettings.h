#pragma once
// The asset cache's budget and expiry as a settings asset, for the objects that apply them.
// Owned by: the content system (a loaded data asset) or its creator. Thread: main thread.

#include <cstdint>

#include "engine/content/ScriptableObject.h"

namespace Tarv::Core {

class AssetCacheSettings final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(AssetCacheSettings, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(BudgetMegabytes, ExpirySeconds)

 public:
  static constexpr double kDefaultExpirySeconds = 120.0;

  std::int32_t BudgetMegabytes = 64;
  std::int32_t ExpirySeconds = 120;

  std::int64_t GetBudgetBytes() const {
    return static_cast<std::int64_t>(BudgetMegabytes) * 1048576;
  }
  double GetSecondsAsDouble() const { return static_cast<double>(ExpirySeconds); }

  // Sets the asset cache's budget and expiry from the settings; without settings only the
  // expiry, to its default.
  static void Apply(const Engine::Ref<AssetCacheSettings>& settings);
};

}  // namespace Tarv::Core
