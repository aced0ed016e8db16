// The title selection screen: the sort (kind in its fixed order, any other kind first, then the
// name), the kind label, and from its own document against the demo account the list with the
// current title selected, an apply that moves the current mark and the loadout's title (the
// backend agrees), apply without a selection, and a failed apply that gives the button back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tarv.Config/ConfigColors.h"
#include "Tarv.Config/ConfigTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/BootPrefetchApi.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.UI/Character/Profile/TitleSelectionScreen.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "tests/src/Tarv.UI/Character/Profile/HubChoiceDemoFixture.h"

namespace Tarv::UI {
namespace {

using ChoiceFault = TestSupport::DemoAccountSettings::HubChoiceFault;

TitleRecord MakeTitle(std::string kind, std::optional<std::string> name) {
  TitleRecord record;
  record.Id = kind + "/" + name.value_or("-");
  record.Kind = std::move(kind);
  record.Name = std::move(name);
  return record;
}

std::vector<std::string> TitleIds(const std::vector<TitleRecord>& records) {
  std::vector<std::string> ids;
  for (const TitleRecord& r : records) ids.push_back(r.Id);
  return ids;
}

TEST(TitleSortTest, KindsInTheirOrderWithAnyOtherKindFirstThenTheName) {
  const std::string kind1(Config::KeyTexts::kTitleKindKeys[0]);
  const std::string kind3(Config::KeyTexts::kTitleKindKeys[2]);
  struct Case {
    std::vector<TitleRecord> given;
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      {{MakeTitle(kind3, "c"), MakeTitle(kind1, "b"), MakeTitle("silver", "z"), MakeTitle(kind1, "a")},
       {"silver/z", kind1 + "/a", kind1 + "/b", kind3 + "/c"}},
      // A missing name first; names compare without case first, lower before upper.
      {{MakeTitle(kind1, "beta"), MakeTitle(kind1, "Alpha"), MakeTitle(kind1, std::nullopt), MakeTitle(kind1, "alpha")},
       {kind1 + "/-", kind1 + "/alpha", kind1 + "/Alpha", kind1 + "/beta"}},
  };
  for (const Case& c : cases) {
    std::vector<TitleRecord> records = c.given;
    std::sort(records.begin(), records.end(), TitleSortsBefore);
    EXPECT_EQ(TitleIds(records), c.sorted);
  }
}

TEST(TitleSortTest, TheKindLabelAndColour) {
  EXPECT_EQ(TitleKindLabel(""), "");
  EXPECT_EQ(TitleKindLabel("gold"), "Gold");
  // A kind that names no colour takes the last one instead of failing the row.
  const Engine::Color last = Config::ConfigColors::GetNamedColor(Config::ConfigTexts::kNamedColors.back().first);
  EXPECT_EQ(TitleKindColour("silver"), last);
  EXPECT_EQ(TitleKindColour(""), last);
  EXPECT_EQ(TitleKindColour("gold"), Config::ConfigColors::GetNamedColor("gold"));
}

class TitleSelectionScreenTest : public Testing::HubChoiceDemoFixture {
 protected:
  void Open(TestSupport::DemoAccountSettings settings = {}) {
    Enter(std::move(settings));
    screen_ = Named<TitleSelectionScreen>(PopupNames::kTitleSelectionScreen);
    ASSERT_TRUE(screen_);
    screen_->Open();
    Settle();
  }
  std::vector<std::string> RowNames() const {
    std::vector<std::string> names;
    for (const auto& row : screen_->Rows()) names.push_back(row->NameLabel()->GetText());
    return names;
  }
  std::vector<std::string> CurrentRows() const {
    std::vector<std::string> names;
    for (const auto& row : screen_->Rows()) {
      if (row->CurrentMark()->ActiveSelf()) names.push_back(row->NameLabel()->GetText());
    }
    return names;
  }
  void ClickRow(const std::string& name) {
    const auto& rows = screen_->Rows();
    auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r->NameLabel()->GetText() == name; });
    ASSERT_NE(at, rows.end()) << name;
    // The rows share their template's name, so the click goes to the row's own button.
    (*at)->GetComponent<Engine::Button>()->OnClick().Invoke();
  }

  Engine::Ref<TitleSelectionScreen> screen_;
};

TEST_F(TitleSelectionScreenTest, TheListIsSortedByKindWithTheCurrentTitleSelected) {
  Open();
  EXPECT_TRUE(screen_->Popup()->Panel()->ActiveInHierarchy());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"Rookie", "Wanderer", "Veteran", "Mystic", "Champion"}));
  EXPECT_EQ(CurrentRows(), std::vector<std::string>{"Veteran"});
  ASSERT_TRUE(screen_->Selected());
  EXPECT_EQ(screen_->NameLabel()->GetText(), "Veteran");
  EXPECT_EQ(screen_->KindLabel()->GetText(), "Blue");
  EXPECT_EQ(screen_->KindLabel()->Color(), Config::ConfigColors::GetNamedColor("blue"));
  EXPECT_EQ(screen_->DescriptionLabel()->GetText(), "Won a hundred battles.");
  EXPECT_EQ(screen_->Rows()[2]->Background()->Color(), screen_->Rows()[2]->SelectedColour());
  EXPECT_EQ(screen_->Rows()[0]->NameLabel()->Color(), Config::ConfigColors::GetNamedColor("gray"));
}

TEST_F(TitleSelectionScreenTest, ApplyMakesTheSelectedTitleCurrentAndStoresIt) {
  Open();
  int published = 0;
  Core::TypeEventBus::Subscribe<Managers::TitleChanged>(
      Core::TypeEventBus::Handler<Managers::TitleChanged>([&published](const Managers::TitleChanged&) { ++published; }));
  ClickRow("Champion");
  EXPECT_EQ(screen_->NameLabel()->GetText(), "Champion");
  ASSERT_TRUE(world_.Click("TitleSelectionScreen(Clone)/Window/Panel/Detail/ApplyButton"));
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return published == 1; }, 20));
  Settle();
  EXPECT_EQ(Sent("POST", "boot-prefetch/1182"), 1u);
  EXPECT_EQ(CurrentRows(), std::vector<std::string>{"Champion"});
  EXPECT_EQ(state_->Loadout()->LabelA, std::string("title-champion"));
  EXPECT_TRUE(screen_->ApplyButton()->Interactable());
  // The rows were made anew and only the selected one is marked.
  ASSERT_EQ(screen_->Rows().size(), 5u);
  EXPECT_EQ(screen_->Rows()[4]->Background()->Color(), screen_->Rows()[4]->SelectedColour());
  EXPECT_NE(screen_->Rows()[2]->Background()->Color(), screen_->Rows()[2]->SelectedColour());

  auto titles = Await(Http::BootPrefetchApi::Get1181());
  ASSERT_TRUE(titles);
  for (const auto& title : *titles) EXPECT_EQ(title->current, title->key == std::string("title-champion"));
  std::shared_ptr<Dto::StateRecord> again = ReRead();
  EXPECT_EQ(again->loadout->labelA, std::string("title-champion"));
}

TEST_F(TitleSelectionScreenTest, ApplyWithoutASelectionSendsNothing) {
  Enter();
  screen_ = Named<TitleSelectionScreen>(PopupNames::kTitleSelectionScreen);
  ASSERT_TRUE(screen_);
  screen_->Apply();
  ASSERT_TRUE(world_.RunForSettled(0.3));
  EXPECT_EQ(Sent("POST", "boot-prefetch/1182"), 0u);
}

class TitleApplyFailureTest : public TitleSelectionScreenTest, public testing::WithParamInterface<ChoiceFault> {};

TEST_P(TitleApplyFailureTest, AFailedApplyKeepsTheCurrentTitleAndGivesTheButtonBack) {
  TestSupport::DemoAccountSettings settings;
  settings.HubChoiceFaults = GetParam();
  Open(settings);
  const std::optional<std::string> before = state_->Loadout()->LabelA;
  ClickRow("Mystic");
  screen_->Apply();
  // The client retries a server failure itself (half a second apart) before it gives up, and
  // this apply has no overlay to wait for: the handler's notice ends it.
  ASSERT_TRUE(world_.RunUntilRealTime([] { return NoticeA() > 0; }, 20));
  Settle();
  EXPECT_EQ(CurrentRows(), std::vector<std::string>{"Veteran"});
  EXPECT_TRUE(screen_->ApplyButton()->Interactable());
  EXPECT_EQ(state_->Loadout()->LabelA, before);
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(OverlayOpen());
}
INSTANTIATE_TEST_SUITE_P(Faults, TitleApplyFailureTest, testing::Values(ChoiceFault::Refused, ChoiceFault::ServerError));

}  // namespace
}  // namespace Tarv::UI
