#pragma once
// The reading context that animation clips and controllers share: assets by guid through
// the caller's resolver, no local ids, and the small checked reads both formats repeat.
// Every failure names its place in the document (FieldReadContext::Fail).
// Owned by: a local of one read. Thread: main thread only.

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/SerializedFields.h"

namespace Engine::detail {

class AnimationDocumentReader : public FieldReadContext {
 public:
  using AssetResolver = std::function<Ref<Object>(std::string_view guid)>;

  // noLocalIds: the whole message for a local reference, which these documents cannot hold.
  AnimationDocumentReader(const AssetResolver& resolver, std::string noLocalIds)
      : resolver_(resolver), noLocalIds_(std::move(noLocalIds)) {}

  Ref<Object> ResolveLocal(std::int64_t) override { Fail(noLocalIds_); }
  Ref<Object> ResolveAsset(std::string_view guid) override {
    Ref<Object> found = resolver_ ? resolver_(guid) : Ref<Object>();
    if (!found) Fail("asset " + std::string(guid) + " was not found");
    return found;
  }

  const FieldValue& Need(const FieldValue& object, std::string_view member) {
    const FieldValue* found = object.Find(member);
    if (found == nullptr) Fail("needs \"" + std::string(member) + "\"");
    return *found;
  }
  void ExpectObject(const FieldValue& value) {
    if (value.GetKind() != FieldValue::Kind::Object) {
      Fail("expected an object, found " + std::string(KindName(value.GetKind())));
    }
  }
  const std::vector<FieldValue>& List(const FieldValue& value) {
    if (value.GetKind() != FieldValue::Kind::Array) {
      Fail("expected a list, found " + std::string(KindName(value.GetKind())));
    }
    return value.Items();
  }
  template <class T>
  T Read(const FieldValue& value) {
    T result{};
    FieldTraits<T>::Read(result, value, *this);
    return result;
  }
  float FiniteFloat(const FieldValue& value) {
    const float number = Read<float>(value);
    if (!std::isfinite(number)) Fail("the number is not finite");
    return number;
  }
  std::string Text(const FieldValue& value) { return Read<std::string>(value); }

 private:
  const AssetResolver& resolver_;
  std::string noLocalIds_;
};

}  // namespace Engine::detail
