// The reward record list from its own document against the demo account: each record in a
// cell (title, number, the date formatted or empty, the alternate look for the status kind
// reward), the cells past the records hidden, the window shown after the fill, and the first
// opening of a screen that starts inactive loading twice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Social/Mail/RewardRecordListScreen.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "tests/src/Tarv.UI/Character/Profile/HubChoiceDemoFixture.h"

namespace Tarv::UI {
namespace {

class RewardRecordListScreenTest : public Testing::HubChoiceDemoFixture {};

TEST_F(RewardRecordListScreenTest, EachRecordFillsACellAndTheWindowComesAfterTheFill) {
  Enter();
  Engine::Ref<RewardRecordListScreen> screen = Named<RewardRecordListScreen>(PopupNames::kRewardRecordListScreen);
  ASSERT_TRUE(screen);
  screen->Show();
  Settle();
  EXPECT_EQ(Sent("GET", "action-popup-d/1190"), 2u) << "the opener's load, then the first start's";
  EXPECT_TRUE(screen->Popup()->Panel()->ActiveInHierarchy());
  EXPECT_FALSE(OverlayOpen());
  ASSERT_EQ(screen->Records().size(), 3u);
  struct Row {
    std::string title, number, date;
    bool alternate;
  };
  const Row expected[] = {{"Season reward", "1", "2026/12/21", false},
                          {"Weekly best", "2", "2026/12/14", true},
                          {"First clear", "3", "", false}};
  const auto& cells = screen->Cells();
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(cells[i]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cells[i]->TitleLabel()->GetText(), expected[i].title);
    EXPECT_EQ(cells[i]->NumberLabel()->GetText(), expected[i].number);
    EXPECT_EQ(cells[i]->DateLabel()->GetText(), expected[i].date);
    EXPECT_EQ(cells[i]->AlternateMark()->ActiveSelf(), expected[i].alternate);
    EXPECT_EQ(cells[i]->NormalMark()->ActiveSelf(), !expected[i].alternate);
  }
  for (std::size_t i = std::size(expected); i < cells.size(); ++i) EXPECT_FALSE(cells[i]->GetGameObject()->ActiveSelf());
}

TEST(RewardRecordTest, TheAlternateLookIsForTheStatusKindAndTheSecondFixedId) {
  struct Case {
    std::string id;
    bool alternate;
  };
  for (const Case& c : {Case{std::string(Config::KeyTexts::kGrantStatusA), true},
                        Case{std::string(Config::KeyTexts::kRewardRecordAlternateId), true}, Case{"coins", false},
                        Case{"", false}}) {
    RewardRecord record;
    record.RewardId = c.id;
    EXPECT_EQ(record.Alternate(), c.alternate) << c.id;
  }
}

}  // namespace
}  // namespace Tarv::UI
