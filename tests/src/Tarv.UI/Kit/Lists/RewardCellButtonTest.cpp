// The reward cell button: currency kinds at once, items and owned entries through the content,
// the last fill winning over loads still out, the owned entry as the only clickable cell, a
// failed show logged and swallowed; and the prefix clear of a panel's spawned children.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Kit/Cells/GrantCellTexts.h"
#include "Tarv.UI/Kit/Lists/RewardCellButton.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Cells/UiHierarchy.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Tarv::UI::GrantEntry;
using Tarv::UI::RewardCellButton;
namespace Keys = Tarv::Config::KeyTexts;
namespace GrantTexts = Tarv::UI::GrantCellTexts;

const std::string kStackable(Tarv::Services::ServicesTexts::kStackableCategory);

class RewardCellButtonTest : public testing::Test {
 protected:
  RewardCellButtonTest() {
    content_.Serve({"gem"});
    content_.Serve({"skin"}, "DefinitionKind5", "Skills/");
    cell_ = CellParts::MakeRewardCellButton(world_);
    cell_->AddClicked(
        [this](RewardCellButton::Payload definition) { clicked_.push_back(definition); });
  }

  void Await(Engine::Task<void>& task) {
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10));
    ASSERT_FALSE(task.IsFaulted());
  }
  void Fill(std::optional<GrantEntry> entry) {
    Engine::Task<void> fill = RewardCellButton::FillPooledAsync(cell_, std::move(entry));
    Await(fill);
  }
  bool ButtonShown() const { return cell_->Button()->GetGameObject()->ActiveSelf(); }
  bool MainShown() const { return cell_->MainView()->GetGameObject()->ActiveSelf(); }
  bool OwnedShown() const { return cell_->OwnedView()->GetGameObject()->ActiveSelf(); }
  void Click() { cell_->Button()->OnClick().Invoke(); }

  Orlith::Testing::TestWorld world_;
  Tarv::UI::OfferTesting::ItemContent content_;
  Ref<RewardCellButton> cell_;
  std::vector<RewardCellButton::Payload> clicked_;
};

// Balance and wallet B show by kind before the fill returns; no button, and a click does nothing.
TEST_F(RewardCellButtonTest, CurrencyKindsShowAtOnceAndAreNotClickable) {
  for (std::string_view kind : {Keys::kGrantBalance, Keys::kGrantWalletB}) {
    SCOPED_TRACE(std::string(kind));
    Engine::Task<void> fill =
        RewardCellButton::FillPooledAsync(cell_, GrantEntry{std::string(kind), "", 40});
    EXPECT_EQ(cell_->MainView()->Slot()->Kind(), kind);
    EXPECT_EQ(cell_->MainView()->Slot()->AmountText()->GetText(), "40");
    Await(fill);
    EXPECT_TRUE(MainShown());
    EXPECT_FALSE(OwnedShown());
    EXPECT_FALSE(ButtonShown());
    Click();
    EXPECT_TRUE(clicked_.empty());
  }
}

// An item shows its definition in the main view; an owned entry its definition in the owned
// view, with the button shown, and a click reports that definition once.
TEST_F(RewardCellButtonTest, ItemsAndOwnedEntriesLoadAndOnlyTheOwnedOneIsClickable) {
  Fill(GrantEntry{kStackable, "gem", 3});
  ASSERT_TRUE(cell_->MainView()->Definition());
  EXPECT_EQ(cell_->MainView()->Definition()->Id, "gem");
  EXPECT_FALSE(ButtonShown());
  Click();
  EXPECT_TRUE(clicked_.empty());

  Fill(GrantEntry{std::string(Keys::kGrantOwned), "skin", 1});
  EXPECT_FALSE(MainShown());
  EXPECT_TRUE(OwnedShown());
  ASSERT_TRUE(cell_->OwnedView()->Definition());
  EXPECT_EQ(cell_->OwnedView()->Definition()->Id, "skin");
  EXPECT_TRUE(ButtonShown());
  Click();
  ASSERT_EQ(clicked_.size(), 1u);
  EXPECT_EQ(clicked_[0], cell_->OwnedView()->Definition());

  // Disabled, the cell's click listener is off the button; enabled again, it is back once.
  cell_->SetEnabled(false);
  Click();
  EXPECT_EQ(clicked_.size(), 1u);
  cell_->SetEnabled(true);
  Click();
  EXPECT_EQ(clicked_.size(), 2u);
}

// The item path asks the content for the id resolved for the player's variant (variant B
// without a profile); only that id is served here, so an unresolved load would find nothing.
TEST_F(RewardCellButtonTest, AnItemIsLoadedByItsVariantResolvedId) {
  const std::string category(Tarv::Data::DataTexts::kCategory3);
  const std::string resolved =
      *Tarv::Services::ContentGetters::ResolveVariantId(category, std::string("cape"), true);
  ASSERT_NE(resolved, "cape");
  content_.Serve({resolved}, "DefinitionKind3", "Items/EquipmentC/");
  Fill(GrantEntry{category, "cape", 1});
  ASSERT_TRUE(cell_->MainView()->Definition());
  EXPECT_EQ(cell_->MainView()->Definition()->Id, resolved);
  EXPECT_EQ(cell_->CurrentEntry()->Id, "cape");
}

// Two fills in a row: the second is shown whichever load finishes first, and the first one's
// late load writes nothing (no payload, no button from a stale owned load).
TEST_F(RewardCellButtonTest, TheLastFillWinsOverLoadsStillOut) {
  struct Case {
    const char* name;
    GrantEntry first, second;
  };
  const Case cases[] = {
      {"item, then currency", {kStackable, "gem", 3}, {std::string(Keys::kGrantBalance), "", 9}},
      {"owned, then currency",
       {std::string(Keys::kGrantOwned), "skin", 1},
       {std::string(Keys::kGrantWalletB), "", 7}},
      {"owned, then item", {std::string(Keys::kGrantOwned), "skin", 1}, {kStackable, "gem", 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(std::nullopt);
    Engine::Task<void> first = RewardCellButton::FillPooledAsync(cell_, c.first);
    Engine::Task<void> second = RewardCellButton::FillPooledAsync(cell_, c.second);
    Await(first);
    Await(second);
    ASSERT_TRUE(world_.RunForSettled(0.5));
    ASSERT_TRUE(cell_->CurrentEntry());
    EXPECT_EQ(cell_->CurrentEntry()->Kind, c.second.Kind);
    EXPECT_TRUE(MainShown());
    EXPECT_FALSE(OwnedShown());
    EXPECT_FALSE(cell_->ClickPayload());
    EXPECT_FALSE(ButtonShown());
    if (c.second.Kind == kStackable) {
      ASSERT_TRUE(cell_->MainView()->Definition());
      EXPECT_EQ(cell_->MainView()->Definition()->Id, "gem");
    } else {
      EXPECT_FALSE(cell_->MainView()->Definition());
      EXPECT_EQ(cell_->MainView()->Slot()->Kind(), c.second.Kind);
    }
  }
}

// None hides the cell (the pooled cells past a list's end); a missing owned definition leaves
// the owned view empty and the button hidden, with an error naming the id; a missing item
// names the kind and the id.
TEST_F(RewardCellButtonTest, NoEntryHidesTheCellAndMissingDefinitionsAreLogged) {
  Fill(std::nullopt);
  EXPECT_FALSE(cell_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(cell_->CurrentEntry());

  Fill(GrantEntry{std::string(Keys::kGrantOwned), "lost-skin", 1});
  EXPECT_TRUE(cell_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(OwnedShown());
  EXPECT_FALSE(cell_->OwnedView()->Definition());
  EXPECT_FALSE(ButtonShown());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, std::string(GrantTexts::kNoOwned) + "lost-skin"));

  Fill(GrantEntry{kStackable, "lost-gem", 1});
  EXPECT_FALSE(cell_->MainView()->Definition());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, std::string(GrantTexts::kNoItem) + kStackable));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "lost-gem"));
}

// A cell missing a view: the show fails, an error names the kind and the id, and the fill's
// task still completes normally.
TEST_F(RewardCellButtonTest, AFailedShowIsLoggedAndTheTaskCompletes) {
  CellParts::Assign(cell_, "ownedView", Ref<Tarv::UI::RewardCellView>());
  Fill(GrantEntry{kStackable, "gem", 1});
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, std::string(GrantTexts::kFillFailed) + kStackable +
                                                        std::string(GrantTexts::kFillFailedId) + "gem"));
}

// The prefix clear: every child whose name begins with the prefix goes (at the end of the
// frame); a name holding it further in stays; an empty prefix takes every child; no parent is
// a null reference.
TEST_F(RewardCellButtonTest, DestroyChildrenByPrefixTakesOnlyNamesThatBeginWithIt) {
  Ref<GameObject> parent = world_.CreateObject("List");
  for (const char* name : {"Row(Clone)", "Header", "Row(Clone)", "MyRow(Clone)", "Row"}) {
    world_.CreateObject(name)->GetTransform()->SetParent(parent->GetTransform(), false);
  }
  Tarv::UI::UiHierarchy::DestroyChildrenByPrefix(parent->GetTransform(), "Row");
  world_.Step();
  std::vector<std::string> left;
  for (std::int32_t i = 0; i < parent->GetTransform()->ChildCount(); ++i)
    left.push_back(parent->GetTransform()->GetChild(i)->GetGameObject()->Name());
  EXPECT_EQ(left, (std::vector<std::string>{"Header", "MyRow(Clone)"}));

  Tarv::UI::UiHierarchy::DestroyChildrenByPrefix(parent->GetTransform(), "");
  world_.Step();
  EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
  EXPECT_THROW(Tarv::UI::UiHierarchy::DestroyChildrenByPrefix({}, "Row"),
               Engine::NullReferenceError);
}

}  // namespace
