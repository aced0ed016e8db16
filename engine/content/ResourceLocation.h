#pragma once
// Engine::ResourceLocation: where the content system finds one asset: the catalogue entry
// (guid, address, labels, type, bundle, path in the bundle) and the catalogue it came from.
// Owned by: a plain value. Thread: any.

#include <string>
#include <vector>

namespace Engine {

struct ResourceLocation {
  std::string PrimaryKey;  // the address, or the guid when the entry has none
  std::string Guid;
  std::vector<std::string> Labels;
  std::string ResourceType;
  std::string BundleId;
  std::string InternalId;  // the path inside the bundle
  std::string LocatorId;   // the catalogue

  friend bool operator==(const ResourceLocation&, const ResourceLocation&) = default;
};

}  // namespace Engine
