#include "engine/ui/VertexHelper.h"

#include <string>

#include "engine/render/Mesh.h"
#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxMeshVertices = 65000;

}  // namespace

VertexHelper::VertexHelper(const std::vector<UIVertex>& triangleStream) {
  AddUIVertexTriangleStream(triangleStream);
}

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

Color32 VertexHelper::ToColor32(Color color) { return Color32(color); }

// ---- Vertices ----

void VertexHelper::AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
  UIVertex vertex;
  vertex.position = position;
  vertex.color = color;
  vertex.uv0 = uv0;
  vertices_.push_back(vertex);
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1,
                           Vector3 normal, Vector4 tangent) {
  AddVert(position, color, uv0, uv1, Vector4(), Vector4(), normal, tangent);
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0, Vector4 uv1, Vector4 uv2,
                           Vector4 uv3, Vector3 normal, Vector4 tangent) {
  UIVertex vertex;
  vertex.position = position;
  vertex.color = color;
  vertex.uv0 = uv0;
  vertex.uv1 = uv1;
  vertex.uv2 = uv2;
  vertex.uv3 = uv3;
  vertex.normal = normal;
  vertex.tangent = tangent;
  vertices_.push_back(vertex);
}

UIVertex VertexHelper::PopulateUIVertex(std::int32_t index) const {
  if (index < 0 || index >= CurrentVertCount()) {
    throw IndexOutOfRangeError("VertexHelper::PopulateUIVertex: vertex " + std::to_string(index) +
                               " of " + std::to_string(CurrentVertCount()));
  }
  return vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, std::int32_t index) {
  if (index < 0 || index >= CurrentVertCount()) {
    throw IndexOutOfRangeError("VertexHelper::SetUIVertex: vertex " + std::to_string(index) +
                               " of " + std::to_string(CurrentVertCount()));
  }
  vertices_[static_cast<std::size_t>(index)] = vertex;
}

// ---- Triangles ----

void VertexHelper::AddTriangle(std::int32_t idx0, std::int32_t idx1, std::int32_t idx2) {
  for (const std::int32_t index : {idx0, idx1, idx2}) {
    if (index < 0 || index >= CurrentVertCount()) {
      throw ArgumentOutOfRangeError("VertexHelper::AddTriangle: index " + std::to_string(index) +
                                    " names none of the " + std::to_string(CurrentVertCount()) +
                                    " vertices");
    }
  }
  indices_.push_back(idx0);
  indices_.push_back(idx1);
  indices_.push_back(idx2);
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
  const std::int32_t start = CurrentVertCount();
  for (const UIVertex& vertex : quad) vertices_.push_back(vertex);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices,
                                     const std::vector<std::int32_t>& indices) {
  const auto count = static_cast<std::int32_t>(vertices.size());
  for (const std::int32_t index : indices) {
    if (index < 0 || index >= count) {
      throw ArgumentOutOfRangeError("VertexHelper::AddUIVertexStream: index " +
                                    std::to_string(index) + " names none of the " +
                                    std::to_string(count) + " vertices given");
    }
  }
  const std::int32_t start = CurrentVertCount();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (const std::int32_t index : indices) indices_.push_back(start + index);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  const std::size_t whole = stream.size() - stream.size() % 3;
  const std::int32_t start = CurrentVertCount();
  vertices_.insert(vertices_.end(), stream.begin(),
                   stream.begin() + static_cast<std::ptrdiff_t>(whole));
  for (std::size_t i = 0; i < whole; ++i) {
    indices_.push_back(start + static_cast<std::int32_t>(i));
  }
}

// ---- Reading it out ----

std::vector<UIVertex> VertexHelper::GetUIVertexStream() const {
  std::vector<UIVertex> stream;
  stream.reserve(indices_.size());
  for (const std::int32_t index : indices_) stream.push_back(vertices_[static_cast<std::size_t>(index)]);
  return stream;
}

void VertexHelper::FillMesh(Mesh& mesh) const {
  if (vertices_.size() > kMaxMeshVertices) {
    throw ArgumentError("VertexHelper::FillMesh: " + std::to_string(vertices_.size()) +
                        " vertices, a mesh holds at most " + std::to_string(kMaxMeshVertices));
  }
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  positions.reserve(vertices_.size());
  uv.reserve(vertices_.size());
  colors.reserve(vertices_.size());
  for (const UIVertex& vertex : vertices_) {
    positions.push_back(vertex.position);
    uv.emplace_back(vertex.uv0.x, vertex.uv0.y);
    colors.push_back(vertex.color);
  }
  // Triangles first go: the old ones may name vertices the new arrays lack.
  mesh.SetTriangles({}, 0, false);
  mesh.SetVertices(std::move(positions));
  mesh.SetUv(std::move(uv));
  mesh.SetColors(std::move(colors));
  mesh.SetTriangles(indices_, 0, true);
}

}  // namespace Engine
