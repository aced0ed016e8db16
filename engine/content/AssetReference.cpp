#include "engine/content/AssetReference.h"

namespace Engine {
namespace {

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

bool AssetReference::RuntimeKeyIsValid() const {
  if (guid_.size() == 32) {
    for (char c : guid_) {
      if (!IsHex(c)) return false;
    }
    return true;
  }
  if (guid_.size() == 36) {
    for (std::size_t i = 0; i < guid_.size(); ++i) {
      const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
      if (dash ? guid_[i] != '-' : !IsHex(guid_[i])) return false;
    }
    return true;
  }
  return false;
}

void FieldTraits<AssetReference>::Read(AssetReference& to, const FieldValue& value,
                                       FieldReadContext& context) {
  if (value.IsNull()) {
    to = AssetReference();
    return;
  }
  const FieldValue* guid =
      value.GetKind() == FieldValue::Kind::Object ? value.Find("$ref") : nullptr;
  if (guid == nullptr || guid->GetKind() != FieldValue::Kind::String) {
    context.Fail("expected an asset reference ({\"$ref\": \"<guid>\"} or null)");
  }
  to = AssetReference(guid->AsString());
}

FieldValue FieldTraits<AssetReference>::Write(const AssetReference& from, FieldWriteContext&) {
  if (from.AssetGuid().empty()) return FieldValue::Null();
  FieldValue object = FieldValue::MakeObject();
  object.Add("$ref", FieldValue::String(from.AssetGuid()));
  return object;
}

}  // namespace Engine
