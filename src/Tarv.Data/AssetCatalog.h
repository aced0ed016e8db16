#pragma once
// A catalog of addressable assets by key. Composite ids "<key>:<id>" find the entry of
// their key; Validate checks the content (the game itself never calls it).
// Owned by: the content system (loaded assets). Thread: main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/AssetReference.h"
#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Data {

class AssetCatalog : public DataDefinition {
  ENGINE_SCRIPTABLE_OBJECT(AssetCatalog, DataDefinition)
  ENGINE_ASSET_FIELDS(Entries)

 public:
  struct Entry {
    ENGINE_STRUCT_FIELDS(Key, Asset)
    std::optional<std::string> Key;
    std::shared_ptr<AssetReference> Asset;
  };

  AssetCatalog() = default;

  // For "<key>:<rest>" with exactly one ':' that is neither the first nor the last
  // character: the first present entry whose key is <key>. None otherwise.
  std::shared_ptr<Entry> FindByPrefix(std::optional<std::string_view> compositeId) const;
  // Every entry present, with a key that is not blank, starts with the catalog key
  // prefix and is unique (exact comparison), and with an asset reference whose runtime
  // key is valid; the first that is not raises Engine::InvalidOperationError.
  void Validate() const;

  std::vector<std::shared_ptr<Entry>> Entries;
};

}  // namespace Tarv::Data
