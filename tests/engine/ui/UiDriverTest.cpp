// UiDriver through TestWorld: scripted input reaches built trees through Input and the real
// event system, and an action that lands elsewhere fails naming what took it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Rect.h"
#include "engine/scene/PrefabData.h"
#include "engine/scene/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/EventTestSupport.h"
#include "tests/engine/ui/UiTestComponents.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::UiTests {
namespace {

using Spec = UiBuilder::RectSpec;

// An event system and a 1920 x 1080 overlay canvas with a receiver and a 200 x 60 button
// "Ok" in the middle of a full-screen panel, wired to the receiver's Hit.
class UiDriverTest : public testing::Test {
 protected:
  // FailureCase stores these as plain numbers in declaration order: Plain 0, Blocked 1, ButtonOff
  // 2, PanelOff 3. Reordering them silently changes the tree those cases build.
  enum class Variant { Plain, Blocked, ButtonOff, PanelOff };

  // Describes the tree with the builder, turns it into JSON and instantiates that as a prefab, so
  // the tests act on loaded objects. There is no SetUp that calls it: a test must do so itself
  // before it uses receiver_ or a path.
  void Build(Variant variant = Variant::Plain) {
    // The journal is reached statically and outlives a single test, so lines left by an earlier
    // one would spoil the exact comparison in the long press test.
    EventJournal::Clear();
    UiBuilder ui;
    ui.AddEventSystem();
    UiBuilder::ObjectBuilder canvas = ui.AddCanvas("Canvas");
    UiBuilder::ComponentBuilder receiver = canvas.Add("UiReceiver");
    UiBuilder::ObjectBuilder panel = ui.AddRect(canvas, "Panel", Spec::Stretch());
    UiBuilder::Element ok = ui.AddButton(panel, "Ok", Spec::Centre({200, 60}), "OK",
                                         {{receiver.GetHandle(), "Hit"}});
    if (variant == Variant::ButtonOff) ok.object.SetActive(false);
    if (variant == Variant::PanelOff) panel.SetActive(false);
    // Added after the panel, the blocker is a later sibling and lies over the button across the
    // full screen. The list and the field come later still, but sit in the left corners, clear of
    // the button at x 860 to 1060.
    if (variant == Variant::Blocked) ui.AddImage(canvas, "Blocker", Spec::Stretch(), Color(0, 0, 0, 0.5f));
    UiBuilder::ScrollView list =
        ui.AddScrollView(canvas, "List", Spec::TopLeft({400, 300}, {20, -20}), {400, 1000});
    // Without inertia the content does not glide on after the release, which the drag test needs
    // for its exact distance.
    list.scrollRect.Set("movementType", std::int32_t{0}).Set("inertia", false);
    ui.AddInputField(canvas, "Field", Spec::BottomLeft({300, 50}, {20, 20}));
    roots_ = world_.LoadPrefab(ui.ToJson())->InstantiateRoots();
    // The local receiver above is only the builder's description; the live component has to be
    // looked up in the instantiated tree.
    receiver_ = UiDriver::Resolve("Canvas")->GetComponent<UiReceiver>();
  }

  // Declared first, so it is destroyed last, after the references below are gone.
  Orlith::Testing::TestWorld world_;
  std::vector<Ref<GameObject>> roots_;
  Ref<UiReceiver> receiver_;
};

TEST_F(UiDriverTest, ClickOnABuiltButtonRunsItsPersistentListener) {
  Build();
  // The button is centred on the screen: (1920 - 200) / 2 = 860 and (1080 - 60) / 2 = 510. Its own
  // rect is measured from its middle, hence the -100 and -30 that follow.
  EXPECT_EQ(UiDriver::ScreenRect("Canvas/Panel/Ok"), Rect(860, 510, 200, 60));
  EXPECT_EQ(UiDriver::Rect("Canvas/Panel/Ok"), Rect(-100, -30, 200, 60));
  EXPECT_EQ(UiDriver::TextAt("Canvas/Panel/Ok"), "OK");
  EXPECT_TRUE(UiDriver::IsActive("Canvas/Panel/Ok"));
  // A path that matches nothing counts as inactive here and raises no error, whereas a click on
  // such a path fails with a message.
  EXPECT_FALSE(UiDriver::IsActive("Canvas/Panel/Nope"));

  ASSERT_TRUE(world_.Click("Canvas/Panel/Ok"));
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"});
  ASSERT_TRUE(world_.Click("Canvas/Panel/Ok"));
  EXPECT_EQ(receiver_->calls.size(), 2u);
  // (Errors are not counted: a build without the built-in font logs one for the label.)
  EXPECT_EQ(world_.LogCount(LogType::Exception), 0u);
}

struct FailureCase {
  const char* name;
  // A number and not a Variant, because the enum is a protected member of the fixture and cannot
  // be named at namespace scope. The test casts it back.
  int variant;
  const char* path;
  const char* message;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name; without
// it a failure would show the struct as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class UiDriverFailureTest : public UiDriverTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(UiDriverFailureTest, AClickThatCannotReachItsObjectFailsNamingWhy) {
  const FailureCase& c = GetParam();
  Build(static_cast<Variant>(c.variant));
  // Kept as a value and not asserted, so the expected failure does not fail the test and its
  // message can be searched.
  const testing::AssertionResult result = world_.Click(c.path);
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find(c.message), std::string::npos) << result.message();
  EXPECT_TRUE(receiver_->calls.empty());
}

// Inactive and ParentInactive differ in which object is off. In the second the button itself is
// still on, so the message must also name the panel above it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiDriverFailureTest,
    testing::Values(
        FailureCase{"Blocked", 1, "Canvas/Panel/Ok",
                    "over 'Canvas/Panel/Ok' was taken by 'Canvas/Blocker'"},
        FailureCase{"Inactive", 2, "Canvas/Panel/Ok", "'Canvas/Panel/Ok' is inactive"},
        FailureCase{"ParentInactive", 3, "Canvas/Panel/Ok",
                    "'Canvas/Panel/Ok' is inactive ('Canvas/Panel' is switched off)"},
        FailureCase{"Missing", 0, "Canvas/Panel/Cancel", "no object 'Cancel' under 'Canvas/Panel'"},
        FailureCase{"MissingRoot", 0, "Popup/Ok", "no root object 'Popup'"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(UiDriverTest, AfterAFailureTheDriverPlaysAgainWithNoButtonLeftHeld) {
  Build(Variant::Blocked);
  // This click ends on the blocker. The single Hit at the end then shows that it reached the
  // button neither now nor late, during the second click.
  ASSERT_FALSE(world_.Click("Canvas/Panel/Ok"));
  UiDriver::Resolve("Canvas/Blocker")->SetActive(false);
  ASSERT_TRUE(world_.Click("Canvas/Panel/Ok"));
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"Hit"});
}

TEST_F(UiDriverTest, TypingIntoAnInputFieldFocusesItAndEditsItsText) {
  Build();
  ASSERT_TRUE(world_.Type("Canvas/Field", "ab1"));
  const Ref<InputField> field = UiDriver::Resolve("Canvas/Field")->GetComponent<InputField>();
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(field->Text(), "ab1");
  // PressKey takes no path, so the key goes to whatever has the focus; this relies on Type having
  // left the field focused.
  ASSERT_TRUE(world_.PressKey(KeyCode::Backspace));
  EXPECT_EQ(UiDriver::TextAt("Canvas/Field"), "ab");
}

TEST_F(UiDriverTest, DragOnAScrollViewMovesItsContentWithThePointer) {
  Build();
  const Ref<RectTransform> content =
      UiDriver::Resolve("Canvas/List/Viewport/Content")->GetTransform().As<RectTransform>();
  const Vector2 before = content->AnchoredPosition();
  // Four steps of 50 pixels: the drag begins at the first (past the 10-pixel threshold), so
  // the content follows the pointer from there, 150 pixels.
  ASSERT_TRUE(world_.Drag("Canvas/List", {0, 200}, 4));
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, before.x);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, before.y + 150.0f);
}

TEST_F(UiDriverTest, LongPressHoldsForItsTimeAndTouchesClickLikeTheMouse) {
  Build();
  const Ref<PointerProbe> probe = UiDriver::Resolve("Canvas/Panel/Ok")->AddComponent<PointerProbe>();
  // Both times start at the same value, so if neither event arrived the difference would be 0 and
  // the lower bound below would fail.
  double downAt = -1.0;
  double upAt = -1.0;
  probe->On("Down", [&](PointerProbe&) { downAt = Time::UnscaledTimeAsDouble(); });
  probe->On("Up", [&](PointerProbe&) { upAt = Time::UnscaledTimeAsDouble(); });
  ASSERT_TRUE(world_.LongPress("Canvas/Panel/Ok", 0.5));
  EXPECT_EQ(EventJournal::Get(), (Lines{"Ok.Enter", "Ok.Down", "Ok.Up", "Ok.Click"}));
  EXPECT_GE(upAt - downAt, 0.5 - 1e-9);
  // The release falls on a frame, so the hold may overrun the half second, but by less than two
  // frames.
  EXPECT_LT(upAt - downAt, 0.5 + 2 * Orlith::Testing::TestWorld::kFrame);
  EXPECT_EQ(receiver_->calls.size(), 1u);

  // Began and Ended of one finger on the same object add up to one more click, taking the count
  // from 1 to 2.
  ASSERT_TRUE(world_.Touch(0, "Canvas/Panel/Ok", TouchPhase::Began));
  ASSERT_TRUE(world_.Touch(0, "Canvas/Panel/Ok", TouchPhase::Ended));
  EXPECT_EQ(receiver_->calls.size(), 2u);
}

TEST_F(UiDriverTest, ScrollOverAScrollViewMovesItsContent) {
  Build();
  const Ref<RectTransform> content =
      UiDriver::Resolve("Canvas/List/Viewport/Content")->GetTransform().As<RectTransform>();
  const float before = content->AnchoredPosition().y;
  ASSERT_TRUE(world_.Scroll("Canvas/List", {0, -3}));
  // Checks that the wheel moves the content, not how far or in which direction.
  EXPECT_NE(content->AnchoredPosition().y, before);
}

}  // namespace
}  // namespace Engine::UiTests
