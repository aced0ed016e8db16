#pragma once
// Engine::ScriptableObject: the base of data assets (definitions, tables, settings). A data
// type declares itself once with ENGINE_SCRIPTABLE_OBJECT (so content files can name it, as
// in {"type": "SpriteVariantTable", "fields": {...}}) and its serialized fields once with
// ENGINE_ASSET_FIELDS, the same field declaration components use (SerializedFields.h).
// Owned by: whoever made or loaded it (the content system, a test) through std::shared_ptr;
// everyone else holds Ref<T>. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/SerializedFields.h"

namespace Engine {

class ScriptableObject : public Object {
 public:
  using Factory = std::shared_ptr<ScriptableObject> (*)();

  // A new instance of a data type, named after the type.
  template <class T>
  static std::shared_ptr<T> CreateInstance() {
    static_assert(std::is_base_of_v<ScriptableObject, T>,
                  "CreateInstance needs a ScriptableObject type");
    auto instance = std::make_shared<T>();
    instance->SetName(std::string(T::StaticTypeName()));
    return instance;
  }
  // The same for a type named by ENGINE_SCRIPTABLE_OBJECT. KeyNotFoundError for an unknown
  // name, InvalidOperationError for a name two types claim.
  static std::shared_ptr<ScriptableObject> CreateInstance(std::string_view typeName);
  // Always answers true (it initialises a static).
  static bool RegisterType(std::string_view name, Factory factory);
  static bool IsRegisteredType(std::string_view name);

  // ---- Declaration hooks (written by ENGINE_ASSET_FIELDS) ----
  // Sets the fields named in a data object; fields not given keep their values.
  virtual void ReadFields(const FieldValue& data, FieldReadContext& context);
  // Appends the fields (name, value) in declaration order.
  virtual void WriteFields(FieldValue& object, FieldWriteContext& context) const;

 protected:
  ScriptableObject() = default;
};

}  // namespace Engine

// Declares a concrete data type: ENGINE_SCRIPTABLE_OBJECT(SpriteVariantTable, ScriptableObject)
// inside `class SpriteVariantTable : public Engine::ScriptableObject`. The type needs a public
// default constructor.
#define ENGINE_SCRIPTABLE_OBJECT(Type, Base)                                \
 public:                                                                    \
  using EngineSelf = Type;                                                  \
  using EngineBase = Base;                                                  \
  static constexpr std::string_view StaticTypeName() { return #Type; }      \
  std::string TypeName() const override { return std::string(#Type); }      \
  static std::shared_ptr<::Engine::ScriptableObject> EngineCreate() {       \
    return std::make_shared<Type>();                                        \
  }                                                                         \
                                                                            \
 private:                                                                   \
  inline static const bool engineScriptableRegistered_ =                    \
      ::Engine::ScriptableObject::RegisterType(#Type, &Type::EngineCreate); \
                                                                            \
 public:

// An abstract data base with fields of its own: no factory and no registration.
#define ENGINE_ABSTRACT_SCRIPTABLE_OBJECT(Type, Base) \
 public:                                              \
  using EngineSelf = Type;                            \
  using EngineBase = Base;                            \
                                                      \
 public:

// The serialized fields of a data type; base-class fields come first.
#define ENGINE_ASSET_FIELDS(...)                                                         \
  ENGINE_FIELD_TABLE(__VA_ARGS__)                                                        \
  void ReadFields(const ::Engine::FieldValue& data, ::Engine::FieldReadContext& context) \
      override {                                                                         \
    static_assert(std::is_same_v<EngineSelf, std::remove_cvref_t<decltype(*this)>>,      \
                  "ENGINE_ASSET_FIELDS needs ENGINE_SCRIPTABLE_OBJECT(ThisType, Base)"); \
    EngineBase::ReadFields(data, context);                                               \
    ::Engine::FieldOps::Read(EngineFieldRefs(), EngineFieldNames(), data, context);      \
  }                                                                                      \
  void WriteFields(::Engine::FieldValue& object, ::Engine::FieldWriteContext& context)   \
      const override {                                                                   \
    EngineBase::WriteFields(object, context);                                            \
    ::Engine::FieldOps::Write(EngineFieldRefs(), EngineFieldNames(), object, context);   \
  }                                                                                      \
                                                                                         \
 public:
