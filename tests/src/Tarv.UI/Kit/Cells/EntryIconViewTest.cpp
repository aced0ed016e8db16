#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.UI/Kit/Cells/EntryIconView.h"
#include "Tarv.UI/Kit/Cells/RequirementColours.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Ref;
using Tarv::UI::EntryIconView;
namespace Colours = Tarv::UI::RequirementColours;

const Color kWhite(1.f, 1.f, 1.f, 1.f);
const Color kMarked(0.2f, 0.3f, 0.4f, 1.f);  // a colour no fill ever writes

class EntryIconViewTest : public testing::Test {
 protected:
  EntryIconViewTest() {
    content_.Serve({"shard"});
    Ref<Engine::GameObject> object = world_.CreateObject("Slot");
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    view_ = object->AddComponent<EntryIconView>();
    content_object_ = CellParts::Child(world_, object, "Content");
    CellParts::Assign(view_, "contentObject", content_object_);
    CellParts::Assign(view_, "icon",
                      CellParts::ChildWith<Engine::Image>(world_, content_object_, "Icon"));
    CellParts::Assign(view_, "ownedText",
                      CellParts::ChildWith<Engine::Text>(world_, content_object_, "Owned"));
    CellParts::Assign(view_, "amountText",
                      CellParts::ChildWith<Engine::Text>(world_, content_object_, "Amount"));
    object->SetActive(true);
    Mark();
  }

  // Both texts in a colour no fill writes, so a kept colour shows.
  void Mark() {
    view_->OwnedText()->SetColor(kMarked);
    view_->AmountText()->SetColor(kMarked);
  }
  void Await(Engine::Task<void>& task) {
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 10));
  }

  Orlith::Testing::TestWorld world_;
  Tarv::UI::OfferTesting::ItemContent content_;
  Ref<EntryIconView> view_;
  Ref<Engine::GameObject> content_object_;
};

// Known answers of the colouring: required 0 whitens only the amount text; otherwise both
// texts take one colour, compared as signed amounts (equal is enough, a negative requirement
// is always met).
TEST_F(EntryIconViewTest, TheAmountsAreWrittenAndColouredByWhetherTheyAreCovered) {
  const Color shortfall = Colours::Parse(Colours::kShortfall);
  const Color sufficient = Colours::Parse(Colours::kSufficient);
  ASSERT_NE(shortfall, sufficient);
  struct Case {
    std::int64_t required, owned;
    const char* amountText;
    const char* ownedText;
    Color amountColour, ownedColour;
  };
  const Case cases[] = {
      {0, 7, "0", "7", kWhite, kMarked},
      {5, 5, "5", "5", sufficient, sufficient},
      {6, 5, "6", "5", shortfall, shortfall},
      {3, 0, "3", "0", shortfall, shortfall},
      {-1, 0, "-1", "0", sufficient, sufficient},
      {5000000000, 4999999999, "5000000000", "4999999999", shortfall, shortfall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.required) + " of " + std::to_string(c.owned));
    Mark();
    Engine::Task<void> fill = EntryIconView::SetIconAsync(view_, "shard", c.required, c.owned);
    Await(fill);
    EXPECT_FALSE(fill.IsFaulted());
    EXPECT_EQ(view_->AmountText()->GetText(), c.amountText);
    EXPECT_EQ(view_->OwnedText()->GetText(), c.ownedText);
    EXPECT_EQ(view_->AmountText()->Color(), c.amountColour);
    EXPECT_EQ(view_->OwnedText()->Color(), c.ownedColour);
  }
}

// An id the content has no definition of keeps the icon as it was, yet texts and colours
// are written; a served one sets the icon and keeps its aspect.
TEST_F(EntryIconViewTest, AMissingDefinitionKeepsTheIconButStillWritesTheAmounts) {
  Engine::Task<void> missing = EntryIconView::SetIconAsync(view_, "absent", 6, 5);
  Await(missing);
  EXPECT_FALSE(missing.IsFaulted());
  EXPECT_FALSE(view_->Icon()->PreserveAspect());
  EXPECT_EQ(view_->AmountText()->GetText(), "6");
  EXPECT_EQ(view_->OwnedText()->Color(), Colours::Parse(Colours::kShortfall));

  Engine::Task<void> served = EntryIconView::SetIconAsync(view_, "shard", 1, 1);
  Await(served);
  EXPECT_TRUE(view_->Icon()->PreserveAspect());
}

// The list screens' order: clear and hide every slot, then fill and show one; the cleared slot
// reads "0" twice and keeps its icon and colours.
TEST_F(EntryIconViewTest, ClearingWritesZeroesAndDisablingHidesOnlyTheContent) {
  Engine::Task<void> fill = EntryIconView::SetIconAsync(view_, "shard", 6, 5);
  Await(fill);
  const Color shortfall = Colours::Parse(Colours::kShortfall);
  view_->ClearTexts();
  view_->SetDisabled(true);
  EXPECT_EQ(view_->OwnedText()->GetText(), "0");
  EXPECT_EQ(view_->AmountText()->GetText(), "0");
  EXPECT_EQ(view_->AmountText()->Color(), shortfall);
  EXPECT_TRUE(view_->Icon()->PreserveAspect());
  EXPECT_FALSE(content_object_->ActiveSelf());
  EXPECT_TRUE(view_->GetGameObject()->ActiveSelf());
  view_->SetDisabled(false);
  EXPECT_TRUE(content_object_->ActiveSelf());

  // Without a content object, disabling does nothing and does not throw.
  CellParts::Assign(view_, "contentObject", Ref<Engine::GameObject>());
  EXPECT_NO_THROW(view_->SetDisabled(true));
  EXPECT_TRUE(content_object_->ActiveSelf());
}

// An inventory entry writes its count into the amount text only.
TEST_F(EntryIconViewTest, AnEntryFillWritesItsCountAndLeavesTheOwnedText) {
  view_->OwnedText()->SetText("9");
  Tarv::Managers::InventoryEntry entry;
  entry.Id = "shard";
  entry.Amount = -12;
  Engine::Task<void> fill = EntryIconView::SetFromEntryAsync(view_, entry);
  Await(fill);
  EXPECT_FALSE(fill.IsFaulted());
  EXPECT_EQ(view_->AmountText()->GetText(), "-12");
  EXPECT_EQ(view_->OwnedText()->GetText(), "9");
  EXPECT_EQ(view_->AmountText()->Color(), kMarked);
  EXPECT_TRUE(view_->Icon()->PreserveAspect());
}

// A slot whose text went missing faults the fill's task (nobody awaits it) at the step that
// writes to it: what came before stays written.
TEST_F(EntryIconViewTest, AMissingTextFaultsTheFillAfterWhatCameBefore) {
  CellParts::Assign(view_, "ownedText", Ref<Engine::Text>());
  Engine::Task<void> fill = EntryIconView::SetIconAsync(view_, "shard", 4, 1);
  Await(fill);
  EXPECT_TRUE(fill.IsFaulted());
  EXPECT_EQ(view_->AmountText()->GetText(), "4");
  EXPECT_EQ(view_->AmountText()->Color(), kMarked);
  EXPECT_ANY_THROW(view_->ClearTexts());
}

// A requirement list drawn into slots: every slot is cleared and hidden first, then the slots
// that have a requirement are filled and shown; a list longer than the slots shows the first
// ones, an unassigned slot is passed over (its requirement shown by no other), and slots past
// the list stay cleared and hidden.
TEST_F(EntryIconViewTest, ARequirementListClearsEverySlotThenFillsThoseThatFit) {
  auto slot = [&](const std::string& name) {
    Ref<Engine::GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    Ref<EntryIconView> view = object->AddComponent<EntryIconView>();
    Ref<Engine::GameObject> content = CellParts::Child(world_, object, "Content");
    CellParts::Assign(view, "contentObject", content);
    CellParts::Assign(view, "icon", CellParts::ChildWith<Engine::Image>(world_, content, "Icon"));
    CellParts::Assign(view, "ownedText",
                      CellParts::ChildWith<Engine::Text>(world_, content, "Owned"));
    CellParts::Assign(view, "amountText",
                      CellParts::ChildWith<Engine::Text>(world_, content, "Amount"));
    object->SetActive(true);
    view->AmountText()->SetText("stale");
    view->OwnedText()->SetText("stale");
    return view;
  };
  struct Case {
    const char* name;
    std::size_t requirements;
    // Per slot of {slot, unassigned, slot, slot}: the amount text after the draw; "0" is a
    // cleared slot, which is hidden.
    const char* amounts[4];
  };
  const Case cases[] = {
      {"fewer requirements than slots", 2, {"10", "", "0", "0"}},
      {"as many as the slots", 4, {"10", "", "12", "13"}},
      {"more than the slots", 6, {"10", "", "12", "13"}},
      {"none", 0, {"0", "", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Ref<EntryIconView>> slots = {slot("First"), Ref<EntryIconView>(),
                                                   slot("Third"), slot("Fourth")};
    std::vector<EntryIconView::Requirement> requirements;
    for (std::size_t i = 0; i < c.requirements; ++i) {
      requirements.push_back({"shard", static_cast<std::int64_t>(10 + i), 1});
    }
    EntryIconView::ShowRequirements(slots, requirements);
    // Shown at once, before the icons load.
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (!slots[i]) continue;
      const bool filled = std::string(c.amounts[i]) != "0";
      EXPECT_EQ(slots[i]->ContentObject()->ActiveSelf(), filled) << "slot " << i;
      if (!filled) {
        EXPECT_EQ(slots[i]->OwnedText()->GetText(), "0") << "slot " << i;
      }
    }
    ASSERT_TRUE(world_.RunUntilRealTime(
        [&] {
          for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] && slots[i]->AmountText()->GetText() != c.amounts[i]) return false;
          }
          return true;
        },
        10));
  }
}

}  // namespace
