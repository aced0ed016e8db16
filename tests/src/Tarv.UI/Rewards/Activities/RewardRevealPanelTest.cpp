// The reward reveal panel over the loopback backend, from its shipped prefab document: an
// unclaimed state reveals, plays the reveal and credits only when the reveal clip raises its
// event, once; without a reveal animation it credits at once; the claimed layout follows 0.2 s
// after the rewards dialog is up; a claimed state shows the claimed layout at once; failures
// keep the reveal button hidden.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.UI/Rewards/Activities/RewardRevealPanel.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
using TestSupport::SessionAnswer;

// The panel reads its state from the first path and requests the reveal from the second. The keys
// in each answer carry the suffix of their path, and a reward nested in the state keeps its 738
// keys.
constexpr const char* kStatePath = "player/reveal-a/735";
constexpr const char* kRevealPath = "player/reveal-a/738";

// Serves as the whole answer of the reveal and as the nested reward of a claimed state. Nothing is
// escaped, so kind and id must be plain text.
std::string Reward(std::string_view kind, std::string_view id, int amount) {
  return R"({"kind738":")" + std::string(kind) + R"(","id738":")" + std::string(id) +
         R"(","amount738":)" + std::to_string(amount) + "}";
}

class RewardRevealPanelTest : public Testing::ActivityFixture {
 protected:
  // Unclaimed is the default state. A test that needs another one routes this path again before it
  // creates the panel, since the state is loaded while the panel starts.
  RewardRevealPanelTest() {
    dialog_ = registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
    session_.Route("GET", kStatePath, SessionAnswer::Json(R"({"claimed735":false})"));
  }
  // revealSeconds: the reveal clip's length, its event at the end; 0: the shipped document
  // as it is, whose animator has no controller.
  void Open(float revealSeconds = 1.0f) {
    panel_ = Instantiate<RewardRevealPanel>("UI/Activities/RewardRevealPanel");
    // A failed ASSERT here leaves only Open, not the test that called it.
    ASSERT_TRUE(panel_);
    // A reveal clip of the test's length, or (0) no controller at all; a negative length keeps
    // the document's own controller.
    if (revealSeconds > 0) UseRevealClip(revealSeconds);
    // The exact comparison works because callers pass the literal 0.0f. Without a controller the
    // animator has no reveal to play and no event to raise.
    if (revealSeconds == 0) Animator()->SetRuntimeAnimatorController(nullptr);
    // The controller is set before this first frame. Settle then lets the state request finish, so
    // callers can check the layout right after Open.
    world_.Step();
    Settle();
  }
  // For 10 s both the length and the event time read "10.000000", so the event falls on the end of
  // the clip.
  void UseRevealClip(float seconds) {
    const std::string length = std::to_string(seconds);
    clip_ =
        Engine::AnimationClip::FromJson(R"({"length": )" + length + R"(, "events": [{"time": )" +
                                        length + R"(, "member": "OnRevealEvent"}]})");
    // The animator rests in Closed without a clip until the panel starts the reveal. Whatever guid
    // is asked for, the resolver returns clip_, so that has to be filled beforehand.
    controller_ = Engine::AnimatorController::FromJson(
        R"({"defaultState": "Closed", "states": [{"name": "Closed", "clip": null},
            {"name": "Reveal", "clip": {"guid": "reveal"}}]})",
        "Reveal", [this](std::string_view) { return Engine::Ref<Engine::Object>(clip_); });
    Animator()->SetRuntimeAnimatorController(
        Engine::Ref<Engine::RuntimeAnimatorController>(controller_));
  }
  // Looked up through the current panel on each call, because Open replaces panel_.
  Engine::Ref<Engine::Animator> Animator() const {
    return panel_->Animation()->GetComponent<Engine::Animator>();
  }
  // Compares the state name on layer 0, so the "Reveal" state of the test's controller has to
  // match kRevealState.
  bool Revealing() const {
    return Animator()->GetCurrentAnimatorStateInfo(0).IsName(RevealAnimator::kRevealState);
  }
  void Reveal() {
    panel_->RevealButton()->Press();
    Settle();
  }
  // Runs frames until the claim has shown its dialog (the cells are built) and marked the
  // state claimed.
  void FinishAnimation() {
    // State() is empty until a state has loaded, so it is tested before claimed is read. The 20 s
    // limit must stay above the length of the clip in use, at most 10 s here.
    ASSERT_TRUE(
        world_.RunUntilRealTime([&] { return panel_->State() && panel_->State()->claimed; }, 20));
  }
  bool Shown(const Engine::Ref<Engine::GameObject>& object) const { return object->ActiveSelf(); }

  Engine::Ref<RewardListDialog> dialog_;
  Engine::Ref<RewardRevealPanel> panel_;
  std::shared_ptr<Engine::AnimationClip> clip_;
  std::shared_ptr<Engine::AnimatorController> controller_;
};

TEST_F(RewardRevealPanelTest, TheRewardIsCreditedOnlyAtTheRevealEvent) {
  struct Case {
    // Expected totals after the claim, starting from a balance of 100 and nothing in wallet B or
    // the inventory.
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
    // Wallet B and the item count go back to zero by adding their negated values, as the cases
    // share one state and each expects only its own grant.
    state_->AddWalletValueB(-state_->WalletValueB());
    state_->Inventory->AddStackable("s1", -state_->Inventory->GetAmount(std::string("s1")));
    dialog_->Close();
    dialog_->Clear();
    session_.Route("GET", kRevealPath, SessionAnswer::Json(c.reward));
    Open(10.0f);  // longer than the reveal's request takes to settle
    EXPECT_TRUE(Shown(panel_->UnclaimedObject()));
    EXPECT_FALSE(Shown(panel_->ClaimedObject()));
    EXPECT_TRUE(Shown(panel_->RevealObject()));
    EXPECT_TRUE(panel_->RevealButton()->GetGameObject()->ActiveSelf());

    // Taken before the press because earlier cases have sent reveals to the same path.
    const std::size_t reveals = Sent("GET", kRevealPath);
    Reveal();
    EXPECT_EQ(Sent("GET", kRevealPath), reveals + 1);
    EXPECT_FALSE(panel_->RevealButton()->GetGameObject()->ActiveSelf());
    // These frames stay inside the 10 s clip, so the reveal is running and its event is still
    // ahead.
    world_.StepFrames(30);
    EXPECT_TRUE(Revealing());
    EXPECT_EQ(account_->Balance, 100);  // nothing before the reveal's event

    FinishAnimation();
    EXPECT_EQ(account_->Balance, c.balance);
    EXPECT_EQ(state_->WalletValueB(), c.walletB);
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("s1")), c.items);
    EXPECT_EQ(dialog_->Spawned().size(), 1u);
    ASSERT_TRUE(panel_->State());
    EXPECT_TRUE(panel_->State()->claimed);
    // The claimed layout 0.2 s later, not before.
    EXPECT_FALSE(Shown(panel_->ClaimedObject()));
    // Half of the 0.2 s delay, so the layout must not have changed yet. The ten steps of 0.05 s
    // that follow bring the total to 0.6 s.
    world_.Step(0.1);
    EXPECT_FALSE(Shown(panel_->ClaimedObject()));
    world_.StepFrames(10, 0.05);
    EXPECT_TRUE(Shown(panel_->ClaimedObject()));
    EXPECT_FALSE(Shown(panel_->UnclaimedObject()));
    EXPECT_FALSE(Shown(panel_->RevealObject()));
    EXPECT_TRUE(Shown(panel_->ResultObject()));

    // A second reveal event grants nothing more.
    panel_->Animation()->OnRevealEvent();
    world_.StepFrames(10);
    EXPECT_EQ(account_->Balance, c.balance);
    // Each case opens its own panel, so the old one is removed, with a frame for the destroy to
    // take effect.
    Engine::Object::Destroy(panel_->GetGameObject());
    world_.Step();
  }
}

TEST_F(RewardRevealPanelTest, ARevealThatHasNotReachedItsEventGrantsNothing) {
  account_->SetBalance(100);
  session_.Route("GET", kRevealPath, SessionAnswer::Json(Reward(Keys::kGrantBalance, "", 40)));
  Open(1000.0f);
  Reveal();
  // 200 frames fall far short of the 1000 s at which the event would come.
  world_.StepFrames(200);
  EXPECT_EQ(account_->Balance, 100);
  EXPECT_TRUE(dialog_->Spawned().empty());
  EXPECT_FALSE(panel_->State()->claimed);
}

TEST_F(RewardRevealPanelTest, WithoutARevealAnimationTheRewardIsShownAtOnce) {
  account_->SetBalance(100);
  session_.Route("GET", kRevealPath, SessionAnswer::Json(Reward(Keys::kGrantBalance, "", 40)));
  Open(0.0f);
  Reveal();
  // No event can arrive without a controller, so the panel has to complete the claim by itself.
  ASSERT_TRUE(
      world_.RunUntilRealTime([&] { return panel_->State() && panel_->State()->claimed; }, 20));
  EXPECT_EQ(account_->Balance, 140);
  EXPECT_EQ(dialog_->Spawned().size(), 1u);
  // The warning sets this path apart from a played reveal; it is expected here and cleared once
  // checked.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "revealed without an animation"));
  world_.ClearLog();
}

TEST_F(RewardRevealPanelTest, TheShippedBurstRevealsTheRewardAtItsEnd) {
  account_->SetBalance(100);
  session_.Route("GET", kRevealPath, SessionAnswer::Json(Reward(Keys::kGrantBalance, "", 40)));
  // A negative length meets neither condition in Open, so the prefab's own controller stays in
  // place.
  Open(-1.0f);
  ASSERT_TRUE(Animator()->RuntimeAnimatorController());
  Reveal();
  EXPECT_TRUE(Revealing());
  ASSERT_TRUE(
      world_.RunUntilRealTime([&] { return panel_->State() && panel_->State()->claimed; }, 20));
  EXPECT_EQ(account_->Balance, 140);
  // The reward must have come through the animation's event and not through the path without an
  // animation, which logs this text.
  EXPECT_FALSE(world_.Logged(Engine::LogType::Warning, "revealed without an animation"));
  // Every resource the document names is there.
  EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "built-in resource"));
}

TEST_F(RewardRevealPanelTest, AClaimedStateShowsTheClaimedLayoutAtOnce) {
  auto cell = world_.LoadPrefab(Testing::kRewardCellJson);
  Engine::Ref<RewardCellView> rewardCell =
      Engine::Object::Instantiate(cell->Root())->GetComponent<RewardCellView>();
  // Set before the panel exists, so its first load already finds the claimed state with a reward
  // of 25.
  session_.Route("GET", kStatePath,
                 SessionAnswer::Json(R"({"claimed735":true,"reward735":)" +
                                     Reward(Keys::kGrantBalance, "", 25) + "}"));
  // Open is not used because the test's own cell must be in the field before the first frame, when
  // the panel starts loading.
  panel_ = Instantiate<RewardRevealPanel>("UI/Activities/RewardRevealPanel");
  *panel_->FindField<Engine::Ref<RewardCellView>>("rewardCell") = rewardCell;
  world_.Step();
  Settle();
  EXPECT_TRUE(Shown(panel_->ClaimedObject()));
  EXPECT_FALSE(Shown(panel_->UnclaimedObject()));
  EXPECT_FALSE(panel_->RevealButton()->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(Shown(panel_->ResultObject()));
  EXPECT_FALSE(Shown(panel_->RevealObject()));
  EXPECT_TRUE(rewardCell->Currency());
  // The claimed layout appears without the reveal having run.
  EXPECT_FALSE(panel_->Animation()->Revealed);
}

TEST_F(RewardRevealPanelTest, FailuresReportAndKeepTheRevealButtonHidden) {
  session_.Route("GET", kRevealPath, SessionAnswer::Error(500, "BOOM", "x"));
  Open();
  const int notices = NoticeA();
  Reveal();
  EXPECT_EQ(NoticeA(), notices + 1);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_FALSE(panel_->RevealButton()->GetGameObject()->ActiveSelf());
  // A failed request must not start the animation, as its event would have no reward to credit.
  EXPECT_FALSE(Revealing());

  // The first panel goes away before the second half, so the next notice can come only from the
  // new one.
  Engine::Object::Destroy(panel_->GetGameObject());
  world_.Step();
  session_.Route("GET", kStatePath, SessionAnswer::Error(500, "BOOM", "x"));
  // Read before Open, because the failing state request is sent and answered inside it.
  const int before = NoticeA();
  Open();
  EXPECT_EQ(NoticeA(), before + 1);
  EXPECT_FALSE(OverlayOpen());
  // A failed load leaves the state empty rather than unclaimed.
  EXPECT_FALSE(panel_->State());
}

}  // namespace
}  // namespace Tarv::UI
