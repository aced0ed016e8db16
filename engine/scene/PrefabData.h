#pragma once
// Engine::PrefabData: a prefab or a scene read from its JSON document (docs/content-format.md):
// trees of GameObjects with their components and declared fields, references inside the
// document by local id and to assets by guid. The trees are held as inert templates (in no
// scene, never active, no messages); Instantiate copies them into the world, and a scene
// builder made from the data puts copies of every root into the scene being built.
// Owned by: whoever loaded it (the content system's cache, a test); its templates are its own.
// Thread: main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

class PrefabData final : public Object {
 public:
  // Finds the asset a {"guid": ...} reference names; answers an empty Ref (or throws) when
  // there is none. Without a resolver, guid references are a FormatError.
  using AssetResolver = std::function<Ref<Object>(std::string_view guid)>;

  // Reads a document. Every error is a FormatError naming the place in the document
  // ("objects[0].children[1].components[0].fields.speed: expected a number, found a text").
  static std::shared_ptr<PrefabData> FromJson(std::string_view json, std::string name = "Prefab",
                                              const AssetResolver& resolver = {});
  // Reads a document already in the data model (what FromJson parses the text into, and what
  // PrefabBuilder writes), by the same rules and with the same errors.
  static std::shared_ptr<PrefabData> FromDocument(const FieldValue& document,
                                                  std::string name = "Prefab",
                                                  const AssetResolver& resolver = {});

  // ---- Queries ----
  std::vector<Ref<GameObject>> Roots() const;
  // The single root of a prefab; InvalidOperationError when the document has another count.
  Ref<GameObject> Root() const;
  std::string TypeName() const override { return "PrefabData"; }

  // ---- Use ----
  // Copies every root into the scene being built (or the active scene), keeping the names
  // the data gives; answers the copies. The document is copied as one, so a reference from
  // one root to another points at the other's copy; the roots wake in document order, each
  // before the next is placed.
  std::vector<Ref<GameObject>> InstantiateRoots() const;
  // A builder for SceneManager: the scene gets copies of every root. Keeps the data alive.
  SceneBuilder MakeSceneBuilder() const;

  // ---- Dumps (tests, diagnostics) ----
  // The tree in the document format: every object and component gets a local id in
  // hierarchy order, references inside the tree are {"ref": id}, others {"name", "type"}.
  static std::string Dump(const Ref<GameObject>& root);
  // One component: {"type": ..., "fields": {...}}, references as {"name", "type"}.
  static std::string DumpComponent(const Ref<Component>& component);

  PrefabData();  // use FromJson; public only for make_shared
  ~PrefabData() override;

 private:
  class Reader;
  class Writer;

  std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace Engine
