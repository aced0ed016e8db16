/*
 * Draws the mesh found through the MeshFilter on the same object, checking its indices and merging
 * positions, uvs and colours into one vertex array first.
 */
#include "engine/render/MeshRenderer.h"

#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Looked up anew on each call, so a swapped mesh shows at once; the pointer does not own the mesh.
const Mesh* MeshOf(const Component& renderer) {
  const Ref<MeshFilter> filter = renderer.GetComponent<MeshFilter>();
  return filter ? filter->SharedMesh().Get() : nullptr;
}

}  // namespace

Engine::Bounds MeshRenderer::DrawnLocalBounds() const {
  const Mesh* mesh = MeshOf(*this);
  return mesh != nullptr ? mesh->Bounds() : Renderer::DrawnLocalBounds();
}

bool MeshRenderer::HasSomethingToDraw() const {
  const Mesh* mesh = MeshOf(*this);
  return mesh != nullptr && !mesh->Triangles().empty();
}

void MeshRenderer::DrawScene(const SceneDrawContext& context) {
  // Dereferenced without a null check: this needs the live mesh that HasSomethingToDraw tests for.
  const Mesh& mesh = *MeshOf(*this);
  const std::vector<Vector3>& positions = mesh.Vertices();
  const std::vector<std::int32_t>& indices = mesh.Triangles();
  // All indices are checked before any vertex is built, so one bad index drops the whole mesh, not
  // just its triangle.
  for (const std::int32_t index : indices) {
    if (index < 0 || static_cast<std::size_t>(index) >= positions.size()) {
      Debug::LogError("MeshRenderer on '" + Name() + "': mesh '" + mesh.Name() + "' has index " +
                      std::to_string(index) + " outside its " + std::to_string(positions.size()) +
                      " vertices; not drawn");
      return;
    }
  }
  const std::vector<Vector2>& uv = mesh.Uv();
  const std::vector<Color>& colors = mesh.Colors();
  std::vector<VertexInput> vertices(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    vertices[i].position = positions[i];
    // SetVertices leaves uvs and colours alone, so their lengths can differ from the vertex count;
    // with 4 vertices and 3 uvs, the last vertex keeps VertexInput's default.
    if (i < uv.size()) vertices[i].uv = uv[i];
    if (i < colors.size()) vertices[i].color = colors[i];
  }
  DrawTriangles(context, vertices, indices, GetTransform()->LocalToWorldMatrix(),
                GetPropertyBlock(), "MeshRenderer '" + mesh.Name() + "'");
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::MeshRenderer)
