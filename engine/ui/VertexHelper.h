#pragma once
// Engine::VertexHelper: the mesh a graphic builds and its mesh effects change: a list of
// vertices and a list of triangles (three indices each). Colours given as Color become 8
// bits per channel by clamping to 0..1, multiplying by 255 and rounding.
// Owned by: a plain value (the graphic's rebuild makes one). Thread: main thread only.

#include <cstdint>
#include <vector>

#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Color32.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Math/Vector4.h"
#include "engine/ui/UIVertex.h"

namespace Engine {

class Mesh;

class VertexHelper {
 public:
  VertexHelper() = default;
  // Starts from a triangle list (three vertices per triangle), as AddUIVertexTriangleStream.
  explicit VertexHelper(const std::vector<UIVertex>& triangleStream);

  void Clear();
  std::int32_t CurrentVertCount() const { return static_cast<std::int32_t>(vertices_.size()); }
  std::int32_t CurrentIndexCount() const { return static_cast<std::int32_t>(indices_.size()); }

  // ---- Vertices ----
  void AddVert(const UIVertex& vertex);
  void AddVert(Vector3 position, Color32 color, Vector4 uv0);
  void AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    AddVert(position, color, Vector4{uv0.x, uv0.y, 0.0f, 0.0f});
  }
  void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector3 normal,
               Vector4 tangent);
  void AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector4 uv2,
               Vector4 uv3, Vector3 normal, Vector4 tangent);
  // IndexOutOfRangeError outside 0..CurrentVertCount() - 1.
  UIVertex PopulateUIVertex(std::int32_t index) const;
  void SetUIVertex(const UIVertex& vertex, std::int32_t index);

  // ---- Triangles ----
  // ArgumentOutOfRangeError when an index names no vertex (yet).
  void AddTriangle(std::int32_t idx0, std::int32_t idx1, std::int32_t idx2);
  // Four vertices and the two triangles (0, 1, 2) and (2, 3, 0) of a quad.
  void AddUIVertexQuad(const UIVertex (&quad)[4]);
  // Vertices and their indices as given. ArgumentOutOfRangeError for an index that names
  // none of the given vertices.
  void AddUIVertexStream(const std::vector<UIVertex>& vertices,
                         const std::vector<std::int32_t>& indices);
  // A triangle list (three vertices per triangle; a trailing partial triangle is ignored).
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  // ---- Reading it out ----
  // The triangle list: three vertices per triangle, in triangle order.
  std::vector<UIVertex> GetUIVertexStream() const;
  void GetUIVertexStream(std::vector<UIVertex>& stream) const { stream = GetUIVertexStream(); }
  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  const std::vector<std::int32_t>& Indices() const { return indices_; }
  // Replaces the mesh's vertices, colours, uvs (uv0's x, y: the only set Mesh keeps) and
  // triangles with these. ArgumentError when there are more than 65000 vertices.
  void FillMesh(Mesh& mesh) const;

  // Colour conversion of this helper: clamp to 0..1, × 255, round.
  static Color32 ToColor32(Color color);

 private:
  std::vector<UIVertex> vertices_;
  std::vector<std::int32_t> indices_;
};

}  // namespace Engine
