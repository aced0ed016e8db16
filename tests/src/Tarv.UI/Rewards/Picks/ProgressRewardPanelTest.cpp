// The progress reward panel over the loopback backend, from its shipped document: the tiers'
// states from the progress and the claimed keys, a reload replacing every cell, and a claim
// crediting its one entry, showing it and hiding its button; a refused claim changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Rewards/Picks/ProgressRewardPanel.h"
#include "tests/src/Tarv.UI/Rewards/Picks/PicksFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using Testing::JsonList;
using Testing::PlayerPath;
using TestSupport::SessionAnswer;

std::string Tier(std::string_view key, int threshold, std::string_view kind, std::string_view id,
                 int amount) {
  return R"({"itemId753":")" + std::string(id) + R"(","threshold753":)" +
         std::to_string(threshold) + R"(,"claimKey753":")" + std::string(key) +
         R"(","amount753":)" + std::to_string(amount) + R"(,"kind753":")" + std::string(kind) +
         "\"}";
}
std::string Track(int progress, const std::vector<std::string>& claimed,
                  const std::vector<std::string>& tiers) {
  std::vector<std::string> keys;
  for (const std::string& key : claimed) keys.push_back("\"" + key + "\"");
  return R"({"claimedKeys753":)" + JsonList(keys) + R"(,"tiers753":)" + JsonList(tiers) +
         R"(,"progress753":)" + std::to_string(progress) + "}";
}

class ProgressRewardPanelTest : public Testing::PicksFixture {
 protected:
  void Open(std::string track) {
    session_.Route("GET", PlayerPath("753"), SessionAnswer::Json(std::move(track)));
    if (!panel_) {
      panel_ = Instantiate<ProgressRewardPanel>("UI/Picks/ProgressRewardPanel");
      ASSERT_TRUE(panel_);
    } else {
      panel_->Open();
    }
    world_.Step();
    Settle();
  }
  bool Claimable(std::size_t i) const {
    return panel_->Cells()[i]->ClaimButton()->GetGameObject()->ActiveSelf();
  }
  bool Claimed(std::size_t i) const { return panel_->Cells()[i]->ClaimedMarker()->ActiveSelf(); }

  Engine::Ref<ProgressRewardPanel> panel_;
};

// Reached at the threshold, claimed whatever the progress, neither above it; an empty track
// opens with the progress alone; a second load replaces every cell.
TEST_F(ProgressRewardPanelTest, TiersShowTheirStateAndAReloadReplacesThem) {
  Open(Track(20, {"c"},
             {Tier("a", 20, "item", "s1", 1), Tier("b", 21, "item", "s1", 1),
              Tier("c", 5, "item", "s1", 1), Tier("d", 99, "item", "s2", 1)}));
  ASSERT_EQ(panel_->Cells().size(), 4u);
  EXPECT_EQ(panel_->ProgressText()->GetText(), "20");
  EXPECT_EQ(panel_->Cells()[0]->ThresholdText()->GetText(), "20");
  const std::vector<std::pair<bool, bool>> states = {
      {true, false}, {false, false}, {false, true}, {false, false}};
  for (std::size_t i = 0; i < states.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Claimable(i), states[i].first);
    EXPECT_EQ(Claimed(i), states[i].second);
  }
  EXPECT_TRUE(panel_->Window()->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(OverlayOpen());
  const Engine::Ref<ProgressRewardTierCell> first = panel_->Cells()[0];

  Open(Track(3, {}, {}));
  world_.Step();
  EXPECT_TRUE(panel_->Cells().empty());
  EXPECT_FALSE(first);
  EXPECT_EQ(panel_->TierContainer()->GetTransform()->ChildCount(), 0);
  EXPECT_EQ(panel_->ProgressText()->GetText(), "3");
}

// A claim sends the track id and the claim key, credits the one entry by its kind (wallet C
// also as its item), shows one line and hides the button; the claimed marker waits for a
// reload.
TEST_F(ProgressRewardPanelTest, AClaimCreditsItsEntryAndHidesItsButton) {
  struct Case {
    const char* name;
    std::string granted;
    std::int64_t balance, walletC, held;
  };
  const std::vector<Case> cases = {
      {"balance", Testing::Granted(Keys::kGrantBalance, "", 50), 150, 0, 0},
      {"wallet C, also its item", Testing::Granted(Keys::kGrantWalletC, "token", 4), 100, 4, 4},
      {"item", Testing::Granted("item", "s2", 2), 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel_ = {};
    account_->SetBalance(100);
    state_->AddWalletValueC(-state_->WalletValueC());
    state_->Inventory->RemoveById(std::string("token"), "item", Held("token"));
    session_.Route("POST", PlayerPath("754"), SessionAnswer::Json(c.granted));
    Open(Track(10, {}, {Tier("k1", 10, "item", "s1", 1)}));
    panel_->Cells()[0]->ClaimButton()->Press();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return RewardLines() == 1; }, 10));
    const auto claims = session_.Requests("POST", PlayerPath("754"));
    ASSERT_FALSE(claims.empty());
    EXPECT_NE(claims.back().Json.find("\"k1\""), std::string::npos);
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_EQ(state_->WalletValueC(), c.walletC);
    EXPECT_EQ(Held("token"), c.held);
    EXPECT_FALSE(Claimable(0));
    EXPECT_FALSE(Claimed(0));
    EXPECT_FALSE(OverlayOpen());
    RewardDialog()->Close();
    Engine::Object::Destroy(panel_->GetGameObject());
    world_.Step();
  }
  EXPECT_EQ(Held("s2"), 2);
}

// A refused claim and an item the content does not know are logged only: the button stays for
// a refusal, nothing is credited or shown, no notice, the overlay gone.
TEST_F(ProgressRewardPanelTest, FailedClaimsAreLoggedOnly) {
  Open(Track(10, {}, {Tier("k1", 10, Keys::kGrantBalance, "", 5)}));
  account_->SetBalance(100);
  session_.Route("POST", PlayerPath("754"), SessionAnswer::Error(409, "ALREADY_CLAIMED", "x"));
  const int notices = NoticeA();
  panel_->Cells()[0]->ClaimButton()->Press();
  Settle();
  EXPECT_TRUE(Claimable(0));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "progress track claim"));
  world_.ClearLog();

  session_.Route("POST", PlayerPath("754"),
                 SessionAnswer::Json(Testing::Granted("item", "gone", 1)));
  panel_->Cells()[0]->ClaimButton()->Press();
  Settle();
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "progress track claim"));
  EXPECT_FALSE(RewardDialogOpen());
  EXPECT_EQ(Held("gone"), 0);
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_EQ(NoticeA(), notices);
  world_.ClearLog();

  // A failed load reports: the window stays closed.
  Engine::Object::Destroy(panel_->GetGameObject());
  world_.Step();
  panel_ = {};
  session_.Route("GET", PlayerPath("753"), SessionAnswer::Error(500, "BOOM", "x"));
  panel_ = Instantiate<ProgressRewardPanel>("UI/Picks/ProgressRewardPanel");
  world_.Step();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_FALSE(panel_->Window()->GetGameObject()->ActiveSelf());
  world_.ClearLog();
}

}  // namespace
}  // namespace Tarv::UI
