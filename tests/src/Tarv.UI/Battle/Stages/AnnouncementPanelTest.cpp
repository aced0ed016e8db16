// The announcement panel from its shipped prefab document: the queue is read entry by entry,
// advances only after AllowNext, switches layout and visual anchor per entry, puts the
// player's name in for the placeholder, and ends hidden with the caller's list emptied and
// the callback called once. A new Show always starts at the first entry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Battle/Stages/AnnouncementPanel.h"
#include "Tarv.UI/Battle/Command/BattlePanelTexts.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Texts = BattlePanelTexts;
using Entries = AnnouncementPanel::Entries;

// Every test gets a fresh fixture, so the panel, the player's name and the two visuals are rebuilt
// each time. The name is stored in the profile before the panel exists, and the visuals are
// one-object prefabs that differ in name alone.
class AnnouncementPanelTest : public testing::Test {
 protected:
  AnnouncementPanelTest() {
    // The resources are set up first because the prefab load below goes through Engine::Resources.
    Testing::UseKitResources();
    auto state = Managers::PlayerStateManager::Instance();
    state->Profile = std::make_shared<Managers::PlayerProfile>();
    state->Profile->TextA = std::string("Mira");
    auto prefab = Engine::Resources::Load<Engine::GameObject>(Texts::kAnnouncementPanelPrefab);
    // A fatal ASSERT returns from its function and does not compile in a constructor, so the load
    // is checked with EXPECT.
    EXPECT_TRUE(prefab);
    panel_ = Engine::Object::Instantiate(prefab)->GetComponent<AnnouncementPanel>();
    visualA_ = world_.LoadPrefab(R"({"objects": [{"name": "VisualA"}]})");
    visualB_ = world_.LoadPrefab(R"({"objects": [{"name": "VisualB"}]})");
  }

  // The name of the layout the visual hangs under ("LayoutA"/"LayoutB"), "" without one.
  std::string VisualLayout() const {
    // The visual hangs under the anchor and the anchor under its layout, so two Parent() steps
    // lead from the instance to the layout. The null check comes first because an entry may have
    // no visual.
    auto visual = panel_->VisualInstance();
    if (!visual) return {};
    return visual->GetTransform()->Parent()->Parent()->GetGameObject()->Name();
  }

  // Declared first, so it is destroyed last, after the references below that point into it.
  Orlith::Testing::TestWorld world_;
  Engine::Ref<AnnouncementPanel> panel_;
  std::shared_ptr<Engine::PrefabData> visualA_;
  std::shared_ptr<Engine::PrefabData> visualB_;
};

// No frame is stepped and AllowNext is never called: both callbacks have to run inside Show
// itself.
TEST_F(AnnouncementPanelTest, AnEmptyOrMissingListCallsBackAtOnceAndShowsNothing) {
  int done = 0;
  panel_->Show(std::make_shared<Entries>(), [&done] { ++done; });
  panel_->Show(std::shared_ptr<Entries>(), [&done] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(panel_->Root()->ActiveSelf());
}

TEST_F(AnnouncementPanelTest, TheQueueAdvancesEntryByEntryAndEndsOnce) {
  // The second entry has two placeholders, so replacing just the first would show. The third goes
  // back to the first layout and carries no visual, so leftovers of the second would show too.
  auto entries = std::make_shared<Entries>(Entries{
      {std::string("Welcome, {name}!"), false, visualA_->Root()},
      {std::string("{name} and {name}"), true, visualB_->Root()},
      {std::string("No placeholder"), false, {}},
  });
  int done = 0;
  panel_->Show(entries, [&done] { ++done; });
  EXPECT_TRUE(panel_->Root()->ActiveSelf());
  struct Step {
    std::string title;
    bool layoutB;
    std::string visualLayout;
  };
  const std::vector<Step> steps = {
      {"Welcome, Mira!", false, "LayoutA"},
      {"Mira and Mira", true, "LayoutB"},
      {"No placeholder", false, ""},
  };
  panel_->Next();  // not allowed yet
  EXPECT_EQ(panel_->Index(), 0u);
  // One AllowNext serves the whole queue: the later Next calls advance without asking again.
  panel_->AllowNext();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    // Step 0 checks what Show put up by itself. Next runs before steps 1 and 2, so the loop ends
    // with the last entry still on screen.
    if (i > 0) panel_->Next();
    world_.StepFrames(1);
    EXPECT_EQ(panel_->TitleText()->GetText(), steps[i].title);
    EXPECT_EQ(panel_->LayoutB()->ActiveSelf(), steps[i].layoutB);
    EXPECT_EQ(panel_->LayoutA()->ActiveSelf(), !steps[i].layoutB);
    EXPECT_EQ(panel_->VisualAnchor()->GetTransform()->Parent()->GetGameObject()->Name(),
              steps[i].layoutB ? "LayoutB" : "LayoutA");
    // In the last step the expected name is empty, so the visual of the second entry must be gone
    // and not merely hidden.
    EXPECT_EQ(VisualLayout(), steps[i].visualLayout);
    // Showing the last entry does not end the queue; it takes one more Next.
    EXPECT_EQ(done, 0);
  }
  panel_->Next();
  EXPECT_EQ(done, 1);
  // The panel empties the list through the shared pointer, so a caller who wants the same lines
  // again has to build a new list.
  EXPECT_TRUE(entries->empty());  // the caller's list
  EXPECT_EQ(panel_->Index(), 0u);
  EXPECT_FALSE(panel_->Root()->ActiveSelf());
  EXPECT_FALSE(panel_->VisualAnchor()->ActiveSelf());
  panel_->Next();  // an ended queue calls back no more
  EXPECT_EQ(done, 1);
}

// A Show while a longer queue plays reads the new list from its first entry.
TEST_F(AnnouncementPanelTest, AShowDuringAQueueStartsTheNewListAtItsFirstEntry) {
  // Three entries let two Next calls reach index 2, so the 0 expected after the second Show can
  // come from a reset alone.
  auto first = std::make_shared<Entries>(Entries{{std::string("one"), false, {}},
                                                 {std::string("two"), false, {}},
                                                 {std::string("three"), false, {}}});
  int firstDone = 0, secondDone = 0;
  // Given before the first Show, the permission outlasts both Shows: Next works in the old queue
  // and in the new one.
  panel_->AllowNext();
  panel_->Show(first, [&firstDone] { ++firstDone; });
  panel_->Next();
  panel_->Next();
  ASSERT_EQ(panel_->Index(), 2u);
  auto second = std::make_shared<Entries>(Entries{{std::string("only {name}"), true, {}}});
  panel_->Show(second, [&secondDone] { ++secondDone; });
  EXPECT_EQ(panel_->Index(), 0u);
  // Read without stepping a frame: Show writes the first title before it returns.
  EXPECT_EQ(panel_->TitleText()->GetText(), "only Mira");
  panel_->Next();
  EXPECT_EQ(secondDone, 1);
  // The replaced queue's callback is dropped. It runs neither when the new list takes over nor
  // when that list ends.
  EXPECT_EQ(firstDone, 0);
  EXPECT_TRUE(second->empty());
}

TEST_F(AnnouncementPanelTest, ThePanelHoldsSceneSlotElevenAndItsTitleFormWorks) {
  // Nothing here registers the panel; instantiating its prefab is what filled the slot.
  auto slot = Core::SceneReferenceRegistry::GetSlot11();
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot.Holds(panel_.Get()));
  int done = 0;
  slot->Show({"Hello {name}"}, [&done] { ++done; });
  EXPECT_EQ(panel_->TitleText()->GetText(), "Hello Mira");
  panel_->AllowNext();
  panel_->Next();
  EXPECT_EQ(done, 1);
  // The immediate form is needed because the slot is read on the next line, with no frame in
  // between for a deferred destroy.
  Engine::Object::DestroyImmediate(panel_->GetGameObject());
  EXPECT_FALSE(Core::SceneReferenceRegistry::GetSlot11());
}

TEST_F(AnnouncementPanelTest, AnEntryWithoutATitleIsAnError) {
  // A title of nullopt is not the same as an empty one. Show throws while putting up the first
  // entry, so the null callback is never reached.
  auto entries = std::make_shared<Entries>(Entries{{std::nullopt, false, {}}});
  EXPECT_THROW(panel_->Show(entries, nullptr), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Tarv::UI
