#pragma once
// The deep copy behind Object::Instantiate and PrefabData::InstantiateRoots: clones one or
// more trees (objects and components, fields not yet copied), then copies every field through
// one remap, so references between any of the cloned trees point at the copies and references
// to anything else stay as they are.
// Owned by: a value used for one copy. Thread: main thread only.

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SerializedFields.h"
#include "engine/scene/Transform.h"

namespace Engine {

class CopyRemap final : public FieldRemap {
 public:
  Object* Map(Object* source) const override {
    auto it = map_.find(source);
    return it != map_.end() ? it->second : source;
  }
  void Add(Object* source, Object* copy) { map_.emplace(source, copy); }
  void Reserve(std::size_t count) { map_.reserve(count); }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

class ObjectCopier {
 public:
  struct Pair {
    Component* source;
    Component* copy;
  };

  // The objects and components of a tree (the size a remap needs).
  static std::size_t CountObjects(const GameObject& root);

  // Builds the copies of one object and its subtree, with fields not yet copied.
  std::shared_ptr<GameObject> Clone(const GameObject& source);
  // Copies the fields of everything cloned so far, then tells each copy.
  void CopyFields();

  CopyRemap remap;
  std::vector<Pair> pairs;
};

}  // namespace Engine
