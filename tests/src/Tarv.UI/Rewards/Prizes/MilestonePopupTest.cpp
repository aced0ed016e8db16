// The milestone tiers: the preview's order for the player's variant, and against the demo
// account the tiers drawn from the running milestone (two reached of three), a claim that
// credits the tier's rewards once and hides only its button, and a claim refused with the
// not-reached code that shows the alert and leaves the buttons as they were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Rewards/Prizes/MilestonePopup.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "tests/src/Tarv.UI/Rewards/Prizes/HubPrizeDemoFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

std::vector<std::string> IdsOf(const std::vector<GrantEntry>& entries) {
  std::vector<std::string> ids;
  for (const GrantEntry& entry : entries) ids.push_back(entry.Id);
  return ids;
}

TEST(TierRewardPreviewTest, TheVariantItemForThePlayerComesFirst) {
  const std::string variant(Keys::kMilestoneVariantKind);
  const std::string item(Keys::kGrantWalletC);
  const std::vector<GrantEntry> mixed = {
      {variant, "cape_b", 1}, {variant, "cape_a", 1}, {item, "x", 2}};
  struct Case {
    const char* name;
    std::vector<GrantEntry> entries;
    bool variantB;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"variant B takes the first suffix", mixed, true, {"cape_b", "x"}},
      {"variant A takes the second suffix", mixed, false, {"cape_a", "x"}},
      {"no variant entry for the player: the others alone",
       {{variant, "cape_c", 1}, {item, "x", 2}},
       true,
       {"x"}},
      {"no variant entries: unchanged", {{item, "x", 2}, {item, "y", 1}}, true, {"x", "y"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IdsOf(TierRewardPreview::Ordered(c.entries, c.variantB)), c.expected) << c.name;
  }
}

class MilestonePopupTest : public Testing::HubPrizeDemoFixture {
 protected:
  Engine::Ref<MilestonePopup> Open() {
    auto popup = registry_->GetByName<MilestonePopup>(PopupNames::kMilestonePopup);
    EXPECT_TRUE(popup);
    if (!popup) return {};
    popup->Open();
    Settle();
    return popup;
  }
  static bool ButtonShown(const Engine::Ref<MilestonePopup>& popup, std::size_t i) {
    return popup->ClaimButtons()[i]->GetGameObject()->ActiveSelf();
  }
};

TEST_F(MilestonePopupTest, TheTiersAreDrawnAndAReachedOneIsClaimedOnce) {
  Enter();
  auto popup = Open();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->Loaded());
  EXPECT_EQ(popup->ProgressText()->GetText(), "12");
  ASSERT_EQ(popup->ClaimButtons().size(), 3u);
  EXPECT_TRUE(popup->ClaimButtons()[0]->Interactable());
  EXPECT_TRUE(popup->ClaimButtons()[1]->Interactable());
  EXPECT_FALSE(popup->ClaimButtons()[2]->Interactable());
  // The first tier's preview: the balance entry is skipped, the shards show in the second cell.
  EXPECT_TRUE(popup->Previews()[0]->SecondCell()->Definition());

  const std::int64_t balance = account_->Balance;
  popup->Claim(1);
  Settle();
  EXPECT_EQ(account_->Balance, balance + 100);
  EXPECT_EQ(demo_->Balance(), account_->Balance);
  EXPECT_EQ(state_->Inventory->GetAmount("material_shard"), 2);
  EXPECT_TRUE(popup->IsClaimed(1));
  EXPECT_FALSE(ButtonShown(popup, 0));
  EXPECT_TRUE(ButtonShown(popup, 1));
  EXPECT_TRUE(ButtonShown(popup, 2));
  // Read again: the claimed tier's button stays hidden.
  popup->Open();
  Settle();
  EXPECT_FALSE(ButtonShown(popup, 0));
  EXPECT_TRUE(ButtonShown(popup, 1));
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u);
}

TEST_F(MilestonePopupTest, ATierNotReachedIsRefusedWithTheAlert) {
  Enter();
  auto popup = Open();
  ASSERT_TRUE(popup);
  const std::int64_t balance = account_->Balance;
  popup->Claim(3);
  Settle();
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(AlertMessage().empty());
  EXPECT_EQ(account_->Balance, balance);
  EXPECT_FALSE(popup->IsClaimed(3));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(ButtonShown(popup, i)) << i;
  EXPECT_EQ(NoticeA(), 0);
}

}  // namespace
}  // namespace Tarv::UI
