#pragma once
// Engine::AssetReference: a reference to an addressable asset that is not loaded with the
// object holding it: the asset's guid, which is also the key the content system loads it by.
// In content data it is written {"$ref": "<guid>"} (or null), so loading the holder never
// loads the referenced asset.
// Owned by: a plain value inside its holder. Thread: any.

#include <string>
#include <utility>

#include "engine/scene/SerializedFields.h"

namespace Engine {

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string guid) : guid_(std::move(guid)) {}

  const std::string& AssetGuid() const { return guid_; }
  // The key to load the asset by.
  const std::string& RuntimeKey() const { return guid_; }
  // The guid has a guid's shape: 32 hex digits, or the hyphenated 8-4-4-4-12 form.
  bool RuntimeKeyIsValid() const;

  friend bool operator==(const AssetReference&, const AssetReference&) = default;

 private:
  std::string guid_;
};

template <>
struct FieldTraits<AssetReference> {
  static void Copy(AssetReference& to, const AssetReference& from, FieldRemap&) { to = from; }
  static void Read(AssetReference& to, const FieldValue& value, FieldReadContext& context);
  static FieldValue Write(const AssetReference& from, FieldWriteContext& context);
};

}  // namespace Engine
