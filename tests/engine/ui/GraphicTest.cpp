#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaterialModifier.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/GraphicTestSupport.h"

namespace Engine::UiTests {
namespace {

std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Moves every vertex by an offset and journals its name.
class ShiftEffect final : public BaseMeshEffect {
  ENGINE_COMPONENT(ShiftEffect, BaseMeshEffect)

 public:
  ShiftEffect() = default;
  std::string tag;
  Vector3 offset;

  void ModifyMesh(VertexHelper& vh) override {
    Journal().push_back("effect " + tag + " saw " + std::to_string(vh.CurrentVertCount()));
    for (std::int32_t i = 0; i < vh.CurrentVertCount(); ++i) {
      UIVertex v = vh.PopulateUIVertex(i);
      v.position = v.position + offset;
      vh.SetUIVertex(v, i);
    }
  }
};

// Doubles the mesh: a copy of each triangle after the originals.
class DoubleEffect final : public BaseMeshEffect {
  ENGINE_COMPONENT(DoubleEffect, BaseMeshEffect)

 public:
  DoubleEffect() = default;
  void ModifyMesh(VertexHelper& vh) override {
    Journal().push_back("double saw " + std::to_string(vh.CurrentVertCount()));
    std::vector<UIVertex> stream = vh.GetUIVertexStream();
    vh.AddUIVertexTriangleStream(stream);
  }
};

// Answers its own material, journaling what it was given.
class SwapMaterial final : public Behaviour, public MaterialModifier {
  ENGINE_COMPONENT(SwapMaterial, Behaviour)

 public:
  SwapMaterial() = default;
  std::shared_ptr<Material> own;

  Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial) override {
    Journal().push_back(Name() + " got " + (baseMaterial ? baseMaterial->Name() : "none"));
    return Enabled() ? Ref<Material>(own) : baseMaterial;
  }
};

std::shared_ptr<Material> NamedMaterial(const std::string& name) {
  auto material = Material::Create(Graphic::DefaultGraphicMaterial());
  material->SetName(name);
  return material;
}

class GraphicTest : public GraphicFixture {
 protected:
  GraphicTest() { Journal().clear(); }
};

// ---- VertexHelper ----

TEST(VertexHelperTest, ColoursBecomeBytesByClampTimes255AndRound) {
  struct Case {
    float value;
    std::uint8_t expected;
  };
  const Case cases[] = {{0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {0.2f, 51},  {0.7f, 178},
                        {0.003f, 1}, {1.5f, 255}, {-0.25f, 0}, {0.998f, 254}};
  for (const Case& c : cases) {
    const Color32 color = VertexHelper::ToColor32(Color{c.value, c.value, c.value, c.value});
    EXPECT_EQ(color.r, c.expected) << c.value;
    EXPECT_EQ(color.a, c.expected) << c.value;
  }
}

TEST(VertexHelperTest, VerticesAndTrianglesComeOutAsATriangleStreamAndFillAMesh) {
  VertexHelper vh;
  const Color32 red(255, 0, 0, 255);
  vh.AddVert(Vector3{0, 0, 0}, red, Vector2{0, 0});
  vh.AddVert(Vector3{0, 10, 0}, red, Vector2{0, 1});
  vh.AddVert(Vector3{10, 10, 0}, red, Vector4{1, 1, 0, 0});
  UIVertex full;
  full.position = {10, 0, 0};
  full.uv3 = {7, 8, 9, 10};
  vh.AddVert(full);
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
  EXPECT_THROW(vh.AddTriangle(0, 1, 4), ArgumentOutOfRangeError);
  EXPECT_EQ(vh.CurrentVertCount(), 4);
  EXPECT_EQ(vh.CurrentIndexCount(), 6);

  const std::vector<UIVertex> stream = vh.GetUIVertexStream();
  ASSERT_EQ(stream.size(), 6u);
  EXPECT_EQ(stream[2].position, (Vector3{10, 10, 0}));
  EXPECT_EQ(stream[3].position, (Vector3{10, 10, 0}));
  EXPECT_EQ(stream[4].uv3, (Vector4{7, 8, 9, 10}));
  EXPECT_EQ(stream[5].color, red);

  // A stream read back in is the same triangles; a trailing part-triangle is dropped.
  std::vector<UIVertex> partial = stream;
  partial.push_back(full);
  VertexHelper copy(partial);
  EXPECT_EQ(copy.CurrentVertCount(), 6);
  EXPECT_EQ(copy.GetUIVertexStream(), stream);

  auto mesh = Mesh::Create();
  mesh->SetVertices(std::vector<Vector3>(40));
  mesh->SetTriangles({0, 39, 20});
  vh.FillMesh(*mesh);
  EXPECT_EQ(mesh->VertexCount(), 4);
  EXPECT_EQ(mesh->Triangles(), (std::vector<std::int32_t>{0, 1, 2, 2, 3, 0}));
  EXPECT_EQ(mesh->Uv()[1], (Vector2{0, 1}));
  EXPECT_FLOAT_EQ(mesh->Colors()[0].g, 0.0f);
  EXPECT_FLOAT_EQ(mesh->Colors()[3].g, 1.0f);  // the default white vertex
  EXPECT_FLOAT_EQ(mesh->Bounds().Max().y, 10.0f);

  vh.Clear();
  EXPECT_EQ(vh.CurrentVertCount(), 0);
  EXPECT_TRUE(vh.GetUIVertexStream().empty());
}

// ---- Dirty marking ----

TEST_F(GraphicTest, ChangesAreBuiltOnceAtTheNextCanvasUpdateAndAnIdleFrameBuildsNothing) {
  Ref<CountingGraphic> graphic = Make<CountingGraphic>("Graphic", {100, 40});
  EXPECT_EQ(graphic->populated, 0);  // enabling marks it; nothing is built yet
  world_.Step();
  EXPECT_EQ(graphic->populated, 1);
  EXPECT_EQ(graphic->MaterialRebuildCount(), 1);
  EXPECT_EQ(QuadsOf(graphic->Vertices()).size(), 1u);

  const CanvasUpdateCounters before = CanvasUpdateRegistry::Counters();
  const std::int64_t listsBefore = CanvasDrawList::BuildCount();
  world_.StepFrames(3);
  EXPECT_EQ(graphic->populated, 1);
  EXPECT_EQ(graphic->MaterialRebuildCount(), 1);
  EXPECT_EQ(CanvasUpdateRegistry::Counters().rebuilds, before.rebuilds);
  EXPECT_EQ(CanvasDrawList::BuildCount(), listsBefore);

  // Several changes in one frame: one build, current after the update.
  graphic->SetColor(Color{1, 0, 0, 1});
  graphic->SetColor(Color{0, 0, 1, 0.5f});
  graphic->SetVerticesDirty();
  EXPECT_EQ(graphic->Vertices()[0].color, Color32(255, 255, 255, 255));
  world_.Step();
  EXPECT_EQ(graphic->populated, 2);
  EXPECT_EQ(graphic->MaterialRebuildCount(), 1);  // a colour is no material change
  EXPECT_EQ(graphic->Vertices()[0].color, Color32(0, 0, 255, 128));
  EXPECT_EQ(CanvasDrawList::BuildCount(), listsBefore + 1);

  // The same colour again is no change.
  graphic->SetColor(Color{0, 0, 1, 0.5f});
  world_.Step();
  EXPECT_EQ(graphic->populated, 2);

  // A size change or a pivot change moves the mesh; ForceUpdateCanvases makes it current.
  RectOf(graphic->GetGameObject())->SetSizeDelta({60, 40});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(graphic->populated, 3);
  ExpectQuads(QuadsOf(graphic->Vertices()), {{{{-30, -20}, {-30, 20}, {30, 20}, {30, -20}}}});
  RectOf(graphic->GetGameObject())->SetPivot({0, 0});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(graphic->populated, 4);
  ExpectQuads(QuadsOf(graphic->Vertices()), {{{{0, 0}, {0, 40}, {60, 40}, {60, 0}}}});

  // A material change rebuilds the material only.
  auto material = NamedMaterial("Special");
  graphic->SetMaterial(material);
  world_.Step();
  EXPECT_EQ(graphic->populated, 4);
  EXPECT_EQ(graphic->MaterialRebuildCount(), 2);
  EXPECT_EQ(graphic->MaterialForRendering(), Ref<Material>(material));
  graphic->SetMaterial(nullptr);
  world_.Step();
  EXPECT_EQ(graphic->MaterialForRendering(), Graphic::DefaultGraphicMaterial());

  // Changes made while disabled are built when it is enabled again.
  graphic->SetEnabled(false);
  graphic->SetColor(Color{0, 1, 0, 1});
  world_.Step();
  EXPECT_EQ(graphic->populated, 4);
  graphic->SetEnabled(true);
  world_.Step();
  EXPECT_EQ(graphic->populated, 5);
  EXPECT_EQ(graphic->Vertices()[0].color, Color32(0, 255, 0, 255));
}

TEST_F(GraphicTest, MeshEffectsRunAfterTheMeshInComponentOrderAndModifiersChainInOrder) {
  Ref<CountingGraphic> graphic = Make<CountingGraphic>("Graphic", {10, 10});
  Ref<GameObject> object = graphic->GetGameObject();
  Ref<DoubleEffect> doubler = object->AddComponent<DoubleEffect>();
  Ref<ShiftEffect> shift = object->AddComponent<ShiftEffect>();
  shift->tag = "shift";
  shift->offset = {100, 0, 0};
  Ref<SwapMaterial> first = object->AddComponent<SwapMaterial>();
  Ref<SwapMaterial> second = object->AddComponent<SwapMaterial>();
  first->own = NamedMaterial("First");
  second->own = NamedMaterial("Second");
  world_.Step();

  // The doubler saw the graphic's own quad, the shift the doubled mesh (4 vertices and the
  // 6 of the copied triangles); the second modifier got the first one's material.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"double saw 4", "effect shift saw 10",
                                                 "Graphic got Default UI Material",
                                                 "Graphic got First"}));
  const std::vector<Quad> quads = QuadsOf(graphic->Vertices());
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_FLOAT_EQ(quads[0][0].x, 95.0f);
  EXPECT_FLOAT_EQ(quads[1][0].x, 95.0f);
  EXPECT_EQ(graphic->MaterialForRendering(), Ref<Material>(second->own));
  world_.Step();
  ASSERT_NE(CanvasDrawList::Of(*canvas_), nullptr);
  EXPECT_EQ(CanvasDrawList::Of(*canvas_)->Items().at(0).material, Ref<Material>(second->own));

  // A disabled effect is left out and enabling or disabling one rebuilds the mesh; the
  // modifiers are asked at each material rebuild, a switched-off one passing its input on.
  Journal().clear();
  doubler->SetEnabled(false);
  second->SetEnabled(false);
  graphic->SetMaterialDirty();
  world_.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"effect shift saw 4",
                                                 "Graphic got Default UI Material",
                                                 "Graphic got First"}));
  EXPECT_EQ(QuadsOf(graphic->Vertices()).size(), 1u);
  EXPECT_EQ(graphic->MaterialForRendering(), Ref<Material>(first->own));
}

// ---- Registration ----

TEST_F(GraphicTest, EnablingRegistersWithTheNearestCanvasAndDisablingOrMovingChangesIt) {
  Ref<CountingGraphic> a = Make<CountingGraphic>("A");
  Ref<GameObject> panel = MakeObject("Panel");
  Ref<CountingGraphic> b = Make<CountingGraphic>("B", {100, 100}, {0, 0}, panel);
  Ref<CountingGraphic> c = Make<CountingGraphic>("C");
  const auto names = [](const std::vector<Ref<Graphic>>& graphics) {
    std::vector<std::string> out;
    for (const Ref<Graphic>& graphic : graphics) out.push_back(graphic->Name());
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(a->Canvas(), canvas_);
  EXPECT_EQ(names(GraphicRegistry::GraphicsOf(*canvas_)), (Names{"A", "B", "C"}));

  // Disabled or on an inactive object: not registered, never drawn.
  b->SetEnabled(false);
  EXPECT_FALSE(b->RegisteredCanvas());
  EXPECT_EQ(names(GraphicRegistry::GraphicsOf(*canvas_)), (Names{"A", "C"}));
  b->SetEnabled(true);
  panel->SetActive(false);
  EXPECT_EQ(names(GraphicRegistry::GraphicsOf(*canvas_)), (Names{"A", "C"}));
  panel->SetActive(true);
  EXPECT_EQ(names(GraphicRegistry::GraphicsOf(*canvas_)), (Names{"A", "B", "C"}));

  // A nested canvas added at run time takes the graphics below it; disabling it gives them
  // back. Without override sorting they still draw in the parent's order.
  Ref<Canvas> nested = panel->AddComponent<Canvas>();
  EXPECT_EQ(b->Canvas(), nested);
  EXPECT_EQ(names(GraphicRegistry::GraphicsOf(*canvas_)), (Names{"A", "C"}));
  EXPECT_EQ(names(GraphicRegistry::GraphicsOf(*nested)), (Names{"B"}));
  EXPECT_EQ(names(GraphicRegistry::DrawOrderOf(*canvas_)), (Names{"A", "B", "C"}));
  EXPECT_EQ(b->Depth(), 1);
  nested->SetEnabled(false);
  EXPECT_EQ(b->Canvas(), canvas_);
  nested->SetEnabled(true);

  // Moving to another canvas's tree re-registers it there and rebuilds the mesh only when
  // the rect changed.
  Ref<Canvas> other = MakeCanvas("Other");
  world_.Step();
  const int built = a->populated;
  a->GetTransform()->SetParent(other->GetTransform(), false);
  EXPECT_EQ(a->Canvas(), other);
  EXPECT_EQ(names(GraphicRegistry::GraphicsOf(*other)), (Names{"A"}));
  EXPECT_EQ(names(GraphicRegistry::DrawOrderOf(*canvas_)), (Names{"B", "C"}));
  world_.Step();
  EXPECT_EQ(a->populated, built);
  ASSERT_NE(CanvasDrawList::Of(*other), nullptr);
  EXPECT_EQ(CanvasDrawList::Of(*other)->Items().size(), 1u);

  // Out of every canvas: none; destroyed: gone from the lists.
  a->GetTransform()->SetParent(nullptr);
  EXPECT_FALSE(a->Canvas());
  Object::DestroyImmediate(c->GetGameObject());
  EXPECT_EQ(names(GraphicRegistry::DrawOrderOf(*canvas_)), (Names{"B"}));
  world_.Step();
  EXPECT_EQ(CanvasDrawList::Of(*other)->Items().size(), 0u);
  EXPECT_EQ(CanvasDrawList::Of(*canvas_)->Items().size(), 1u);
}

TEST_F(GraphicTest, EnablingAndDisablingAnImageMarksItsLayoutParentForTheNextUpdate) {
  // A vertical group sizes its rows from the images' preferred heights (20 each).
  Ref<GameObject> list = MakeObject("List", {100, 200});
  Ref<VerticalLayoutGroup> group = list->AddComponent<VerticalLayoutGroup>();
  group->SetChildControlHeight(true);
  group->SetChildForceExpandHeight(false);
  Ref<Sprite> sprite = MakeSprite(MakeTexture(10, 20), {0, 0, 10, 20});
  Ref<Image> first = Make<Image>("First", {100, 20}, {0, 0}, list);
  Ref<Image> second = Make<Image>("Second", {100, 20}, {0, 0}, list);
  first->SetSprite(sprite);
  second->SetSprite(sprite);
  world_.Step();
  const float below = second->GetTransform()->Position().y;
  EXPECT_FLOAT_EQ(first->GetTransform()->Position().y - below, 20.0f);

  // Disabled, the first image reports no size: its row closes at the next update.
  first->SetEnabled(false);
  EXPECT_FLOAT_EQ(second->GetTransform()->Position().y, below);
  world_.Step();
  EXPECT_FLOAT_EQ(second->GetTransform()->Position().y, below + 20.0f);
  first->SetEnabled(true);
  world_.Step();
  EXPECT_FLOAT_EQ(second->GetTransform()->Position().y, below);
}

TEST_F(GraphicTest, AGraphicAddedToAPlainObjectGetsARectAndACanvasRendererAndItsFieldsFromData) {
  Ref<GameObject> object = world_.CreateObject("Plain");
  object->GetTransform()->SetParent(canvas_->GetTransform(), false);
  Ref<CountingGraphic> graphic = object->AddComponent<CountingGraphic>();
  EXPECT_TRUE(graphic->RectTransform());
  EXPECT_EQ(graphic->CanvasRenderer(), object->GetComponent<CanvasRenderer>());
  EXPECT_EQ(graphic->GetPixelAdjustedRect(), (Rect{-50, -50, 100, 100}));

  Ref<GameObject> loaded = world_.InstantiateJson(R"({"objects": [{"name": "Loaded",
      "transform": {"type": "RectTransform"},
      "components": [{"type": "CountingGraphic", "fields": {"color": [1, 0, 0, 0.5],
        "raycastTarget": false, "maskable": false, "material": null}}]}]})");
  loaded->GetTransform()->SetParent(canvas_->GetTransform(), false);
  Ref<CountingGraphic> read = loaded->GetComponent<CountingGraphic>();
  EXPECT_EQ(read->Color(), (Color{1, 0, 0, 0.5f}));
  EXPECT_FALSE(read->RaycastTarget());
  EXPECT_FALSE(read->Maskable());
  EXPECT_EQ(read->Canvas(), canvas_);
  world_.Step();
  EXPECT_EQ(read->Vertices().at(0).color, Color32(255, 0, 0, 128));
}

}  // namespace
}  // namespace Engine::UiTests
