// The configured menu bars over the loopback backend: each loads its own activity, plays its
// highlight only after the load ended and the overlay went (and not without an animator),
// and its third and eighth buttons and sub-panel action open the scenes of its activity, or
// what the plain bar does where it sets no action. The link setup hands its values on.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Activities/ActivityTexts.h"
#include "Tarv.UI/Activities/MenuBars.h"
#include "Tarv.UI/Groups/GroupTexts.h"
#include "engine/anim/Animator.h"
#include "tests/src/Tarv.UI/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = ActivityTexts;
using TestSupport::SessionAnswer;

// Make has to be public: the case lambdas below call it through a MenuBarsTest reference, which
// protected access from a test's derived class would not allow.
class MenuBarsTest : public Testing::ActivityFixture {
 public:
  template <class Bar>
  Engine::Ref<Bar> Make() {
    Engine::Ref<Bar> bar = world_.CreateWith<Bar>("Bar");
    // The list is found by its field name and filled before the first Step, since Init runs in
    // that step. Slot i holds "Button" + i, so index 2 is the third button and index 7 the eighth.
    auto& buttons = *bar->template FindField<std::vector<Engine::Ref<Engine::Button>>>("buttons");
    for (std::size_t i = 0; i < MenuButtonBar::kButtons; ++i) {
      buttons.push_back(world_.CreateWith<Engine::Button>("Button" + std::to_string(i)));
    }
    return bar;
  }
};

TEST_F(MenuBarsTest, EachBarLoadsItsActivityAndOpensItsScenes) {
  struct Case {
    const char* name;
    std::function<Engine::Ref<MenuButtonBar>(MenuBarsTest&)> make;
    std::string key;
    const char* third;
    const char* eighth;
    // What SubPanelKeys must answer, in this order; the hub bar has none.
    std::vector<std::string> prefixKeys;
  };
  const std::vector<Case> cases = {
      {"hub",
       [](MenuBarsTest& t) -> Engine::Ref<MenuButtonBar> { return t.Make<HubMenuBar>(); },
       std::string(Texts::kHubActivityKey),
       "HubSection2",
       "Home",
       {}},
      {"bar A",
       [](MenuBarsTest& t) -> Engine::Ref<MenuButtonBar> { return t.Make<ActivityMenuBarA>(); },
       std::string(GroupTexts::kActivityKey),
       "StartupLink2",
       "StartupLink3",
       {"guild-bar-title", "guild-bar-body", "guild-bar-action"}},
      {"bar B",
       [](MenuBarsTest& t) -> Engine::Ref<MenuButtonBar> { return t.Make<ActivityMenuBarB>(); },
       std::string(Texts::kBarBActivityKey),
       "HubSection4",
       "Home",
       {"arena-bar-title", "arena-bar-body", "arena-bar-action"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = "player/" + c.key;
    // The route must stand before the bar is stepped, because the load starts with the bar and
    // would otherwise meet no answer.
    session_.Route("GET", path, SessionAnswer::Json(R"({"info733":{"id733":"x"}})"));
    Engine::Ref<MenuButtonBar> bar = c.make(*this);
    // This step starts the load. Settle only waits for an open overlay to go and the wire to fall
    // quiet, so calling it first would find nothing to wait for.
    world_.Step();
    Settle();
    EXPECT_EQ(Sent("GET", path), 1u);
    ASSERT_TRUE(bar->Records());
    EXPECT_EQ(bar->SubPanelKeys(), c.prefixKeys);
    // Opened looks for the scene's name in the error log, so lines left from the load must go
    // first. It clears the log again itself, which keeps each press apart from the one before.
    world_.ClearLog();
    bar->Buttons()[2]->Press();
    EXPECT_TRUE(Opened(c.third));
    bar->Buttons()[7]->Press();
    EXPECT_TRUE(Opened(c.eighth));
    // The action is optional and calling an empty function would throw; the hub bar has none, as
    // the next test asserts.
    if (bar->SubPanelData()) {
      bar->SubPanelData()();
      EXPECT_TRUE(Opened("HubSection6"));
    }
    // The bar goes before the next case makes its own under the same object name, and the step
    // lets the destruction take effect.
    Engine::Object::Destroy(bar->GetGameObject());
    world_.Step();
  }
}

TEST_F(MenuBarsTest, TheHubBarsRecordHoldsItsTenTexts) {
  session_.Route("GET", "player/hub", SessionAnswer::Json("{}"));
  Engine::Ref<HubMenuBar> bar = Make<HubMenuBar>();
  world_.Step();
  Settle();
  ASSERT_TRUE(bar->SubPanelRecord());
  const MenuSubPanelRecord& record = *bar->SubPanelRecord();
  // The first list fills text1 to text5 from indices 0 to 4 and carries index 5 over into nested
  // text1. The second list ends at text4, so the ten texts split into 6 + 4, and the empty fields
  // checked here mark where each list stops.
  EXPECT_EQ(record.first.text5, std::optional<std::string>(Texts::kHubRecordFirst[4]));
  ASSERT_TRUE(record.first.nested);
  EXPECT_EQ(record.first.nested->text1, std::optional<std::string>(Texts::kHubRecordFirst[5]));
  EXPECT_FALSE(record.first.nested->text2);
  EXPECT_EQ(record.second.text4, std::optional<std::string>(Texts::kHubRecordSecond[3]));
  EXPECT_FALSE(record.second.text5);
  EXPECT_FALSE(record.second.nested);
  EXPECT_FALSE(bar->SubPanelData());
  EXPECT_FALSE(bar->ActionC);
}

// The highlight runs once the load has ended and the overlay is hidden, on failure too; a bar
// without an animator skips it.
TEST_F(MenuBarsTest, TheHighlightFollowsTheEndOfTheLoad) {
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    session_.Route("GET", "player/arena",
                   fails ? SessionAnswer::Error(500, "BOOM", "x") : SessionAnswer::Json("{}"));
    Engine::Ref<ActivityMenuBarB> bar = Make<ActivityMenuBarB>();
    // Starts as true so that the final check passes only if the highlight really ran and saw the
    // overlay closed.
    bool overlayAtHighlight = true;
    int highlights = 0;
    // Cleared first, so that the assertion after the step proves Init set the action.
    bar->ActionA = nullptr;
    world_.Step();  // Init runs here and sets the bar's own highlight
    ASSERT_TRUE(bar->ActionA);
    auto original = bar->ActionA;
    // The wrapper goes in after Init, which would overwrite it, and before Settle lets the load
    // end, which would call the action unseen. It holds the original by value, as the assignment
    // replaces the bar's own copy.
    bar->ActionA = [&, original] {
      overlayAtHighlight = OverlayOpen();
      ++highlights;
      original();  // no animator: nothing plays, nothing fails
    };
    Settle();
    EXPECT_EQ(highlights, 1);
    EXPECT_FALSE(overlayAtHighlight);
    // The wrapper refers to this iteration's locals, so the bar is destroyed while they are still
    // in scope.
    Engine::Object::Destroy(bar->GetGameObject());
    world_.Step();
  }
}

// Records what the link setup passes. The setup's fields hold plain behaviours, so the double is a
// Behaviour to be linked and an ActivityLinkTargetA to be configured.
struct LinkedA final : public Engine::Behaviour, public ActivityLinkTargetA {
  ENGINE_COMPONENT(LinkedA, Engine::Behaviour)
 public:
  void Configure(std::string key, std::string second, std::int32_t n,
                 std::function<void()> exitCallback) override {
    activityKey = std::move(key);
    secondKey = std::move(second);
    count = n;
    exit = std::move(exitCallback);
  }
  std::string activityKey, secondKey;
  std::int32_t count = 0;
  std::function<void()> exit;
};
struct LinkedB final : public Engine::Behaviour, public ActivityLinkTargetB {
  ENGINE_COMPONENT(LinkedB, Engine::Behaviour)
 public:
  void Configure(std::string key) override { activityKey = std::move(key); }
  std::string activityKey;
};

TEST_F(MenuBarsTest, TheLinkSetupHandsTheGroupActivityToBothComponents) {
  Engine::Ref<LinkedA> a = world_.CreateWith<LinkedA>("A");
  Engine::Ref<LinkedB> b = world_.CreateWith<LinkedB>("B");
  Engine::Ref<ActivityLinkSetup> setup = world_.CreateWith<ActivityLinkSetup>("Setup");
  *setup->FindField<Engine::Ref<Engine::Behaviour>>("linkedA") =
      Engine::Ref<Engine::Behaviour>(a.Get());
  *setup->FindField<Engine::Ref<Engine::Behaviour>>("linkedB") =
      Engine::Ref<Engine::Behaviour>(b.Get());
  // The setup hands its values on during this step, so both links have to be in place before it.
  world_.Step();
  EXPECT_EQ(a->activityKey, GroupTexts::kActivityKey);
  EXPECT_EQ(a->secondKey, Texts::kLinkSecondKey);
  EXPECT_EQ(a->count, 20);
  EXPECT_EQ(b->activityKey, GroupTexts::kActivityKey);
  // Stops the test here if no callback came, since calling an empty std::function throws.
  ASSERT_TRUE(a->exit);
  a->exit();
  EXPECT_TRUE(Opened("HubSection5"));
}

}  // namespace
}  // namespace Tarv::UI
