/*
 * Checks how objects and canvases are raised above others by sorting order, and three small
 * components beside that. PlaceAbove reads layer and order from the group around a reference,
 * gives the object's own group the next higher order and keeps the former values in a
 * SortingOverride, which puts them back when restored or disabled. Canvases take a group's order
 * plus an offset, either singly or for all outermost canvases below a view. The overlay slot
 * fetches its panel through registry slot 4, which has to be filled before Attach.
 */
#include "Tarv.DataGame/World/SortingUtil.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/World/ObjectHider.h"
#include "Tarv.DataGame/World/OverlayPanelSlot.h"
#include "Tarv.DataGame/World/SortingOverride.h"
#include "Tarv.DataGame/World/TwoToneGraphic.h"
#include "engine/render/SortingLayer.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::DataGame {
namespace {

using Engine::Canvas;
using Engine::GameObject;
using Engine::Ref;
using Engine::SortingGroup;

class SortingUtilTest : public testing::Test {
 protected:
  // The layers have to be defined before a group is made, because LayerB looks its id up by name
  // when called.
  SortingUtilTest() { Engine::SortingLayer::Define({"Default", "Units"}); }

  // A reference object inside a group of the given order on the second sorting layer.
  Ref<GameObject> Reference(std::int32_t order) {
    Ref<GameObject> holder = world_.CreateObject("ReferenceGroup");
    Ref<SortingGroup> group = holder->AddComponent<SortingGroup>();
    group->SetSortingLayerID(LayerB());
    group->SetSortingOrder(order);
    Ref<GameObject> reference = world_.CreateObject("Reference");
    // The group sits on the parent and not on the reference itself, so PlaceAbove has to look
    // upwards to find it.
    reference->GetTransform()->SetParent(holder->GetTransform(), false);
    return reference;
  }

  static std::int32_t LayerB() { return Engine::SortingLayer::NameToID("Units"); }

  Orlith::Testing::TestWorld world_;
};

TEST_F(SortingUtilTest, AnObjectWithoutAGroupGetsOneAboveTheReferenceAndRestoreDisablesIt) {
  Ref<GameObject> object = world_.CreateObject("Object");
  SortingUtil::PlaceAbove(object, Reference(5));

  Ref<SortingGroup> group = object->GetComponent<SortingGroup>();
  ASSERT_TRUE(group);
  // One above the reference: 5 + 1.
  EXPECT_EQ(group->SortingOrder(), 6);
  EXPECT_EQ(group->SortingLayerID(), LayerB());
  EXPECT_TRUE(group->SortAtRoot());
  EXPECT_TRUE(group->Enabled());

  Ref<SortingOverride> saved = object->GetComponent<SortingOverride>();
  ASSERT_TRUE(saved);
  saved->Restore();
  // The placement created this group, so restoring switches it off and resets its values but
  // leaves the component on the object. A group that was there and enabled before stays enabled.
  EXPECT_FALSE(group->Enabled());
  EXPECT_EQ(group->SortingOrder(), 0);
  EXPECT_EQ(group->SortingLayerName(), "Default");
  EXPECT_FALSE(group->SortAtRoot());
  // Restoring also lets go of the group, which is what turns a second Restore into a no-op.
  EXPECT_FALSE(saved->Group().IsAssigned());
  saved->Restore();  // nothing left to restore
  EXPECT_FALSE(group->Enabled());
}

TEST_F(SortingUtilTest, PlacingTwiceSavesTheObjectsOwnValuesNotTheRaisedOnes) {
  Ref<GameObject> object = world_.CreateObject("Object");
  Ref<SortingGroup> own = object->AddComponent<SortingGroup>();
  own->SetSortingOrder(-3);
  SortingUtil::PlaceAbove(object, Reference(5));
  // The second placement starts from the reference again and does not add up: 10 + 1 = 11. It must
  // not save anew, or the 6 of the first placement would replace the object's own -3.
  SortingUtil::PlaceAbove(object, Reference(10));
  EXPECT_EQ(own->SortingOrder(), 11);
  Ref<SortingOverride> saved = object->GetComponent<SortingOverride>();
  EXPECT_EQ(saved->SavedOrder(), -3);
  EXPECT_TRUE(saved->SavedEnabled());
  saved->Restore();
  EXPECT_EQ(own->SortingOrder(), -3);
  EXPECT_TRUE(own->Enabled());
  EXPECT_FALSE(own->SortAtRoot());
}

TEST_F(SortingUtilTest, DisablingTheOverrideRestoresThePlacement) {
  Ref<GameObject> object = world_.CreateObject("Object");
  Ref<SortingGroup> own = object->AddComponent<SortingGroup>();
  SortingUtil::PlaceAbove(object, Reference(5));
  // Disabling is enough to undo the placement, without a call to Restore: the order goes from 0 to
  // 6 and back to 0.
  object->GetComponent<SortingOverride>()->SetEnabled(false);
  EXPECT_EQ(own->SortingOrder(), 0);
}

TEST_F(SortingUtilTest, TheTopOrderStaysInRange) {
  Ref<GameObject> object = world_.CreateObject("Object");
  // One more than the largest 32-bit value would overflow, so the order stays at that value. The
  // object is then level with the reference and not above it.
  SortingUtil::PlaceAbove(object, Reference(std::numeric_limits<std::int32_t>::max()));
  EXPECT_EQ(object->GetComponent<SortingGroup>()->SortingOrder(),
            std::numeric_limits<std::int32_t>::max());
}

TEST_F(SortingUtilTest, AReferenceWithoutAGroupChangesNothingAndMissingObjectsFail) {
  Ref<GameObject> object = world_.CreateObject("Object");
  Ref<GameObject> loose = world_.CreateObject("Loose");
  // Without a group around the reference there is no order to go by, so neither a group nor an
  // override is added.
  SortingUtil::PlaceAbove(object, loose);
  EXPECT_FALSE(object->GetComponent<SortingGroup>());
  EXPECT_FALSE(object->GetComponent<SortingOverride>());
  // The same loose reference with a null object throws, so the objects are checked before a
  // missing group ends the call quietly.
  EXPECT_THROW(SortingUtil::PlaceAbove(nullptr, loose), Engine::NullReferenceError);
  EXPECT_THROW(SortingUtil::PlaceAbove(object, nullptr), Engine::NullReferenceError);
}

TEST_F(SortingUtilTest, ACanvasIsPlacedAboveAGroupByTheOffset) {
  Ref<GameObject> holder = world_.CreateObject("Holder");
  Ref<SortingGroup> group = holder->AddComponent<SortingGroup>();
  group->SetSortingLayerID(LayerB());
  group->SetSortingOrder(4);
  Ref<GameObject> labelObject = world_.CreateObject("Label");
  Ref<SortingOverride> label = labelObject->AddComponent<SortingOverride>();
  // The label has no canvas yet, so the call has to add one. Its order is the group's plus the
  // offset: 4 + 20 = 24.
  SortingUtil::PlaceCanvasAbove(label, group, 20);
  Ref<Canvas> canvas = labelObject->GetComponent<Canvas>();
  ASSERT_TRUE(canvas);
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_EQ(canvas->SortingLayerID(), LayerB());
  EXPECT_EQ(canvas->SortingOrder(), 24);
  // Unlike PlaceAbove, this call ignores a missing label or group instead of throwing.
  SortingUtil::PlaceCanvasAbove(nullptr, group, 20);
  SortingUtil::PlaceCanvasAbove(label, nullptr, 20);
}

TEST_F(SortingUtilTest, ChildCanvasesTakeTheGroupsSortingButNestedOnesKeepTheirs) {
  Ref<GameObject> view = world_.CreateObject("View");
  Ref<SortingGroup> group = view->AddComponent<SortingGroup>();
  group->SetSortingLayerID(LayerB());
  group->SetSortingOrder(7);
  // Attaches each new object below the given parent, so the tests of depth further down rest on
  // which parent is passed.
  const auto child = [this](const Ref<GameObject>& parent, const char* name) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
  };
  Ref<GameObject> plain = child(view, "Plain");
  // Lies two levels below the view, so the search has to go deeper than direct children. The
  // nested canvas lies below this one and is left out for that reason.
  Ref<Canvas> top = child(plain, "Top")->AddComponent<Canvas>();
  Ref<GameObject> hidden = child(view, "Hidden");
  Ref<Canvas> inactive = hidden->AddComponent<Canvas>();
  hidden->SetActive(false);
  Ref<Canvas> nested = child(top->GetGameObject(), "Nested")->AddComponent<Canvas>();
  nested->SetSortingOrder(-1);

  SortingUtil::SyncChildCanvases(view->GetTransform(), 2);

  // 7 + 2 = 9 for the canvas on the active branch and for the inactive one alike. Override sorting
  // stays off, in contrast to PlaceCanvasAbove.
  for (const Ref<Canvas>& canvas : {top, inactive}) {
    EXPECT_EQ(canvas->SortingOrder(), 9);
    EXPECT_EQ(canvas->SortingLayerID(), LayerB());
    EXPECT_FALSE(canvas->OverrideSorting());
  }
  EXPECT_EQ(nested->SortingOrder(), -1);
  EXPECT_EQ(nested->SortingLayerName(), "Default");

  // Without a group nothing changes; without a component it is an error.
  top->SetSortingOrder(0);
  // The parent of this object does have a group, yet nothing changes: the group is looked for on
  // the given object only, not above it.
  SortingUtil::SyncChildCanvases(plain->GetTransform(), 2);
  EXPECT_EQ(top->SortingOrder(), 0);
  EXPECT_THROW(SortingUtil::SyncChildCanvases(nullptr, 2), Engine::NullReferenceError);
}

class TwoToneGraphicTest : public testing::Test {
 protected:
  TwoToneGraphicTest() {
    Ref<GameObject> object = world_.CreateObject("Badge");
    // Inactive until both children carry their images, so that the component finds them when its
    // set-up runs on activation. They are found by name, hence the shared text constants.
    object->SetActive(false);
    for (std::string_view name :
         {DataGameTexts::kTwoTonePrimaryChild, DataGameTexts::kTwoToneSecondaryChild}) {
      Ref<GameObject> child = world_.CreateObject(std::string(name));
      child->GetTransform()->SetParent(object->GetTransform(), false);
      child->AddComponent<Engine::Image>();
    }
    graphic_ = object->AddComponent<TwoToneGraphic>();
    object->SetActive(true);
  }

  Orlith::Testing::TestWorld world_;
  Ref<TwoToneGraphic> graphic_;
};

TEST_F(TwoToneGraphicTest, TheSecondaryGraphicIsTheColourLiftedThirtyFivePercentTowardWhite) {
  // Each channel c becomes c + (1 - c) * 0.35, alpha included. For #336699 the red part is 0.2 +
  // 0.8 * 0.35 = 0.48, and for #FF000000, whose last two digits are the alpha, the secondary alpha
  // rises from 0 to 0.35.
  struct Case {
    const char* text;
    Engine::Color primary;
    Engine::Color secondary;
  };
  const Case cases[] = {
      {"#000000", {0.0f, 0.0f, 0.0f, 1.0f}, {0.35f, 0.35f, 0.35f, 1.0f}},
      {"#FF000000", {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.35f, 0.35f, 0.35f}},
      {"#336699", {0.2f, 0.4f, 0.6f, 1.0f}, {0.48f, 0.61f, 0.74f, 1.0f}},
      // Texts that are no colour give white for both.
      {"not a colour", Engine::Color::White(), Engine::Color::White()},
      {"", Engine::Color::White(), Engine::Color::White()},
  };
  // Fatal, because the loop dereferences both graphics.
  ASSERT_TRUE(graphic_->PrimaryGraphic());
  ASSERT_TRUE(graphic_->SecondaryGraphic());
  for (const Case& c : cases) {
    graphic_->SetColour(c.text);
    // The text is kept as given, even when it is no colour and white is shown.
    EXPECT_EQ(graphic_->ColourText(), c.text);
    EXPECT_EQ(graphic_->PrimaryGraphic()->Color(), c.primary) << c.text;
    EXPECT_EQ(graphic_->SecondaryGraphic()->Color(), c.secondary) << c.text;
  }
}

TEST_F(TwoToneGraphicTest, AMissingChildLeavesOnlyTheOtherGraphicColoured) {
  // Destroyed immediately, so the Init that follows looks the children up again and no longer
  // finds this one.
  Engine::Object::DestroyImmediate(graphic_->SecondaryGraphic()->GetGameObject());
  graphic_->Init();
  EXPECT_FALSE(graphic_->SecondaryGraphic());
  graphic_->SetColour("#00FF00");
  EXPECT_EQ(graphic_->PrimaryGraphic()->Color(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

// The panel provider of registry slot 4, handing out one panel for one key.
class OnePanelProvider final : public Tarv::Core::IBattlePresentationSlot {
 public:
  OnePanelProvider(std::optional<std::string> key, Ref<GameObject> panel)
      : key_(std::move(key)), panel_(std::move(panel)) {}
  Ref<GameObject> GetPanel(const std::optional<std::string>& key) override {
    // Recorded before the comparison, so requests that get no panel are listed too. An absent key
    // is kept apart from an empty text.
    asked.push_back(key);
    return key == key_ ? panel_ : nullptr;
  }
  std::vector<std::optional<std::string>> asked;

 private:
  std::optional<std::string> key_;
  Ref<GameObject> panel_;
};

TEST(OverlayPanelSlotTest, ThePanelIsShownStretchedOverItsParentAHundredWiderEachSide) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> parent = world.CreateObject("Parent");
  parent->AddComponent<Engine::RectTransform>();
  Ref<GameObject> panel = world.CreateObject("Panel");
  Ref<Engine::RectTransform> rect = panel->AddComponent<Engine::RectTransform>();
  rect->SetParent(parent->GetTransform(), false);
  // Position, size and the inactive state all differ from what is expected below, so the checks
  // pass only if Attach sets them itself.
  rect->SetAnchoredPosition(Engine::Vector2(30.0f, 40.0f));
  rect->SetSizeDelta(Engine::Vector2(50.0f, 60.0f));
  panel->SetActive(false);
  auto provider = std::make_shared<OnePanelProvider>("shop", panel);
  // The registry outlives this test's objects, so the slot is emptied again further down.
  Tarv::Core::SceneReferenceRegistry::SetSlot4(provider);

  Ref<OverlayPanelSlot> slot = world.CreateWith<OverlayPanelSlot>("Slot");
  slot->SetPanelKey("shop");
  slot->Attach();

  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(1.0f, 1.0f));
  // With the anchors at the parent's corners, the offsets are distances from its edges: 100 beyond
  // the left and the right and none above or below. The panel is thus 200 wider than its parent
  // and equally high.
  EXPECT_EQ(rect->OffsetMin(), Engine::Vector2(-100.0f, 0.0f));
  EXPECT_EQ(rect->OffsetMax(), Engine::Vector2(100.0f, 0.0f));

  // The default panel is asked for without a key. The provider has none for that, and the null is
  // handed on instead of raising an error.
  EXPECT_FALSE(OverlayPanelSlot::DefaultPanel());
  // Attach made the first request and DefaultPanel the second, so the absent key is at index 1.
  ASSERT_EQ(provider->asked.size(), 2u);
  EXPECT_EQ(provider->asked[1], std::nullopt);

  slot->SetPanelKey("other");
  // Attach needs a real panel, so an unknown key is an error here although DefaultPanel passes a
  // null on.
  EXPECT_THROW(slot->Attach(), Engine::NullReferenceError);
  Tarv::Core::SceneReferenceRegistry::SetSlot4(nullptr);
  // With the slot empty there is no provider to ask, and both calls fail.
  EXPECT_THROW(slot->Attach(), Engine::NullReferenceError);
  EXPECT_THROW(OverlayPanelSlot::DefaultPanel(), Engine::NullReferenceError);
}

TEST(ObjectHiderTest, HidesItsTargetsObjectWhenTheSceneStarts) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> target = world.CreateObject("Target");
  Ref<ObjectHider> hider = world.CreateWith<ObjectHider>("Hider");
  hider->SetHideTarget(target->GetTransform());
  // Setting the target hides nothing yet; that waits for the first step, so a target set after the
  // component was created still counts.
  EXPECT_TRUE(target->ActiveSelf());
  world.Step();
  EXPECT_FALSE(target->ActiveSelf());
  hider->SetHideTarget(nullptr);
  // A null target makes Hide do nothing.
  hider->Hide();  // nothing to hide
}

}  // namespace
}  // namespace Tarv::DataGame
