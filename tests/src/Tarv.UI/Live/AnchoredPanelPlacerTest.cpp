// The anchored panel: the screen rectangle helpers, the placement beside an anchor (sides,
// fitting, clamping, the captured pose), the snapshot that keeps a still screen untouched,
// and the slots with their visuals, label and clicks.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"
#include "Tarv.Game/Visuals/SpriteFlipbook.h"
#include "Tarv.UI/Live/AnchoredPanelPlacer.h"
#include "Tarv.UI/Live/ScreenRectMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// Compares each component within a tolerance, since scales and matrix products leave small float
// errors. Pass a larger tolerance where the panel has been shrunk by an inexact factor.
void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.X(), expected.X(), tolerance);
  EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
  EXPECT_NEAR(actual.Width(), expected.Width(), tolerance);
  EXPECT_NEAR(actual.Height(), expected.Height(), tolerance);
}

TEST(ScreenRectMathTest, TheAvailableAreaLosesAQuarterOfItsSmallerSideAtMostSixteenPixels) {
  struct Case {
    const char* name;
    Rect area;
    Rect expected;
  };
  // The inset on each side is the smaller of 16 and a quarter of the shorter side. For 40 x 20
  // that is 20 / 4 = 5, giving (105, 105) and 30 x 10; for the full screen 270 is capped at 16. An
  // area without a positive size comes back unchanged.
  const Case cases[] = {
      {"full screen", Rect(0, 0, 1920, 1080), Rect(16, 16, 1888, 1048)},
      {"small", Rect(100, 100, 40, 20), Rect(105, 105, 30, 10)},
      {"empty", Rect(10, 10, 0, 50), Rect(10, 10, 0, 50)},
      {"negative", Rect(10, 10, -8, 50), Rect(10, 10, -8, 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRect(ScreenRectMath::AvailableArea(c.area, nullptr, 16.0f), c.expected);
  }
}

TEST(ScreenRectMathTest, TheClampOffsetPushesInsideOrCentresWhatIsTooLarge) {
  struct Case {
    const char* name;
    Rect rect;
    Vector2 expected;
  };
  const Rect area(0, 0, 100, 50);
  // Each axis is handled alone. The second row spans x -15 to 5 and y 40 to 60, so it needs +15
  // and -10. The fourth is larger than the area on both axes, so centres are matched: 50 - 60 =
  // -10 and 25 - 37 = -12.
  const Case cases[] = {
      {"inside", Rect(10, 10, 20, 20), Vector2(0, 0)},
      {"past the left and top", Rect(-15, 40, 20, 20), Vector2(15, -10)},
      {"past the right and bottom", Rect(95, -3, 20, 20), Vector2(-15, 3)},
      {"wider and taller", Rect(-40, 7, 200, 60), Vector2(-10, -12)},
      {"exactly as wide", Rect(5, 0, 100, 10), Vector2(-5, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2 offset = ScreenRectMath::ClampOffset(c.rect, area);
    EXPECT_FLOAT_EQ(offset.x, c.expected.x);
    EXPECT_FLOAT_EQ(offset.y, c.expected.y);
  }
}

TEST(ScreenRectMathTest, ALocalRectIsMeasuredThroughItsMatrix) {
  // Scaling comes first, then the turn, then the move: 20 x 8 turns about the origin to x -8 to 0
  // and y 0 to 20, and the move gives x 92 to 100 and y 50 to 70.
  const Engine::Matrix4x4 matrix = Engine::Matrix4x4::TRS(
      Vector3(100, 50, 0), Engine::Quaternion::Euler(Vector3(0, 0, 90)), Vector3(2, 2, 1));
  // 10 x 4 becomes 8 x 20 after the quarter turn and the doubling.
  ExpectRect(ScreenRectMath::ScreenRectOfLocalRect(Rect(0, 0, 10, 4), matrix, nullptr),
             Rect(92, 50, 8, 20));
}

// A world canvas without camera: one canvas unit is one screen pixel and the arithmetic is
// exact. The screen is 1920 x 1080, so the usable area is (16, 16) to (1904, 1064). The
// panel is 200 x 100 at base scale, 160 x 80 at the default base scale factor.
class AnchoredPanelFixture : public testing::Test {
 protected:
  AnchoredPanelFixture() {
    // The safe area is static state of the engine, so it is cleared before each test and again in
    // the destructor. Otherwise the safe area set in one test would shift the placements of the
    // next.
    Engine::Screen::SetSafeArea(std::nullopt);
    Ref<Engine::GameObject> canvasObject = world_.CreateObject("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    canvas_ = canvasObject->AddComponent<Engine::Canvas>();
    canvas_->SetRenderMode(Engine::RenderMode::WorldSpace);
    root_ = canvasObject->GetTransform().As<Engine::RectTransform>();
    root_->SetSizeDelta({1920, 1080});
    // Puts the canvas centre in the middle of the screen, so its lower left corner is the origin
    // and world positions can be read as pixels.
    root_->SetPosition(Vector3(960, 540, 0));

    panel_ = MakeRect("Panel", root_, {200, 100}, {0, 0});
    anchor_ = MakeRect("Anchor", root_, {100, 50}, {500, 500});
    placer_ = canvasObject->AddComponent<AnchoredPanelPlacer>();
    placer_->SetPanelRoot(panel_->GetGameObject());
    // Hidden at the start, so a test that finds the panel active knows that Attach showed it.
    panel_->GetGameObject()->SetActive(false);
  }
  ~AnchoredPanelFixture() override { Engine::Screen::SetSafeArea(std::nullopt); }

  // A rect whose centre is at the screen point.
  Ref<Engine::RectTransform> MakeRect(const std::string& name, const Ref<Engine::RectTransform>& parent,
                                      Vector2 size, Vector2 centre) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    Ref<Engine::RectTransform> rect = object->AddComponent<Engine::RectTransform>();
    // The parent is set without keeping the world pose, so the position has to be written
    // afterwards.
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    rect->SetPosition(Vector3(centre.x, centre.y, 0));
    return rect;
  }

  // Measures the panel's real corners instead of asking the placer, so the tests check what was
  // written to the panel and not what the placer calculated.
  Rect PanelOnScreen() {
    std::array<Vector3, 4> buffer;
    return ScreenRectMath::ScreenRectOf(*panel_, nullptr, buffer);
  }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::Canvas> canvas_;
  Ref<Engine::RectTransform> root_;
  Ref<Engine::RectTransform> panel_;
  Ref<Engine::RectTransform> anchor_;
  Ref<AnchoredPanelPlacer> placer_;
};

TEST_F(AnchoredPanelFixture, ThePanelOpensRightOfTheAnchorTopsLevelUnlessItsRightEdgePassesTheArea) {
  struct Case {
    const char* name;
    float anchorCentreX;
    float expectedPanelX;
  };
  // The right edge is anchor right + 12 + 160; the area ends at 1904.
  const Case cases[] = {
      {"plenty of room", 500, 562},
      {"the right edge exactly on the area's", 1682, 1744},
      {"one pixel more", 1683, 1461},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    anchor_->SetPosition(Vector3(c.anchorCentreX, 500, 0));
    placer_->Attach(anchor_);
    EXPECT_TRUE(panel_->GetGameObject()->ActiveSelf());
    // The anchor's top is 525: so is the panel's.
    ExpectRect(PanelOnScreen(), Rect(c.expectedPanelX, 445, 160, 80));
  }
}

TEST_F(AnchoredPanelFixture, AStillScreenIsNotWrittenAgainAndEachInputThatMovesPlacesAgain) {
  placer_->Attach(anchor_);
  const Rect first = PanelOnScreen();
  // A few idle frames first, so anything that settles after the attach is done before the change
  // number is read.
  world_.StepFrames(3);
  // Every scale or position write moves the scene's change number.
  const std::uint64_t before = Engine::SceneChanges::Generation();
  placer_->UpdatePlacement();
  placer_->UpdatePlacement();
  EXPECT_EQ(Engine::SceneChanges::Generation(), before) << "an unchanged snapshot wrote the panel";
  ExpectRect(PanelOnScreen(), first);

  struct Case {
    const char* name;
    std::function<void()> change;
    Rect expected;
  };
  // The changes add up from row to row. With the gap at 40 the panel starts at 650 + 40 = 690. The
  // scale factor of 0.5 halves both the gap and the vertical offset, to 20 and -10, which gives
  // 670 and 435. At 0.5 base scale the panel is 100 wide and ends at 770, inside 784.
  const Case cases[] = {
      {"anchor moved", [&] { anchor_->SetPosition(Vector3(600, 500, 0)); }, Rect(662, 445, 160, 80)},
      {"vertical offset", [&] { placer_->SetVerticalOffset(-20); }, Rect(662, 425, 160, 80)},
      {"gap", [&] { placer_->SetHorizontalGap(40); }, Rect(690, 425, 160, 80)},
      {"canvas scale factor", [&] { canvas_->SetScaleFactor(0.5f); }, Rect(670, 435, 160, 80)},
      // The area now ends at 784: the panel goes left of the anchor (550 - 20 - 160).
      {"safe area", [&] { Engine::Screen::SetSafeArea(Rect(0, 0, 800, 1080)); },
       Rect(370, 435, 160, 80)},
      // 100 x 50 fits on the right again.
      {"base scale factor", [&] { placer_->SetBaseScaleFactor(0.5f); }, Rect(670, 465, 100, 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    // No Attach and no direct UpdatePlacement here: the placer has to notice the change by itself
    // during the frame.
    world_.Step();
    ExpectRect(PanelOnScreen(), c.expected);
  }
}

TEST_F(AnchoredPanelFixture, TheAnchorsPoseIsTheOneCapturedAtItsFirstAttach) {
  placer_->Attach(anchor_);
  // Scaling the anchor after the attach does not move the panel, because the scale captured at the
  // attach is used for measuring it.
  anchor_->SetLocalScale(Vector3(3, 3, 1));
  world_.Step();
  ExpectRect(PanelOnScreen(), Rect(562, 445, 160, 80));
  // Attached again: the first pose holds; another anchor in between captures afresh.
  placer_->Attach(anchor_);
  ExpectRect(PanelOnScreen(), Rect(562, 445, 160, 80));
  Ref<Engine::RectTransform> other = MakeRect("Other", root_, {100, 50}, {300, 300});
  // Attaching a different anchor drops the captured pose, so the next attach of the first one
  // measures it at scale 3.
  placer_->Attach(other);
  placer_->Attach(anchor_);
  // 300 x 150 around (500, 500): right edge 650, top 575.
  ExpectRect(PanelOnScreen(), Rect(662, 495, 160, 80));
}

TEST_F(AnchoredPanelFixture, ALargePanelIsShrunkToFitAndASmallOneNeverGrows) {
  struct Case {
    const char* name;
    Vector2 size;
    Rect expected;
  };
  // 1888 / 3200 = 0.59, and 80 * 0.59 = 47.2 is the height left over. The small panel becomes 16 x
  // 8 from the base factor alone, even though there is room for more.
  const Case cases[] = {
      // 4000 x 100 at 0.8 is 3200 wide: scaled by 1888 / 3200, then pushed into the area.
      {"too wide", {4000, 100}, Rect(16, 525 - 47.2f, 1888, 47.2f)},
      {"small", {20, 10}, Rect(562, 517, 16, 8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Placement writes the panel's scale, so each row starts again from 1 and does not build on
    // the previous result.
    panel_->SetLocalScale(Vector3(1, 1, 1));
    panel_->SetSizeDelta(c.size);
    placer_->Attach(anchor_);
    ExpectRect(PanelOnScreen(), c.expected, 0.05f);
  }
}

TEST_F(AnchoredPanelFixture, WithoutAnchorThePanelStaysAndIsPushedInside) {
  // Centred here the panel covers x 1820 to 1980 and y -20 to 60. With no anchor it is only pushed
  // by -76 and +36, to end at 1904 and start at 16.
  panel_->SetPosition(Vector3(1900, 20, 0));
  placer_->Attach(nullptr);
  ExpectRect(PanelOnScreen(), Rect(1744, 16, 160, 80));
}

TEST_F(AnchoredPanelFixture, AnOverlayCanvasIsRefusedAndThePanelStaysHidden) {
  canvas_->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  EXPECT_THROW(placer_->Attach(anchor_), Engine::InvalidOperationError);
  // The refusal has to come before the panel is activated, so a failed attach leaves no
  // half-placed panel on the screen.
  EXPECT_FALSE(panel_->GetGameObject()->ActiveSelf());
}

TEST_F(AnchoredPanelFixture, HidingForgetsTheAnchorAndTheNextAttachPlacesAgain) {
  placer_->Attach(anchor_);
  placer_->SetVisible(false);
  EXPECT_FALSE(panel_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(placer_->Anchor());
  // Moved while the panel is hidden. The next attach must not rely on the earlier placement: 850 +
  // 12 = 862.
  anchor_->SetPosition(Vector3(800, 500, 0));
  placer_->Attach(anchor_);
  ExpectRect(PanelOnScreen(), Rect(862, 445, 160, 80));
}

// The slots: nine areas in the panel, a flipbook prefab to spawn in them, a label.
class AnchoredSlotsFixture : public AnchoredPanelFixture {
 protected:
  AnchoredSlotsFixture() {
    std::vector<Ref<Engine::RectTransform>> slots;
    for (int i = 0; i < 9; ++i) {
      slots.push_back(MakeRect("Slot" + std::to_string(i), panel_, {40, 40},
                               {static_cast<float>(50 * i), 0}));
    }
    // Slot 1 alone brings its own graphic, an opaque red one, added before the slots are handed
    // over. It shows that the placer does not replace or recolour what is already there.
    existingImage_ = slots[1]->GetGameObject()->AddComponent<Engine::Image>();
    existingImage_->SetColor(Engine::Color(1, 0, 0, 1));
    placer_->SetSlots(slots);
    Ref<Engine::GameObject> labelObject = world_.CreateObject("Label");
    labelObject->GetTransform()->SetParent(panel_, false);
    placer_->SetLabelRoot(labelObject);
    placer_->SetLabelText(labelObject->AddComponent<Engine::Text>());

    prefab_ = world_.CreateObject("Visual prefab");
    Ref<Engine::GameObject> visual = world_.CreateObject("Sprite");
    visual->GetTransform()->SetParent(prefab_->GetTransform(), false);
    Ref<Engine::SpriteRenderer> renderer = visual->AddComponent<Engine::SpriteRenderer>();
    renderer->SetEnabled(false);
    Ref<Core::SpriteMeshBuilder> builder = prefab_->AddComponent<Core::SpriteMeshBuilder>();
    Ref<Game::SpriteFlipbook> flipbook = prefab_->AddComponent<Game::SpriteFlipbook>();
    flipbook->SetRequired(prefab_);
    flipbook->SetVisual(visual->GetTransform());
    flipbook->SetRenderer(renderer);
    flipbook->SetMeshBuilder(builder);
    // Attached in the set-up because a click counts only while the panel is showing.
    placer_->Attach(anchor_);
    placer_->SlotClicked().Add([this](std::int32_t slot) { clicks_.push_back(slot); });
  }

  // Entries differ only in their id and share one sprite, so a test can tell which entry is
  // current without any change in the fitted size.
  Game::FlipbookEntry Entry(const std::string& id) const {
    return {id, nullptr, 0, Ref<Engine::Sprite>(sprite_)};
  }

  // Must stay above sprite_: members are initialised in the order of declaration, and the sprite
  // is created from this texture.
  std::shared_ptr<Engine::Texture2D> texture_ = Engine::Texture2D::Create(8, 8, "art");
  // 8 x 4 pixels at 8 per unit: 1 x 0.5 units.
  std::shared_ptr<Engine::Sprite> sprite_ =
      Engine::Sprite::Create(texture_, Rect(0, 0, 8, 4), Vector2(0.5f, 0.5f), 8);
  Ref<Engine::GameObject> prefab_;
  Ref<Engine::Image> existingImage_;
  std::vector<std::int32_t> clicks_;
};

TEST_F(AnchoredSlotsFixture, EverySlotIsAClickTargetThatKeepsAnExistingGraphicsColour) {
  for (std::size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const Ref<Engine::GameObject> slot = placer_->Slots()[i]->GetGameObject();
    const Ref<Engine::Graphic> graphic = slot->GetComponent<Engine::Graphic>();
    ASSERT_TRUE(graphic);
    EXPECT_TRUE(graphic->RaycastTarget());
    // The graphics added by the placer are fully transparent but still raycast targets, so an
    // empty slot can take a click without being seen.
    EXPECT_FLOAT_EQ(graphic->Color().a, i == 1 ? 1.0f : 0.0f);
    EXPECT_TRUE(slot->GetComponent<Engine::Button>());
  }
}

TEST_F(AnchoredSlotsFixture, AClickCountsOnlyOnAShowingVisualOfAShownPanel) {
  placer_->ShowSlotVisual(2, prefab_, Entry("a"));
  struct Case {
    const char* name;
    std::function<void()> before;
    std::size_t slot;
    std::vector<std::int32_t> expected;
  };
  // The rows depend on their order: the third stops the visual in slot 2, and the last shows it
  // again before hiding the panel, so that only the hidden panel can be the reason for the
  // refusal.
  const Case cases[] = {
      {"showing", [] {}, 2, {2}},
      {"empty slot", [] {}, 3, {}},
      {"visual stopped", [&] { placer_->SlotVisual(2)->Stop(); }, 2, {}},
      {"panel hidden", [&] {
         placer_->ShowSlotVisual(2, prefab_, Entry("a"));
         panel_->GetGameObject()->SetActive(false);
       }, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks_.clear();
    c.before();
    // The button of a hidden panel does not answer, so the handler is reached directly too.
    Ref<Engine::Button> button = placer_->Slots()[c.slot]->GetGameObject()->GetComponent<Engine::Button>();
    button->OnClick().Invoke();
    EXPECT_EQ(clicks_, c.expected);
  }
}

TEST_F(AnchoredSlotsFixture, ASecondEntryReusesTheSpawnedVisualAndShowingClearsTheLabel) {
  placer_->SetLabel(std::string("Nothing saved"));
  Ref<Engine::GameObject> labelRoot = placer_->LabelText()->GetGameObject();
  EXPECT_TRUE(labelRoot->ActiveSelf());
  placer_->ShowSlotVisual(0, prefab_, Entry("a"));
  const Ref<Game::SpriteFlipbook> first = placer_->SlotVisual(0);
  ASSERT_TRUE(first);
  EXPECT_FALSE(labelRoot->ActiveSelf());
  EXPECT_EQ(placer_->LabelText()->GetText(), "");
  // A null prefab is accepted because the slot already holds an instance; only the entry changes.
  placer_->ShowSlotVisual(0, nullptr, Entry("b"));
  EXPECT_EQ(placer_->SlotVisual(0).Get(), first.Get());
  EXPECT_EQ(first->CurrentId(), "b");
  // An infinite hold keeps the entry until another one replaces it.
  EXPECT_EQ(first->CurrentHold(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(placer_->VisibleVisualCount(), 1);

  // Slots run from 0 to 8, so both calls lie just outside and are ignored without an error.
  placer_->ShowSlotVisual(-1, prefab_, Entry("c"));
  placer_->ShowSlotVisual(9, prefab_, Entry("c"));
  EXPECT_EQ(placer_->VisibleVisualCount(), 1);

  placer_->SetVisible(false);
  EXPECT_EQ(placer_->VisibleVisualCount(), 0);
  EXPECT_EQ(placer_->SlotVisual(0).Get(), first.Get()) << "hiding keeps the instance for reuse";
  // The same call gives two answers: false while the hidden instance is still held, true when it
  // is repeated.
  EXPECT_FALSE(placer_->ClearSlotVisual(0));
  EXPECT_TRUE(placer_->ClearSlotVisual(0));
}

TEST_F(AnchoredSlotsFixture, ThePrefabMustCarryAFlipbook) {
  Ref<Engine::GameObject> plain = world_.CreateObject("Plain");
  // The child count is compared afterwards, so a refused prefab must not leave a copy behind under
  // the slot.
  const std::int32_t before = placer_->Slots()[4]->ChildCount();
  EXPECT_THROW(placer_->ShowSlotVisual(4, plain, Entry("a")), Engine::InvalidOperationError);
  EXPECT_FALSE(placer_->SlotVisual(4));
  EXPECT_EQ(placer_->Slots()[4]->ChildCount(), before);
}

TEST_F(AnchoredSlotsFixture, TheSpriteIsFittedIntoTheSlotWithTheEdgeSizeClamped) {
  struct Case {
    const char* name;
    float edge;
    float expectedEdge;
  };
  // The edge size is kept between 0.001 and 0.5: 0 is raised, 2 is lowered and 0.1 passes
  // unchanged. The value has to reach all four styles of the visual.
  const Case cases[] = {{"zero", 0.0f, 0.001f}, {"two", 2.0f, 0.5f}, {"default", 0.1f, 0.1f}};
  placer_->ShowSlotVisual(5, prefab_, Entry("a"));
  const Ref<Game::SpriteFlipbook> visual = placer_->SlotVisual(5);
  // 40 x 40 slot, 0.9 fill, sprite 1 x 0.5 units: min(36 / 1, 36 / 0.5) = 36.
  EXPECT_NEAR(visual->GetTransform()->LocalScale().x, 36.0f, 1e-4f);
  EXPECT_NEAR(visual->RiseDistance(), 1.0f, 1e-6f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    placer_->SetEdgeSize(c.edge);
    world_.Step();
    for (std::int32_t style = 0; style < 4; ++style) {
      EXPECT_FLOAT_EQ(visual->Style(style).margin, c.expectedEdge);
    }
  }
  // A slot that changes size is fitted again in the next frame.
  placer_->Slots()[5]->SetSizeDelta({80, 80});
  world_.Step();
  EXPECT_NEAR(visual->GetTransform()->LocalScale().x, 72.0f, 1e-4f);
}

TEST_F(AnchoredSlotsFixture, TheLabelShowsOnlyWithText) {
  struct Case {
    const char* name;
    // A pointer, so that null and an empty string can be tested as separate inputs. Both must hide
    // the label.
    const std::string* text;
    bool shown;
  };
  const std::string empty;
  const std::string words = "Pick a slot";
  // The row with text comes first, so the other two have a visible label to hide.
  const Case cases[] = {{"text", &words, true}, {"null", nullptr, false}, {"empty", &empty, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    placer_->SetLabel(c.text);
    EXPECT_EQ(placer_->LabelText()->GetGameObject()->ActiveSelf(), c.shown);
  }
}

}  // namespace
}  // namespace Tarv::UI
