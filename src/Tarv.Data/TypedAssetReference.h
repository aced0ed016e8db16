#pragma once
// An addressable asset reference that names the type of its asset (a sprite, a prefab),
// so a typed load can ask for that type.
// Owned by: a plain value inside its definition. Thread: any.

#include <string>
#include <utility>

#include "Tarv.Data/AssetReference.h"

namespace Tarv::Data {

template <class TAsset>
class TypedAssetReference : public AssetReference {
 public:
  using AssetType = TAsset;

  TypedAssetReference() = default;
  explicit TypedAssetReference(std::string guid) : AssetReference(std::move(guid)) {}
};

}  // namespace Tarv::Data
