#include "Tarv.Data/AssetReference.h"

#include <algorithm>

#include "engine/content/AssetReference.h"
#include "engine/runtime/Guid.h"

namespace Tarv::Data {

bool AssetReference::RuntimeKeyIsValid() const {
  const auto isHex = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  };
  if (guid_.size() == 32) return std::all_of(guid_.begin(), guid_.end(), isHex);
  return guid_.size() == 36 && Engine::Guid::TryParse(guid_).has_value();
}

}  // namespace Tarv::Data

namespace Engine {

// Null (or a reference without a guid) is no reference, as the definitions' lookups expect.
void FieldTraits<std::shared_ptr<Tarv::Data::AssetReference>>::Read(Pointer& to,
                                                                    const FieldValue& value,
                                                                    FieldReadContext& context) {
  AssetReference read;
  FieldTraits<AssetReference>::Read(read, value, context);
  if (read.AssetGuid().empty()) {
    to.reset();
    return;
  }
  to = std::make_shared<Tarv::Data::AssetReference>(read.AssetGuid());
}

FieldValue FieldTraits<std::shared_ptr<Tarv::Data::AssetReference>>::Write(
    const Pointer& from, FieldWriteContext& context) {
  return FieldTraits<AssetReference>::Write(AssetReference(from ? from->AssetGuid() : ""),
                                            context);
}

}  // namespace Engine
