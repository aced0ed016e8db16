#pragma once
// An addressable asset reference as the definition assets hold it: the GUID text of the
// asset, which is also the runtime key the content system loads it by.
// Owned by: a plain value inside its definition. Thread: any.
//
// Until engine/content gives its own reference type, the definitions carry this one; the
// content system needs only RuntimeKey().

#include <string>
#include <utility>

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
