#pragma once
// Engine::MeshFilter: hands a mesh to the MeshRenderer on the same object.
// Owned by: its GameObject; the copy Mesh() makes is owned by the filter (it lives as long as
// the filter's memory). Thread: main thread only.

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

class MeshFilter final : public Component {
  ENGINE_COMPONENT(MeshFilter, Component)
  ENGINE_FIELDS(sharedMesh_)

 public:
  MeshFilter() = default;

  // The mesh drawn, shared with whatever else uses it.
  Ref<Engine::Mesh> SharedMesh() const { return sharedMesh_; }
  void SetSharedMesh(Ref<Engine::Mesh> mesh) {
    SceneChanges::Mark();
    sharedMesh_ = std::move(mesh);
  }
  // This filter's own mesh: on first access (and whenever the shared mesh is no longer it) a
  // copy of the shared mesh (Mesh::Instantiate) named "<name> (Instance)", or a new empty mesh
  // without one, which becomes the shared mesh. Changing it changes this filter only.
  Ref<Engine::Mesh> Mesh();
  // Uses this mesh from now on as the filter's own (Mesh() answers it without a copy); the
  // filter does not own it.
  void SetMesh(Ref<Engine::Mesh> mesh);

 private:
  Ref<Engine::Mesh> sharedMesh_;
  Ref<Engine::Mesh> ownMesh_;
  std::vector<std::shared_ptr<Engine::Mesh>> ownedCopies_;
};

}  // namespace Engine
