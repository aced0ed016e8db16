// The pick pool popup over the loopback backend, from its registered document: page counts
// from the pool sizes, a page switch refilling one pool only, the header's picture for large
// balance amounts, missing definitions (hidden in a pool, logged in the header) and a header
// longer than its cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Rewards/Picks/PickPoolPopup.h"
#include "tests/src/Tarv.UI/Rewards/Picks/PicksFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using Testing::JsonList;
using Testing::PlayerPath;
using TestSupport::SessionAnswer;

std::vector<std::string> Items(int count, std::string_view id = "s1") {
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back(Testing::Granted("item", id, 1));
  return items;
}

std::string Lists(const std::vector<std::string>& header, const std::vector<std::string>& a,
                  const std::vector<std::string>& b) {
  return R"({"listA750":)" + JsonList(header) + R"(,"listB750":)" + JsonList(a) +
         R"(,"listC750":)" + JsonList(b) + "}";
}

class PickPoolPopupTest : public Testing::PicksFixture {
 protected:
  void Show(std::string lists) {
    session_.Route("GET", PlayerPath("756"), SessionAnswer::Json(std::move(lists)));
    popup_ = registry_->GetByName<PickPoolPopup>(PopupNames::kPickPoolPopup);
    ASSERT_TRUE(popup_);
    popup_->ShowAsync();
    Settle();
    ASSERT_TRUE(world_.RunForSettled(0.2));
  }
  static int Shown(const std::vector<Engine::Ref<RewardCellView>>& cells) {
    int shown = 0;
    for (const auto& cell : cells) shown += cell->GetGameObject()->ActiveSelf() ? 1 : 0;
    return shown;
  }

  Engine::Ref<PickPoolPopup> popup_;
};

// ceil(count / 10): 0 -> 0 pages and no cell, 10 -> 1, 11 -> 2 with one cell on page 2; a page
// switch of pool A leaves pool B as it was.
TEST_F(PickPoolPopupTest, PagesOfTenPerPool) {
  struct Case {
    int count, pages, firstPage, secondPage;
  };
  for (const Case& c : std::vector<Case>{{0, 0, 0, 0}, {10, 1, 10, 0}, {11, 2, 10, 1}}) {
    SCOPED_TRACE(c.count);
    Show(Lists({}, Items(c.count), Items(4, "s2")));
    EXPECT_EQ(popup_->PagerA()->Total(), c.pages);
    EXPECT_EQ(popup_->PagerB()->Total(), 1);
    EXPECT_EQ(Shown(popup_->PoolACells()), c.firstPage);
    EXPECT_TRUE(popup_->ContentObject()->ActiveSelf());
    popup_->OnPageA(2);
    ASSERT_TRUE(world_.RunForSettled(0.2));
    EXPECT_EQ(popup_->PageA(), 2);
    EXPECT_EQ(Shown(popup_->PoolACells()), c.secondPage);
    EXPECT_EQ(Shown(popup_->PoolBCells()), 4);
  }
}

// A kind A entry from 1000 on carries the picture in the header, 999 not, and in a pool never;
// kind D always.
TEST_F(PickPoolPopupTest, ThePictureGoesToLargeHeaderBalancesAndKindD) {
  struct Case {
    std::string_view kind;
    std::int64_t amount;
    bool header, picture;
  };
  const std::vector<Case> cases = {
      {Keys::kGrantBalance, 999, true, false},   {Keys::kGrantBalance, 1000, true, true},
      {Keys::kGrantBalance, 1000, false, false}, {Keys::kGrantStatusA, 1, false, true},
      {Keys::kGrantWalletB, 5000, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.amount));
    EXPECT_EQ(PickPoolPopup::WithPicture(c.kind, c.amount, c.header), c.picture);
  }
}

// An item without a definition stays hidden in a pool without a log and is logged in the
// header; a header longer than its cells fills them and warns.
TEST_F(PickPoolPopupTest, MissingItemsAndALongHeader) {
  std::vector<std::string> header = Items(static_cast<int>(3));
  header.insert(header.begin(), Testing::Granted("item", "gone", 1));
  Show(Lists(header,
             {Testing::Granted(Keys::kGrantBalance, "", 5), Testing::Granted("item", "lost", 1)},
             {}));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "gone"));
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "lost"));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "more entries than cells"));
  EXPECT_EQ(Shown(popup_->PoolACells()), 1);
  EXPECT_EQ(popup_->HeaderCells()[1]->Definition()->Id, std::optional<std::string>("s1"));
  world_.ClearLog();
}

}  // namespace
}  // namespace Tarv::UI
