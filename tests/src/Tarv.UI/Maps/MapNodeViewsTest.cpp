/*
 * Builds map nodes and markers in code, calls the mouse handlers of their relays directly and
 * checks what comes out: bus messages, log lines, overlay visibility, progress fills and world
 * bounds. A click travels from the relay through its view to TypeEventBus, and the fixture's
 * subscriptions collect the messages into vectors the tests read. Views are wired while their
 * object is inactive, because activating it runs the awake step that expects the parts in place.
 * The camera drag state and the platform are process-wide values, not part of a view.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Maps/CameraDragState.h"
#include "Tarv.UI/Maps/MapNodeViews.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using namespace Tarv::UI;
using Tarv::Core::TypeEventBus;

// The tests reach the image as "Hud/Blocker", so the object names matter. The raycaster and the
// event system beside the canvas are what let the pointer hit it.
constexpr const char* kBlockerJson = R"({"objects": [
  {"name": "Events", "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]},
  {"name": "Hud", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas", "fields": {"renderMode": 0}}, {"type": "GraphicRaycaster"}],
   "children": [{"name": "Blocker", "transform": {"type": "RectTransform",
                   "fields": {"sizeDelta": [240, 80]}},
                 "components": [{"type": "Image"}]}]}]})";

class MapNodeViewsTest : public testing::Test {
 protected:
  // Node messages are kept whole so a test can check id, index and state key; for markers the id
  // is enough.
  MapNodeViewsTest() {
    TypeEventBus::Subscribe<MapNodeClicked>(TypeEventBus::Handler<MapNodeClicked>(
        [this](const MapNodeClicked& m) { nodeClicks_.push_back(m); }));
    TypeEventBus::Subscribe<MapMarkerClicked>(TypeEventBus::Handler<MapMarkerClicked>(
        [this](const MapMarkerClicked& m) { markerClicks_.push_back(m.markerId); }));
  }

  // A node whose relay object carries a sprite renderer, with both overlay renderers.
  Ref<MapNodeView> MakeNode(bool withRenderer = true) {
    Ref<Engine::GameObject> object = world_.CreateObject("Node");
    // The object stays inactive until relay and overlay are assigned. Were it active, awake would
    // run inside AddComponent and find both fields empty, so the overlay renderers would not get
    // the node's sprite.
    object->SetActive(false);
    Ref<MapNodeView> node = object->AddComponent<MapNodeView>();
    Ref<Engine::GameObject> spriteObject = world_.CreateObject("Sprite");
    spriteObject->GetTransform()->SetParent(object->GetTransform(), false);
    node->relay_ = spriteObject->AddComponent<SpriteClickRelay>();
    if (withRenderer)
      spriteObject->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprites_.Make());
    Ref<NodeOverlay> overlay = world_.CreateWith<NodeOverlay>("Overlay");
    overlay->hover_ = world_.CreateWith<Engine::SpriteRenderer>("Hover");
    overlay->lockMark_ = world_.CreateWith<Engine::SpriteRenderer>("Lock");
    overlay->label_ = world_.CreateWith<Engine::Text>("Label");
    // Hidden before activation, so a hover seen later was raised by a pointer event and not left
    // over from creation.
    overlay->HideAll();
    node->overlay_ = overlay;
    object->SetActive(true);
    return node;
  }
  bool HoverShown(const Ref<MapNodeView>& node) const {
    return node->overlay_->hover_->GetGameObject()->ActiveSelf();
  }

  Orlith::Testing::TestWorld world_;
  CellParts::Sprites sprites_;
  std::vector<MapNodeClicked> nodeClicks_;
  std::vector<std::string> markerClicks_;
};

TEST_F(MapNodeViewsTest, AClickPublishesUnlessLockedOrEndingACameraDrag) {
  struct Case {
    bool locked;
    std::int32_t dragState;
    bool publishes;
    // Separate from publishes because the two differ for a locked node: the drag check stops a
    // click before the log line, the lock only after it.
    bool logs;
  };
  const Case cases[] = {
      {false, 0, true, true},
      {true, 0, false, true},    // locked: logged, nothing published
      {false, 1, false, false},  // the release that ends a pan selects nothing
      {false, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.locked) + "/" + std::to_string(c.dragState));
    // All cases share one fixture. Without clearing, the message from the first case would still
    // be there in the second, which expects 0.
    nodeClicks_.clear();
    world_.ClearLog();
    Ref<MapNodeView> node = MakeNode();
    node->SetId("n7");
    node->index_ = 7;
    node->SetLocked(c.locked);
    CameraDragState::Value = c.dragState;
    node->relay_->OnMouseUpAsButton();
    EXPECT_EQ(nodeClicks_.size(), c.publishes ? 1u : 0u);
    EXPECT_EQ(world_.Logged(Engine::LogType::Log, "clicked node 'n7' (7)"), c.logs);
    if (c.publishes) {
      EXPECT_EQ(nodeClicks_[0].nodeId, "n7");
      EXPECT_EQ(nodeClicks_[0].index, 7);
      EXPECT_FALSE(nodeClicks_[0].stateKey.has_value());  // no state switch
    }
  }
  // The value is static and would swallow clicks in later tests of the same process. The checks
  // above are EXPECTs, which do not leave the function, so a failed case still reaches this reset.
  CameraDragState::Value = 0;
}

TEST_F(MapNodeViewsTest, TheHoverFollowsThePointerExceptWhenLockedOrOnMobile) {
  Ref<MapNodeView> node = MakeNode();
  // The overlay renderers took the node's own sprite at awake.
  EXPECT_TRUE(node->overlay_->hover_->Sprite() == node->GetSprite());
  EXPECT_TRUE(node->overlay_->lockMark_->Sprite() == node->GetSprite());
  node->relay_->OnMouseEnter();
  EXPECT_TRUE(HoverShown(node));
  node->relay_->OnMouseExit();
  EXPECT_FALSE(HoverShown(node));

  node->SetLocked(true);
  EXPECT_TRUE(node->overlay_->lockMark_->GetGameObject()->ActiveSelf());
  node->relay_->OnMouseEnter();
  EXPECT_FALSE(HoverShown(node));
  node->SetLocked(false);
  EXPECT_FALSE(node->overlay_->lockMark_->GetGameObject()->ActiveSelf());

  // The node is unlocked again here, so only the platform can keep the hover away.
  Engine::Application::SetPlatformForTesting(Engine::RuntimePlatform::Android);
  node->relay_->OnMouseEnter();
  EXPECT_FALSE(HoverShown(node));
  node->relay_->OnMouseUpAsButton();  // clicks still publish on a phone
  EXPECT_EQ(nodeClicks_.size(), 1u);
}

TEST_F(MapNodeViewsTest, ThePointerOverTheInterfaceSelectsNothing) {
  (void)world_.LoadPrefab(kBlockerJson)->InstantiateRoots();
  world_.Step();
  Ref<MapNodeView> node = MakeNode();
  // The baseline: a canvas being present does not count, the pointer has to be on one of its
  // graphics.
  EXPECT_FALSE(SpriteClickRelay::IsPointerOverUi());

  // An ASSERT, since the checks below mean nothing unless the pointer really is on the blocker.
  ASSERT_TRUE(world_.Hover("Hud/Blocker"));
  EXPECT_TRUE(SpriteClickRelay::IsPointerOverUi());
  node->relay_->OnMouseEnter();
  node->relay_->OnMouseUpAsButton();
  EXPECT_FALSE(HoverShown(node));
  EXPECT_TRUE(nodeClicks_.empty());
}

TEST_F(MapNodeViewsTest, StateKeysProgressAndLabelReachTheirParts) {
  Ref<MapNodeView> node = MakeNode();
  Ref<NodeStateSwitch> states = world_.CreateWith<NodeStateSwitch>("States");
  for (const char* key : {"open", "done"})
    states->entries_.push_back({key, world_.CreateObject(key)});
  // Assigned after awake, so the view has to look at the field when SetStateKey or a click needs
  // it.
  node->stateSwitch_ = states;
  node->SetId("n1");
  EXPECT_EQ(node->overlay_->label_->GetText(), "n1");

  node->SetStateKey("unknown");  // no entry has it: all hidden, the key kept
  for (const NodeStateEntry& entry : states->entries_) EXPECT_FALSE(entry.target->ActiveSelf());
  node->relay_->OnMouseUpAsButton();
  ASSERT_EQ(nodeClicks_.size(), 1u);
  EXPECT_EQ(nodeClicks_[0].stateKey, "unknown");

  Ref<Engine::GameObject> barsObject = world_.CreateObject("Bars");
  // Starts inactive so that the later check proves SetProgress itself shows the bars.
  barsObject->SetActive(false);
  Ref<DualProgressBars> bars = barsObject->AddComponent<DualProgressBars>();
  bars->fillA_ = world_.CreateWith<Engine::Image>("FillA");
  bars->fillB_ = world_.CreateWith<Engine::Image>("FillB");
  node->progressBars_ = bars;
  // The arguments form two pairs, value then maximum. 1 of 0 must give an empty bar instead of a
  // division by zero, and 3 of 4 gives 0.75.
  node->SetProgress(1, 0, 3, 4);
  EXPECT_TRUE(barsObject->ActiveSelf());
  EXPECT_FLOAT_EQ(bars->fillA_->FillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(bars->fillB_->FillAmount(), 0.75f);
  node->HideProgress();
  EXPECT_FALSE(barsObject->ActiveSelf());

  // Missing optional parts are skipped.
  node->stateSwitch_ = {};
  node->progressBars_ = {};
  // No expectations follow: the test passes if these calls return with the switch and bars cleared
  // and no reward part ever assigned by MakeNode.
  node->SetStateKey("open");
  node->SetProgress(1, 2, 3, 4);
  node->SetReward("sword", "s1", 1);
}

TEST_F(MapNodeViewsTest, WorldBoundsJoinTheSpriteAndActiveRects) {
  // With neither a sprite nor a rect child there is nothing to measure, so the call reports false.
  Ref<MapNodeView> bare = MakeNode(/*withRenderer=*/false);
  Engine::Bounds bounds;
  EXPECT_FALSE(bare->TryGetWorldBounds(bounds));
  EXPECT_FALSE(bare->GetSprite());

  Ref<MapNodeView> node = MakeNode();
  ASSERT_TRUE(node->TryGetWorldBounds(bounds));
  const Engine::Bounds spriteOnly = bounds;

  // An active rect child widens the box; an inactive one does not count.
  Ref<Engine::GameObject> badge = CellParts::Child(world_, node->GetGameObject(), "Badge");
  badge->GetComponent<Engine::RectTransform>()->SetSizeDelta({2.0f, 2.0f});
  // A width of 2 centred on x = 10 reaches from 9 to 11, hence the expected maximum of 11.
  badge->GetTransform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
  Ref<Engine::GameObject> hidden = CellParts::Child(world_, node->GetGameObject(), "Hidden");
  hidden->GetComponent<Engine::RectTransform>()->SetSizeDelta({2.0f, 2.0f});
  // If this rect were counted, the minimum would drop to about -51 instead of staying at the
  // sprite's own edge.
  hidden->GetTransform()->SetLocalPosition({-50.0f, 0.0f, 0.0f});
  hidden->SetActive(false);
  ASSERT_TRUE(node->TryGetWorldBounds(bounds));
  EXPECT_NEAR(bounds.Max().x, 11.0f, 1e-4f);
  EXPECT_NEAR(bounds.Min().x, spriteOnly.Min().x, 1e-4f);
}

TEST_F(MapNodeViewsTest, AMarkerPublishesItsIdUnlessLocked) {
  Ref<Engine::GameObject> object = world_.CreateObject("Marker");
  // Same order as in MakeNode: relay and overlay are set first, then the activation wires them.
  object->SetActive(false);
  Ref<MapMarkerView> marker = object->AddComponent<MapMarkerView>();
  marker->markerId_ = "m1";
  marker->relay_ = world_.CreateWith<SpriteClickRelay>("MarkerSprite");
  Ref<MarkerOverlay> overlay = world_.CreateWith<MarkerOverlay>("MarkerOverlay");
  overlay->hover_ = world_.CreateWith<Engine::SpriteRenderer>("MarkerHover");
  marker->overlay_ = overlay;
  object->SetActive(true);

  marker->relay_->OnMouseEnter();
  EXPECT_TRUE(overlay->hover_->GetGameObject()->ActiveSelf());
  marker->relay_->OnMouseUpAsButton();
  marker->SetLocked(true);
  marker->relay_->OnMouseUpAsButton();
  // Two clicks were sent but only the one before SetLocked arrives; the exact comparison also
  // rules out duplicates.
  EXPECT_EQ(markerClicks_, std::vector<std::string>{"m1"});
  EXPECT_EQ(world_.LogCount(Engine::LogType::Log), 0u);  // markers do not log clicks
}

}  // namespace
