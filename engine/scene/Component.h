#pragma once
// Engine::Component: the base of everything attached to a GameObject (Transform, every
// Behaviour). Each concrete component type declares itself once with ENGINE_COMPONENT and
// its serialized fields once with ENGINE_FIELDS (see SerializedFields.h).
// Owned by: its GameObject. Thread: main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/SerializedFields.h"

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  // ---- Queries ----
  // The GameObject and Transform this component is attached to. Called on a destroyed
  // component, they throw NullReferenceError.
  Ref<GameObject> GetGameObject() const;
  Ref<Transform> GetTransform() const;
  // The same two borrowed, with the same checks, for code that holds the component for the
  // whole use (a frame's walk over its drawables): a handle's copy is an atomic count each.
  GameObject& OwnGameObject() const;
  Transform& OwnTransform() const;
  // The GameObject's name; setting it renames the GameObject.
  const std::string& Name() const override;
  void SetName(std::string name) override;
  // The GameObject's tag test.
  bool CompareTag(std::string_view tag) const;

  // Sibling components, as GameObject's.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  bool TryGetComponent(Ref<T>& component) const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  // ---- Fields by data name ----
  // The declared field (ENGINE_FIELDS, base classes included) with this data name when it is
  // exactly a T; nullptr when the type declares no such field or declares it with another
  // type. Private fields are found too: this is the engine's reflection over declared fields.
  template <class T>
  T* FindField(std::string_view dataName) {
    return static_cast<T*>(FindFieldAddress(dataName, typeid(T)));
  }
  template <class T>
  const T* FindField(std::string_view dataName) const {
    return const_cast<Component*>(this)->FindField<T>(dataName);
  }

  // ---- Declaration hooks (written by ENGINE_COMPONENT and ENGINE_FIELDS) ----
  std::string TypeName() const override = 0;
  // A new, unattached component of this component's exact type.
  virtual std::shared_ptr<Component> CreateSameType() const = 0;
  // Copies the serialized fields of a component of the same type, remapping references.
  virtual void CopyFieldsFrom(const Component& source, FieldRemap& remap);
  // Sets the serialized fields named in a data object; members not given keep their values.
  virtual void ReadFields(const FieldValue& data, FieldReadContext& context);
  // Appends the serialized fields (name, value) in declaration order.
  virtual void WriteFields(FieldValue& object, FieldWriteContext& context) const;
  // The address of the declared field with this data name and exact type, or nullptr; the
  // type's own fields are searched before its base's.
  virtual void* FindFieldAddress(std::string_view dataName, const std::type_info& type);

 protected:
  Component() = default;

  // Called after the fields were set from data or from Instantiate's copy, before any
  // message, and after an animation wrote them; components that cache derived state
  // refresh it here.
  virtual void OnFieldsChanged() {}

  // The raw owner; valid while the component is attached (checked by the public getters).
  GameObject* OwnerUnchecked() const { return gameObject_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class ComponentLifecycle;
  friend class ObjectTree;
  friend class ObjectCopier;
  friend class PrefabData;
  friend class Behaviour;
  friend class AnimationClipBinding;  // refreshes the components an animation wrote

  void DestroyNow() override;
  [[noreturn]] void ThrowDetached(const char* step) const;

  GameObject* gameObject_ = nullptr;
  bool destroying_ = false;
};

}  // namespace Engine

// Declares a concrete component type: its data name (the identifier itself), the factory that
// Instantiate and the content data use, and its registration in the ComponentRegistry.
// ENGINE_COMPONENT(PopupWindow, Behaviour) first inside `class PopupWindow : public Behaviour`;
// like ENGINE_FIELDS and ENGINE_INVOKABLE it leaves the class in its public section. Every
// concrete component needs it (the pure TypeName and CreateSameType make forgetting it a
// compile error); two types may not share a name.
#define ENGINE_COMPONENT(Type, Base) ENGINE_COMPONENT_NAMED(Type, Base, #Type)

// ENGINE_COMPONENT under a data name other than the identifier: for a type whose bare name
// another component type already has (types in different namespaces of one name), since the
// registry refuses two types of one name. Prefab documents and TypeName() use `name`.
// ENGINE_COMPONENT_NAMED(KeyedToggleButton, Behaviour, "VariantToggleButton").
#define ENGINE_COMPONENT_NAMED(Type, Base, name)                                                  \
 public:                                                                                          \
  using EngineSelf = Type;                                                                        \
  using EngineBase = Base;                                                                        \
  static constexpr std::string_view StaticTypeName() { return name; }                             \
  std::string TypeName() const override { return std::string(name); }                             \
  std::shared_ptr<::Engine::Component> CreateSameType() const override {                          \
    return std::make_shared<Type>();                                                              \
  }                                                                                               \
  static std::shared_ptr<::Engine::Component> EngineCreate() { return std::make_shared<Type>(); } \
                                                                                                  \
 private:                                                                                         \
  inline static const bool engineComponentRegistered_ =                                           \
      ::Engine::ComponentRegistry::Register(name, &Type::EngineCreate);                           \
                                                                                                  \
 public:

// An abstract base with fields of its own (SingletonBehaviour<T>, Graphic...): no factory and
// no registration, but ENGINE_FIELDS works in it.
#define ENGINE_ABSTRACT_COMPONENT(Type, Base) \
 public:                                      \
  using EngineSelf = Type;                    \
  using EngineBase = Base;                    \
                                              \
 public:
