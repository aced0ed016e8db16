// ReorderDragItem through the real event system: UiDriver drags a slot of a three-slot row
// and the row's order, the placeholder and the markers are read back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Core/Ui/ReorderDragItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::Core {
namespace {

using Engine::Ref;
using Engine::UiBuilder;
using Engine::UiDriver;
using Engine::Vector2;
using Names = std::vector<std::string>;

// A 400-unit row, three slots of 100 in its middle (room on both sides).
class ReorderDragItemTest : public testing::TestWithParam<float> {
 protected:
  void Build(float scaleFactor) {
    UiBuilder ui;
    ui.AddEventSystem();
    UiBuilder::ObjectBuilder canvas = ui.AddCanvas("Canvas");
    UiBuilder::ObjectBuilder row = ui.AddRect(canvas, "Row", UiBuilder::RectSpec::Centre({400, 100}));
    UiBuilder::AddLayoutGroup(row, UiBuilder::LayoutAxis::Horizontal)
        .Set("childControlWidth", false)
        .Set("childForceExpandWidth", false)
        .Set("childAlignment", std::int32_t{4});  // middle centre
    for (const char* name : {"A", "B", "C"}) {
      ui.AddImage(row, name, UiBuilder::RectSpec::Centre({100, 100})).object.Add("ReorderDragItem");
    }
    world_.LoadPrefab(ui.ToJson())->InstantiateRoots();
    UiDriver::Resolve("Canvas")->GetComponent<Engine::Canvas>()->SetScaleFactor(scaleFactor);
    world_.Step();  // the layout places the slots
    for (const char* name : {"A", "B", "C"}) {
      Ref<ReorderDragItem> item = Item(name);
      item->Reordered = [this, item] {
        ++reordered_;
        releasedAtX_ = item->GetTransform()->Position().x;
      };
    }
  }

  static Ref<ReorderDragItem> Item(const std::string& name) {
    return UiDriver::Resolve("Canvas/Row/" + name)->GetComponent<ReorderDragItem>();
  }
  static Names Order() {
    Names names;
    const Ref<Engine::Transform> row = UiDriver::Resolve("Canvas/Row")->GetTransform();
    for (std::int32_t i = 0; i < row->ChildCount(); ++i) {
      names.push_back(row->GetChild(i)->GetGameObject()->Name());
    }
    return names;
  }
  // Half a slot's width on screen (an overlay canvas: world units are screen pixels).
  static float HalfWidth() { return UiDriver::ScreenRect("Canvas/Row/A").Width() * 0.5f; }
  // Drags a slot in one move so that its centre ends `x` pixels from where it was.
  testing::AssertionResult DragBy(const std::string& name, float x) {
    return world_.Drag("Canvas/Row/" + name, Vector2(x, 0.0f), 1);
  }

  Orlith::Testing::TestWorld world_;
  int reordered_ = 0;
  float releasedAtX_ = 0.0f;
};

// A neighbour is passed only once the dragged slot's centre comes within half a slot of the
// neighbour's centre, in screen distance, whatever the canvas's scale.
TEST_P(ReorderDragItemTest, ANeighbourIsPassedWithinHalfASlotOfItsCentreAtAnyCanvasScale) {
  Build(GetParam());
  const float half = HalfWidth();
  const float toB = UiDriver::ScreenPoint("Canvas/Row/B").x - UiDriver::ScreenPoint("Canvas/Row/A").x;
  struct Case {
    float beyondB;  // in half widths, past B's centre
    Names order;
  };
  // 1.2 half widths past B is inside a local half width on a canvas of scale 0.5: that must
  // not count as reaching it.
  for (const Case& c : {Case{1.2f, {"A", "B", "C"}}, Case{0.6f, {"B", "A", "C"}}}) {
    SCOPED_TRACE(c.beyondB);
    world_.Step();
    ASSERT_TRUE(DragBy(Order()[0], toB + c.beyondB * half));
    world_.Step();
    EXPECT_EQ(Order(), c.order);
  }
  EXPECT_EQ(reordered_, 2);  // a drag that crossed nothing still reports
}

TEST_P(ReorderDragItemTest, PastEitherEndTheSlotStaysInsideTheRowAndGoesToThatEnd) {
  Build(GetParam());
  const Engine::Rect row = UiDriver::ScreenRect("Canvas/Row");
  ASSERT_TRUE(DragBy("A", 5000.0f));
  EXPECT_EQ(Order(), (Names{"B", "C", "A"}));
  EXPECT_FLOAT_EQ(releasedAtX_, row.XMax() - HalfWidth());
  world_.Step();
  ASSERT_TRUE(DragBy("C", -5000.0f));
  EXPECT_EQ(Order(), (Names{"C", "B", "A"}));
  EXPECT_FLOAT_EQ(releasedAtX_, row.XMin() + HalfWidth());
  EXPECT_EQ(reordered_, 2);
}

INSTANTIATE_TEST_SUITE_P(CanvasScale, ReorderDragItemTest, testing::Values(1.0f, 0.5f));

TEST_F(ReorderDragItemTest, AfterDragsEverySlotCarriesOneMarkerAndNoPlaceholderIsLeft) {
  Build(1.0f);
  // The row as Reordered sees it: the placeholder is already gone.
  Names seen;
  Item("B")->Reordered = [&] {
    ++reordered_;
    seen = Order();
  };
  // Two drags: markers are added once, never twice (the dragged slot is not among the
  // siblings of its own drag, so it gets its marker from the other's).
  ASSERT_TRUE(DragBy("B", 20.0f));
  EXPECT_EQ(seen, (Names{"A", "B", "C"}));
  EXPECT_FALSE(Item("B")->Placeholder());
  ASSERT_TRUE(DragBy("A", 20.0f));
  EXPECT_EQ(Order(), (Names{"A", "B", "C"}));
  for (const char* name : {"A", "B", "C"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(UiDriver::Resolve(std::string("Canvas/Row/") + name)
                  ->GetComponents<ReorderSiblingMarker>()
                  .size(),
              1u);
  }
  EXPECT_EQ(Item("B")->SiblingMarkers().size(), 2u);  // A's and C's
  EXPECT_EQ(Item("A")->SiblingMarkers().size(), 2u);  // B's and C's
  EXPECT_EQ(reordered_, 2);
}

TEST_F(ReorderDragItemTest, ASlotThatIsNotDraggableLeavesTheRowAlone) {
  Build(1.0f);
  Item("A")->SetDraggable(false);
  ASSERT_TRUE(DragBy("A", 5000.0f));
  EXPECT_EQ(Order(), (Names{"A", "B", "C"}));
  EXPECT_EQ(reordered_, 0);
  EXPECT_TRUE(UiDriver::Resolve("Canvas/Row/A")->GetComponents<ReorderSiblingMarker>().empty());
  EXPECT_FALSE(Item("A")->Placeholder());
}

}  // namespace
}  // namespace Tarv::Core
