#pragma once
// SpriteTriangleMask: a rule that leaves chosen triangles of one sprite out of one renderer's
// glow (a weapon held in front of a body, a shadow under the feet). The rule remembers the
// sprite's geometry hash when it was made: once the sprite's mesh changes, its triangle
// numbers mean other triangles, so the glow builder no longer applies it.
// TriangleIslands lists the groups of connected triangles a rule's author picks from.
// Owned by: a plain value (kept in SpriteGlowTargets' settings). Thread: main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SerializedFields.h"

namespace Tarv::Core {

struct SpriteTriangleMask {
  ENGINE_STRUCT_FIELDS(renderer, sprite, geometryHash, hiddenTriangles)

  Engine::Ref<Engine::SpriteRenderer> renderer;
  Engine::Ref<Engine::Sprite> sprite;
  std::string geometryHash;
  // Triangle numbers (index in the triangle list / 3).
  std::vector<std::int32_t> hiddenTriangles;

  // A 128-bit hash of the sprite's vertices (x, y), then uvs (u, v), as 32-bit floats, then
  // its triangle indices as 32-bit integers, as 32 lower-case hex digits. Order matters:
  // swapping the vertex and uv lists changes it.
  static std::string GeometryHash(const Engine::Sprite& sprite);
  static std::string GeometryHash(std::span<const Engine::Vector2> vertices,
                                  std::span<const Engine::Vector2> uvs,
                                  std::span<const std::uint16_t> triangles);
  // The groups of triangles that share vertices, each with its triangle numbers ascending,
  // in the order of their first triangle.
  static std::vector<std::vector<std::int32_t>> TriangleIslands(const Engine::Sprite& sprite);
};

}  // namespace Tarv::Core
