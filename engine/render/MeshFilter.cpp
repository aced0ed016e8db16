/*
 * Gives a filter its own mesh on demand, copying the shared one only when it is not already the
 * filter's own.
 */
#include "engine/render/MeshFilter.h"

#include "engine/scene/SceneChanges.h"

namespace Engine {

Ref<Engine::Mesh> MeshFilter::Mesh() {
  if (ownMesh_ && sharedMesh_ == ownMesh_) return ownMesh_;
  std::shared_ptr<Engine::Mesh> copy;
  if (sharedMesh_) {
    copy = Engine::Mesh::Instantiate(sharedMesh_);
    copy->SetName(sharedMesh_->Name() + " (Instance)");
  } else {
    copy = Engine::Mesh::Create();
  }
  // Earlier copies stay in the list, so replacing the shared mesh does not free them.
  ownedCopies_.push_back(copy);
  ownMesh_ = Ref<Engine::Mesh>(copy.get());
  sharedMesh_ = ownMesh_;
  return ownMesh_;
}

void MeshFilter::SetMesh(Ref<Engine::Mesh> mesh) {
  SceneChanges::Mark();
  ownMesh_ = mesh;
  sharedMesh_ = std::move(mesh);
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::MeshFilter)
