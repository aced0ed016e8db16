// The gift popup from its prefab document over the loopback backend: one request, the grant only
// at the reveal's event, the claimed look 0.2 s after the rewards dialog is up, a claimed gift
// shown at once, and a reveal that ends after the popup was shown again granting nothing.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Rewards/Activities/GiftClaimPanels.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using TestSupport::SessionAnswer;

// Ends the default id of Show, "gift-1", with the claim request's suffix. The tests both route
// answers to this path and count the requests sent to it.
constexpr const char* kGiftPath = "player/gift-1/738";

// Joins the text without escaping, so kind and id must hold no quotes or backslashes.
// Reward("item", "s1", 2) gives {"kind738":"item","id738":"s1","amount738":2}.
std::string Reward(std::string_view kind, std::string_view id, int amount) {
  return R"({"kind738":")" + std::string(kind) + R"(","id738":")" + std::string(id) +
         R"(","amount738":)" + std::to_string(amount) + "}";
}

class GiftClaimPopupTest : public Testing::ActivityFixture {
 protected:
  // The balance of 100 is the base for the expectations: a grant of 40 must end at 140, and a
  // claim that grants nothing must leave 100.
  GiftClaimPopupTest() {
    dialog_ = registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
    popup_ = Instantiate<GiftClaimPopup>("UI/Menus/GiftClaimPopup");
    account_->SetBalance(100);
  }
  // Can be called again on the same popup to put another gift, or the same one, in its place. The
  // step gives the popup one frame before the caller checks its look.
  void Show(bool claimed = false, std::string id = "gift-1") {
    Models::MenuEntry entry;
    entry.Id = std::move(id);
    Models::EntryStatus status;
    status.Claimed = claimed;
    // Only a claimed status carries a reward. For an unclaimed gift the reward comes from the
    // answer to the claim request.
    if (claimed) status.Reward = Models::EntryReward(std::string(Keys::kGrantBalance), "", 25);
    popup_->Show(entry, status);
    world_.Step();
  }
  // A reveal clip whose event comes only after this many seconds.
  void UseSlowReveal(float seconds) {
    // std::to_string writes six decimals, so 2.0f becomes "2.000000". The same text serves as clip
    // length and event time, which puts the event at the clip's very end.
    const std::string length = std::to_string(seconds);
    clip_ =
        Engine::AnimationClip::FromJson(R"({"length": )" + length + R"(, "events": [{"time": )" +
                                        length + R"(, "member": "OnRevealEvent"}]})");
    // Starts in Closed, which has no clip, so no event can come before the Reveal state is
    // entered. The resolver ignores the guid and hands out clip_, which is why the clip is built
    // first.
    controller_ = Engine::AnimatorController::FromJson(
        R"({"defaultState": "Closed", "states": [{"name": "Closed", "clip": null},
            {"name": "Reveal", "clip": {"guid": "reveal"}}]})",
        "Reveal", [this](std::string_view) { return Engine::Ref<Engine::Object>(clip_); });
    // Replaces the controller that came with the prefab, so it has to run before Claim starts the
    // reveal.
    popup_->Reveal()->GetComponent<Engine::Animator>()->SetRuntimeAnimatorController(
        Engine::Ref<Engine::RuntimeAnimatorController>(controller_));
  }
  // Settles the request but does not wait for the reveal: with a slow clip the grant is still
  // outstanding when this returns.
  void Claim() {
    popup_->ClaimButton()->Press();
    Settle();
  }
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object->ActiveSelf(); }

  Engine::Ref<RewardListDialog> dialog_;
  Engine::Ref<GiftClaimPopup> popup_;
  // The fixture stays an owner of the clip and the controller while the animator uses them.
  std::shared_ptr<Engine::AnimationClip> clip_;
  std::shared_ptr<Engine::AnimatorController> controller_;
};

TEST_F(GiftClaimPopupTest, AClaimGrantsOnceAndShowsTheClaimedLookAfterTheDialog) {
  // The numbers are the expected totals after the claim, not the amounts granted.
  struct Case {
    const char* name;
    std::string reward;
    std::int64_t balance, walletB, items;
  };
  const std::vector<Case> cases = {
      {"kind A", Reward(Keys::kGrantBalance, "", 40), 140, 0, 0},
      {"kind B", Reward(Keys::kGrantWalletB, "", 9), 100, 9, 0},
      {"item", Reward("item", "s1", 2), 100, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    account_->SetBalance(100);
    // Adding the negated current value brings wallet B to zero, and the next line does the same
    // for the item. The cases share one state, so without this the 9 of kind B would still be
    // there when the item case expects 0.
    state_->AddWalletValueB(-state_->WalletValueB());
    state_->Inventory->AddStackable("s1", -state_->Inventory->GetAmount(std::string("s1")));
    // The dialog is shared by the cases too; cells left from the previous one would break the
    // check for exactly one spawned cell.
    dialog_->Close();
    dialog_->Clear();
    session_.Route("GET", kGiftPath, SessionAnswer::Json(c.reward));
    Show(false, std::string("gift-1"));
    EXPECT_TRUE(Shown(popup_->ClaimGroup()));
    EXPECT_FALSE(Shown(popup_->ClaimedGroup()));
    UseSlowReveal(2.0f);

    // Earlier cases have already sent to this path, so the check compares against the count before
    // the press.
    const std::size_t requests = Sent("GET", kGiftPath);
    Claim();
    EXPECT_EQ(Sent("GET", kGiftPath), requests + 1);
    EXPECT_FALSE(popup_->ClaimButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(account_->Balance, 100);  // nothing before the reveal's event

    // The 2 s clip must play to its event first; the limit of 20 s leaves ample room for that.
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return popup_->Status()->Claimed; }, 20));
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_EQ(state_->WalletValueB(), c.walletB);
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), c.items);
    EXPECT_EQ(dialog_->Spawned().size(), 1u);
    // The claimed look follows 0.2 s after the dialog, not before.
    EXPECT_FALSE(Shown(popup_->ClaimedGroup()));
    // Ten steps of 0.05 s make 0.5 s, well past the 0.2 s delay.
    world_.StepFrames(10, 0.05);
    EXPECT_TRUE(Shown(popup_->ClaimedGroup()));
    EXPECT_FALSE(Shown(popup_->ClaimGroup()));
    EXPECT_TRUE(dialog_->GetGameObject()->ActiveSelf());

    // A second event of the clip grants nothing more; reopening shows the gift as claimed.
    popup_->Reveal()->OnRevealEvent();
    world_.StepFrames(5);
    EXPECT_EQ(account_->Balance, c.balance);
    // The status passed in says unclaimed, yet the claimed look is expected: the claim made above
    // must outweigh it.
    Show(false, std::string("gift-1"));
    EXPECT_TRUE(Shown(popup_->ClaimedGroup()));
    EXPECT_FALSE(Shown(popup_->ClaimGroup()));
    // The next case's gift is another one.
    popup_ = Instantiate<GiftClaimPopup>("UI/Menus/GiftClaimPopup");
  }
}

// Shown again for another gift while the first reveal still runs: its event grants nothing.
TEST_F(GiftClaimPopupTest, ARevealAfterASecondShowGrantsNothing) {
  session_.Route("GET", kGiftPath, SessionAnswer::Json(Reward(Keys::kGrantBalance, "", 40)));
  Show();
  // At 1000 s the clip cannot reach its own event during the test, so the event raised by hand
  // below is the only one.
  UseSlowReveal(1000.0f);
  Claim();
  Show(false, "gift-2");
  // This event belongs to the reveal of gift-1, while the popup already shows gift-2.
  popup_->Reveal()->OnRevealEvent();
  world_.StepFrames(10);
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_TRUE(dialog_->Spawned().empty());
  // Claim hid the button; the second Show must bring it back for the new gift.
  EXPECT_TRUE(popup_->ClaimButton()->GetGameObject()->ActiveSelf());
}

TEST_F(GiftClaimPopupTest, AClaimedGiftShowsItsRewardAtOnce) {
  // No claim route is set: the reward shown is the balance grant of 25 that Show puts into the
  // status.
  Show(true);
  EXPECT_TRUE(Shown(popup_->ClaimedGroup()));
  EXPECT_FALSE(Shown(popup_->ClaimGroup()));
  // The claimed look must not go through the reveal.
  EXPECT_FALSE(popup_->Reveal()->Revealed);
  world_.StepFrames(3);
  EXPECT_TRUE(popup_->RewardCell()->Currency());
}

TEST_F(GiftClaimPopupTest, AFailedRequestGrantsNothingAndKeepsTheButtonHidden) {
  session_.Route("GET", kGiftPath, SessionAnswer::Error(500, "BOOM", "x"));
  Show();
  const int notices = NoticeA();
  Claim();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_FALSE(OverlayOpen());
  // The button stays hidden after the failure, so the same showing of the popup offers no second
  // press.
  EXPECT_FALSE(popup_->ClaimButton()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_FALSE(popup_->Status()->Claimed);
}

}  // namespace
}  // namespace Tarv::UI

namespace Tarv::UI {
namespace {

// The full screen loads its status itself and shows the claimed or the unclaimed objects.
class GiftClaimScreenTest : public Testing::ActivityFixture {
 protected:
  // The screen is built by hand, with its private parts set through FindField. Each name must
  // match a field of that type, because the returned pointer is dereferenced at once.
  GiftClaimScreenTest() {
    screen_ = world_.CreateWith<GiftClaimScreen>("Screen");
    screen_->SetGiftId("gift-1");
    for (const char* field : {"claimGroup", "claimedGroup", "unclaimedObject", "claimedObject"}) {
      Engine::Ref<Engine::GameObject> object = world_.CreateObject(field);
      // The four objects start inactive, so one found active after Load was switched on by the
      // screen.
      object->SetActive(false);
      objects_[field] = object;
      *screen_->FindField<Engine::Ref<Engine::GameObject>>(field) = object;
    }
    claim_ = world_.CreateWith<Engine::Button>("Claim");
    *screen_->FindField<Engine::Ref<Engine::Button>>("claimButton") = claim_;
  }
  // Keyed by field name. A name missing from the constructor's list would make operator[] insert
  // an empty reference.
  std::map<std::string, Engine::Ref<Engine::GameObject>> objects_;
  Engine::Ref<GiftClaimScreen> screen_;
  Engine::Ref<Engine::Button> claim_;
};

TEST_F(GiftClaimScreenTest, TheLoadedStatusPicksTheLook) {
  struct Case {
    const char* name;
    const char* status;
    bool claimed;
  };
  // Both cases run on the same screen, so the second load must also undo the look left by the
  // first.
  for (const Case& c : std::vector<Case>{
           {"unclaimed", R"({"claimed735":false})", false},
           {"claimed",
            R"({"claimed735":true,"reward735":{"kind738":"item","id738":"s1","amount738":1}})",
            true}}) {
    SCOPED_TRACE(c.name);
    session_.Route("GET", "player/gift-1/735", SessionAnswer::Json(c.status));
    screen_->Load();
    Settle();
    EXPECT_EQ(objects_["claimedObject"]->ActiveSelf(), c.claimed);
    EXPECT_EQ(objects_["unclaimedObject"]->ActiveSelf(), !c.claimed);
    EXPECT_EQ(objects_["claimedGroup"]->ActiveSelf(), c.claimed);
    EXPECT_EQ(objects_["claimGroup"]->ActiveSelf(), !c.claimed);
    EXPECT_EQ(claim_->GetGameObject()->ActiveSelf(), !c.claimed);
    EXPECT_FALSE(OverlayOpen());
  }
}

}  // namespace
}  // namespace Tarv::UI
