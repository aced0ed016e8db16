#pragma once
// An addressable asset reference as the definition assets hold it: the GUID text of the
// asset, which is also the runtime key the content system loads it by.
// Owned by: a plain value inside its definition. Thread: any.
//
// In content data it is spelled like the engine's asset reference ({"$ref": "<guid>"} or
// null); the definitions hold it by pointer because typed references derive from it.

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/SerializedFields.h"

namespace Tarv::Data {

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string guid) : guid_(std::move(guid)) {}
  virtual ~AssetReference() = default;

  const std::string& AssetGuid() const { return guid_; }
  // The key to load the asset by: its GUID text.
  const std::string& RuntimeKey() const { return guid_; }
  // Whether the key is a GUID: 32 hexadecimal digits, or the hyphenated 8-4-4-4-12 form.
  bool RuntimeKeyIsValid() const;

 private:
  std::string guid_;
};

}  // namespace Tarv::Data

namespace Engine {

template <>
struct FieldTraits<std::shared_ptr<Tarv::Data::AssetReference>> {
  using Pointer = std::shared_ptr<Tarv::Data::AssetReference>;
  static void Copy(Pointer& to, const Pointer& from, FieldRemap&) { to = from; }
  static void Read(Pointer& to, const FieldValue& value, FieldReadContext& context);
  static FieldValue Write(const Pointer& from, FieldWriteContext& context);
};

}  // namespace Engine
