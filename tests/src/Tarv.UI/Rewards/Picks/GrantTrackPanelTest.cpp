// The grant track panel over the loopback backend, from its shipped document: the tiers'
// states, a claim crediting by kind (wallet B only counted, items and wallet C added by id),
// the key recorded and the track redrawn, more tiers than cells, and a failed load leaving the
// panel off screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Rewards/Picks/GrantTrackPanel.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Rewards/Picks/PicksFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using Testing::JsonList;
using TestSupport::SessionAnswer;

constexpr const char* kGrantsPath = "grant-claim/grants";
constexpr const char* kClaimPath = "grant-claim/claim";

std::string Tier(std::string_view key, int threshold, std::string_view kind, std::string_view id,
                 int amount) {
  return R"({"kind":")" + std::string(kind) + R"(","id":")" + std::string(id) + R"(","amount":)" +
         std::to_string(amount) + R"(,"key":")" + std::string(key) + R"(","threshold":)" +
         std::to_string(threshold) + "}";
}
// Without claimed keys the list is left out, as the backend may do.
std::string Track(int progress, const std::vector<std::string>& claimed,
                  const std::vector<std::string>& tiers) {
  std::string record = R"({"progress":)" + std::to_string(progress);
  if (!claimed.empty()) {
    std::vector<std::string> keys;
    for (const std::string& key : claimed) keys.push_back("\"" + key + "\"");
    record += R"(,"claimedKeys":)" + JsonList(keys);
  }
  return R"({"progressRecord":)" + record + R"(},"tiers":)" + JsonList(tiers) + "}";
}

class GrantTrackPanelTest : public Testing::PicksFixture {
 protected:
  void Open(std::string track) {
    session_.Route("GET", kGrantsPath, SessionAnswer::Json(std::move(track)));
    session_.Route("POST", kClaimPath, SessionAnswer::Empty());
    panel_ = Instantiate<GrantTrackPanel>("UI/Picks/GrantTrackPanel");
    ASSERT_TRUE(panel_);
    world_.Step();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return panel_->Response().has_value(); }, 10));
    Settle();
  }
  // Claim button, locked marker, claimed marker.
  std::vector<bool> State(std::size_t i) const {
    const auto& cell = panel_->Cells()[i];
    return {cell->ClaimButton()->GetGameObject()->ActiveSelf(), cell->LockedMarker()->ActiveSelf(),
            cell->ClaimedMarker()->ActiveSelf()};
  }
  float PanelX() const {
    return panel_->Panel()->GetTransform().As<Engine::RectTransform>()->AnchoredPosition().x;
  }

  Engine::Ref<GrantTrackPanel> panel_;
};

// At the threshold claimable, one below locked, a claimed tier only its marker whatever the
// progress; the panel slides in once the data is shown.
TEST_F(GrantTrackPanelTest, TiersShowLockedClaimableOrClaimed) {
  Open(Track(5, {"c"},
             {Tier("a", 5, "item", "s1", 1), Tier("b", 6, "item", "s1", 1),
              Tier("c", 1, "item", "s2", 1)}));
  EXPECT_EQ(panel_->ProgressLabel()->GetText(), "5");
  EXPECT_EQ(State(0), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(State(1), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(State(2), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(panel_->Cells()[0]->ThresholdLabel()->GetText(), "5");
  EXPECT_TRUE(world_.RunUntil([&] { return std::abs(PanelX()) < 0.5f; }, 2));
}

// Wallet B is only counted; an item and wallet C are also added by id. The key is recorded,
// the track redrawn with the tier claimed, so the button is gone for a second click.
TEST_F(GrantTrackPanelTest, AClaimCreditsRecordsAndRedraws) {
  struct Case {
    const char* name;
    std::string_view kind;
    std::string_view id;
    std::int64_t walletB, walletC, held;
  };
  const std::vector<Case> cases = {
      {"wallet B", Keys::kGrantWalletB, "", 6, 0, 0},
      // Added by id too, which the inventory, keeping no array for kind C, takes as nothing.
      {"wallet C, also by id", Keys::kGrantWalletC, "token", 0, 4, 0},
      {"item", "item", "token", 0, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_->AddWalletValueB(-state_->WalletValueB());
    state_->AddWalletValueC(-state_->WalletValueC());
    state_->Inventory->RemoveById(std::string("token"), "item", Held("token"));
    const int amount = c.kind == Keys::kGrantWalletB ? 6 : 4;
    Open(Track(1, {}, {Tier("k", 1, c.kind, c.id, amount)}));
    panel_->Cells()[0]->ClaimButton()->Press();
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return RewardLines() == 1; }, 10));
    Settle();
    const auto claims = session_.Requests("POST", kClaimPath);
    ASSERT_FALSE(claims.empty());
    EXPECT_NE(claims.back().Json.find("\"k\""), std::string::npos);
    EXPECT_EQ(state_->WalletValueB(), c.walletB);
    EXPECT_EQ(state_->WalletValueC(), c.walletC);
    EXPECT_EQ(Held("token"), c.held);
    EXPECT_EQ(panel_->Response()->claimedKeys, (std::vector<std::string>{"k"}));
    EXPECT_EQ(State(0), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(OverlayOpen());
    RewardDialog()->Close();
    Engine::Object::Destroy(panel_->GetGameObject());
    world_.Step();
  }
}

// More tiers than cells fill every cell and warn; a refused claim is reported and leaves the
// tier claimable; a failed load is reported and the panel stays left of the screen.
TEST_F(GrantTrackPanelTest, LongTracksAndFailures) {
  std::vector<std::string> tiers;
  for (int i = 0; i < 6; ++i) tiers.push_back(Tier("t" + std::to_string(i), 0, "item", "s1", 1));
  Open(Track(0, {}, tiers));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "more tiers than cells"));
  for (std::size_t i = 0; i < panel_->Cells().size(); ++i) {
    EXPECT_EQ(State(i), (std::vector<bool>{true, false, false})) << i;
  }
  const int notices = NoticeA();
  session_.Route("POST", kClaimPath, SessionAnswer::Error(409, "ALREADY_CLAIMED", "x"));
  panel_->Cells()[0]->ClaimButton()->Press();
  Settle();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_EQ(State(0), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(panel_->Response()->claimedKeys.empty());
  HideNotices();
  Engine::Object::Destroy(panel_->GetGameObject());
  world_.Step();

  session_.Route("GET", kGrantsPath, SessionAnswer::Error(500, "BOOM", "x"));
  panel_ = Instantiate<GrantTrackPanel>("UI/Picks/GrantTrackPanel");
  world_.Step();
  Settle();
  ASSERT_TRUE(world_.RunForSettled(1.5));
  EXPECT_EQ(NoticeA(), notices + 2);
  EXPECT_FALSE(panel_->Response().has_value());
  EXPECT_FLOAT_EQ(PanelX(), -static_cast<float>(Engine::Screen::Width()) - 200.0f);
  world_.ClearLog();
}

}  // namespace
}  // namespace Tarv::UI
