#include "engine/scene/PrefabBuilder.h"

#include <atomic>
#include <cmath>
#include <optional>

#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/internal/PrefabFormat.h"

namespace Engine {
namespace {

// The last id handed out, by any builder: ids never repeat between builders, so a handle
// used in the wrong builder's document points at nothing there instead of at a stranger.
std::atomic<std::int64_t>& LastId() {
  static std::atomic<std::int64_t> last{0};
  return last;
}

ENGINE_STATIC_RESET("Engine::PrefabBuilder", { LastId() = 0; })

std::int64_t NextId() { return ++LastId(); }

using namespace detail::PrefabFormat;

}  // namespace

struct PrefabBuilder::State {
  struct ComponentNode {
    std::string type;  // empty: the plain Transform
    std::int64_t id = 0;
    std::vector<std::pair<std::string, FieldValue>> fields;
  };
  struct ObjectNode {
    std::string name;
    std::int64_t id = 0;
    bool active = true;
    std::optional<std::int32_t> layer;
    std::optional<std::string> tag;
    std::size_t transform = 0;
    std::vector<std::size_t> components;
    std::vector<std::size_t> children;
  };

  std::vector<ObjectNode> objects;
  std::vector<ComponentNode> components;
  std::vector<std::size_t> roots;

  std::size_t NewComponent(std::string type) {
    components.push_back({std::move(type), NextId(), {}});
    return components.size() - 1;
  }

  std::size_t NewObject(std::string name) {
    ObjectNode node;
    node.name = std::move(name);
    node.id = NextId();
    node.transform = NewComponent({});
    objects.push_back(std::move(node));
    return objects.size() - 1;
  }

  FieldValue WriteComponent(const ComponentNode& node) const {
    FieldValue data = FieldValue::MakeObject();
    if (!node.type.empty()) data.Add(std::string(kType), FieldValue::String(node.type));
    data.Add(std::string(kId), FieldValue::Integer(node.id));
    FieldValue fields = FieldValue::MakeObject();
    for (const auto& [name, value] : node.fields) fields.Add(name, value);
    data.Add(std::string(kFields), std::move(fields));
    return data;
  }

  FieldValue WriteObject(const ObjectNode& node) const {
    FieldValue data = FieldValue::MakeObject();
    data.Add(std::string(kName), FieldValue::String(node.name));
    data.Add(std::string(kId), FieldValue::Integer(node.id));
    data.Add(std::string(kActive), FieldValue::Bool(node.active));
    if (node.layer) data.Add(std::string(kLayer), FieldValue::Integer(*node.layer));
    if (node.tag) data.Add(std::string(kTag), FieldValue::String(*node.tag));
    data.Add(std::string(kTransform), WriteComponent(components[node.transform]));
    FieldValue list = FieldValue::Array();
    for (std::size_t index : node.components) list.Append(WriteComponent(components[index]));
    data.Add(std::string(kComponents), std::move(list));
    FieldValue children = FieldValue::Array();
    for (std::size_t index : node.children) children.Append(WriteObject(objects[index]));
    data.Add(std::string(kChildren), std::move(children));
    return data;
  }
};

// ---- The builder ----

PrefabBuilder::PrefabBuilder() : state_(std::make_unique<State>()) {}
PrefabBuilder::~PrefabBuilder() = default;
PrefabBuilder::PrefabBuilder(PrefabBuilder&&) noexcept = default;
PrefabBuilder& PrefabBuilder::operator=(PrefabBuilder&&) noexcept = default;

PrefabBuilder::ObjectBuilder PrefabBuilder::Root(std::string name) {
  const std::size_t index = state_->NewObject(std::move(name));
  state_->roots.push_back(index);
  return ObjectBuilder(state_.get(), index);
}

FieldValue PrefabBuilder::Document() const {
  FieldValue roots = FieldValue::Array();
  for (std::size_t index : state_->roots) roots.Append(state_->WriteObject(state_->objects[index]));
  FieldValue document = FieldValue::MakeObject();
  document.Add(std::string(kObjects), std::move(roots));
  return document;
}

std::shared_ptr<PrefabData> PrefabBuilder::Build(std::string name,
                                                 const PrefabData::AssetResolver& resolver) const {
  return PrefabData::FromDocument(Document(), std::move(name), resolver);
}

// ---- Values ----

FieldValue PrefabBuilder::ValueWriter::WriteReference(const Object* target, bool assigned) {
  if (target == nullptr && !assigned) return FieldValue::Null();
  ThrowNotWritable(
      "a reference to a live or destroyed object; refer to the builder's objects by handle and "
      "to assets by guid or address");
}

FieldValue PrefabBuilder::Value(const FieldValue& value) {
  CheckWritable(value);
  return value;
}

void PrefabBuilder::ThrowNotWritable(std::string_view what) {
  throw ArgumentError("PrefabBuilder: " + std::string(what) + " cannot be written in a document");
}

void PrefabBuilder::CheckWritable(const FieldValue& value) {
  switch (value.GetKind()) {
    case FieldValue::Kind::Float:
      // JSON has no NaN or infinities (a dump would write them as texts, read back wrong).
      if (!std::isfinite(value.AsDouble())) ThrowNotWritable("a number that is not finite");
      return;
    case FieldValue::Kind::Array:
      for (const FieldValue& item : value.Items()) CheckWritable(item);
      return;
    case FieldValue::Kind::Object:
      for (const auto& member : value.Members()) CheckWritable(member.second);
      return;
    default:
      return;
  }
}

// ---- Components ----

PrefabBuilder::ComponentBuilder& PrefabBuilder::ComponentBuilder::SetValue(
    std::string_view dataName, FieldValue value) {
  auto& fields = state_->components[index_].fields;
  for (auto& [name, existing] : fields) {
    if (name == dataName) {
      existing = std::move(value);
      return *this;
    }
  }
  fields.emplace_back(std::string(dataName), std::move(value));
  return *this;
}

PrefabBuilder::Handle PrefabBuilder::ComponentBuilder::GetHandle() const {
  return Handle(state_->components[index_].id);
}

// ---- Objects ----

PrefabBuilder::ObjectBuilder& PrefabBuilder::ObjectBuilder::SetActive(bool active) {
  state_->objects[index_].active = active;
  return *this;
}

PrefabBuilder::ObjectBuilder& PrefabBuilder::ObjectBuilder::SetLayer(std::int32_t layer) {
  state_->objects[index_].layer = layer;
  return *this;
}

PrefabBuilder::ObjectBuilder& PrefabBuilder::ObjectBuilder::SetTag(std::string tag) {
  state_->objects[index_].tag = std::move(tag);
  return *this;
}

PrefabBuilder::ComponentBuilder PrefabBuilder::ObjectBuilder::Transform(std::string_view typeName) {
  const std::size_t transform = state_->objects[index_].transform;
  if (!typeName.empty()) state_->components[transform].type = std::string(typeName);
  return ComponentBuilder(state_, transform);
}

PrefabBuilder::ComponentBuilder PrefabBuilder::ObjectBuilder::Add(std::string typeName) {
  const std::size_t component = state_->NewComponent(std::move(typeName));
  state_->objects[index_].components.push_back(component);
  return ComponentBuilder(state_, component);
}

PrefabBuilder::ObjectBuilder PrefabBuilder::ObjectBuilder::Child(std::string name) {
  const std::size_t child = state_->NewObject(std::move(name));
  state_->objects[index_].children.push_back(child);
  return ObjectBuilder(state_, child);
}

PrefabBuilder::Handle PrefabBuilder::ObjectBuilder::GetHandle() const {
  return Handle(state_->objects[index_].id);
}

}  // namespace Engine
