#include "Tarv.Data/AssetReference.h"

#include <algorithm>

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
