// The name colour screen: the page count, and from its own document against the demo account
// (seven owned colours on six cells) the first page with the current colour selected, page 2
// with one cell, the selection cleared by a page change, apply (nothing for the current
// colour; another one is patched, stored in the loadout and the screen closes; the backend
// agrees) and a failed apply; a cell's colour on its label or on its own image.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.UI/Character/Profile/NameColourScreen.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "tests/src/Tarv.UI/Character/Profile/HubChoiceDemoFixture.h"

namespace Tarv::UI {
namespace {

using ChoiceFault = TestSupport::DemoAccountSettings::HubChoiceFault;

TEST(NameColourPagesTest, PagesAreTheCeilingOfColoursOverCells) {
  struct Case {
    std::size_t colours, cells;
    std::int32_t pages;
  };
  // 7 colours on 6 cells need a second page for one colour, and 13 need a third, while 6 fill one
  // page exactly. No colours give 0 pages rather than one empty page, and 0 cells also give 0
  // instead of a division by zero.
  for (const Case c : {Case{7, 6, 2}, Case{6, 6, 1}, Case{1, 6, 1}, Case{0, 6, 0}, Case{13, 6, 3}, Case{3, 0, 0}}) {
    EXPECT_EQ(NameColourScreen::PageCount(c.colours, c.cells), c.pages) << c.colours << " on " << c.cells;
  }
}

class NameColourScreenTest : public Testing::HubChoiceDemoFixture {
 protected:
  // Enter comes first because it fills the registry and loads the player state that the screen
  // shows. The wait at the end lets tests click cells at once. A failed ASSERT in here leaves only
  // this helper, not the calling test.
  void Open(TestSupport::DemoAccountSettings settings = {}) {
    Enter(std::move(settings));
    screen_ = Named<NameColourScreen>(PopupNames::kNameColourScreen);
    ASSERT_TRUE(screen_);
    screen_->Open();
    AwaitPopIn();
  }
  // Reads the colours in cell order and skips inactive cells, so a partly filled last page gives a
  // shorter list.
  std::vector<std::string> ShownColours() const {
    std::vector<std::string> shown;
    for (const auto& cell : screen_->Cells()) {
      if (cell->GetGameObject()->ActiveSelf()) shown.push_back(cell->ColourName());
    }
    return shown;
  }
  // Counts the markers on all cells, hidden ones included, so a marker left behind by an earlier
  // page is noticed too.
  int Marked() const {
    int marked = 0;
    for (const auto& cell : screen_->Cells()) marked += cell->Marker()->ActiveSelf() ? 1 : 0;
    return marked;
  }
  // Takes the index used by Cells(), which starts at 0, while the object names start at 1:
  // ClickCell(3) clicks Cell4.
  void ClickCell(int i) {
    ASSERT_TRUE(world_.Click("NameColourScreen(Clone)/Window/Panel/Cell" + std::to_string(i + 1)));
  }

  Engine::Ref<NameColourScreen> screen_;
};

TEST_F(NameColourScreenTest, SevenColoursMakeTwoPagesWithTheCurrentOneSelectedOnTheFirst) {
  Open();
  const std::string base(Config::BattleKeys::DefaultOwnedId);
  EXPECT_EQ(ShownColours(), (std::vector<std::string>{base, "gold", "red", "green", "blue", "purple"}));
  EXPECT_EQ(screen_->Pager()->Total(), 2);
  ASSERT_TRUE(screen_->SelectedCell());
  EXPECT_EQ(screen_->SelectedCell()->ColourName(), "gold") << "the loadout's colour";
  EXPECT_EQ(Marked(), 1);
  EXPECT_EQ(screen_->PreviewLabel()->GetText(), state_->Profile->TextA.value_or(""));
  // Each cell shows its own colour, and the preview the selected one's.
  EXPECT_EQ(screen_->PreviewLabel()->Color(), Config::ConfigColors::GetNamedColor("gold"));
  // The default colour is looked up with GetTint, the others with GetNamedColor, which is why the
  // loop starts at 1.
  EXPECT_EQ(screen_->Cells()[0]->Label()->Color(), Config::ConfigColors::GetTint(base));
  for (std::size_t i = 1; i < 6; ++i) {
    const Engine::Ref<NameColourCell>& cell = screen_->Cells()[i];
    EXPECT_EQ(cell->Label()->Color(), Config::ConfigColors::GetNamedColor(cell->ColourName())) << cell->ColourName();
  }

  screen_->Pager()->NextPage();
  EXPECT_EQ(screen_->Page(), 2);
  EXPECT_EQ(ShownColours(), std::vector<std::string>{"gray"});
  EXPECT_FALSE(screen_->SelectedCell()) << "a page change clears the selection";
  EXPECT_EQ(Marked(), 0);
  // Going back does not restore the selection, even though the current colour is on this page
  // again.
  screen_->Pager()->PreviousPage();
  EXPECT_EQ(Marked(), 0);
  ClickCell(1);
  EXPECT_EQ(screen_->SelectedCell()->ColourName(), "gold") << "a cell selected before the page change again";
  EXPECT_EQ(Marked(), 1);
}

TEST_F(NameColourScreenTest, ACurrentColourOnPageTwoIsNotPreselected) {
  Enter();
  // Gray is the seventh colour and falls on page 2. The loadout is changed before the screen
  // opens, as the selection is made on opening. Nothing is clicked here, so the pop-in needs no
  // wait.
  state_->Loadout()->LabelB = std::string("gray");
  screen_ = Named<NameColourScreen>(PopupNames::kNameColourScreen);
  screen_->Open();
  EXPECT_FALSE(screen_->SelectedCell());
  EXPECT_EQ(Marked(), 0);
}

TEST_F(NameColourScreenTest, ApplySendsOnlyANewColourThenStoresItAndCloses) {
  Open();
  int published = 0;
  Core::TypeEventBus::Subscribe<Managers::NameColourChanged>(Core::TypeEventBus::Handler<Managers::NameColourChanged>(
      [&published](const Managers::NameColourChanged&) { ++published; }));
  ASSERT_TRUE(world_.Click("NameColourScreen(Clone)/Window/Panel/ApplyButton"));
  // Nothing is expected to happen, so there is no event to wait for; the run gives an unwanted
  // request time to show up in the count.
  ASSERT_TRUE(world_.RunForSettled(0.3));
  EXPECT_EQ(Sent("PATCH", "account/413"), 0u) << "the current colour again";
  EXPECT_TRUE(screen_->GetGameObject()->ActiveSelf());

  ClickCell(3);
  EXPECT_EQ(screen_->SelectedCell()->ColourName(), "green");
  EXPECT_EQ(Marked(), 1);
  ASSERT_TRUE(world_.Click("NameColourScreen(Clone)/Window/Panel/ApplyButton"));
  // The change event marks the end of the round trip over loopback, hence the wait in real time,
  // with a limit of 20 seconds.
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return published == 1; }, 20));
  Settle();
  EXPECT_EQ(Sent("PATCH", "account/413"), 1u);
  EXPECT_EQ(state_->Loadout()->LabelB, std::string("green"));
  EXPECT_FALSE(screen_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  // Reads the state from the backend again, since the loadout checked above is only the client's
  // copy.
  EXPECT_EQ(ReRead()->loadout->labelB, std::string("green"));
}

class NameColourFailureTest : public NameColourScreenTest, public testing::WithParamInterface<ChoiceFault> {};

TEST_P(NameColourFailureTest, AFailedApplyKeepsTheColourAndTheScreen) {
  TestSupport::DemoAccountSettings settings;
  // The fault has to be in the settings before Open, because Enter builds the demo account from
  // them.
  settings.HubChoiceFaults = GetParam();
  Open(settings);
  // Index 2 is red, a colour other than the current gold; with gold, Apply would send nothing and
  // no fault could occur.
  ClickCell(2);
  screen_->Apply();
  Settle();
  EXPECT_EQ(state_->Loadout()->LabelB, std::string("gold"));
  EXPECT_TRUE(screen_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(NoticeA(), 1);
}
// Both faults must end alike: gold kept, screen open, overlay gone and one notice.
INSTANTIATE_TEST_SUITE_P(Faults, NameColourFailureTest, testing::Values(ChoiceFault::Refused, ChoiceFault::ServerError));

// With a label the cell's image takes the fixed background and the label the colour; without
// one the image takes the colour itself.
TEST_F(NameColourScreenTest, ACellColoursItsLabelOrElseItsImage) {
  Open();
  const Engine::Ref<NameColourCell>& labelled = screen_->Cells()[0];
  labelled->SetColour("positive");
  // The background is compared with a fixed value, not with one derived from "positive": on a
  // labelled cell only the label follows the colour.
  EXPECT_EQ(labelled->Background()->Color(), Engine::Color(107 / 255.0f, 128 / 255.0f, 147 / 255.0f, 1.0f));
  EXPECT_EQ(labelled->Label()->Color(), Config::ConfigColors::GetTint("positive"));

  // This cell has an image but no label, so the image has to carry the colour.
  Engine::Ref<Engine::GameObject> bare = world_.CreateObject("Bare");
  bare->AddComponent<Engine::Image>();
  Engine::Ref<NameColourCell> plain = bare->AddComponent<NameColourCell>();
  plain->SetColour("negative");
  EXPECT_EQ(plain->Background()->Color(), Config::ConfigColors::GetTint("negative"));
  EXPECT_EQ(plain->ColourName(), "negative");
  // Setting a second colour on the same cell replaces the first, and the two names cover both
  // lookups: "negative" by GetTint, "green" by GetNamedColor.
  plain->SetColour("green");
  EXPECT_EQ(plain->Background()->Color(), Config::ConfigColors::GetNamedColor("green"));
}

}  // namespace
}  // namespace Tarv::UI
