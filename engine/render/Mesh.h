#pragma once
// Engine::Mesh: triangles built in code: vertex positions with optional uvs and colours, one
// list of triangle indices (submesh 0), and the box around the vertices.
// Owned by: whoever created it, through std::shared_ptr (Mesh::Instantiate hands the copy's
// ownership to the caller too); renderers and command buffers hold Refs. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math/Bounds.h"
#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneChanges.h"

namespace Engine {

class Mesh final : public Object {
 public:
  static std::shared_ptr<Mesh> Create(std::string name = "Mesh");
  // A copy of every array and the bounds, named "<name>(Clone)". ArgumentNullError for an
  // empty or destroyed original.
  static std::shared_ptr<Mesh> Instantiate(const Ref<Mesh>& original);

  // ---- Vertices ----
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  // Indices that then lie beyond the vertices are refused when the mesh is drawn.
  void SetVertices(std::vector<Vector3> vertices) {
    SceneChanges::Mark();
    vertices_ = std::move(vertices);
  }
  std::int32_t VertexCount() const { return static_cast<std::int32_t>(vertices_.size()); }
  // Empty, or one per vertex (ArgumentError otherwise). Missing uvs read as (0, 0), missing
  // colours as white.
  const std::vector<Vector2>& Uv() const { return uv_; }
  void SetUv(std::vector<Vector2> uv);
  const std::vector<Color>& Colors() const { return colors_; }
  void SetColors(std::vector<Color> colors);

  // ---- Triangles ----
  const std::vector<std::int32_t>& Triangles() const { return triangles_; }
  // Three indices per triangle, each within the vertices (ArgumentError otherwise); only
  // submesh 0 exists (ArgumentOutOfRangeError). With calculateBounds the bounds follow.
  void SetTriangles(std::vector<std::int32_t> triangles, std::int32_t submesh = 0,
                    bool calculateBounds = true);

  // ---- Bounds ----
  // The box around the vertices as of the last RecalculateBounds (or SetTriangles), or as set.
  Engine::Bounds Bounds() const { return bounds_; }
  void SetBounds(const Engine::Bounds& bounds) {
    SceneChanges::Mark();
    bounds_ = bounds;
  }
  void RecalculateBounds();

  // A hint for meshes rebuilt often; nothing changes here.
  void MarkDynamic() { dynamic_ = true; }
  bool IsDynamic() const { return dynamic_; }
  std::string TypeName() const override { return "Mesh"; }

  Mesh() = default;  // use Create; public only for make_shared

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::int32_t> triangles_;
  Engine::Bounds bounds_;
  bool dynamic_ = false;
};

}  // namespace Engine
