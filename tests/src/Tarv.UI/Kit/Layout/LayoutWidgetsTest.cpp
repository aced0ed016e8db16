// The layout widgets: the overflow stack's window and buttons, the keyed looks and the daytime
// toggle, the prefab host, the root canvas fitter and the small screen widgets (the flicker, the
// pop-in panel, the single content panel and the popup close wrapper).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Layout/KeyedStateSwitcher.h"
#include "Tarv.UI/Kit/Layout/OverflowStackLayout.h"
#include "Tarv.UI/Kit/Layout/PrefabHost.h"
#include "Tarv.UI/Kit/Layout/SmallWidgets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Button.h"
#include "engine/scene/Time.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

// Builds one RectTransform as JSON. Both anchors take the same point (ax, ay), so the transform
// does not stretch: w and h are its real size, and x and y are the offset of its pivot from that
// point. Passing 0.5, 1 for both anchor and pivot hangs an object from the top centre of its
// parent.
std::string Rect(float x, float y, float w, float h, float ax, float ay, float px, float py) {
  return R"({"type": "RectTransform", "fields": {"anchorMin": [)" + std::to_string(ax) + "," + std::to_string(ay) +
         R"(], "anchorMax": [)" + std::to_string(ax) + "," + std::to_string(ay) + R"(], "pivot": [)" +
         std::to_string(px) + "," + std::to_string(py) + R"(], "anchoredPosition": [)" + std::to_string(x) + "," +
         std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(w) + "," + std::to_string(h) + "]}}";
}

// A stack of `count` children of the given heights in a holder `holderHeight` high, with a
// previous button at the holder's top and a next button at its bottom (each 40 high), spacing 10.
std::string StackJson(const std::vector<float>& heights, float holderHeight) {
  // The items' JSON is joined first and spliced into the container's children below. The comma
  // goes before every item but the first, so an empty list of heights still gives a valid empty
  // array.
  std::string children;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    if (i) children += ",";
    children += R"({"name": "Item)" + std::to_string(i) + R"(", "transform": )" +
                Rect(0, 0, 400, heights[i], 0.5f, 1, 0.5f, 1) + R"(, "components": [], "children": []})";
  }
  // The ids tie the stack to its parts: the refs 2, 3 and 4 in its fields name the container's
  // transform and the two Button components, and must change together with them. The container
  // stretches over the whole holder with zero offsets, so offsets read after a layout are the
  // insets the stack has added. The group leaves heights alone (childControlHeight is false),
  // which keeps the sums over the given heights exact.
  return std::string(R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
    "components": [{"type": "Canvas", "fields": {"renderMode": 0}}], "children": [
    {"name": "Holder", "transform": )") +
         Rect(0, 0, 400, holderHeight, 0.5f, 0.5f, 0.5f, 0.5f) + R"(, "components": [
      {"type": "OverflowStackLayout", "fields": {"container": {"ref": 2}, "previousButton": {"ref": 3},
       "nextButton": {"ref": 4}}}], "children": [
      {"name": "Container", "transform": {"type": "RectTransform", "id": 2, "fields": {"anchorMin": [0, 0],
        "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
       "components": [{"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childControlHeight": false,
        "childForceExpandHeight": false}}], "children": [)" +
         children + R"(]},
      {"name": "Previous", "transform": )" + Rect(0, 0, 200, 40, 0.5f, 1, 0.5f, 1) +
         R"(, "components": [{"type": "Image"}, {"type": "Button", "id": 3}], "children": []},
      {"name": "Next", "transform": )" + Rect(0, 0, 200, 40, 0.5f, 0, 0.5f, 0) +
         R"(, "components": [{"type": "Image"}, {"type": "Button", "id": 4}], "children": []}]}]}]})";
}

// Fixture for the stack, switcher, host and fitter tests, and the base of the small widgets'
// fixture. Stacks come from MakeStack, which leaves the tree in root_ for the button helpers to
// search.
class LayoutWidgetsTest : public testing::Test {
 protected:
  // The resolution is set before every test because the fitter test ends on 1280 by 720, and the
  // canvases built here take their size from the screen.
  void SetUp() override { Engine::Screen::SetResolution(1920, 1080, false); }

  // Replaces root_ without destroying the tree it held, so a test that builds several stacks
  // destroys each one itself. The step runs the first layout, so the caller gets a stack whose
  // window and buttons are already settled.
  Engine::Ref<OverflowStackLayout> MakeStack(const std::vector<float>& heights, float holderHeight) {
    root_ = world_.InstantiateJson(StackJson(heights, holderHeight));
    Engine::Ref<OverflowStackLayout> stack = root_->GetComponentInChildren<OverflowStackLayout>(true);
    world_.Step();
    return stack;
  }
  // The indices of the items the window shows, in sibling order.
  static std::vector<std::size_t> Shown(const OverflowStackLayout& stack) {
    // Walks the container's children but reports positions in AllItems, so the result shows both
    // which items are visible and in what order they are stacked: a window that wraps reads {4,
    // 0}, not {0, 4}. It needs at least one item, since the container is found through the first.
    std::vector<std::size_t> shown;
    const auto& items = stack.AllItems();
    Engine::Ref<Engine::Transform> container = items.front()->GetTransform()->Parent();
    for (std::int32_t s = 0; s < container->ChildCount(); ++s) {
      Engine::Ref<OverflowStackItem> item = container->GetChild(s)->GetGameObject()->GetComponent<OverflowStackItem>();
      // Hidden and inactive are different states: an item outside the window is hidden by the
      // stack while its object can stay active, and an item switched off from outside is inactive.
      // Neither counts as shown.
      if (!item || item->Hidden() || !item->GetGameObject()->ActiveSelf()) continue;
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == item) shown.push_back(i);
      }
    }
    return shown;
  }
  bool ButtonsShown() const {
    return root_->GetTransform()->Find("Holder/Previous")->GetGameObject()->ActiveSelf() &&
           root_->GetTransform()->Find("Holder/Next")->GetGameObject()->ActiveSelf();
  }
  // Not the negation of ButtonsShown: with one button on and the other off both helpers return
  // false. A test that expects no buttons has to ask this one.
  bool ButtonsHidden() const {
    return !root_->GetTransform()->Find("Holder/Previous")->GetGameObject()->ActiveSelf() &&
           !root_->GetTransform()->Find("Holder/Next")->GetGameObject()->ActiveSelf();
  }

  Orlith::Testing::TestWorld world_;
  // The canvas object of the tree under test, set by MakeStack or by the test itself. The button
  // helpers look up their paths from it, so they need a stack to have been built.
  Engine::Ref<Engine::GameObject> root_;
};

TEST_F(LayoutWidgetsTest, TheStackShowsTheWindowThatFitsBetweenItsButtons) {
  struct Case {
    const char* what;
    std::vector<float> heights;
    float holder;
    bool overflow;
    // Indices into AllItems, in the order they are stacked.
    std::vector<std::size_t> shown;
  };
  // 100 + 110 fits 250 and 320 does not: two of three on the first count, so the buttons come;
  // between them (52 each: 40 high and a margin of 12) 146 is left, room for one.
  const std::vector<Case> cases = {
      {"three in 250", {100, 100, 100}, 250, true, {0}},
      {"one taller than the room", {300}, 250, false, {0}},
      {"two that fit", {100, 100}, 250, false, {0, 1}},
      {"five in 350", {100, 100, 100, 100, 100}, 350, true, {0, 1}},
  };
  // For five in 350 the items need 5 * 100 + 4 * 10 = 540, so the buttons come and leave 350 - 104
  // = 246: two items take 210, a third would make 320. A single item of 300 in 250 counts as no
  // overflow, as turning would have nothing else to show.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Ref<OverflowStackLayout> stack = MakeStack(c.heights, c.holder);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->ActiveItems().size(), c.heights.size());
    EXPECT_EQ(Shown(*stack), c.shown);
    EXPECT_EQ(ButtonsShown(), c.overflow);
    if (!c.overflow) {
      EXPECT_TRUE(ButtonsHidden());
    }
    // The next case builds a canvas of its own, so this one goes at once rather than staying in
    // the world beside it.
    Engine::Object::DestroyImmediate(root_);
  }
}

TEST_F(LayoutWidgetsTest, TurningWrapsAroundAndPassesNeverAccumulate) {
  Engine::Ref<OverflowStackLayout> stack = MakeStack({100, 100, 100, 100, 100}, 350);
  ASSERT_TRUE(stack);
  auto container = root_->GetTransform()->Find("Holder/Container").As<Engine::RectTransform>();
  // Taken after the first layout as the baseline for the end of the test. Each inset is the
  // button's 40 plus the margin of 12; the top one is negative because offsetMax is measured
  // inward from the upper anchor.
  const Engine::Vector2 min = container->OffsetMin(), max = container->OffsetMax();
  EXPECT_FLOAT_EQ(min.y, 52.0f);
  EXPECT_FLOAT_EQ(max.y, -52.0f);

  stack->ShowPrevious();  // back from 0: the window starts at the last child and wraps
  EXPECT_EQ(stack->StartIndex(), 4);
  EXPECT_EQ(Shown(*stack), (std::vector<std::size_t>{4, 0}));
  // From 4 the first step wraps to 0 and the second goes on to 1.
  stack->ShowNext();
  stack->ShowNext();
  EXPECT_EQ(stack->StartIndex(), 1);
  EXPECT_EQ(Shown(*stack), (std::vector<std::size_t>{1, 2}));
  // Were the insets added to the current offsets instead of being set afresh, two more passes
  // would take 52 to 156.
  stack->Relayout();
  stack->Relayout();
  EXPECT_FLOAT_EQ(container->OffsetMin().y, min.y);
  EXPECT_FLOAT_EQ(container->OffsetMax().y, max.y);
  EXPECT_EQ(Shown(*stack), (std::vector<std::size_t>{1, 2}));
}

TEST_F(LayoutWidgetsTest, SwitchingChildrenOffUntilAllFitRemovesTheButtons) {
  Engine::Ref<OverflowStackLayout> stack = MakeStack({100, 100, 100, 100, 100}, 350);
  ASSERT_TRUE(stack);
  // Two steps from 0 put the window at {2, 3}, which leaves item 4 hidden while its object is
  // still active. The assertion below guards that starting point.
  stack->ShowNext();
  stack->ShowNext();
  Engine::Ref<OverflowStackItem> hidden = stack->AllItems()[4];
  ASSERT_TRUE(hidden->Hidden());
  // Off while hidden, on again: back visible and live at once.
  hidden->GetGameObject()->SetActive(false);
  // No frame runs between this and the checks, so the item's visible state has to be restored by
  // the switch itself, not by a later layout.
  hidden->GetGameObject()->SetActive(true);
  EXPECT_FALSE(hidden->Hidden());
  auto group = hidden->GetGameObject()->GetComponent<Engine::CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_TRUE(group->Interactable());
  EXPECT_TRUE(group->BlocksRaycasts());

  // Three items are left and need 3 * 100 + 2 * 10 = 320, which fits the full 350. The window goes
  // back to start at 0 although it stood at 2, so no item stays out of reach once the buttons are
  // gone.
  stack->AllItems()[3]->GetGameObject()->SetActive(false);
  stack->AllItems()[4]->GetGameObject()->SetActive(false);
  world_.Step();
  EXPECT_TRUE(ButtonsHidden());
  EXPECT_EQ(stack->StartIndex(), 0);
  EXPECT_EQ(Shown(*stack), (std::vector<std::size_t>{0, 1, 2}));
}

TEST_F(LayoutWidgetsTest, AStackWithoutContainerSwitchesItselfOff) {
  // The component is created bare, with no container set. The step gives it the frame in which it
  // finds this out, logs the error and disables itself.
  Engine::Ref<OverflowStackLayout> stack = world_.CreateWith<OverflowStackLayout>("Stack");
  world_.Step();
  EXPECT_FALSE(stack->Enabled());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "OverflowStackLayout"));
}

TEST_F(LayoutWidgetsTest, AKeySwitchesEveryOtherLookOffAndItsOwnOn) {
  Engine::Ref<KeyedStateSwitcher> switcher = world_.CreateWith<KeyedStateSwitcher>("Switcher");
  Engine::Ref<Engine::GameObject> a = world_.CreateObject("A"), b = world_.CreateObject("B"),
                                  shared = world_.CreateObject("Shared");
  Engine::Ref<Engine::Image> image = world_.CreateWith<Engine::Image>("Image");
  std::shared_ptr<Engine::Sprite> made = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2), {0, 0, 1, 1});
  Engine::Ref<Engine::Sprite> sprite(made);
  std::vector<std::int32_t> raised;
  switcher->KeyChanged.Add([&](std::int32_t key) { raised.push_back(key); });
  // Two entries carry key 2, and both are applied: the first brings b, the sprite pair and the
  // flag, the second brings the shared object. In the sprite pair the off-sprite comes before the
  // on-sprite, here null.
  switcher->SetEntries({
      KeyedStateEntry(1, {a, shared}, {}, {}, false),
      KeyedStateEntry(2, {b}, {SpritePair(image, sprite, nullptr)}, {}, true),
      KeyedStateEntry(2, {shared}, {}, {ColorPair({}, {}, {})}, false),
  });
  switcher->SetKey(2);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  // This holds only if the unchosen entries are switched off before the chosen ones are switched
  // on. In one pass over mixed entries, a later unchosen entry could undo what a chosen one had
  // set.
  EXPECT_TRUE(shared->ActiveSelf()) << "listed in an unchosen and the chosen entry: on";
  EXPECT_TRUE(switcher->CurrentFlag());
  // No on-sprite and a colour pair without graphic: warned, the rest goes on.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "has no sprite for the look of key 2"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "colour pair of the entry with key 2"));
  EXPECT_FALSE(image->Sprite());

  switcher->SetKey(7);  // no entry carries it: everything off, still raised
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  EXPECT_FALSE(shared->ActiveSelf());
  EXPECT_FALSE(switcher->CurrentFlag());
  EXPECT_EQ(image->Sprite(), sprite) << "off: the off-sprite";
  EXPECT_EQ(raised, (std::vector<std::int32_t>{2, 7}));
}

TEST_F(LayoutWidgetsTest, TheDaytimeToggleFollowsUniversalTimeAndTheFlag) {
  // Tokyo is nine hours ahead, so a toggle reading local time would fail here: 5:59 universal time
  // is 14:59 there, and 17:59 is 2:59 of the next day.
  Engine::Clock::SetTimeZone("Asia/Tokyo");  // the local zone plays no part
  Engine::Ref<Engine::GameObject> holder = world_.CreateObject("Holder");
  Engine::Ref<KeyedStateSwitcher> switcher = holder->AddComponent<KeyedStateSwitcher>();
  switcher->SetEntries({KeyedStateEntry(1, {}, {}, {}, true), KeyedStateEntry(0, {}, {}, {}, false)});
  Engine::Ref<Engine::GameObject> day = world_.CreateObject("Day"), other = world_.CreateObject("Other");
  Engine::Ref<Engine::GameObject> below = world_.CreateObject("Toggle");
  // The toggle is placed under the switcher's object before it is added, and the test hands it no
  // reference to the switcher.
  below->GetTransform()->SetParent(holder->GetTransform());
  Engine::Ref<DaytimeStateToggle> toggle = below->AddComponent<DaytimeStateToggle>();
  toggle->SetObjects(day, other);
  struct Case {
    int hour, minute;
    bool day;
  };
  // The cases sit on both sides of each limit: day runs from 6:00 inclusive to 18:00 exclusive.
  for (const Case& c : {Case{5, 59, false}, Case{6, 0, true}, Case{17, 59, true}, Case{18, 0, false}}) {
    // Labels a failure with the time as one number, so 5:59 reads 559 and 18:00 reads 1800.
    SCOPED_TRACE(c.hour * 100 + c.minute);
    const Engine::DateTime now(2026, 6, 1, c.hour, c.minute, 0, Engine::DateTimeKind::Utc);
    // The source captures the time by copy, since it stays installed after this pass of the loop
    // has ended and its local is gone.
    Engine::Clock::SetSource([now] { return now; });
    // The clock moves without a frame being stepped, so it is the change of key that makes the
    // toggle look at the hour again.
    switcher->SetKey(0);
    EXPECT_EQ(day->ActiveSelf(), c.day);
    EXPECT_NE(other->ActiveSelf(), day->ActiveSelf());
    switcher->SetKey(1);  // the flagged entry: the other object whatever the hour
    EXPECT_FALSE(day->ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
  }
}

TEST_F(LayoutWidgetsTest, ThePrefabHostKeepsOneCopy) {
  Engine::Ref<PrefabHost> host = world_.CreateWith<PrefabHost>("Host");
  Engine::Ref<Engine::GameObject> prefab = world_.CreateObject("Card");
  host->Clear();  // nothing to clear
  Engine::Ref<Engine::GameObject> first = host->Spawn(prefab);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetTransform()->Parent(), host->GetTransform());
  Engine::Ref<Engine::GameObject> second = host->Spawn(prefab);
  // Checked after a step, when the destroyed copy's reference reads as empty and the host no
  // longer counts it as a child.
  world_.Step();
  EXPECT_FALSE(first) << "the first copy is destroyed before the second is made";
  EXPECT_EQ(host->GetTransform()->ChildCount(), 1);
  // An empty prefab gives an empty result and an error, and leaves the current copy in place: the
  // check on Current below still finds the second one.
  EXPECT_FALSE(host->Spawn({}));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "PrefabHost"));
  EXPECT_EQ(host->Current(), second);
  host->Clear();
  world_.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(host->GetTransform()->ChildCount(), 0);
}

TEST_F(LayoutWidgetsTest, TheFitterCoversTheRootCanvasUnderAnOffsetScaledParent) {
  // The fitted rect starts as 10 by 10 at the centre of a parent that is moved off centre and,
  // below, scaled by half. To match the canvas it has to undo both: under a scale of 0.5 it needs
  // twice the canvas's size in its own units.
  root_ = world_.InstantiateJson(std::string(R"({"objects": [{"name": "Canvas", "transform": {"type": "RectTransform"},
    "components": [{"type": "Canvas", "fields": {"renderMode": 0}}], "children": [
    {"name": "Parent", "transform": )") + Rect(130, -70, 600, 400, 0.5f, 0.5f, 0.5f, 0.5f) +
                                 R"(, "components": [], "children": [
      {"name": "Fitted", "transform": )" + Rect(0, 0, 10, 10, 0.5f, 0.5f, 0.5f, 0.5f) +
                                 R"(, "components": [{"type": "RootCanvasFitter"}], "children": []}]}]}]})");
  root_->GetTransform()->Find("Parent")->SetLocalScale({0.5f, 0.5f, 1.0f});
  world_.Step();
  auto fitted = root_->GetTransform()->Find("Parent/Fitted").As<Engine::RectTransform>();
  auto canvas = root_->GetComponent<Engine::RectTransform>();
  // World corners are compared because local sizes and positions differ by the parent's offset and
  // scale even when the two rects coincide.
  const auto want = canvas->GetWorldCorners();
  const auto got = fitted->GetWorldCorners();
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 0.01f) << i;
    EXPECT_NEAR(got[i].y, want[i].y, 0.01f) << i;
  }
  Engine::Screen::SetResolution(1280, 720, false);
  world_.Step();
  world_.Step();
  const auto after = fitted->GetWorldCorners();
  // The canvas's corners are read again here, as those in want belong to the old resolution.
  EXPECT_NEAR(after[2].x, canvas->GetWorldCorners()[2].x, 0.01f);
  EXPECT_NEAR(after[2].y, canvas->GetWorldCorners()[2].y, 0.01f);
}


// ---- The small screen widgets -------------------------------------------------------------------

class SmallWidgetsTest : public LayoutWidgetsTest {
 protected:
  // The time scale is global and the flicker test sets it to 0. Restoring it in the destructor
  // also covers a test that stops at a failed assertion, so later tests that wait on scaled time
  // still advance.
  ~SmallWidgetsTest() override { Engine::Time::SetTimeScale(1.0f); }
  // Creates an object with a RectTransform, at the root of the world when no parent is given.
  // Parenting with false keeps its local values rather than its place in the world.
  Engine::Ref<Engine::GameObject> Object(const char* name, const Engine::Ref<Engine::GameObject>& parent = {}) {
    Engine::Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    return object;
  }
};

TEST_F(SmallWidgetsTest, TheFlickerRunsOnUnscaledTimeAtMostTwentyTimesASecondWithinItsBounds) {
  Engine::Time::SetTimeScale(0.0f);
  Engine::Ref<Engine::GameObject> host = Object("Flicker");
  Engine::Ref<AlphaFlicker> flicker = host->AddComponent<AlphaFlicker>();
  std::vector<Engine::Ref<Engine::CanvasRenderer>> renderers;
  for (const char* name : {"A", "B"}) renderers.push_back(Object(name, host)->AddComponent<Engine::CanvasRenderer>());
  // An absent renderer between them is skipped.
  flicker->SetRenderers({renderers[0], Engine::Ref<Engine::CanvasRenderer>(), renderers[1]});
  std::int32_t updates = 0;
  // A change of the scheduled time is how the loop recognises an update, so the value is read
  // before the first frame.
  float lastNext = flicker->NextUpdate();
  std::set<float> alphas;
  const double start = Engine::Time::UnscaledTimeAsDouble();
  for (int frame = 0; frame < 120; ++frame) {
    world_.Step();
    if (flicker->NextUpdate() != lastNext) {
      ++updates;
      lastNext = flicker->NextUpdate();
      // Both renderers are checked, including the one listed after the empty reference, so a
      // flicker that stopped at the gap would leave the second out of its bounds or unmoved.
      for (const auto& renderer : renderers) {
        EXPECT_GE(renderer->GetAlpha(), 0.45f);
        EXPECT_LE(renderer->GetAlpha(), 0.95f);
        alphas.insert(renderer->GetAlpha());
      }
    }
  }
  const double elapsed = Engine::Time::UnscaledTimeAsDouble() - start;
  EXPECT_GT(updates, 10) << "it flickers with the time scale at 0";
  // The bound comes from the time that really passed, not from the frame count. The extra one
  // allows for an update that falls right at the start of the span.
  EXPECT_LE(updates, static_cast<std::int32_t>(elapsed / AlphaFlicker::kUpdateInterval) + 1);
  // Two renderers each stuck at one alpha would give no more than two distinct values.
  EXPECT_GT(alphas.size(), 4u) << "the alpha moves";
}

TEST_F(SmallWidgetsTest, APopInStartsSmallGrowsToFullSizeAndRestartsWhenShownAgain) {
  Engine::Ref<Engine::GameObject> host = Object("PopIn");
  Engine::Ref<PopInPanel> popIn = host->AddComponent<PopInPanel>();
  Engine::Ref<Engine::GameObject> panel = Object("Panel", host);
  popIn->SetPanel(panel);
  // Starting inactive shows that Show itself activates the host. The start scale is checked before
  // any frame runs, so the panel does not appear at full size first.
  host->SetActive(false);
  popIn->Show();
  EXPECT_TRUE(host->ActiveSelf());
  EXPECT_FLOAT_EQ(panel->GetTransform()->LocalScale().x, PopInPanel::kStartScale);
  world_.StepFrames(12);  // 0.2 s in: on its way up
  EXPECT_GT(panel->GetTransform()->LocalScale().x, PopInPanel::kStartScale);
  // Called in mid-growth, while the host is already active, so the restart cannot depend on the
  // object being switched on again.
  popIn->Show();
  EXPECT_FLOAT_EQ(panel->GetTransform()->LocalScale().x, PopInPanel::kStartScale) << "a second show restarts";
  world_.StepFrames(30);
  EXPECT_FLOAT_EQ(panel->GetTransform()->LocalScale().x, 1.0f);
  popIn->Hide();
  EXPECT_FALSE(host->ActiveSelf()) << "hidden at once";
}

TEST_F(SmallWidgetsTest, TheSingleContentPanelShowsAndHidesItsContent) {
  Engine::Ref<Engine::GameObject> host = Object("Single");
  Engine::Ref<SingletonContentPanel> single = host->AddComponent<SingletonContentPanel>();
  Engine::Ref<Engine::GameObject> content = Object("Content", host);
  content->SetActive(false);
  single->SetContent(content);
  // No frame has run yet, so the instance is already registered by the time the component has been
  // added and given its content.
  EXPECT_EQ(SingletonContentPanel::Instance(), single);
  single->Show();
  EXPECT_TRUE(content->ActiveSelf());
  single->Hide();
  EXPECT_FALSE(content->ActiveSelf());
}

TEST_F(SmallWidgetsTest, TheCloseWrapperGoesWithItsWindowsCloseOrItsOwnButton) {
  for (const bool byButton : {false, true}) {
    SCOPED_TRACE(byButton);
    Engine::Ref<Engine::GameObject> host = Object("Wrapper");
    // The host stays inactive while its children and the close button field are put in place, so
    // the wrapper finds them when it wakes. The field is reached by its name as a string, which
    // must follow any renaming.
    host->SetActive(false);
    Engine::Ref<PopupCloseWrapper> wrapper = host->AddComponent<PopupCloseWrapper>();
    Engine::Ref<Engine::GameObject> window = Object("Window", host);
    Engine::Ref<PopupWindow> popup = window->AddComponent<PopupWindow>();
    Engine::Ref<Engine::Button> close = Object("Close", host)->AddComponent<Engine::Button>();
    *wrapper->FindField<Engine::Ref<Engine::Button>>("closeButton") = close;
    host->SetActive(true);
    world_.Step();
    // The wrapper was not given the window; it found the PopupWindow among the objects below it.
    ASSERT_EQ(wrapper->Window(), popup);
    if (byButton) {
      close->OnClick().Invoke();
    } else {
      popup->Hide();
    }
    // Either route switches off the whole host, not just the window, and does so within the call,
    // as no frame is stepped before the check.
    EXPECT_FALSE(host->ActiveSelf());
    Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(host));
  }
}

}  // namespace
}  // namespace Tarv::UI
