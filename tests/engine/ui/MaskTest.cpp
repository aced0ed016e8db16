#include "engine/ui/Mask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/GraphicTestSupport.h"

namespace Engine::UiTests {
namespace {

const CanvasDrawItem* FindItem(const CanvasDrawList* list, const std::string& name, StencilOp op) {
  if (list == nullptr) return nullptr;
  for (const CanvasDrawItem& item : list->Items()) {
    if (item.graphic->Name() == name && item.stencilOp == op) return &item;
  }
  return nullptr;
}

void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.XMin(), expected.XMin(), 1e-3f) << actual.ToString();
  EXPECT_NEAR(actual.YMin(), expected.YMin(), 1e-3f) << actual.ToString();
  EXPECT_NEAR(actual.XMax(), expected.XMax(), 1e-3f) << actual.ToString();
  EXPECT_NEAR(actual.YMax(), expected.YMax(), 1e-3f) << actual.ToString();
}

// The canvas's local space has its origin at the screen centre (960, 540), in pixels.
Vector2 Screen(float x, float y) { return {960 + x, 540 + y}; }

class MaskTest : public GraphicFixture {};

TEST_F(MaskTest, RectMasksClipToTheirRectMinusPaddingAndNestedOnesIntersect) {
  // A 200 x 100 viewport at the centre, padding left 10, bottom 20, right 30, top 40: the
  // clip is x -90..70, y -30..10. A nested 100 x 100 mask at x = 50 cuts it to x 0..70.
  Ref<GameObject> viewport = MakeObject("Viewport", {200, 100});
  Ref<RectMask2D> mask = viewport->AddComponent<RectMask2D>();
  mask->SetPadding({10, 20, 30, 40});
  Ref<Image> own = viewport->AddComponent<Image>();
  Ref<Image> child = Make<Image>("Child", {500, 500}, {0, 0}, viewport);
  Ref<Image> free = Make<Image>("Free", {500, 500}, {0, 0}, viewport);
  free->SetMaskable(false);
  Ref<GameObject> innerObject = MakeObject("Inner", {100, 100}, {50, 0}, viewport);
  Ref<RectMask2D> inner = innerObject->AddComponent<RectMask2D>();
  Ref<Image> deep = Make<Image>("Deep", {500, 500}, {0, 0}, innerObject);
  world_.Step();

  ASSERT_TRUE(child->HasClipRect());
  ExpectRect(child->ClipRect(), Rect::MinMaxRect(-90, -30, 70, 10));
  ASSERT_TRUE(own->HasClipRect());  // the mask's own object is clipped too
  EXPECT_FALSE(free->HasClipRect());
  ExpectRect(deep->ClipRect(), Rect::MinMaxRect(0, -30, 70, 10));
  const CanvasDrawList* list = CanvasDrawList::Of(*canvas_);
  const CanvasDrawItem* item = FindItem(list, "Deep", StencilOp::Keep);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->hasClipRect);
  ExpectRect(item->clipRect, Rect::MinMaxRect(0, -30, 70, 10));
  EXPECT_FALSE(FindItem(list, "Free", StencilOp::Keep)->hasClipRect);

  // Pointers: the padding is outside, and the nested mask cuts further.
  EXPECT_TRUE(MaskUtilities::PassesMasks(*child, Screen(-85, 0), nullptr));
  EXPECT_FALSE(MaskUtilities::PassesMasks(*child, Screen(-95, 0), nullptr));
  EXPECT_FALSE(MaskUtilities::PassesMasks(*child, Screen(0, 20), nullptr));
  EXPECT_TRUE(MaskUtilities::PassesMasks(*free, Screen(0, 200), nullptr));
  EXPECT_FALSE(MaskUtilities::PassesMasks(*deep, Screen(-10, 0), nullptr));
  EXPECT_TRUE(MaskUtilities::PassesMasks(*deep, Screen(10, 0), nullptr));

  // New padding, a moved mask and a resized one: recomputed at the next update, and an
  // idle frame recomputes nothing.
  mask->SetPadding({0, 0, 0, 0});
  ExpectRect(child->ClipRect(), Rect::MinMaxRect(-90, -30, 70, 10));
  world_.Step();
  ExpectRect(child->ClipRect(), Rect::MinMaxRect(-100, -50, 100, 50));
  RectOf(viewport)->SetAnchoredPosition({300, 0});
  world_.Step();
  ExpectRect(child->ClipRect(), Rect::MinMaxRect(200, -50, 400, 50));
  ExpectRect(deep->ClipRect(), Rect::MinMaxRect(300, -50, 400, 50));
  RectOf(viewport)->SetSizeDelta({100, 100});
  world_.Step();
  ExpectRect(child->ClipRect(), Rect::MinMaxRect(250, -50, 350, 50));
  const std::int64_t clips = RectMask2D::ClipUpdateCount();
  const std::int64_t builds = CanvasDrawList::BuildCount();
  world_.StepFrames(3);
  EXPECT_EQ(RectMask2D::ClipUpdateCount(), clips);
  EXPECT_EQ(CanvasDrawList::BuildCount(), builds);

  // Masks that do not overlap leave nothing; a disabled mask clips nothing.
  RectOf(innerObject)->SetAnchoredPosition({500, 0});
  world_.Step();
  EXPECT_TRUE(deep->HasClipRect());
  EXPECT_FLOAT_EQ(deep->ClipRect().Width(), 0.0f);
  mask->SetEnabled(false);
  world_.Step();
  EXPECT_FALSE(child->HasClipRect());
  EXPECT_TRUE(deep->HasClipRect());
  EXPECT_TRUE(MaskUtilities::PassesMasks(*child, Screen(-600, 0), nullptr));
}

TEST_F(MaskTest, MasksPushTheirShapeAroundTheirChildrenInTheDrawList) {
  // Outer mask > {A, inner mask (hidden graphic) > {B, C not maskable}}, then D.
  Ref<Image> outer = Make<Image>("Outer", {200, 200});
  Ref<Mask> outerMask = outer->GetGameObject()->AddComponent<Mask>();
  Ref<Image> a = Make<Image>("A", {50, 50}, {0, 0}, outer->GetGameObject());
  Ref<Image> innerImage = Make<Image>("Inner", {100, 100}, {0, 0}, outer->GetGameObject());
  Ref<Mask> innerMask = innerImage->GetGameObject()->AddComponent<Mask>();
  innerMask->SetShowMaskGraphic(false);
  Ref<Image> b = Make<Image>("B", {50, 50}, {0, 0}, innerImage->GetGameObject());
  Ref<Image> c = Make<Image>("C", {50, 50}, {0, 0}, innerImage->GetGameObject());
  c->SetMaskable(false);
  Ref<Image> d = Make<Image>("D");
  world_.Step();

  struct Expected {
    const char* name;
    StencilOp op;
    int depth;
    bool color;
  };
  const auto expectItems = [&](const std::vector<Expected>& expected) {
    const CanvasDrawList* list = CanvasDrawList::Of(*canvas_);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const CanvasDrawItem& item = list->Items()[i];
      SCOPED_TRACE(testing::Message() << "item " << i << " " << item.graphic->Name());
      EXPECT_EQ(item.graphic->Name(), expected[i].name);
      EXPECT_EQ(item.stencilOp, expected[i].op);
      EXPECT_EQ(item.maskDepth, expected[i].depth);
      EXPECT_EQ(item.colorWrite, expected[i].color);
    }
  };
  expectItems({{"Outer", StencilOp::Push, 0, true},
               {"A", StencilOp::Keep, 1, true},
               {"Inner", StencilOp::Push, 1, false},
               {"B", StencilOp::Keep, 2, true},
               {"C", StencilOp::Keep, 0, true},
               {"Inner", StencilOp::Pop, 1, false},
               {"Outer", StencilOp::Pop, 0, false},
               {"D", StencilOp::Keep, 0, true}});
  EXPECT_EQ(a->MaskDepth(), 1);
  EXPECT_EQ(b->MaskDepth(), 2);
  EXPECT_EQ(c->MaskDepth(), 0);
  EXPECT_EQ(innerImage->MaskDepth(), 1);
  // The pop is the same mesh as the push.
  const CanvasDrawList* list = CanvasDrawList::Of(*canvas_);
  EXPECT_EQ(list->Items()[2].vertices, list->Items()[5].vertices);
  EXPECT_EQ(b->Depth(), 3);  // pops are not graphics of the order

  // A mask whose graphic is disabled masks nothing; a disabled mask neither.
  innerImage->SetEnabled(false);
  world_.Step();
  expectItems({{"Outer", StencilOp::Push, 0, true},
               {"A", StencilOp::Keep, 1, true},
               {"B", StencilOp::Keep, 1, true},
               {"C", StencilOp::Keep, 0, true},
               {"Outer", StencilOp::Pop, 0, false},
               {"D", StencilOp::Keep, 0, true}});
  outerMask->SetEnabled(false);
  world_.Step();
  expectItems({{"Outer", StencilOp::Keep, 0, true},
               {"A", StencilOp::Keep, 0, true},
               {"B", StencilOp::Keep, 0, true},
               {"C", StencilOp::Keep, 0, true},
               {"D", StencilOp::Keep, 0, true}});
}

TEST_F(MaskTest, PointersReachAMasksChildrenOnlyInsideItsShape) {
  // The outer mask (x -100..100) has a sprite clear on its left half, tested by alpha; the
  // inner one is a plain rect at x 25..125.
  auto texture = MakeTexture(4, 4, [](int x, int) { return std::uint8_t(x < 2 ? 0 : 255); });
  Ref<Image> outer = Make<Image>("Outer", {200, 200});
  outer->SetSprite(MakeSprite(texture, {0, 0, 4, 4}));
  outer->SetAlphaHitTestMinimumThreshold(0.5f);
  outer->GetGameObject()->AddComponent<Mask>();
  Ref<Image> child = Make<Image>("Child", {400, 400}, {0, 0}, outer->GetGameObject());
  Ref<Image> innerImage = Make<Image>("Inner", {100, 200}, {75, 0}, outer->GetGameObject());
  innerImage->GetGameObject()->AddComponent<Mask>();
  Ref<Image> deep = Make<Image>("Deep", {400, 400}, {0, 0}, innerImage->GetGameObject());

  EXPECT_FALSE(MaskUtilities::PassesMasks(*child, Screen(-50, 0), nullptr));  // clear half
  EXPECT_TRUE(MaskUtilities::PassesMasks(*child, Screen(50, 0), nullptr));
  EXPECT_FALSE(MaskUtilities::PassesMasks(*child, Screen(150, 0), nullptr));  // outside
  EXPECT_TRUE(MaskUtilities::PassesMasks(*outer, Screen(-150, 0), nullptr));  // its own shape
  // Nested: inside both only.
  EXPECT_TRUE(MaskUtilities::PassesMasks(*deep, Screen(75, 0), nullptr));
  EXPECT_FALSE(MaskUtilities::PassesMasks(*deep, Screen(10, 0), nullptr));   // outside inner
  EXPECT_FALSE(MaskUtilities::PassesMasks(*deep, Screen(110, 0), nullptr));  // outside outer

  // A nested canvas with override sorting starts unmasked, in drawing and for pointers.
  Ref<Canvas> sorted = MakeCanvas("Sorted", innerImage->GetGameObject());
  sorted->SetOverrideSorting(true);
  Ref<Image> popup = Make<Image>("Popup", {50, 50}, {0, 0}, sorted->GetGameObject());
  world_.Step();
  EXPECT_TRUE(MaskUtilities::PassesMasks(*popup, Screen(-300, 0), nullptr));
  EXPECT_EQ(MaskUtilities::MaskDepthOf(*popup), 0);
  EXPECT_EQ(popup->MaskDepth(), 0);
  ASSERT_NE(CanvasDrawList::Of(*sorted), nullptr);
  EXPECT_EQ(CanvasDrawList::Of(*sorted)->Items().at(0).maskDepth, 0);
  EXPECT_EQ(MaskUtilities::MaskDepthOf(*deep), 2);
}

}  // namespace
}  // namespace Engine::UiTests
