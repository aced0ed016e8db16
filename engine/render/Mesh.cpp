/*
 * Builds, copies and validates meshes. Vertices have to be set first, because uvs, colours and
 * triangle indices are checked against the vertex count at the moment they are set. A rejected
 * array throws before anything is stored, so the mesh keeps its previous data. Setting triangles
 * normally refreshes the bounds as well.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/runtime/Errors.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {
namespace {

// An empty array passes for any vertex count, which is how uvs or colours are removed. With 4
// vertices, 0 or 4 values pass and 3 throw.
template <class T>
void CheckPerVertex(const std::vector<T>& values, std::size_t vertexCount, const char* what,
                    const std::string& mesh) {
  if (!values.empty() && values.size() != vertexCount) {
    throw ArgumentError(std::string("Mesh '") + mesh + "': " + std::to_string(values.size()) + " " +
                        what + " given for " + std::to_string(vertexCount) + " vertices");
  }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetName(std::move(name));
  return mesh;
}

std::shared_ptr<Mesh> Mesh::Instantiate(const Ref<Mesh>& original) {
  const Mesh* source = original.Get();
  if (source == nullptr) {
    throw ArgumentNullError(original.IsAssigned() ? "Mesh::Instantiate: the mesh has been destroyed"
                                                  : "Mesh::Instantiate: no mesh given");
  }
  auto copy = Create(source->Name() + "(Clone)");
  // Direct assignment skips the setters' checks and keeps bounds that were set by hand, since
  // nothing is recalculated.
  copy->vertices_ = source->vertices_;
  copy->uv_ = source->uv_;
  copy->colors_ = source->colors_;
  copy->triangles_ = source->triangles_;
  copy->bounds_ = source->bounds_;
  copy->dynamic_ = source->dynamic_;
  return copy;
}

void Mesh::SetUv(std::vector<Vector2> uv) {
  SceneChanges::Mark();
  CheckPerVertex(uv, vertices_.size(), "uvs", Name());
  uv_ = std::move(uv);
}

void Mesh::SetColors(std::vector<Color> colors) {
  SceneChanges::Mark();
  CheckPerVertex(colors, vertices_.size(), "colours", Name());
  colors_ = std::move(colors);
}

void Mesh::SetTriangles(std::vector<std::int32_t> triangles, std::int32_t submesh,
                        bool calculateBounds) {
  SceneChanges::Mark();
  if (submesh != 0) {
    throw ArgumentOutOfRangeError("Mesh '" + Name() + "': submesh " + std::to_string(submesh) +
                                  " does not exist; a mesh has submesh 0 only");
  }
  if (triangles.size() % 3 != 0) {
    throw ArgumentError("Mesh '" + Name() + "': " + std::to_string(triangles.size()) +
                        " indices do not make whole triangles");
  }
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    // With 4 vertices, indices 0 to 3 pass and 4 throws; without vertices only an empty list is
    // accepted.
    if (triangles[i] < 0 || static_cast<std::size_t>(triangles[i]) >= vertices_.size()) {
      throw ArgumentError("Mesh '" + Name() + "': index " + std::to_string(triangles[i]) + " (at " +
                          std::to_string(i) + ") is outside the " +
                          std::to_string(vertices_.size()) + " vertices");
    }
  }
  triangles_ = std::move(triangles);
  if (calculateBounds) RecalculateBounds();
}

void Mesh::RecalculateBounds() {
  // A vertex that is not finite draws nothing, so it has no place in the box either (it
  // would make every bound NaN or infinite).
  const auto finite = [](const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
  };
  bool any = false;
  Engine::Bounds box;
  for (const Vector3& vertex : vertices_) {
    if (!finite(vertex)) continue;
    if (!any) {
      // The first finite vertex seeds a box of zero size, so vertices at x = 5 and x = 7 span 5 to
      // 7 and nothing else widens the box.
      box = Engine::Bounds(vertex, Vector3::Zero());
      any = true;
    } else {
      box.Encapsulate(vertex);
    }
  }
  // Without a finite vertex the bounds go back to the default box instead of keeping stale values.
  bounds_ = any ? box : Engine::Bounds();
}

}  // namespace Engine
