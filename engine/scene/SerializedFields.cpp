/*
 * Converts between field values in memory, JSON text and typed fields. FromJson parses text into a
 * tree of FieldValue nodes, which the trait readers turn into fields; the writers build such trees
 * and ToJson prints them. Readers share a FieldReadContext whose path grows and shrinks with
 * nested Scope objects, so a failure names the place in the data. References take a detour through
 * a list of registered named kinds, which is consulted before the local id and asset forms.
 */
#include "engine/scene/SerializedFields.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/runtime/Errors.h"
#include "engine/scene/Object.h"

namespace Engine {

// ---- FieldValue ----

FieldValue FieldValue::Bool(bool value) {
  // Like the other factories, it sets the kind together with the one member that kind uses.
  // Equality reads only that member, so the two must always be set as a pair.
  FieldValue v;
  v.kind_ = Kind::Bool;
  v.bool_ = value;
  return v;
}

FieldValue FieldValue::Integer(std::int64_t value) {
  FieldValue v;
  v.kind_ = Kind::Integer;
  v.integer_ = value;
  return v;
}

FieldValue FieldValue::Float(double value) {
  FieldValue v;
  v.kind_ = Kind::Float;
  v.float_ = value;
  return v;
}

FieldValue FieldValue::String(std::string value) {
  FieldValue v;
  v.kind_ = Kind::String;
  v.string_ = std::move(value);
  return v;
}

FieldValue FieldValue::Array(std::vector<FieldValue> items) {
  FieldValue v;
  v.kind_ = Kind::Array;
  v.items_ = std::move(items);
  return v;
}

FieldValue FieldValue::MakeObject() {
  FieldValue v;
  v.kind_ = Kind::Object;
  return v;
}

// A value that is not an object answers nullptr just like a missing member, so callers need no
// kind check first. The pointer refers into this value and must not outlive it or a change to its
// members.
const FieldValue* FieldValue::Find(std::string_view name) const {
  if (kind_ != Kind::Object) return nullptr;
  for (const auto& [memberName, value] : members_) {
    if (memberName == name) return &value;
  }
  return nullptr;
}

bool operator==(const FieldValue& a, const FieldValue& b) {
  // Numbers of different kinds compare by value, so Integer 2 equals Float 2.0. This must come
  // before the kind check, which would call them different. Nested items come back through this
  // operator, so the list [2] also equals [2.0].
  if (a.IsNumber() && b.IsNumber() && a.kind_ != b.kind_) return a.AsDouble() == b.AsDouble();
  if (a.kind_ != b.kind_) return false;
  switch (a.kind_) {
    case FieldValue::Kind::Null:
      return true;
    case FieldValue::Kind::Bool:
      return a.bool_ == b.bool_;
    case FieldValue::Kind::Integer:
      return a.integer_ == b.integer_;
    case FieldValue::Kind::Float:
      // Plain floating-point comparison: a NaN value is unequal even to itself.
      return a.float_ == b.float_;
    case FieldValue::Kind::String:
      return a.string_ == b.string_;
    case FieldValue::Kind::Array:
      return a.items_ == b.items_;
    case FieldValue::Kind::Object:
      return a.members_ == b.members_;
  }
  return false;
}

namespace {

nlohmann::ordered_json ToJsonValue(const FieldValue& value) {
  switch (value.GetKind()) {
    case FieldValue::Kind::Null:
      return nullptr;
    case FieldValue::Kind::Bool:
      return value.AsBool();
    case FieldValue::Kind::Integer:
      return value.AsInteger();
    case FieldValue::Kind::Float: {
      const double d = value.AsDouble();
      // JSON has no infinities or NaN; write them as texts rather than lose them silently.
      if (std::isnan(d)) return "NaN";
      // These texts come back from FromJsonValue as String values, not as Float, so a round trip
      // changes the kind.
      if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
      return d;
    }
    case FieldValue::Kind::String:
      return value.AsString();
    case FieldValue::Kind::Array: {
      auto array = nlohmann::ordered_json::array();
      for (const auto& item : value.Items()) array.push_back(ToJsonValue(item));
      return array;
    }
    case FieldValue::Kind::Object: {
      auto object = nlohmann::ordered_json::object();
      // The ordered JSON type keeps members in insertion order, so the output follows the order of
      // Members().
      for (const auto& [name, member] : value.Members()) object[name] = ToJsonValue(member);
      return object;
    }
  }
  return nullptr;
}

FieldValue FromJsonValue(const nlohmann::ordered_json& json) {
  switch (json.type()) {
    case nlohmann::ordered_json::value_t::null:
      return FieldValue::Null();
    case nlohmann::ordered_json::value_t::boolean:
      return FieldValue::Bool(json.get<bool>());
    case nlohmann::ordered_json::value_t::number_integer:
      return FieldValue::Integer(json.get<std::int64_t>());
    case nlohmann::ordered_json::value_t::number_unsigned: {
      const auto u = json.get<std::uint64_t>();
      // The parser gives non-negative whole numbers the unsigned type, so ordinary values such as
      // 5 pass through here and become Integer. 9223372036854775808 is one above the largest int64
      // and becomes a Float, where a plain cast would turn it negative.
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return FieldValue::Float(static_cast<double>(u));
      }
      return FieldValue::Integer(static_cast<std::int64_t>(u));
    }
    case nlohmann::ordered_json::value_t::number_float:
      return FieldValue::Float(json.get<double>());
    case nlohmann::ordered_json::value_t::string:
      return FieldValue::String(json.get<std::string>());
    case nlohmann::ordered_json::value_t::array: {
      FieldValue array = FieldValue::Array();
      for (const auto& item : json) array.Append(FromJsonValue(item));
      return array;
    }
    case nlohmann::ordered_json::value_t::object: {
      FieldValue object = FieldValue::MakeObject();
      for (auto it = json.begin(); it != json.end(); ++it) {
        object.Add(it.key(), FromJsonValue(it.value()));
      }
      return object;
    }
    default:
      throw FormatError("JSON: binary values are not part of content data");
  }
}

}  // namespace

std::string FieldValue::ToJson() const { return ToJsonValue(*this).dump(); }

FieldValue FieldValue::FromJson(std::string_view text) {
  nlohmann::ordered_json json;
  try {
    // Nesting is bounded by the parser's own recursion; content data is ours, but a broken
    // file must still fail with a message rather than crash.
    json = nlohmann::ordered_json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& error) {
    // Parser errors are rethrown as FormatError, the type the read contexts also throw, so callers
    // can handle bad syntax and bad content alike.
    throw FormatError(std::string("JSON: ") + error.what());
  }
  return FromJsonValue(json);
}

// ---- Contexts ----

void FieldReadContext::Fail(std::string_view what) const {
  // An empty path means the failure is at the root, which is reported as "data". Callers rely on
  // this never returning: they use the value they checked right after the call.
  throw FormatError((path_.empty() ? std::string("data") : path_) + ": " + std::string(what));
}

// Remembers the path length before appending, so nested scopes for "items", index 2 and "name"
// yield "items[2].name". The dot is left out at the root.
FieldReadContext::Scope::Scope(FieldReadContext& context, std::string_view member)
    : context_(context), length_(context.path_.size()) {
  if (!context_.path_.empty()) context_.path_ += '.';
  context_.path_ += member;
}

FieldReadContext::Scope::Scope(FieldReadContext& context, std::size_t index)
    : context_(context), length_(context.path_.size()) {
  context_.path_ += '[' + std::to_string(index) + ']';
}

// Cuts the path back to its remembered length, also while an exception unwinds. Scopes on one
// context must therefore end in the reverse order of their creation.
FieldReadContext::Scope::~Scope() { context_.path_.resize(length_); }

// Separates a field that was never assigned, written as null, from one whose target is gone,
// written as {"destroyed": true}. The caller supplies that difference through the assigned flag,
// since the pointer is null in both cases.
FieldValue FieldWriteContext::WriteReference(const Object* target, bool assigned) {
  if (target == nullptr) {
    if (!assigned) return FieldValue::Null();
    FieldValue destroyed = FieldValue::MakeObject();
    destroyed.Add("destroyed", FieldValue::Bool(true));
    return destroyed;
  }
  FieldValue reference = FieldValue::MakeObject();
  // A target that is no longer alive is not asked for its name and gets an empty one; its type is
  // still written.
  reference.Add("name", FieldValue::String(target->IsAlive() ? target->Name() : std::string()));
  reference.Add("type", FieldValue::String(target->TypeName()));
  return reference;
}

// ---- Helpers of the traits ----

namespace detail {

std::vector<std::string> SplitFieldNames(std::string_view list) {
  std::vector<std::string> names;
  std::size_t start = 0;
  // The bound includes size() so that the text after the last comma is handled. For "x, speed_"
  // the passes start at 0 and 2 and give "x" and "speed"; the next start, 10, exceeds the length 9
  // and ends the loop. An empty list yields one empty name.
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string_view::npos) comma = list.size();
    std::string_view name = list.substr(start, comma - start);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\n' || name.front() == '\t')) {
      name.remove_prefix(1);
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == '\n' || name.back() == '\t')) {
      name.remove_suffix(1);
    }
    // Strips a single trailing underscore, after the blanks are gone, so the data name of a member
    // spelled speed_ is "speed".
    if (!name.empty() && name.back() == '_') name.remove_suffix(1);
    names.emplace_back(name);
    start = comma + 1;
  }
  return names;
}

// The words carry their article because they are placed straight into messages, as in "found a
// text".
std::string_view KindName(FieldValue::Kind kind) {
  switch (kind) {
    case FieldValue::Kind::Null:
      return "null";
    case FieldValue::Kind::Bool:
      return "a boolean";
    case FieldValue::Kind::Integer:
      return "an integer";
    case FieldValue::Kind::Float:
      return "a number";
    case FieldValue::Kind::String:
      return "a text";
    case FieldValue::Kind::Array:
      return "a list";
    case FieldValue::Kind::Object:
      return "an object";
  }
  return "something else";
}

namespace {

std::vector<NamedReference>& NamedReferences() {
  // Created on first use, so a registration that runs during static initialization finds a
  // constructed list whatever the order of the source files.
  static std::vector<NamedReference> kinds;
  return kinds;
}

}  // namespace

bool RegisterNamedReference(NamedReference reference) {
  NamedReferences().push_back(std::move(reference));
  return true;
}

std::optional<FieldValue> WriteNamedReference(const Object* target) {
  if (target == nullptr) return std::nullopt;
  // Registration order decides: the first kind that can name the target wins. An empty result
  // tells the caller that no kind applies.
  for (const NamedReference& kind : NamedReferences()) {
    if (std::optional<std::string> name = kind.nameOf(*target)) {
      FieldValue reference = FieldValue::MakeObject();
      reference.Add(kind.member, FieldValue::String(std::move(*name)));
      return reference;
    }
  }
  return std::nullopt;
}

Ref<Object> ReadReference(const FieldValue& value, FieldReadContext& context) {
  if (value.IsNull()) return nullptr;
  if (value.GetKind() == FieldValue::Kind::Object) {
    // The first registered kind whose member is present settles the form, and a bad value under it
    // fails instead of trying the next form. Likewise "ref" wins over "guid" when both are
    // present.
    for (const NamedReference& kind : NamedReferences()) {
      const FieldValue* name = value.Find(kind.member);
      if (name == nullptr) continue;
      if (name->GetKind() != FieldValue::Kind::String || name->AsString().empty()) {
        context.Fail("a reference's \"" + kind.member + "\" must be a non-empty text");
      }
      return kind.find(name->AsString());
    }
    if (const FieldValue* local = value.Find("ref")) {
      if (local->GetKind() != FieldValue::Kind::Integer) {
        context.Fail("a reference's \"ref\" must be an integer local id");
      }
      return context.ResolveLocal(local->AsInteger());
    }
    if (const FieldValue* guid = value.Find("guid")) {
      if (guid->GetKind() != FieldValue::Kind::String || guid->AsString().empty()) {
        context.Fail("a reference's \"guid\" must be a non-empty text");
      }
      return context.ResolveAsset(guid->AsString());
    }
  }
  context.Fail("expected a reference ({\"ref\": id}, {\"guid\": \"...\"} or null), found " +
               std::string(KindName(value.GetKind())));
}

void FailReferenceType(FieldReadContext& context, const Object& found,
                       const std::type_info& expected) {
  context.Fail("the reference points to a " + found.TypeName() + " ('" + found.Name() +
               "'), which is not the field's type (" + ShortTypeName(expected) + ")");
}

FieldValue WriteFloats(std::initializer_list<float> values) {
  // Each float widens to double exactly, so 0.1f appears in JSON as 0.10000000149011612 and
  // narrows back to the same float.
  FieldValue array = FieldValue::Array();
  for (float v : values) array.Append(FieldValue::Float(v));
  return array;
}

// The list length must match count exactly, and out must have room for that many floats. Items are
// stored as they are checked, so a failure at item 2 leaves items 0 and 1 already written.
void ReadFloats(const FieldValue& value, FieldReadContext& context, float* out, std::size_t count) {
  if (value.GetKind() != FieldValue::Kind::Array || value.Items().size() != count) {
    context.Fail("expected a list of " + std::to_string(count) + " numbers");
  }
  for (std::size_t i = 0; i < count; ++i) {
    const FieldValue& item = value.Items()[i];
    if (!item.IsNumber()) {
      context.Fail("item " + std::to_string(i) + " is " + std::string(KindName(item.GetKind())) +
                   ", not a number");
    }
    out[i] = static_cast<float>(item.AsDouble());
  }
}

}  // namespace detail

// ---- The integer value types ----

void FieldTraits<Vector2Int>::Read(Vector2Int& to, const FieldValue& value,
                                   FieldReadContext& context) {
  if (value.GetKind() != FieldValue::Kind::Array || value.Items().size() != 2) {
    context.Fail("expected a list of 2 integers");
  }
  std::int32_t v[2];
  for (std::size_t i = 0; i < 2; ++i) {
    // Adds the index to the path for this item only, so an error in the second number is reported
    // at "[1]".
    FieldReadContext::Scope scope(context, i);
    FieldTraits<std::int32_t>::Read(v[i], value.Items()[i], context);
  }
  // Assigned only after both items were read, so a failed read leaves the target unchanged.
  to = Vector2Int(v[0], v[1]);
}

FieldValue FieldTraits<Vector2Int>::Write(const Vector2Int& from, FieldWriteContext&) {
  return FieldValue::Array({FieldValue::Integer(from.x), FieldValue::Integer(from.y)});
}

void FieldTraits<Color32>::Read(Color32& to, const FieldValue& value, FieldReadContext& context) {
  // Alpha is not optional: a list of three components fails. The order is r, g, b, a, matching
  // Write.
  if (value.GetKind() != FieldValue::Kind::Array || value.Items().size() != 4) {
    context.Fail("expected a list of 4 integers from 0 to 255");
  }
  std::uint8_t v[4];
  for (std::size_t i = 0; i < 4; ++i) {
    FieldReadContext::Scope scope(context, i);
    FieldTraits<std::uint8_t>::Read(v[i], value.Items()[i], context);
  }
  to = Color32(v[0], v[1], v[2], v[3]);
}

FieldValue FieldTraits<Color32>::Write(const Color32& from, FieldWriteContext&) {
  return FieldValue::Array({FieldValue::Integer(from.r), FieldValue::Integer(from.g),
                            FieldValue::Integer(from.b), FieldValue::Integer(from.a)});
}

}  // namespace Engine
