#pragma once
// The one declaration of a component's serialized fields, and what it drives: Instantiate's
// deep copy with reference remapping, building components from content data, and dumping
// them for tests. A component lists its members once:
//     class PopupWindow : public Behaviour {
//       ENGINE_COMPONENT(PopupWindow, Behaviour)
//       ENGINE_FIELDS(panel_, closeButton_, keepActive_)
//      private:
//       Ref<GameObject> panel_;  Ref<Button> closeButton_;  bool keepActive_ = false;
//     };
// and one source of its library defines the walks over them, at namespace scope:
//     ENGINE_DEFINE_FIELDS(Tarv::UI::PopupWindow)
// The walks instantiate the field traits of every member, which costs more to compile than
// the rest of a typical component's header: declared in the class and defined in one source,
// they are compiled once instead of in every file that includes the header. A forgotten
// ENGINE_DEFINE_FIELDS is a link error naming the type. A class template, or a class that
// only one source sees, writes ENGINE_FIELDS_INLINE(...) instead and nothing else.
// The data name of a member is its identifier without the trailing underscore ("panel").
// A plain struct held in a field (or a list of them) declares ENGINE_STRUCT_FIELDS alike.
// Component::FindField<T>(dataName) finds a declared field by its data name and exact type.
// Field types: bool, integers, float, double, std::string, enums, the math value types,
// Ref<T> to any engine object, std::vector of any of these, and declared structs. Another
// type joins by specialising FieldTraits<T> (Copy, Read, Write) beside its own declaration,
// as AnimationCurve does (engine/anim/AnimationCurve.h).
// Owned by: static tables built on first use. Thread: main thread (they touch objects).

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector2Int.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Object;
class Component;

// ---- FieldValue: the data model of serialized fields --------------------------------------
// A JSON-shaped tree (objects keep their member order). A reference is an object with one
// member: {"ref": <local id>} inside the same document, or {"guid": "<asset guid>"}.
class FieldValue {
 public:
  enum class Kind { Null, Bool, Integer, Float, String, Array, Object };

  FieldValue() = default;
  static FieldValue Null() { return {}; }
  static FieldValue Bool(bool value);
  static FieldValue Integer(std::int64_t value);
  static FieldValue Float(double value);
  static FieldValue String(std::string value);
  static FieldValue Array(std::vector<FieldValue> items = {});
  static FieldValue MakeObject();

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Float; }
  bool AsBool() const { return bool_; }
  std::int64_t AsInteger() const { return integer_; }
  double AsDouble() const {
    return kind_ == Kind::Integer ? static_cast<double>(integer_) : float_;
  }
  const std::string& AsString() const { return string_; }
  const std::vector<FieldValue>& Items() const { return items_; }
  const std::vector<std::pair<std::string, FieldValue>>& Members() const { return members_; }
  // The member's value, or nullptr when the object has none of that name.
  const FieldValue* Find(std::string_view name) const;

  void Append(FieldValue item) { items_.push_back(std::move(item)); }
  void Add(std::string name, FieldValue value) {
    members_.emplace_back(std::move(name), std::move(value));
  }

  // JSON text (compact), for dumps and test comparisons.
  std::string ToJson() const;
  // FormatError naming the position when the text is not JSON.
  static FieldValue FromJson(std::string_view text);

  friend bool operator==(const FieldValue& a, const FieldValue& b);

 private:
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  std::int64_t integer_ = 0;
  double float_ = 0.0;
  std::string string_;
  std::vector<FieldValue> items_;
  std::vector<std::pair<std::string, FieldValue>> members_;
};

// ---- Contexts of the three operations -----------------------------------------------------

// Instantiate's map from each object of the copied hierarchy to its copy.
class FieldRemap {
 public:
  virtual ~FieldRemap() = default;
  // The copy of an object inside the copied hierarchy; the object itself otherwise.
  virtual Object* Map(Object* source) const = 0;
};

// Reading from data: resolves references and tracks where in the document we are, so that
// every error names the field ("roots[0].components[2].fields.panel: ...").
class FieldReadContext {
 public:
  virtual ~FieldReadContext() = default;
  // The object with this local id in the same document; FormatError when there is none.
  virtual Ref<Object> ResolveLocal(std::int64_t localId) = 0;
  // The asset with this guid; FormatError when it cannot be had.
  virtual Ref<Object> ResolveAsset(std::string_view guid) = 0;

  const std::string& Path() const { return path_; }
  [[noreturn]] void Fail(std::string_view what) const;

  // Appends ".name" (or "[index]") to the path while it lives.
  class Scope {
   public:
    Scope(FieldReadContext& context, std::string_view member);
    Scope(FieldReadContext& context, std::size_t index);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    FieldReadContext& context_;
    std::size_t length_;
  };

 protected:
  void SetPath(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

// Writing (dumps): how a reference is spelled.
class FieldWriteContext {
 public:
  virtual ~FieldWriteContext() = default;
  // The default spelling: null, or {"name": ..., "type": ...} of the target (destroyed
  // targets as {"destroyed": true}).
  virtual FieldValue WriteReference(const Object* target, bool assigned);
};

// ---- FieldTraits: how one field type is copied, read and written --------------------------

template <class T, class = void>
struct FieldTraits;  // Not defined: the type cannot be a serialized field (yet).

namespace detail {

std::vector<std::string> SplitFieldNames(std::string_view list);
std::string_view KindName(FieldValue::Kind kind);
Ref<Object> ReadReference(const FieldValue& value, FieldReadContext& context);
[[noreturn]] void FailReferenceType(FieldReadContext& context, const Object& found,
                                    const std::type_info& expected);
FieldValue WriteFloats(std::initializer_list<float> values);
void ReadFloats(const FieldValue& value, FieldReadContext& context, float* out, std::size_t count);

// Objects that data names by a name of their own instead of a guid ({"shader": "UI/Default"}).
// The area owning the type installs its spelling during static initialisation (this layer
// cannot see the type); references are then read and dumped in that form.
struct NamedReference {
  std::string member;  // the reference object's one member: "shader"
  // The object of that name; an empty Ref leaves the field empty (find logs why).
  std::function<Ref<Object>(std::string_view name)> find;
  // The name an object is spelled by, or nullopt when it is not of this kind.
  std::function<std::optional<std::string>(const Object& object)> nameOf;
};
bool RegisterNamedReference(NamedReference reference);
// {"<member>": "<name>"} when a registered kind spells the target; nullopt otherwise.
std::optional<FieldValue> WriteNamedReference(const Object* target);

template <class T>
concept HasEngineFields = requires(T& t) {
  t.EngineFieldRefs();
  T::EngineFieldNames();
};

}  // namespace detail

template <>
struct FieldTraits<bool> {
  static void Copy(bool& to, const bool& from, FieldRemap&) { to = from; }
  static void Read(bool& to, const FieldValue& value, FieldReadContext& context) {
    if (value.GetKind() != FieldValue::Kind::Bool) {
      context.Fail("expected true or false, found " +
                   std::string(detail::KindName(value.GetKind())));
    }
    to = value.AsBool();
  }
  static FieldValue Write(const bool& from, FieldWriteContext&) { return FieldValue::Bool(from); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Copy(T& to, const T& from, FieldRemap&) { to = from; }
  static void Read(T& to, const FieldValue& value, FieldReadContext& context) {
    if (value.GetKind() != FieldValue::Kind::Integer) {
      context.Fail("expected an integer, found " + std::string(detail::KindName(value.GetKind())));
    }
    const std::int64_t v = value.AsInteger();
    if constexpr (std::is_signed_v<T>) {
      if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
        context.Fail("integer " + std::to_string(v) + " is out of range");
      }
    } else {
      if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) {
        context.Fail("integer " + std::to_string(v) + " is out of range");
      }
    }
    to = static_cast<T>(v);
  }
  static FieldValue Write(const T& from, FieldWriteContext&) {
    return FieldValue::Integer(static_cast<std::int64_t>(from));
  }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Copy(T& to, const T& from, FieldRemap&) { to = from; }
  static void Read(T& to, const FieldValue& value, FieldReadContext& context) {
    if (!value.IsNumber()) {
      context.Fail("expected a number, found " + std::string(detail::KindName(value.GetKind())));
    }
    to = static_cast<T>(value.AsDouble());
  }
  static FieldValue Write(const T& from, FieldWriteContext&) { return FieldValue::Float(from); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
  using Underlying = std::underlying_type_t<T>;
  static void Copy(T& to, const T& from, FieldRemap&) { to = from; }
  static void Read(T& to, const FieldValue& value, FieldReadContext& context) {
    Underlying raw{};
    FieldTraits<Underlying>::Read(raw, value, context);
    to = static_cast<T>(raw);
  }
  static FieldValue Write(const T& from, FieldWriteContext& context) {
    return FieldTraits<Underlying>::Write(static_cast<Underlying>(from), context);
  }
};

template <>
struct FieldTraits<std::string> {
  static void Copy(std::string& to, const std::string& from, FieldRemap&) { to = from; }
  static void Read(std::string& to, const FieldValue& value, FieldReadContext& context) {
    if (value.GetKind() != FieldValue::Kind::String) {
      context.Fail("expected a text, found " + std::string(detail::KindName(value.GetKind())));
    }
    to = value.AsString();
  }
  static FieldValue Write(const std::string& from, FieldWriteContext&) {
    return FieldValue::String(from);
  }
};

// The math value types are arrays of their components: [x, y, z], [r, g, b, a], Rect as
// [x, y, width, height], Quaternion as [x, y, z, w].
#define ENGINE_FLOAT_ARRAY_TRAITS(Type, count, write, read)                          \
  template <>                                                                        \
  struct FieldTraits<Type> {                                                         \
    static void Copy(Type& to, const Type& from, FieldRemap&) { to = from; }         \
    static void Read(Type& to, const FieldValue& value, FieldReadContext& context) { \
      float v[count];                                                                \
      detail::ReadFloats(value, context, v, count);                                  \
      read;                                                                          \
    }                                                                                \
    static FieldValue Write(const Type& from, FieldWriteContext&) {                  \
      return detail::WriteFloats(write);                                             \
    }                                                                                \
  };

#define ENGINE_LIST(...) \
  { __VA_ARGS__ }
ENGINE_FLOAT_ARRAY_TRAITS(Vector2, 2, ENGINE_LIST(from.x, from.y), to = Vector2(v[0], v[1]))
ENGINE_FLOAT_ARRAY_TRAITS(Vector3, 3, ENGINE_LIST(from.x, from.y, from.z),
                          to = Vector3(v[0], v[1], v[2]))
ENGINE_FLOAT_ARRAY_TRAITS(Vector4, 4, ENGINE_LIST(from.x, from.y, from.z, from.w),
                          to = Vector4(v[0], v[1], v[2], v[3]))
ENGINE_FLOAT_ARRAY_TRAITS(Quaternion, 4, ENGINE_LIST(from.x, from.y, from.z, from.w),
                          to = Quaternion(v[0], v[1], v[2], v[3]))
ENGINE_FLOAT_ARRAY_TRAITS(Color, 4, ENGINE_LIST(from.r, from.g, from.b, from.a),
                          to = Color(v[0], v[1], v[2], v[3]))
ENGINE_FLOAT_ARRAY_TRAITS(Rect, 4, ENGINE_LIST(from.X(), from.Y(), from.Width(), from.Height()),
                          to = Rect(v[0], v[1], v[2], v[3]))
#undef ENGINE_LIST
#undef ENGINE_FLOAT_ARRAY_TRAITS

template <>
struct FieldTraits<Vector2Int> {
  static void Copy(Vector2Int& to, const Vector2Int& from, FieldRemap&) { to = from; }
  static void Read(Vector2Int& to, const FieldValue& value, FieldReadContext& context);
  static FieldValue Write(const Vector2Int& from, FieldWriteContext&);
};

template <>
struct FieldTraits<Color32> {
  static void Copy(Color32& to, const Color32& from, FieldRemap&) { to = from; }
  static void Read(Color32& to, const FieldValue& value, FieldReadContext& context);
  static FieldValue Write(const Color32& from, FieldWriteContext&);
};

// References: remapped by Instantiate, resolved by local id or asset guid from data.
template <class T>
struct FieldTraits<Ref<T>> {
  static void Copy(Ref<T>& to, const Ref<T>& from, FieldRemap& remap) {
    T* target = from.Get();
    if (target == nullptr) {
      to = from;  // empty, or destroyed: stays as it was
      return;
    }
    Object* mapped = remap.Map(target);
    to = Ref<T>(static_cast<T*>(dynamic_cast<T*>(mapped)));
  }
  static void Read(Ref<T>& to, const FieldValue& value, FieldReadContext& context) {
    Ref<Object> found = detail::ReadReference(value, context);
    if (!found) {
      to = nullptr;
      return;
    }
    Ref<T> typed = found.template As<T>();
    if (!typed) detail::FailReferenceType(context, *found, typeid(T));
    to = typed;
  }
  static FieldValue Write(const Ref<T>& from, FieldWriteContext& context) {
    if (auto named = detail::WriteNamedReference(from.Get())) return *std::move(named);
    return context.WriteReference(from.Get(), from.IsAssigned());
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Copy(std::vector<T>& to, const std::vector<T>& from, FieldRemap& remap) {
    to.clear();
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) FieldTraits<T>::Copy(to[i], from[i], remap);
  }
  static void Read(std::vector<T>& to, const FieldValue& value, FieldReadContext& context) {
    if (value.GetKind() != FieldValue::Kind::Array) {
      context.Fail("expected a list, found " + std::string(detail::KindName(value.GetKind())));
    }
    std::vector<T> items(value.Items().size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      FieldReadContext::Scope scope(context, i);
      FieldTraits<T>::Read(items[i], value.Items()[i], context);
    }
    to = std::move(items);
  }
  static FieldValue Write(const std::vector<T>& from, FieldWriteContext& context) {
    FieldValue list = FieldValue::Array();
    for (const T& item : from) list.Append(FieldTraits<T>::Write(item, context));
    return list;
  }
};

// Optional values: null in data is "none".
template <class T>
struct FieldTraits<std::optional<T>> {
  static void Copy(std::optional<T>& to, const std::optional<T>& from, FieldRemap& remap) {
    if (!from) {
      to.reset();
      return;
    }
    if (!to) to.emplace();
    FieldTraits<T>::Copy(*to, *from, remap);
  }
  static void Read(std::optional<T>& to, const FieldValue& value, FieldReadContext& context) {
    if (value.IsNull()) {
      to.reset();
      return;
    }
    T item{};
    FieldTraits<T>::Read(item, value, context);
    to = std::move(item);
  }
  static FieldValue Write(const std::optional<T>& from, FieldWriteContext& context) {
    return from ? FieldTraits<T>::Write(*from, context) : FieldValue::Null();
  }
};

// ---- Walking a declared field list ----------------------------------------------------------
namespace FieldOps {

template <class Tuple, class F, std::size_t... I>
void ForEachIndexed(Tuple&& tuple, F&& f, std::index_sequence<I...>) {
  (f(std::get<I>(tuple), std::integral_constant<std::size_t, I>{}), ...);
}

template <class ToTuple, class FromTuple>
void Copy(ToTuple to, FromTuple from, FieldRemap& remap) {
  ForEachIndexed(
      to,
      [&](auto& field, auto index) {
        using FieldType = std::remove_cvref_t<decltype(field)>;
        FieldTraits<FieldType>::Copy(field, std::get<decltype(index)::value>(from), remap);
      },
      std::make_index_sequence<std::tuple_size_v<ToTuple>>{});
}

template <class Tuple>
void Read(Tuple fields, const std::vector<std::string>& names, const FieldValue& data,
          FieldReadContext& context) {
  ForEachIndexed(
      fields,
      [&](auto& field, auto index) {
        const std::string& name = names[decltype(index)::value];
        const FieldValue* value = data.Find(name);
        if (value == nullptr) return;
        using FieldType = std::remove_cvref_t<decltype(field)>;
        FieldReadContext::Scope scope(context, name);
        FieldTraits<FieldType>::Read(field, *value, context);
      },
      std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

template <class Tuple>
void Write(Tuple fields, const std::vector<std::string>& names, FieldValue& object,
           FieldWriteContext& context) {
  ForEachIndexed(
      fields,
      [&](auto& field, auto index) {
        using FieldType = std::remove_cvref_t<decltype(field)>;
        object.Add(names[decltype(index)::value], FieldTraits<FieldType>::Write(field, context));
      },
      std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

// The address of the field with this data name whose type is exactly `type`, or nullptr.
template <class Tuple>
void* FindAddress(Tuple fields, const std::vector<std::string>& names, std::string_view name,
                  const std::type_info& type) {
  void* found = nullptr;
  ForEachIndexed(
      fields,
      [&](auto& field, auto index) {
        using FieldType = std::remove_cvref_t<decltype(field)>;
        if (found == nullptr && typeid(FieldType) == type &&
            names[decltype(index)::value] == name) {
          found = static_cast<void*>(&field);
        }
      },
      std::make_index_sequence<std::tuple_size_v<Tuple>>{});
  return found;
}

}  // namespace FieldOps

// Declared structs are objects of their fields.
template <class T>
struct FieldTraits<T, std::enable_if_t<detail::HasEngineFields<T>>> {
  static void Copy(T& to, const T& from, FieldRemap& remap) {
    FieldOps::Copy(to.EngineFieldRefs(), from.EngineFieldRefs(), remap);
  }
  static void Read(T& to, const FieldValue& value, FieldReadContext& context) {
    if (value.GetKind() != FieldValue::Kind::Object) {
      context.Fail("expected an object, found " + std::string(detail::KindName(value.GetKind())));
    }
    FieldOps::Read(to.EngineFieldRefs(), T::EngineFieldNames(), value, context);
  }
  static FieldValue Write(const T& from, FieldWriteContext& context) {
    FieldValue object = FieldValue::MakeObject();
    FieldOps::Write(from.EngineFieldRefs(), T::EngineFieldNames(), object, context);
    return object;
  }
};

// Shared declared structs (entries that content lists hold by pointer): null is an absent
// entry; a copy is a new struct with copied fields, never a shared one.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<detail::HasEngineFields<T>>> {
  static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, FieldRemap& remap) {
    if (!from) {
      to.reset();
      return;
    }
    auto copy = std::make_shared<T>();
    FieldTraits<T>::Copy(*copy, *from, remap);
    to = std::move(copy);
  }
  static void Read(std::shared_ptr<T>& to, const FieldValue& value, FieldReadContext& context) {
    if (value.IsNull()) {
      to.reset();
      return;
    }
    auto item = std::make_shared<T>();
    FieldTraits<T>::Read(*item, value, context);
    to = std::move(item);
  }
  static FieldValue Write(const std::shared_ptr<T>& from, FieldWriteContext& context) {
    return from ? FieldTraits<T>::Write(*from, context) : FieldValue::Null();
  }
};

}  // namespace Engine

#define ENGINE_FIELD_TABLE(...)                                                                    \
 public:                                                                                           \
  auto EngineFieldRefs() { return std::tie(__VA_ARGS__); }                                         \
  auto EngineFieldRefs() const { return std::tie(__VA_ARGS__); }                                   \
  static const std::vector<std::string>& EngineFieldNames() {                                      \
    static const std::vector<std::string> names = ::Engine::detail::SplitFieldNames(#__VA_ARGS__); \
    return names;                                                                                  \
  }

// The serialized fields of a component; needs ENGINE_COMPONENT (or ENGINE_ABSTRACT_COMPONENT)
// earlier in the same class. Base-class fields come first. Declares the walks, which
// ENGINE_DEFINE_FIELDS(Type) defines in one source.
#define ENGINE_FIELDS(...)                                                                        \
  ENGINE_FIELD_TABLE(__VA_ARGS__)                                                                 \
  void CopyFieldsFrom(const ::Engine::Component& source, ::Engine::FieldRemap& remap) override;  \
  void ReadFields(const ::Engine::FieldValue& data, ::Engine::FieldReadContext& context)          \
      override;                                                                                   \
  void WriteFields(::Engine::FieldValue& object, ::Engine::FieldWriteContext& context)            \
      const override;                                                                             \
  void* FindFieldAddress(std::string_view dataName, const std::type_info& type) override;        \
                                                                                                  \
 public:

// The bodies of the walks, shared by both forms: `Scope` is `Type::` outside the class and
// empty inside it, `Override` the other way round.
#define ENGINE_FIELD_WALKS_(Scope, Override)                                                      \
  void Scope CopyFieldsFrom(const ::Engine::Component& source, ::Engine::FieldRemap& remap)      \
      Override {                                                                                  \
    static_assert(std::is_same_v<EngineSelf, std::remove_cvref_t<decltype(*this)>>,               \
                  "ENGINE_FIELDS needs ENGINE_COMPONENT(ThisType, Base) in the same class");      \
    EngineBase::CopyFieldsFrom(source, remap);                                                    \
    ::Engine::FieldOps::Copy(EngineFieldRefs(),                                                   \
                             static_cast<const EngineSelf&>(source).EngineFieldRefs(), remap);    \
  }                                                                                               \
  void Scope ReadFields(const ::Engine::FieldValue& data, ::Engine::FieldReadContext& context)    \
      Override {                                                                                  \
    EngineBase::ReadFields(data, context);                                                        \
    ::Engine::FieldOps::Read(EngineFieldRefs(), EngineFieldNames(), data, context);               \
  }                                                                                               \
  void Scope WriteFields(::Engine::FieldValue& object, ::Engine::FieldWriteContext& context)      \
      const Override {                                                                            \
    EngineBase::WriteFields(object, context);                                                     \
    ::Engine::FieldOps::Write(EngineFieldRefs(), EngineFieldNames(), object, context);            \
  }                                                                                               \
  void* Scope FindFieldAddress(std::string_view dataName, const std::type_info& type) Override {  \
    if (void* found = ::Engine::FieldOps::FindAddress(EngineFieldRefs(), EngineFieldNames(),      \
                                                      dataName, type)) {                          \
      return found;                                                                               \
    }                                                                                             \
    return EngineBase::FindFieldAddress(dataName, type);                                          \
  }

// The walks of a component that declared ENGINE_FIELDS, in one source of its library, at
// namespace scope (the global one or an enclosing namespace of the type).
#define ENGINE_DEFINE_FIELDS(Type) ENGINE_FIELD_WALKS_(Type::, )

// ENGINE_FIELDS with the walks defined in the class: for class templates, and for classes
// that only one source sees.
#define ENGINE_FIELDS_INLINE(...)            \
  ENGINE_FIELD_TABLE(__VA_ARGS__)            \
  ENGINE_FIELD_WALKS_(, override)            \
                                             \
 public:

// The fields of a plain struct held in a component's field.
#define ENGINE_STRUCT_FIELDS(...) ENGINE_FIELD_TABLE(__VA_ARGS__)
