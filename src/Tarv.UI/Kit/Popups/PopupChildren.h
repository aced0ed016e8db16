#pragma once
// Finding a popup's fixed children (PopupNames.h) when it wakes: a missing child, or one
// without the component asked for, is a FormatError that names the popup and the path, so a
// broken prefab is refused at load instead of failing with a stray null later.
// Owned by: stateless. Thread: main thread.

#include <string>
#include <string_view>

#include "engine/runtime/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI::PopupChildren {

[[noreturn]] void ThrowMissing(const Engine::Component& popup, std::string_view path,
                               std::string_view what);

// The child object at path under the component's transform, or a FormatError.
Engine::Ref<Engine::GameObject> RequireObject(const Engine::Component& popup,
                                              std::string_view path);

// The T of the child at path, or a FormatError.
template <class T>
Engine::Ref<T> Require(const Engine::Component& popup, std::string_view path) {
  Engine::Ref<Engine::GameObject> child = RequireObject(popup, path);
  Engine::Ref<T> found = child->template GetComponent<T>();
  if (!found) ThrowMissing(popup, path, T::StaticTypeName());
  return found;
}

// The T of the child at path when it is there and has one, else an empty Ref.
template <class T>
Engine::Ref<T> Find(const Engine::Component& popup, std::string_view path) {
  Engine::Ref<Engine::Transform> child = popup.GetTransform()->Find(path);
  if (!child) return {};
  return child->template GetComponent<T>();
}

// A required serialized reference: a FormatError naming the popup and the field when empty.
template <class T>
const Engine::Ref<T>& RequireField(const Engine::Component& popup, const Engine::Ref<T>& field,
                                   std::string_view fieldName) {
  if (!field) ThrowMissing(popup, fieldName, "a reference");
  return field;
}

}  // namespace Tarv::UI::PopupChildren
