// The reward table over the loopback backend (real session envelopes): its two paged lists
// (ten a page, the page count from the list, the last page showing what is left), the top list
// in its cells (the large-balance picture only there, the entries beyond the cells left out
// with a warning), items shown with a count of 1, and a load that fails.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord750.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Shop/Lists/RewardTableScreen.h"
#include "Tarv.UI/Shop/Lists/ShopsTexts.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
using Record = Dto::PlayerDataRecord751;

const std::string kTablePath = "player/" + std::string(ShopsTexts::kRewardTableKey) + "/750";
const std::string kItem(Services::ServicesTexts::kStackableCategory);
const std::string kCoin(Config::KeyTexts::kGrantBalance);

class RewardTableScreenTest : public Testing::SessionScreenFixture {
 protected:
  RewardTableScreenTest() {
    StartSession();
    Testing::ServeStackableItems(source_, {{"core", "Core"}});
  }

  void Answer(std::vector<Record> top, std::vector<Record> first, std::vector<Record> second) {
    Dto::PlayerDataRecord750 answer;
    answer.listA = std::move(top);
    answer.listB = std::move(first);
    answer.listC = std::move(second);
    session_.Route("GET", kTablePath, SessionAnswer::Json(Engine::ToJson(answer)));
  }
  static std::vector<Record> Coins(int count) {
    std::vector<Record> records;
    for (int i = 1; i <= count; ++i) records.push_back({kCoin, std::string(), i});
    return records;
  }
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(ShopsTexts::kRewardTablePrefab);
    ASSERT_TRUE(prefab);
    screen_ = Engine::Object::Instantiate(prefab)->GetComponent<RewardTableScreen>();
    ASSERT_TRUE(screen_);
    CellParts::Assign(screen_, "statusPicture", picture_);
    Settle();
  }
  static std::vector<std::string> Shown(const RewardTableScreen::Views& views) {
    std::vector<std::string> texts;
    for (const auto& view : views) {
      if (!view->GetGameObject()->ActiveSelf()) continue;
      texts.push_back(view->Slot()->AmountText()->GetText());
    }
    return texts;
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
  CellParts::Sprites sprites_;
  Engine::Ref<Engine::Sprite> picture_ = sprites_.Make();
  Engine::Ref<RewardTableScreen> screen_;
};

// 25 entries give three pages and the third shows entries 21 to 25 in the first five cells;
// an empty list gives a page count of 0 and no cells.
TEST_F(RewardTableScreenTest, ThePagedListsShowTenAPage) {
  Answer({}, Coins(25), {});
  Open();
  EXPECT_TRUE(screen_->ContentRoot()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(screen_->FirstPager()->Total(), 3);
  EXPECT_EQ(screen_->SecondPager()->Total(), 0);
  EXPECT_EQ(Shown(screen_->FirstPageViews()).size(), 10u);
  EXPECT_TRUE(Shown(screen_->SecondPageViews()).empty());
  screen_->OnFirstPageChanged(3);
  Settle();
  EXPECT_EQ(Shown(screen_->FirstPageViews()),
            (std::vector<std::string>{"21", "22", "23", "24", "25"}));
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(screen_->FirstPageViews()[i]->GetGameObject()->ActiveSelf());
  }
}

// A balance of 1000 in the top list carries the status picture; the same entry on a page does
// not, nor does a smaller one in the top list. Items show with a count of 1 whatever their
// amount; an item without a definition leaves its page cell hidden.
TEST_F(RewardTableScreenTest, TheLargeBalancePictureIsTheTopListsAndItemsCountOne) {
  Answer({{kCoin, "", 1000}, {kCoin, "", 999}, {kItem, "core", 7}},
         {{kCoin, "", 1000}, {kItem, "core", 7}, {kItem, "missing", 1}}, {});
  Open();
  const auto& top = screen_->TopViews();
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0]->Slot()->FrameImage()->Sprite(), picture_);
  EXPECT_NE(top[1]->Slot()->FrameImage()->Sprite(), picture_);
  EXPECT_EQ(top[2]->Definition()->Id, "core");
  const auto& page = screen_->FirstPageViews();
  EXPECT_NE(page[0]->Slot()->FrameImage()->Sprite(), picture_);
  EXPECT_EQ(page[1]->Definition()->Id, "core");
  EXPECT_FALSE(page[1]->Slot()->CountText()->GetGameObject()->ActiveSelf())
      << "an item shows no count";
  EXPECT_FALSE(page[2]->GetGameObject()->ActiveSelf());
}

// More top entries than top cells: the cells show the first ones and a warning names both
// counts, without an error.
TEST_F(RewardTableScreenTest, TopEntriesBeyondTheCellsAreLeftOutWithAWarning) {
  Answer({{kCoin, "", 10}, {kCoin, "", 20}, {kCoin, "", 30}, {kCoin, "", 40}, {kCoin, "", 50}}, {},
         {});
  Open();
  EXPECT_EQ(Shown(screen_->TopViews()), (std::vector<std::string>{"10", "20", "30"}));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning,
                            std::string(ShopsTexts::kRewardTableTooManyTop) + "3 of 5"));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

// A table that does not load is handled; the overlay goes and the content stays hidden.
TEST_F(RewardTableScreenTest, AFailedLoadIsHandled) {
  session_.Route("GET", kTablePath, SessionAnswer::Error(400, "BOOM", "x"));
  const int notices = NoticeA();
  Open();
  EXPECT_EQ(NoticeA() - notices, 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(screen_->ContentRoot()->ActiveSelf());
}

}  // namespace
}  // namespace Tarv::UI
