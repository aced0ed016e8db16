#pragma once
// Engine::PrefabBuilder: writes a prefab document (docs/content-format.md) in code, for trees
// that exist only in tests and fixtures. It makes the same document model that
// PrefabData::FromJson parses text into, so a built tree is read with no text round trip,
// by the same rules and with the same errors: an unknown component type or a reference to
// something the document does not hold is a FormatError naming the place. The builder only
// writes; the reader judges. Everything it makes can be written as JSON and read back.
//     PrefabBuilder builder;
//     auto popup = builder.Root("Popup");
//     auto panel = popup.Child("Panel").SetActive(false);
//     popup.Add("PopupWindow").Set("panel", panel.GetHandle()).Set("keepActive", true);
//     std::shared_ptr<PrefabData> prefab = builder.Build("Popup");
// Owned by: its creator; the object and component builders it hands out point into it and
// live no longer than it (they survive a move of the builder). Thread: any for building;
// Build on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/PrefabData.h"
#include "engine/scene/SerializedFields.h"

namespace Engine {

class PrefabBuilder {
 public:
  // An object or component of a builder; a field given one refers to it ({"ref": id}).
  // Ids are unique across builders, so a handle of another builder (or an empty one) is a
  // reference to something the document does not hold, which the reader refuses.
  class Handle {
   public:
    Handle() = default;
    bool IsEmpty() const { return id_ == 0; }
    // The local id the document gives the object or component.
    std::int64_t Id() const { return id_; }

   private:
    friend class PrefabBuilder;
    explicit Handle(std::int64_t id) : id_(id) {}
    std::int64_t id_ = 0;
  };

  // An asset named by guid, or by content address as the content sources write it
  // ({"guid": "@Art/UI/Button"}: the resolver given to Build receives "@Art/UI/Button").
  struct Asset {
    std::string guid;
    static Asset Guid(std::string guid) { return {std::move(guid)}; }
    static Asset Address(std::string_view address) { return {"@" + std::string(address)}; }
  };

  class ComponentBuilder;
  class ObjectBuilder;

  PrefabBuilder();
  ~PrefabBuilder();
  PrefabBuilder(PrefabBuilder&&) noexcept;
  PrefabBuilder& operator=(PrefabBuilder&&) noexcept;
  PrefabBuilder(const PrefabBuilder&) = delete;
  PrefabBuilder& operator=(const PrefabBuilder&) = delete;

  // ---- Building ----
  // A new root object (a prefab has one; a scene document any number).
  ObjectBuilder Root(std::string name = "GameObject");

  // The document value of anything a field can hold: what Set writes, for assembling
  // composite values by hand (a persistent listener's {"target": ..., "methodName": ...}).
  // Numbers, texts, booleans, enums, the math value types, lists and optionals of them,
  // declared structs, handles and assets; an Engine::Ref only when empty (live objects are
  // named by handle, assets by Asset). ArgumentError for what JSON cannot hold (NaN,
  // infinities) and for a non-empty Ref.
  template <class T>
  static FieldValue Value(const T& value);
  static FieldValue Value(const char* text) { return FieldValue::String(text); }
  static FieldValue Value(std::string_view text) { return FieldValue::String(std::string(text)); }
  static FieldValue Value(const FieldValue& value);

  // ---- Results ----
  // The document: {"objects": [...]} with every object and component given its id.
  FieldValue Document() const;
  std::string ToJson() const { return Document().ToJson(); }
  // PrefabData::FromDocument of the document: FormatError naming the place as for JSON.
  std::shared_ptr<PrefabData> Build(std::string name = "Prefab",
                                    const PrefabData::AssetResolver& resolver = {}) const;

 private:
  struct State;
  class ValueWriter;
  [[noreturn]] static void ThrowNotWritable(std::string_view what);
  static void CheckWritable(const FieldValue& value);

  std::unique_ptr<State> state_;
};

// A component entry: its registered type name and the fields set so far.
class PrefabBuilder::ComponentBuilder {
 public:
  // Sets the field with this data name (a second Set of the same name replaces the value,
  // in its first place). See PrefabBuilder::Value for what a value may be.
  template <class T>
  ComponentBuilder& Set(std::string_view dataName, const T& value) {
    return SetValue(dataName, PrefabBuilder::Value(value));
  }
  ComponentBuilder& Set(std::string_view dataName, const char* text) {
    return SetValue(dataName, PrefabBuilder::Value(text));
  }
  Handle GetHandle() const;

 private:
  friend class PrefabBuilder;
  ComponentBuilder(State* state, std::size_t index) : state_(state), index_(index) {}
  ComponentBuilder& SetValue(std::string_view dataName, FieldValue value);

  State* state_;
  std::size_t index_;
};

// An object entry: name, active flag, layer and tag, transform, components and children.
class PrefabBuilder::ObjectBuilder {
 public:
  ObjectBuilder& SetActive(bool active);
  ObjectBuilder& SetLayer(std::int32_t layer);
  ObjectBuilder& SetTag(std::string tag);
  // The object's transform; a type name ("RectTransform") makes it that type, empty keeps
  // the type it has (a plain Transform unless set).
  ComponentBuilder Transform(std::string_view typeName = {});
  // A component of the registered type, after those added before.
  ComponentBuilder Add(std::string typeName);
  template <class T>
  ComponentBuilder Add() {
    return Add(std::string(T::StaticTypeName()));
  }
  // A new child, after those added before.
  ObjectBuilder Child(std::string name = "GameObject");
  Handle GetHandle() const;

 private:
  friend class PrefabBuilder;
  ObjectBuilder(State* state, std::size_t index) : state_(state), index_(index) {}

  State* state_;
  std::size_t index_;
};

// ---- Values ----

// Writes field values through their FieldTraits, as a component dumping them would, but
// refuses references to live objects: a document names those by id or guid, never by name.
class PrefabBuilder::ValueWriter final : public FieldWriteContext {
 public:
  FieldValue WriteReference(const Object* target, bool assigned) override;
};

template <class T>
FieldValue PrefabBuilder::Value(const T& value) {
  ValueWriter writer;
  FieldValue written = FieldTraits<T>::Write(value, writer);
  CheckWritable(written);
  return written;
}

template <>
struct FieldTraits<PrefabBuilder::Handle> {
  static FieldValue Write(const PrefabBuilder::Handle& from, FieldWriteContext&) {
    FieldValue reference = FieldValue::MakeObject();
    reference.Add("ref", FieldValue::Integer(from.Id()));
    return reference;
  }
};

template <>
struct FieldTraits<PrefabBuilder::Asset> {
  static FieldValue Write(const PrefabBuilder::Asset& from, FieldWriteContext&) {
    FieldValue reference = FieldValue::MakeObject();
    reference.Add("guid", FieldValue::String(from.guid));
    return reference;
  }
};

}  // namespace Engine
