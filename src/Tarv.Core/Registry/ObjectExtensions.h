#pragma once
// NullIfDestroyed: the same reference, or nothing when it names an engine object that has
// been destroyed. References to objects that are not engine objects pass unchanged.
// Owned by: stateless. Thread: main thread.

#include <memory>
#include <type_traits>

#include "Tarv.Core/Registry/SlotRef.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

class ObjectExtensions {
 public:
  ObjectExtensions() = delete;

  template <class T>
  static Engine::Ref<T> NullIfDestroyed(const Engine::Ref<T>& object) {
    return object ? object : Engine::Ref<T>();
  }
  template <class I>
  static SlotRef<I> NullIfDestroyed(const SlotRef<I>& object) {
    return object ? object : SlotRef<I>();
  }
  template <class T>
  static std::shared_ptr<T> NullIfDestroyed(const std::shared_ptr<T>& object) {
    if (!object) return nullptr;
    if constexpr (std::is_polymorphic_v<T>) {
      const auto* engineObject = dynamic_cast<const Engine::Object*>(object.get());
      if (engineObject != nullptr && !engineObject->IsAlive()) return nullptr;
    }
    return object;
  }
};

}  // namespace Tarv::Core
