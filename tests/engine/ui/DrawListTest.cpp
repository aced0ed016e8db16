/*
 * Checks what the canvas draw lists hold, in which order, and when they are rebuilt. A test
 * changes the scene under canvas_, steps world_, and reads one list through CanvasDrawList::Of or
 * the order of the lists through All. Two kinds of state are kept apart: a list's items change at
 * the next update, while the order among existing lists, like an item's matrix, is read when
 * asked. BuildCount shows whether a new value came from a rebuild.
 */
#include "engine/ui/CanvasDrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/GraphicTestSupport.h"

namespace Engine::UiTests {
namespace {

using Names = std::vector<std::string>;

Names ItemNames(const CanvasDrawList* list) {
  Names names;
  // A marker and not an empty result, so a canvas without a list cannot pass for one whose list is
  // empty.
  if (list == nullptr) return {"<no list>"};
  for (const CanvasDrawItem& item : list->Items()) names.push_back(item.graphic->Name());
  return names;
}

Names CanvasNames(const std::vector<const CanvasDrawList*>& lists) {
  Names names;
  for (const CanvasDrawList* list : lists) names.push_back(list->Canvas()->Name());
  return names;
}

// Gives the first item of that name as a reference into the list, so use it before the next update
// rebuilds the items. The list must not be null; a missing name throws, which fails the test.
const CanvasDrawItem& ItemOf(const CanvasDrawList* list, const std::string& name) {
  for (const CanvasDrawItem& item : list->Items()) {
    if (item.graphic->Name() == name) return item;
  }
  throw std::runtime_error("no item " + name);
}

class DrawListTest : public GraphicFixture {};

TEST_F(DrawListTest, CanvasGroupAndCanvasRendererAlphasMultiplyIntoTheItems) {
  Ref<GameObject> panel = MakeObject("Panel");
  Ref<GameObject> inner = MakeObject("Inner", {100, 100}, {0, 0}, panel);
  Ref<Image> image = Make<Image>("Image", {100, 100}, {0, 0}, inner);
  Ref<Image> outside = Make<Image>("Outside");
  Ref<CanvasGroup> outer = panel->AddComponent<CanvasGroup>();
  Ref<CanvasGroup> group = inner->AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  group->SetAlpha(0.4f);
  image->CanvasRenderer()->SetAlpha(0.5f);
  world_.Step();
  const CanvasDrawList* list = CanvasDrawList::Of(*canvas_);
  ASSERT_NE(list, nullptr);
  // 0.5 (outer) x 0.4 (inner) x 0.5 (renderer) = 0.1. Outside is not under Panel, so neither group
  // touches it.
  EXPECT_FLOAT_EQ(ItemOf(list, "Image").alpha, 0.1f);
  EXPECT_FLOAT_EQ(ItemOf(list, "Outside").alpha, 1.0f);
  // The vertex colours stay the graphic's own.
  EXPECT_EQ(ItemOf(list, "Image").vertices->at(0).color.a, 255);

  // Each change rebuilds the list once, at the next update.
  std::int64_t builds = CanvasDrawList::BuildCount();
  group->SetAlpha(0.8f);
  EXPECT_FLOAT_EQ(ItemOf(list, "Image").alpha, 0.1f);
  world_.Step();
  EXPECT_EQ(CanvasDrawList::BuildCount(), builds + 1);
  // 0.5 x 0.8 x 0.5 = 0.2. After that the disabled outer group drops out of the product, 0.8 x 0.5
  // = 0.4, and a renderer alpha of 1 leaves the inner group's 0.8.
  EXPECT_FLOAT_EQ(ItemOf(list, "Image").alpha, 0.2f);
  outer->SetEnabled(false);
  world_.Step();
  EXPECT_FLOAT_EQ(ItemOf(list, "Image").alpha, 0.4f);
  image->CanvasRenderer()->SetAlpha(1.0f);
  world_.Step();
  EXPECT_FLOAT_EQ(ItemOf(list, "Image").alpha, 0.8f);
  EXPECT_EQ(CanvasDrawList::BuildCount(), builds + 3);

  // A group above the canvas itself counts too.
  Ref<GameObject> holder = world_.CreateObject("Holder");
  holder->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  canvas_->GetTransform()->SetParent(holder->GetTransform());
  world_.Step();
  list = CanvasDrawList::Of(*canvas_);
  ASSERT_NE(list, nullptr);
  EXPECT_FLOAT_EQ(ItemOf(list, "Outside").alpha, 0.5f);
}

TEST_F(DrawListTest, ItemsAreInHierarchyOrderAndFollowASiblingReorderAtTheNextUpdate) {
  Ref<Image> a = Make<Image>("A");
  Ref<Image> b = Make<Image>("B");
  Ref<Image> b1 = Make<Image>("B1", {100, 100}, {0, 0}, b->GetGameObject());
  Ref<Image> c = Make<Image>("C");
  auto sprite = MakeSprite(MakeTexture(8, 8), {0, 0, 8, 8});
  c->SetSprite(sprite);
  world_.Step();
  const CanvasDrawList* list = CanvasDrawList::Of(*canvas_);
  EXPECT_EQ(ItemNames(list), (Names{"A", "B", "B1", "C"}));
  // Depth is the zero-based place in the draw order: A 0, B 1, B1 2. Once B has moved to the
  // front, A is the one at 2.
  EXPECT_EQ(b1->Depth(), 2);
  EXPECT_EQ(ItemOf(list, "C").texture, Ref<Texture>(sprite->GetTexture()));
  EXPECT_FALSE(ItemOf(list, "A").texture);
  EXPECT_EQ(ItemOf(list, "A").material, Graphic::DefaultGraphicMaterial());
  EXPECT_FALSE(ItemOf(list, "A").hasClipRect);
  EXPECT_EQ(ItemOf(list, "A").stencilOp, StencilOp::Keep);

  b->GetTransform()->SetAsFirstSibling();
  // The raycaster's order is current at once; the draw list after the update.
  const auto& order = GraphicRegistry::DrawOrderOf(*canvas_);
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0]->Name(), "B");
  EXPECT_EQ(a->Depth(), 2);
  EXPECT_EQ(ItemNames(list), (Names{"A", "B", "B1", "C"}));
  world_.Step();
  EXPECT_EQ(ItemNames(list), (Names{"B", "B1", "A", "C"}));
}

TEST_F(DrawListTest, MovingObjectsRebuildsNothingAndTheItemsMatrixIsReadWhenDrawn) {
  Ref<Image> image = Make<Image>("Image");
  world_.Step();
  // Counted after the first frame, so the initial build and mesh are not mistaken for work caused
  // by the move.
  const std::int64_t builds = CanvasDrawList::BuildCount();
  const std::int64_t meshes = image->MeshRebuildCount();
  RectOf(image->GetGameObject())->SetAnchoredPosition({200, 100});
  world_.StepFrames(2);
  EXPECT_EQ(CanvasDrawList::BuildCount(), builds);
  EXPECT_EQ(image->MeshRebuildCount(), meshes);
  const CanvasDrawItem& item = CanvasDrawList::Of(*canvas_)->Items().at(0);
  // Local (0, 0) is the image's centre: the screen centre plus its position, in pixels.
  const Vector3 centre = item.LocalToWorldMatrix().MultiplyPoint3x4({0, 0, 0});
  // 960 + 200 = 1160 and 540 + 100 = 640. The list was not rebuilt, so the matrix must come from
  // the transform as it is now, not from a copy made at build time.
  EXPECT_FLOAT_EQ(centre.x, 1160.0f);
  EXPECT_FLOAT_EQ(centre.y, 640.0f);
}

TEST_F(DrawListTest, NestedCanvasesDrawInlineUnlessTheyOverrideSorting) {
  Ref<Image> a = Make<Image>("A");
  Ref<GameObject> nestedObject = MakeObject("Nested");
  Ref<Canvas> nested = nestedObject->AddComponent<Canvas>();
  Ref<Image> n1 = Make<Image>("N1", {100, 100}, {0, 0}, nestedObject);
  Ref<Image> c = Make<Image>("C");
  Ref<Canvas> top = MakeCanvas("Top");
  Ref<Image> t1 = Make<Image>("T1", {100, 100}, {0, 0}, top->GetGameObject());
  // The lists run from the lowest order to the highest, so Top at -1 comes before canvas_,
  // although it was created later.
  top->SetSortingOrder(-1);
  world_.Step();

  EXPECT_EQ(CanvasDrawList::Of(*nested), CanvasDrawList::Of(*canvas_));
  EXPECT_EQ(ItemNames(CanvasDrawList::Of(*canvas_)), (Names{"A", "N1", "C"}));
  EXPECT_EQ(CanvasNames(CanvasDrawList::All()), (Names{"Top", "Canvas"}));

  // With override sorting the nested canvas has a list of its own, at its own order.
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(5);
  world_.Step();
  EXPECT_EQ(ItemNames(CanvasDrawList::Of(*canvas_)), (Names{"A", "C"}));
  EXPECT_EQ(ItemNames(CanvasDrawList::Of(*nested)), (Names{"N1"}));
  // Depth counts within the canvas's own list: inline, N1 stood at 1 behind A; alone it is at 0.
  EXPECT_EQ(n1->Depth(), 0);
  EXPECT_EQ(CanvasNames(CanvasDrawList::All()), (Names{"Top", "Canvas", "Nested"}));
  nested->SetSortingOrder(-5);  // read from the canvas when sorted: no rebuild needed
  EXPECT_EQ(CanvasNames(CanvasDrawList::All()), (Names{"Nested", "Top", "Canvas"}));
  // A camera canvas draws under every overlay.
  Ref<Camera> camera = world_.CreateWith<Camera>("Camera");
  Ref<Canvas> world = MakeCanvas("World");
  world->SetRenderMode(RenderMode::WorldSpace);
  // Even 100 leaves World below Nested at -5: the render mode counts before the sorting order.
  world->SetSortingOrder(100);
  Make<Image>("W1", {10, 10}, {0, 0}, world->GetGameObject());
  world_.Step();
  EXPECT_EQ(CanvasNames(CanvasDrawList::All()), (Names{"World", "Nested", "Top", "Canvas"}));

  // Back to inline.
  nested->SetOverrideSorting(false);
  world_.Step();
  EXPECT_EQ(ItemNames(CanvasDrawList::Of(*canvas_)), (Names{"A", "N1", "C"}));
  EXPECT_EQ(CanvasNames(CanvasDrawList::All()), (Names{"World", "Top", "Canvas"}));
  EXPECT_EQ(ItemNames(CanvasDrawList::Of(*top)), (Names{"T1"}));

  // At equal sorting, hierarchy order: the later root on top.
  Ref<Canvas> later = MakeCanvas("Later");
  Make<Image>("L1", {10, 10}, {0, 0}, later->GetGameObject());
  world_.Step();
  EXPECT_EQ(CanvasNames(CanvasDrawList::All()), (Names{"World", "Top", "Canvas", "Later"}));
  // No Step follows, because the hierarchy order is read when All is called. Top stays before
  // Later since its -1 counts before the sibling order.
  later->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(CanvasNames(CanvasDrawList::All()), (Names{"World", "Top", "Later", "Canvas"}));

  // A disabled canvas has no list.
  top->SetEnabled(false);
  world_.Step();
  // The answer is null and not an empty list, so a caller has to check the pointer before reading
  // items.
  EXPECT_EQ(CanvasDrawList::Of(*top), nullptr);
  EXPECT_EQ(CanvasNames(CanvasDrawList::All()), (Names{"World", "Later", "Canvas"}));
}

}  // namespace
}  // namespace Engine::UiTests
