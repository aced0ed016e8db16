/*
 * Checks a mesh as plain data, with no camera or drawing: what the setters accept and refuse, when
 * the bounds follow the vertices, and whether a copy is independent of its source. Vertices go in
 * first, since the colours, texture coordinates and triangle indices set afterwards are checked
 * against their number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/runtime/Errors.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Mesh;
using Engine::Vector2;
using Engine::Vector3;

TEST(MeshTest, VerticesUvsColoursAndTrianglesMakeAMeshWithItsBounds) {
  Orlith::Testing::TestWorld world;
  auto mesh = Mesh::Create("strip");
  EXPECT_EQ(mesh->Name(), "strip");
  mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 3}});
  EXPECT_EQ(mesh->VertexCount(), 4);
  mesh->SetUv({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  mesh->SetColors(std::vector<Engine::Color>(4, Engine::Color::Red()));
  mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  EXPECT_EQ(mesh->Triangles().size(), 6u);
  EXPECT_EQ(mesh->Bounds(), Engine::Bounds(Vector3(1, 0.5f, 1.5f), Vector3(2, 1, 3)));
  // New vertices leave the stored box as it was; RecalculateBounds() brings it up to date. Bounds
  // takes a centre and a size: x from -1 to 2 gives centre 0.5 and size 3.
  mesh->SetVertices({{-1, -1, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
  EXPECT_EQ(mesh->Bounds(),
            Engine::Bounds(Vector3(1, 0.5f, 1.5f), Vector3(2, 1, 3)));  // until asked
  mesh->RecalculateBounds();
  EXPECT_EQ(mesh->Bounds(), Engine::Bounds(Vector3(0.5f, 0, 0), Vector3(3, 2, 0)));
  // A vertex that is not finite (it draws nothing) stays out of the box.
  mesh->SetVertices({{-1, -1, 0}, {2, 0, 0}, {std::nanf(""), 1, 0}, {0, 1, INFINITY}});
  mesh->RecalculateBounds();
  EXPECT_EQ(mesh->Bounds(), Engine::Bounds(Vector3(0.5f, -0.5f, 0), Vector3(3, 1, 0)));
  mesh->MarkDynamic();
  EXPECT_TRUE(mesh->IsDynamic());

  // With four vertices, per-vertex lists must have four entries and indices must lie in 0 to 3, so
  // 4 is the first one refused.
  EXPECT_THROW(mesh->SetUv({{0, 0}}), Engine::ArgumentError);
  EXPECT_THROW(mesh->SetColors(std::vector<Engine::Color>(5)), Engine::ArgumentError);
  EXPECT_THROW(mesh->SetTriangles({0, 1, 4}), Engine::ArgumentError);
  EXPECT_THROW(mesh->SetTriangles({0, 1, -1}), Engine::ArgumentError);
  EXPECT_THROW(mesh->SetTriangles({0, 1, 2}, 1), Engine::ArgumentOutOfRangeError);
  EXPECT_EQ(mesh->Triangles().size(), 6u);  // refused sets change nothing
}

TEST(MeshTest, InstantiateMakesAnIndependentCopyOwnedByTheCaller) {
  Orlith::Testing::TestWorld world;
  auto original = Mesh::Create("quad");
  original->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  original->SetUv({{0, 0}, {1, 0}, {1, 1}});
  original->SetTriangles({0, 1, 2});
  std::shared_ptr<Mesh> copy = Mesh::Instantiate(original);
  EXPECT_EQ(copy->Name(), "quad(Clone)");
  EXPECT_NE(copy->GetInstanceID(), original->GetInstanceID());
  EXPECT_EQ(copy->Vertices(), original->Vertices());
  EXPECT_EQ(copy->Uv(), original->Uv());
  EXPECT_EQ(copy->Triangles(), original->Triangles());
  EXPECT_EQ(copy->Bounds(), original->Bounds());
  copy->SetVertices({{5, 5, 5}, {1, 0, 0}, {1, 1, 0}});
  EXPECT_EQ(original->Vertices().front(), Vector3(0, 0, 0));
  // Destroying ends the mesh for the engine while the shared_ptr still holds its memory, so get()
  // is a valid pointer that Instantiate treats as null.
  Engine::Object::DestroyImmediate(Engine::Ref<Mesh>(original));
  EXPECT_THROW(Mesh::Instantiate(original.get()), Engine::ArgumentNullError);
}

}  // namespace
