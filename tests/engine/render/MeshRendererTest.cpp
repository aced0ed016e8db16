// MeshFilter and MeshRenderer through a camera into an 8 x 8 target (one world unit is one
// pixel, the camera at the origin looking along +z: world (x, y) is pixel (x + 4, y + 4)), and
// the scene pass's order among sprites for each of the renderer kinds drawn from meshes of
// their own (meshes, lines, particles).
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine {
namespace {

using RenderTests::PixelAt;
using RenderTests::ReadBack;

// Expected wherever no geometry lands: 51 is 0.2 of 255, so this has to match the background the
// camera clears to.
const Color32 kGrey{51, 51, 51, 255};
const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};

class MeshRendererTest : public testing::Test {
 protected:
  MeshRendererTest() {
    camera_ = world_.CreateWith<Camera>("Camera");
    RenderTests::AimAtTarget(*camera_, target_);
  }

  // A mesh renderer drawing `mesh` through a filter, on a new object.
  Ref<MeshRenderer> MakeMeshRenderer(const std::shared_ptr<Mesh>& mesh, std::string name = "Mesh") {
    // The filter gets a Ref made from the raw pointer, so the caller keeps its shared_ptr until
    // the last Render() that should show the mesh. The renderer reaches the mesh through the
    // filter on the same object.
    Ref<GameObject> object = world_.CreateObject(std::move(name));
    object->AddComponent<MeshFilter>()->SetSharedMesh(Ref<Mesh>(mesh.get()));
    return object->AddComponent<MeshRenderer>();
  }

  std::vector<Color32> Render() {
    camera_->Render();
    return ReadBack(target_);
  }

  Orlith::Testing::TestWorld world_;
  std::shared_ptr<RenderTexture> target_ = RenderTexture::Create(8, 8, 0);
  Ref<Camera> camera_;
};

// The lower-left half of the target: a right triangle with its corner at (-4, -4).
std::shared_ptr<Mesh> LowerLeftTriangle(Color colour = Color::White()) {
  return RenderTests::MakeMesh({{-4, -4, 0}, {4, -4, 0}, {-4, 4, 0}}, {0, 1, 2},
                               {colour, colour, colour});
}

TEST_F(MeshRendererTest, ItDrawsTheFiltersMeshPlacedByTheTransformWithItsMaterial) {
  struct Case {
    std::string name;
    Vector3 position;
    bool redMaterial;  // else the default look with the mesh's green vertex colours
    Color32 colour;
  };
  const Case cases[] = {
      {"default look", {}, false, kGreen},
      {"moved right by two", {2, 0, 0}, false, kGreen},
      // Sprites/Default: the vertex colour (white here) times the material's colour.
      {"material colour", {}, true, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The vertex colours are white when the material is red because the shader multiplies the two:
    // green (0, 1, 0) times red (1, 0, 0) would come out black.
    auto mesh = LowerLeftTriangle(c.redMaterial ? Color::White() : Color(0, 1, 0, 1));
    Ref<MeshRenderer> renderer = MakeMeshRenderer(mesh);
    renderer->GetTransform()->SetPosition(c.position);
    std::shared_ptr<Material> material;
    if (c.redMaterial) {
      material = Material::Create(Shader::Find(BuiltinShaders::kSpriteDefault));
      material->SetColor(Color(1, 0, 0, 1));
      renderer->SetSharedMaterial(material);
    }
    const std::vector<Color32> pixels = Render();
    // A pixel's centre is half a unit in from its corner, so without a shift the pixels with x + y
    // = 7 have their centres exactly on the hypotenuse and stay grey. With a shift of 2, row 0 is
    // filled from column 2 to 7, the target's edge cutting off the rest, and row 6 has column 2
    // alone.
    const int shift = static_cast<int>(c.position.x);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // Centres on the hypotenuse lie on an edge running up-left: outside.
        const bool inside = x >= shift && (x - shift) + y < 7;
        EXPECT_EQ(PixelAt(pixels, 8, x, y), inside ? c.colour : kGrey) << x << "," << y;
      }
    }
    const Bounds bounds = renderer->Bounds();
    EXPECT_EQ(bounds.Min(), Vector3(-4.0f + c.position.x, -4.0f, 0.0f));
    EXPECT_EQ(bounds.Max(), Vector3(4.0f + c.position.x, 4.0f, 0.0f));
    // Without this the earlier triangle would still be in the scene: the unmoved green one would
    // fill pixels in columns 0 and 1 of the moved case, which have to be grey.
    Object::DestroyImmediate(renderer->GetGameObject());
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// Triangles are dropped one by one, not the mesh as a whole: indices 1, 4, 6 reach the infinite
// vertex and 1, 5, 6 the NaN one, while the first two triangles of the same mesh still draw. The
// failure count stays at zero, so such a vertex isn't treated as an error.
TEST_F(MeshRendererTest, TrianglesWithANonFiniteVertexDrawNothingAndTheRestDraws) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Left quad (x -4..0) good; the right one's triangles each use a broken vertex.
  auto mesh = RenderTests::MakeMesh(
      {{-4, -4, 0}, {0, -4, 0}, {0, 4, 0}, {-4, 4, 0}, {inf, -4, 0}, {4, nan, 0}, {4, 4, 0}},
      {0, 1, 2, 0, 2, 3, 1, 4, 6, 1, 5, 6}, std::vector<Color>(7, Color(0, 1, 0, 1)));
  MakeMeshRenderer(mesh);
  const std::vector<Color32> pixels = Render();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(PixelAt(pixels, 8, x, y), x < 4 ? kGreen : kGrey) << x << "," << y;
    }
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

// A bad index, unlike a non-finite vertex, is logged as an error that names the object and the
// index. The red triangle would have covered pixel (0, 0); the green quad covers columns and rows
// 4 to 7, so (6, 6) shows that the pass went on.
TEST_F(MeshRendererTest, AMeshWhoseIndicesNoLongerFitIsRefusedAndTheSceneStillDraws) {
  auto broken = LowerLeftTriangle(Color(1, 0, 0, 1));
  // SetTriangles refuses an index beyond the vertices, so the mismatch is made afterwards:
  // SetVertices accepts a shorter list and leaves the old triangles in place, and the error comes
  // when the mesh is drawn.
  broken->SetVertices({{-4, -4, 0}, {4, -4, 0}});  // index 2 now points past the vertices
  MakeMeshRenderer(broken, "Broken");
  auto good = RenderTests::MakeMesh({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
                                    {0, 1, 2, 0, 2, 3}, std::vector<Color>(4, Color(0, 1, 0, 1)));
  MakeMeshRenderer(good, "Good");
  const std::vector<Color32> pixels = Render();
  EXPECT_EQ(PixelAt(pixels, 8, 0, 0), kGrey);
  EXPECT_EQ(PixelAt(pixels, 8, 6, 6), kGreen);
  EXPECT_TRUE(world_.Logged(LogType::Error, "Broken"));
  EXPECT_TRUE(world_.Logged(LogType::Error, "index 2"));
}

// A missing filter and a filter with no mesh are both ordinary states: the target keeps its
// background, no failure is counted, and the lone renderer's bounds are a box of no size at the
// origin.
TEST_F(MeshRendererTest, WithoutAFilterOrAMeshNothingIsDrawn) {
  Ref<MeshRenderer> alone = world_.CreateWith<MeshRenderer>("Alone");
  Ref<GameObject> empty = world_.CreateObject("Empty filter");
  empty->AddComponent<MeshFilter>();
  empty->AddComponent<MeshRenderer>();
  const std::vector<Color32> pixels = Render();
  for (const Color32& pixel : pixels) EXPECT_EQ(pixel, kGrey);
  EXPECT_EQ(alone->Bounds(), Bounds(Vector3::Zero(), Vector3::Zero()));
  EXPECT_EQ(world_.FailureCount(), 0u);
}

TEST_F(MeshRendererTest, TheFiltersOwnMeshIsACopyTheSharedOneNeverSeesChanged) {
  auto shared = LowerLeftTriangle(Color(0, 1, 0, 1));
  shared->SetName("Triangle");
  Ref<MeshRenderer> renderer = MakeMeshRenderer(shared);
  Ref<MeshFilter> filter = renderer->GetComponent<MeshFilter>();
  // The first call to Mesh() copies the shared mesh and puts the copy in its place in the filter,
  // so from then on SharedMesh() returns the copy too and the renderer draws it.
  Ref<Mesh> own = filter->Mesh();
  ASSERT_TRUE(own);
  EXPECT_NE(own.Get(), shared.get());
  EXPECT_EQ(own->Name(), "Triangle (Instance)");
  EXPECT_EQ(filter->SharedMesh(), own);
  EXPECT_EQ(filter->Mesh(), own);  // once made, it is kept
  own->SetColors(std::vector<Color>(3, Color(1, 0, 0, 1)));
  EXPECT_EQ(shared->Colors().front(), Color(0, 1, 0, 1));
  EXPECT_EQ(PixelAt(Render(), 8, 0, 0), kRed);

  // A mesh set as its own is used as it is.
  auto mine = LowerLeftTriangle();
  filter->SetMesh(Ref<Mesh>(mine.get()));
  EXPECT_EQ(filter->Mesh().Get(), mine.get());
  // Without any mesh, its own is a new empty one.
  Ref<MeshFilter> bare = world_.CreateWith<MeshFilter>("Bare");
  ASSERT_TRUE(bare->Mesh());
  EXPECT_EQ(bare->Mesh()->VertexCount(), 0);
}

TEST_F(MeshRendererTest, ContentKeepsTheShadowAndProbeSwitches) {
  // The JSON gives shadow values that differ from a new renderer's, so a loader that skipped them
  // would fail here; the fresh renderer further down shows the defaults, On and true. A null
  // sharedMesh still leaves a filter on the object.
  Ref<GameObject> object = world_.InstantiateJson(R"({"objects": [{"name": "Quad", "components": [
      {"type": "MeshFilter", "fields": {"sharedMesh": null}},
      {"type": "MeshRenderer", "fields": {"sortingOrder": 2, "shadowCastingMode": 0,
          "receiveShadows": false, "lightProbeUsage": 0, "reflectionProbeUsage": 0}}]}]})");
  Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
  ASSERT_TRUE(renderer);
  ASSERT_TRUE(object->GetComponent<MeshFilter>());
  EXPECT_EQ(renderer->SortingOrder(), 2);
  EXPECT_EQ(renderer->ShadowCastingMode(), ShadowCastingMode::Off);
  EXPECT_FALSE(renderer->ReceiveShadows());
  EXPECT_EQ(renderer->LightProbeUsage(), LightProbeUsage::Off);
  EXPECT_EQ(renderer->ReflectionProbeUsage(), ReflectionProbeUsage::Off);
  Ref<MeshRenderer> fresh = world_.CreateWith<MeshRenderer>("Fresh");
  EXPECT_EQ(fresh->ShadowCastingMode(), ShadowCastingMode::On);
  EXPECT_TRUE(fresh->ReceiveShadows());
}

// A green drawing of each kind over the target's centre (x and y -2..2).
struct KindCase {
  std::string name;
  // `meshes` keeps what the drawing needs alive for the test.
  std::function<Ref<Renderer>(Orlith::Testing::TestWorld&, std::vector<std::shared_ptr<Mesh>>&)>
      make;
};

// Each maker returns a Ref to the base type, so the sorting test can treat them alike. The mesh
// covers pixels 2 to 5 both ways, the line rows 3 and 4, the particle pixels 3 and 4 both ways.
// Pixels (3, 3) and (4, 4) are common to them, so the test reads those two.
const KindCase kKinds[] = {
    {"mesh",
     [](Orlith::Testing::TestWorld& world,
        std::vector<std::shared_ptr<Mesh>>& meshes) -> Ref<Renderer> {
       auto mesh =
           RenderTests::MakeMesh({{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}},
                                 {0, 1, 2, 0, 2, 3}, std::vector<Color>(4, Color(0, 1, 0, 1)));
       // The filter is given just a Ref, so without this entry the mesh would go when the lambda
       // returns, before anything is drawn.
       meshes.push_back(mesh);
       Ref<GameObject> object = world.CreateObject("Mesh");
       object->AddComponent<MeshFilter>()->SetSharedMesh(Ref<Mesh>(mesh.get()));
       return object->AddComponent<MeshRenderer>();
     }},
    {"line",
     [](Orlith::Testing::TestWorld& world, std::vector<std::shared_ptr<Mesh>>&) -> Ref<Renderer> {
       Ref<LineRenderer> line = world.CreateWith<LineRenderer>("Line");
       line->SetPositions(std::vector<Vector3>{{-2, 0, 0}, {2, 0, 0}});
       line->SetStartWidth(2.0f);
       line->SetEndWidth(2.0f);
       line->SetStartColor(Color(0, 1, 0, 1));
       line->SetEndColor(Color(0, 1, 0, 1));
       return line;
     }},
    {"particles",
     [](Orlith::Testing::TestWorld& world, std::vector<std::shared_ptr<Mesh>>&) -> Ref<Renderer> {
       Ref<GameObject> object = world.CreateObject("Sparks");
       Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
       system->Main().startSpeed = 0.0f;
       system->Main().startSize = 2.0f;
       system->Main().startColor = Color(0, 1, 0, 1);
       system->Emission().rateOverTime = 0.0f;
       system->Emission().bursts = {{0.0f, 1}};
       system->Shape().enabled = false;
       Ref<ParticleSystemRenderer> renderer = object->AddComponent<ParticleSystemRenderer>();
       // The burst goes off as time advances, so this step has to come before the draw for a
       // particle to exist.
       system->Simulate(0.1f, true, true, false);
       return renderer;
     }},
};

TEST_F(MeshRendererTest, EachKindSortsAmongSpritesByLayerAndOrder) {
  auto white = Texture2D::Create(4, 4, "white");
  white->SetPixels32(std::vector<Color32>(16, Color32(255, 255, 255, 255)));
  white->Apply();
  auto square = Sprite::Create(white, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 1.0f);
  for (const KindCase& kind : kKinds) {
    // The sprite keeps its default sorting order, so -1 puts the other drawing behind it (red
    // shows) and 1 puts it in front (green shows). Everything lies at z = 0, which leaves the
    // order to decide.
    for (const int order : {-1, 1}) {
      SCOPED_TRACE(kind.name + " at order " + std::to_string(order));
      Ref<SpriteRenderer> sprite = world_.CreateWith<SpriteRenderer>("Sprite");
      sprite->SetSprite(Ref<Sprite>(square.get()));
      sprite->SetColor(Color(1, 0, 0, 1));
      std::vector<std::shared_ptr<Mesh>> meshes;
      Ref<Renderer> other = kind.make(world_, meshes);
      other->SetSortingOrder(order);
      const std::vector<Color32> pixels = Render();
      EXPECT_EQ(PixelAt(pixels, 8, 4, 4), order > 0 ? kGreen : kRed);
      EXPECT_EQ(PixelAt(pixels, 8, 3, 3), order > 0 ? kGreen : kRed);
      // Both go before the next round; a green drawing left at order 1 would hide the red expected
      // from the next kind at order -1.
      Object::DestroyImmediate(sprite->GetGameObject());
      Object::DestroyImmediate(other->GetGameObject());
    }
  }
  EXPECT_EQ(world_.FailureCount(), 0u);
}

}  // namespace
}  // namespace Engine
