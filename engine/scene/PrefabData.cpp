#include "engine/scene/PrefabData.h"

#include <unordered_map>

#include "engine/runtime/Errors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/internal/Lifecycle.h"
#include "engine/scene/internal/ObjectCopier.h"
#include "engine/scene/internal/PrefabFormat.h"

namespace Engine {
namespace {

using namespace detail::PrefabFormat;

}  // namespace

class PrefabData::Reader final : public FieldReadContext {
 public:
  explicit Reader(const PrefabData::AssetResolver& resolver) : resolver_(resolver) {}

  Ref<Object> ResolveLocal(std::int64_t localId) override {
    auto it = ids_.find(localId);
    if (it == ids_.end()) Fail("no object of this document has the id " + std::to_string(localId));
    return Ref<Object>(it->second);
  }

  Ref<Object> ResolveAsset(std::string_view guid) override {
    if (!resolver_) Fail("asset " + std::string(guid) + " cannot be found: no asset resolver");
    Ref<Object> asset = resolver_(guid);
    if (!asset) Fail("asset " + std::string(guid) + " was not found");
    return asset;
  }

  // Pass 1: the objects and components, without their fields.
  std::shared_ptr<GameObject> ReadObject(const FieldValue& data) {
    if (data.GetKind() != FieldValue::Kind::Object) Fail("an object must be a JSON object");
    std::string name = "GameObject";
    if (const FieldValue* value = data.Find(kName)) {
      Scope scope(*this, kName);
      FieldTraits<std::string>::Read(name, *value, *this);
    }
    std::shared_ptr<GameObject> object = GameObject::CreateDetached(std::move(name));
    if (const FieldValue* value = data.Find(kActive)) {
      Scope scope(*this, kActive);
      bool active = true;
      FieldTraits<bool>::Read(active, *value, *this);
      object->activeSelf_ = active;
    }
    if (const FieldValue* value = data.Find(kLayer)) {
      Scope scope(*this, kLayer);
      std::int32_t layer = 0;
      FieldTraits<std::int32_t>::Read(layer, *value, *this);
      if (layer < 0 || layer > 31) Fail("layer " + std::to_string(layer) + " is outside 0..31");
      object->layer_ = layer;
    }
    if (const FieldValue* value = data.Find(kTag)) {
      Scope scope(*this, kTag);
      std::string tag;
      FieldTraits<std::string>::Read(tag, *value, *this);
      if (tag.empty()) Fail("a tag cannot be empty");
      object->tag_ = std::move(tag);
    }
    ReadId(data, object.get());
    if (const FieldValue* transform = data.Find(kTransform)) {
      Scope scope(*this, kTransform);
      ReadTransform(*object, *transform);
    }
    if (const FieldValue* components = data.Find(kComponents)) {
      Scope scope(*this, kComponents);
      if (components->GetKind() != FieldValue::Kind::Array) Fail("expected a list of components");
      for (std::size_t i = 0; i < components->Items().size(); ++i) {
        Scope item(*this, i);
        ReadComponent(*object, components->Items()[i]);
      }
    }
    if (const FieldValue* children = data.Find(kChildren)) {
      Scope scope(*this, kChildren);
      if (children->GetKind() != FieldValue::Kind::Array) Fail("expected a list of objects");
      for (std::size_t i = 0; i < children->Items().size(); ++i) {
        Scope item(*this, i);
        std::shared_ptr<GameObject> child = ReadObject(children->Items()[i]);
        child->transform_->parent_ = object->transform_;
        object->transform_->children_.push_back(std::move(child));
      }
    }
    return object;
  }

  // Pass 2: every component's fields, now that every local id resolves.
  void ReadAllFields() {
    for (const Pending& pending : pending_) {
      SetPath(pending.path);
      pending.component->ReadFields(*pending.fields, *this);
    }
    SetPath({});
  }

  void FieldsChanged() {
    for (const Pending& pending : pending_) pending.component->OnFieldsChanged();
  }

 private:
  struct Pending {
    Component* component;
    const FieldValue* fields;
    std::string path;
  };

  void ReadId(const FieldValue& data, Object* object) {
    const FieldValue* id = data.Find(kId);
    if (id == nullptr) return;
    Scope scope(*this, kId);
    if (id->GetKind() != FieldValue::Kind::Integer) Fail("a local id must be an integer");
    if (!ids_.emplace(id->AsInteger(), object).second) {
      Fail("the id " + std::to_string(id->AsInteger()) + " is used twice");
    }
  }

  std::shared_ptr<Component> MakeComponent(const FieldValue& data) {
    const FieldValue* type = data.Find(kType);
    if (type == nullptr || type->GetKind() != FieldValue::Kind::String) {
      Fail("a component needs its \"type\" as a text");
    }
    try {
      return ComponentRegistry::Create(type->AsString());
    } catch (const Error& error) {
      Scope scope(*this, kType);
      Fail(error.what());
    }
  }

  void ReadTransform(GameObject& object, const FieldValue& data) {
    if (data.GetKind() != FieldValue::Kind::Object) Fail("a transform must be a JSON object");
    Component* transform;
    if (data.Find(kType) != nullptr) {
      std::shared_ptr<Component> made = MakeComponent(data);
      if (dynamic_cast<Transform*>(made.get()) == nullptr) {
        Fail("the transform's type " + made->TypeName() + " is not a Transform");
      }
      if (typeid(*made) != typeid(Transform)) object.ReplaceTransform(made);
    }
    transform = object.transform_;
    ReadId(data, transform);
    Remember(transform, data);
  }

  void ReadComponent(GameObject& object, const FieldValue& data) {
    if (data.GetKind() != FieldValue::Kind::Object) Fail("a component must be a JSON object");
    std::shared_ptr<Component> made = MakeComponent(data);
    if (dynamic_cast<Transform*>(made.get()) != nullptr) {
      Fail("a transform belongs in the object's \"transform\", not among its components");
    }
    made->gameObject_ = &object;
    Component* component = made.get();
    object.components_.push_back(std::move(made));
    ReadId(data, component);
    Remember(component, data);
  }

  void Remember(Component* component, const FieldValue& data) {
    const FieldValue* fields = data.Find(kFields);
    if (fields == nullptr) return;
    Scope scope(*this, kFields);
    if (fields->GetKind() != FieldValue::Kind::Object) Fail("\"fields\" must be a JSON object");
    pending_.push_back({component, fields, Path()});
  }

  const PrefabData::AssetResolver& resolver_;
  std::unordered_map<std::int64_t, Object*> ids_;
  std::vector<Pending> pending_;
};

PrefabData::PrefabData() = default;

PrefabData::~PrefabData() {
  for (const auto& root : roots_) ObjectTree::ReleaseSilently(*root);
}

std::shared_ptr<PrefabData> PrefabData::FromJson(std::string_view json, std::string name,
                                                 const AssetResolver& resolver) {
  ENGINE_ASSERT_MAIN_THREAD("PrefabData::FromJson");
  return FromDocument(FieldValue::FromJson(json), std::move(name), resolver);
}

std::shared_ptr<PrefabData> PrefabData::FromDocument(const FieldValue& document, std::string name,
                                                     const AssetResolver& resolver) {
  ENGINE_ASSERT_MAIN_THREAD("PrefabData::FromDocument");
  auto prefab = std::make_shared<PrefabData>();
  prefab->SetName(std::move(name));

  Reader reader(resolver);
  try {
    if (document.GetKind() != FieldValue::Kind::Object) {
      reader.Fail("the document must be a JSON object with an \"objects\" list");
    }
    const FieldValue* objects = document.Find(kObjects);
    if (objects == nullptr || objects->GetKind() != FieldValue::Kind::Array) {
      reader.Fail("the document needs an \"objects\" list");
    }
    FieldReadContext::Scope scope(reader, kObjects);
    for (std::size_t i = 0; i < objects->Items().size(); ++i) {
      FieldReadContext::Scope item(reader, i);
      prefab->roots_.push_back(reader.ReadObject(objects->Items()[i]));
    }
  } catch (...) {
    for (const auto& root : prefab->roots_) ObjectTree::ReleaseSilently(*root);
    prefab->roots_.clear();
    throw;
  }
  try {
    reader.ReadAllFields();
  } catch (...) {
    for (const auto& root : prefab->roots_) ObjectTree::ReleaseSilently(*root);
    prefab->roots_.clear();
    throw;
  }
  reader.FieldsChanged();
  return prefab;
}

std::vector<Ref<GameObject>> PrefabData::Roots() const {
  std::vector<Ref<GameObject>> roots;
  for (const auto& root : roots_) roots.emplace_back(root.get());
  return roots;
}

Ref<GameObject> PrefabData::Root() const {
  if (roots_.size() != 1) {
    throw InvalidOperationError("PrefabData::Root: '" + Name() + "' has " +
                                std::to_string(roots_.size()) + " root objects, not one");
  }
  return Ref<GameObject>(roots_[0].get());
}

std::vector<Ref<GameObject>> PrefabData::InstantiateRoots() const {
  ENGINE_ASSERT_MAIN_THREAD("PrefabData::InstantiateRoots");
  // The document is copied as one: a reference from one root into another (a scene's entry
  // component naming a button on the scene's canvas) points into the copy, never at the inert
  // template. Every tree is cloned before any field is copied, so one remap covers them all.
  ObjectCopier copier;
  std::size_t count = 0;
  for (const auto& root : roots_) count += ObjectCopier::CountObjects(*root);
  copier.remap.Reserve(count);
  std::vector<std::shared_ptr<GameObject>> made;
  made.reserve(roots_.size());
  for (const auto& root : roots_) made.push_back(copier.Clone(*root));
  copier.CopyFields();
  // Then each root goes into the scene and wakes before the next is placed, in document
  // order, as copying them one by one did.
  std::vector<Ref<GameObject>> copies;
  copies.reserve(made.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    GameObject& copy = *made[i];
    const Transform& source = *roots_[i]->transform_;
    Transform& transform = *copy.transform_;
    const std::int32_t scene = SceneManager::CreationSceneHandle();
    ObjectTree::SetScene(copy, scene);
    transform.localPosition_ = source.Position();
    transform.localRotation_ = source.Rotation();
    SceneManager::AddRoot(scene, made[i], -1);
    transform.OnLocalValuesChanged();
    transform.OnParentChanged();
    ObjectTree::RefreshActivation(copy);
    copies.emplace_back(&copy);
  }
  return copies;
}

SceneBuilder PrefabData::MakeSceneBuilder() const {
  auto self = std::static_pointer_cast<const PrefabData>(weak_from_this().lock());
  if (!self) {
    throw InvalidOperationError("PrefabData::MakeSceneBuilder: '" + Name() +
                                "' is not owned by a shared_ptr");
  }
  return [self](Scene) { self->InstantiateRoots(); };
}

// ---- Dumps ----

class PrefabData::Writer final : public FieldWriteContext {
 public:
  FieldValue WriteReference(const Object* target, bool assigned) override {
    if (target != nullptr) {
      auto it = ids_.find(target);
      if (it != ids_.end()) {
        FieldValue reference = FieldValue::MakeObject();
        reference.Add("ref", FieldValue::Integer(it->second));
        return reference;
      }
    }
    return FieldWriteContext::WriteReference(target, assigned);
  }

  void Number(const GameObject& root) {
    ids_[&root] = next_++;
    for (const Ref<Component>& component : root.AllComponents()) ids_[component.Get()] = next_++;
    const Transform& transform = *root.GetTransform().Get();
    for (std::int32_t i = 0; i < transform.ChildCount(); ++i) {
      Number(*transform.GetChild(i)->GetGameObject().Get());
    }
  }

  FieldValue WriteComponent(const Engine::Component& component, bool withId) {
    FieldValue data = FieldValue::MakeObject();
    data.Add(std::string(kType), FieldValue::String(component.TypeName()));
    if (withId) data.Add(std::string(kId), FieldValue::Integer(ids_.at(&component)));
    FieldValue fields = FieldValue::MakeObject();
    component.WriteFields(fields, *this);
    data.Add(std::string(kFields), std::move(fields));
    return data;
  }

  FieldValue WriteObject(const GameObject& object) {
    FieldValue data = FieldValue::MakeObject();
    data.Add(std::string(kName), FieldValue::String(object.Name()));
    data.Add(std::string(kId), FieldValue::Integer(ids_.at(&object)));
    data.Add(std::string(kActive), FieldValue::Bool(object.ActiveSelf()));
    // Only when set, so dumps of untagged objects on the default layer stay as they were.
    if (object.Layer() != 0) data.Add(std::string(kLayer), FieldValue::Integer(object.Layer()));
    if (!object.CompareTag(GameObject::kUntagged)) {
      data.Add(std::string(kTag), FieldValue::String(object.Tag()));
    }
    const std::vector<Ref<Engine::Component>> components = object.AllComponents();
    data.Add(std::string(kTransform), WriteComponent(*components.front().Get(), true));
    FieldValue list = FieldValue::Array();
    for (std::size_t i = 1; i < components.size(); ++i) {
      list.Append(WriteComponent(*components[i].Get(), true));
    }
    data.Add(std::string(kComponents), std::move(list));
    FieldValue children = FieldValue::Array();
    const Transform& transform = *object.GetTransform().Get();
    for (std::int32_t i = 0; i < transform.ChildCount(); ++i) {
      children.Append(WriteObject(*transform.GetChild(i)->GetGameObject().Get()));
    }
    data.Add(std::string(kChildren), std::move(children));
    return data;
  }

 private:
  std::unordered_map<const Engine::Object*, std::int64_t> ids_;
  std::int64_t next_ = 1;
};

std::string PrefabData::Dump(const Ref<GameObject>& root) {
  GameObject* object = root.Get();
  if (object == nullptr)
    throw ArgumentNullError("PrefabData::Dump: the object is empty or destroyed");
  Writer writer;
  writer.Number(*object);
  FieldValue document = FieldValue::MakeObject();
  document.Add(std::string(kObjects), FieldValue::Array({writer.WriteObject(*object)}));
  return document.ToJson();
}

std::string PrefabData::DumpComponent(const Ref<Component>& component) {
  Component* target = component.Get();
  if (target == nullptr) {
    throw ArgumentNullError("PrefabData::DumpComponent: the component is empty or destroyed");
  }
  Writer writer;
  return writer.WriteComponent(*target, false).ToJson();
}

}  // namespace Engine
