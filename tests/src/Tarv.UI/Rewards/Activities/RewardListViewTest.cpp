// The claimable track cell: the look each step's flags give, the reward by kind (currency at
// once, an item or an owned entry through the content), a missing definition that only warns,
// and a claim click that raises the event once however often the cell was filled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"
#include "Tarv.UI/Kit/Cells/GrantCellTexts.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Rewards/Activities/RewardListView.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Tarv::UI::RewardListView;
using Tarv::UI::RewardTrackEntry;
namespace Keys = Tarv::Config::KeyTexts;
namespace GrantTexts = Tarv::UI::GrantCellTexts;

const std::string kStackable(Tarv::Services::ServicesTexts::kStackableCategory);

RewardTrackEntry Step(std::int32_t number, std::string_view kind, std::string id,
                      std::int32_t amount, bool claimable, bool claimed) {
  RewardTrackEntry entry;
  entry.claimNumber = number;
  entry.kind = std::string(kind);
  entry.itemId = std::move(id);
  entry.amount = amount;
  entry.flagA = claimable;
  entry.flagB = claimed;
  return entry;
}

class RewardListViewTest : public testing::Test {
 protected:
  RewardListViewTest() {
    content_.Serve({"gem"});
    content_.Serve({"skin"}, "DefinitionKind5", "Skills/");
    Ref<GameObject> object = world_.CreateObject("Step");
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    view_ = object->AddComponent<RewardListView>();
    Ref<Engine::Button> button = CellParts::ChildWith<Engine::Button>(world_, object, "Claim");
    CellParts::Assign(view_, "claimButton", button);

    Ref<GameObject> owned = CellParts::Child(world_, object, "Owned");
    Ref<Tarv::UI::ItemIconView> icon = owned->AddComponent<Tarv::UI::ItemIconView>();
    CellParts::Assign(icon, "iconImage",
                      CellParts::ChildWith<Engine::Image>(world_, owned, "Icon"));
    CellParts::Assign(icon, "placeholder", CellParts::Child(world_, owned, "Placeholder"));
    CellParts::Assign(icon, "anchor", CellParts::Child(world_, owned, "Anchor"));
    Ref<Tarv::UI::InventoryItemCell> item = owned->AddComponent<Tarv::UI::InventoryItemCell>();
    CellParts::Assign(item, "iconView", icon);
    CellParts::Assign(view_, "inventoryItemCell", item);

    Ref<Tarv::UI::RewardCellView> reward = CellParts::MakeRewardCell(world_);
    reward->GetGameObject()->GetTransform()->SetParent(object->GetTransform(), false);
    CellParts::Assign(view_, "rewardCell", reward);
    CellParts::Assign(view_, "claimedMarker", CellParts::Child(world_, object, "Claimed"));
    CellParts::Assign(view_, "stepLabel",
                      CellParts::ChildWith<Engine::Text>(world_, object, "Label"));
    kindA_ = sprites_.Make();
    kindB_ = sprites_.Make();
    CellParts::Assign(view_, "kindAIcon", kindA_);
    CellParts::Assign(view_, "kindBIcon", kindB_);
    object->SetActive(true);
    view_->ClaimRequested().Add([this](Ref<RewardListView> cell) { raised_.push_back(cell); });
  }

  void Fill(const RewardTrackEntry& entry) {
    Engine::Task<void> fill = view_->FillAsync(entry);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return fill.IsCompleted(); }, 10));
    ASSERT_FALSE(fill.IsFaulted());
  }
  bool ButtonShown() const { return view_->ClaimButton()->GetGameObject()->ActiveSelf(); }
  bool MarkerShown() const { return view_->ClaimedMarker()->ActiveSelf(); }
  bool LabelShown() const { return view_->StepLabel()->GetGameObject()->ActiveSelf(); }
  bool RewardShown() const { return view_->RewardCell()->GetGameObject()->ActiveSelf(); }
  bool OwnedShown() const { return view_->ItemCell()->GetGameObject()->ActiveSelf(); }
  bool Warned(const std::string& text) const {
    return world_.Logged(Engine::LogType::Warning, text);
  }

  Orlith::Testing::TestWorld world_;
  Tarv::UI::OfferTesting::ItemContent content_;
  CellParts::Sprites sprites_;
  Ref<RewardListView> view_;
  Ref<Engine::Sprite> kindA_;
  Ref<Engine::Sprite> kindB_;
  std::vector<Ref<RewardListView>> raised_;
};

// The three looks: Claimed wins over Claimable; a locked step shows its number in the label.
TEST_F(RewardListViewTest, TheFlagsChooseTheLockedClaimableOrClaimedLook) {
  struct Case {
    const char* name;
    bool claimable, claimed;
    bool button, marker, label;
  };
  const Case cases[] = {
      {"locked", false, false, false, false, true},
      {"claimable", true, false, true, false, false},
      {"claimed", false, true, false, true, false},
      {"both flags", true, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(Step(7, Keys::kGrantBalance, "a", 30, c.claimable, c.claimed));
    EXPECT_EQ(ButtonShown(), c.button);
    EXPECT_EQ(MarkerShown(), c.marker);
    EXPECT_EQ(LabelShown(), c.label);
    EXPECT_EQ(view_->StepLabel()->GetText(), "7");
  }
}

// Currency kinds show at once with their own icon; an item and an owned entry go through the
// content, each showing its own view and hiding the other.
TEST_F(RewardListViewTest, TheRewardIsShownByItsKind) {
  Fill(Step(1, Keys::kGrantBalance, "", 30, true, false));
  EXPECT_TRUE(RewardShown());
  EXPECT_FALSE(OwnedShown());
  EXPECT_EQ(view_->RewardCell()->Slot()->AmountText()->GetText(), "30");
  EXPECT_EQ(view_->RewardCell()->Slot()->Kind(), Keys::kGrantBalance);

  Fill(Step(2, Keys::kGrantWalletB, "", 45, true, false));
  EXPECT_EQ(view_->RewardCell()->Slot()->AmountText()->GetText(), "45");
  EXPECT_EQ(view_->RewardCell()->Slot()->Kind(), Keys::kGrantWalletB);

  Fill(Step(3, kStackable, "gem", 4, true, false));
  ASSERT_TRUE(view_->RewardCell()->Definition());
  EXPECT_EQ(view_->RewardCell()->Definition()->Id, "gem");

  Fill(Step(4, Keys::kGrantOwned, "skin", 1, true, false));
  EXPECT_FALSE(RewardShown());
  EXPECT_TRUE(OwnedShown());
  ASSERT_TRUE(view_->ItemCell()->IconView()->Definition());
  EXPECT_EQ(view_->ItemCell()->IconView()->Definition()->Id, "skin");
}

// A reward the content lacks warns (the entry text and id; the item text, kind, separator and
// id) and keeps what the view showed, and the step can still be claimed.
TEST_F(RewardListViewTest, AMissingDefinitionWarnsAndTheStepStaysClaimable) {
  Fill(Step(4, Keys::kGrantOwned, "skin", 1, false, false));
  const auto shown = view_->ItemCell()->IconView()->Definition();
  Fill(Step(5, Keys::kGrantOwned, "lost-skin", 1, true, false));
  EXPECT_TRUE(Warned(std::string(GrantTexts::kMissingEntry) + "lost-skin"));
  EXPECT_EQ(view_->ItemCell()->IconView()->Definition(), shown);
  EXPECT_TRUE(ButtonShown());

  Fill(Step(6, kStackable, "lost-gem", 2, true, false));
  EXPECT_TRUE(Warned(std::string(GrantTexts::kMissingItem) + kStackable +
                     std::string(GrantTexts::kMissingItemSeparator) + "lost-gem"));
  EXPECT_TRUE(ButtonShown());
  EXPECT_FALSE(LabelShown());
}

// A cell destroyed while its reward loads (its list closed) ends its fill quietly.
TEST_F(RewardListViewTest, ACellDestroyedWhileItsRewardLoadsEndsItsFillQuietly) {
  Engine::Task<void> fill = view_->FillAsync(Step(1, kStackable, "gem", 4, true, false));
  ASSERT_FALSE(fill.IsCompleted()) << "the item loads across frames";
  Engine::Object::Destroy(view_->GetGameObject());
  world_.Step();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return fill.IsCompleted(); }, 10));
  EXPECT_FALSE(fill.IsFaulted());
}

// A click hides the button and the label and raises the event once with the cell, however
// often the cell was filled; ShowEmpty then gives the claimed look and leaves the reward.
TEST_F(RewardListViewTest, AClickRaisesTheEventOnceAndShowEmptyMarksTheStepClaimed) {
  Fill(Step(1, Keys::kGrantBalance, "", 30, true, false));
  Fill(Step(1, Keys::kGrantBalance, "", 30, true, false));
  view_->ClaimButton()->Press();
  ASSERT_EQ(raised_.size(), 1u);
  EXPECT_EQ(raised_[0], view_);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(LabelShown());
  EXPECT_FALSE(MarkerShown());
  ASSERT_TRUE(view_->Entry());
  EXPECT_EQ(view_->Entry()->claimNumber, 1);

  view_->ShowEmpty();
  EXPECT_TRUE(MarkerShown());
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(view_->RewardCell()->Slot()->AmountText()->GetText(), "30");

  // A locked step shown empty: the label goes, the marker comes.
  Fill(Step(2, Keys::kGrantBalance, "", 30, false, false));
  ASSERT_TRUE(LabelShown());
  view_->ShowEmpty();
  EXPECT_FALSE(LabelShown());
  EXPECT_TRUE(MarkerShown());
  // The hidden button of a locked step raises nothing.
  view_->ClaimButton()->Press();
  EXPECT_EQ(raised_.size(), 1u);
}

}  // namespace
