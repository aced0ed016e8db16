// The loadout screen's catalogue cell on the kit's shipped slot: the level rule (level-scaled
// items never lock and read the lower player level, others lock above it), the scaled tooltip
// value (level 0 asks for no scaling), the count badge from 2, the one selection mark among
// enabled cells, and which presses raise which item event.

#include "Tarv.UI/Character/Loadout/CatalogueCellView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Character/Loadout/LoadoutContent.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.UI/Character/Loadout/LoadoutTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::DataScreens {
namespace {

using Engine::Ref;
using ObjectRef = Ref<Engine::GameObject>;
using LoadoutTests::MakeItem;

// Builds catalogue cells and checks what they show and which events they raise. MakeCell
// instantiates the reward cell prefab for its item slot, makes bare objects for the other parts
// and joins them with SetParts, so a test reads its results from the same objects the cell writes
// to. Tests then call Show with an item, the selected flag, the player level, a flag that is true
// for slot items and false for stackables, and a count.
struct CellParts {
  Ref<CatalogueCellView> cell;
  Ref<ItemSlotView> slot;
  ObjectRef hint, selected, special;
  Ref<Engine::Text> level;

  // The name must match a child of the slot prefab, since the found transform is used without a
  // check.
  bool Marker(const char* name) const {
    return slot->GetTransform()->Find(name)->GetGameObject()->ActiveSelf();
  }
  bool Badge() const { return slot->CountText()->GetGameObject()->ActiveSelf(); }
};

class CatalogueCellViewTest : public testing::Test {
 protected:
  // Has to come before MakeCell, which loads the slot's prefab through Resources.
  CatalogueCellViewTest() { Testing::UseKitResources(); }

  CellParts MakeCell() {
    CellParts parts;
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/Cells/RewardCell");
    EXPECT_TRUE(prefab);
    ObjectRef slotCell = Engine::Object::Instantiate(prefab);
    parts.slot = slotCell->GetComponentInChildren<ItemSlotView>(true);
    parts.hint = world_.CreateObject("Hint");
    parts.selected = world_.CreateObject("Selected");
    parts.special = world_.CreateObject("Special");
    parts.level = world_.CreateObject("Level")->AddComponent<Engine::Text>();
    parts.cell = world_.CreateObject("Cell")->AddComponent<CatalogueCellView>();
    parts.cell->SetParts(parts.slot, parts.hint, parts.selected, parts.special, parts.level);
    return parts;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(CatalogueCellViewTest, LevelScaledItemsReadTheLowerPlayerLevelAndOthersLockAboveIt) {
  struct Case {
    const char* name;
    bool scaled;
    std::int64_t itemLevel;
    std::int64_t playerLevel;
    std::string levelText;
    bool locked;
    std::int64_t tooltipValue;  // base value 1000
  };
  // A scaled value is base * player level / item level: 1000 * 20 / 50 = 400 and 1000 * 60 / 50 =
  // 1200. The value is not capped at the item's level although the text is, so the second row
  // reads "50" next to 1200. Item level 0 would divide by zero, so the base value stays 1000. The
  // plain item locks at player level 20 because 50 is above it.
  const Case cases[] = {
      {"scaled, player below", true, 50, 20, "20", false, 400},
      {"scaled, player above", true, 50, 60, "50", false, 1200},
      {"scaled, level 0", true, 0, 60, "0", false, 1000},
      {"plain, player below", false, 50, 20, "50", true, 1000},
      {"plain, player above", false, 50, 60, "50", false, 1000},
  };
  for (const Case& c : cases) {
    CellParts parts = MakeCell();
    auto item = MakeItem<Slot1Item>("sword", c.itemLevel);
    item->Flag = c.scaled;
    item->Value = 1000;
    parts.cell->Show(Ref<Data::DataDefinition>(item.get()), false, c.playerLevel, true, 1);
    EXPECT_EQ(parts.level->GetText(), c.levelText) << c.name;
    EXPECT_EQ(parts.Marker("MarkerA"), c.locked) << c.name;
    EXPECT_EQ(parts.Marker("MarkerB"), c.locked) << c.name;
    EXPECT_EQ(parts.hint->ActiveSelf(), !c.locked) << c.name;
    auto record = parts.cell->GetTooltipData();
    ASSERT_TRUE(record.has_value());
    if (c.scaled) {
      EXPECT_EQ(record->Value, c.tooltipValue) << c.name;
    }
  }
}

TEST_F(CatalogueCellViewTest, OnlyFirstFamilyItemsScaleAndTheBadgeShowsFromTwo) {
  CellParts parts = MakeCell();
  auto cape = MakeItem<Slot2Item>("cape", 50);
  cape->Flag = true;  // not of the first family: the flag does not scale it
  // With the flag ignored, level 50 against player level 20 locks the cape like a plain item.
  parts.cell->Show(Ref<Data::DataDefinition>(cape.get()), false, 20, true, 1);
  EXPECT_TRUE(parts.Marker("MarkerA"));
  EXPECT_FALSE(parts.Badge());
  parts.cell->Show(Ref<Data::DataDefinition>(cape.get()), false, 60, true, 2);
  EXPECT_TRUE(parts.Badge());
  // 5,000,000,000 does not fit in 32 bits; the result stops at INT32_MAX (2,147,483,647) instead
  // of wrapping.
  EXPECT_EQ(CatalogueCellView::ScaledValue(0, 5'000'000'000, 1), INT32_MAX);
}

TEST_F(CatalogueCellViewTest, SelectionMarksAndSpecialMarksFollowTheKindOfItem) {
  CellParts slotCell = MakeCell();
  auto sword = MakeItem<Slot1Item>("sword");
  slotCell.cell->Show(Ref<Data::DataDefinition>(sword.get()), true, 1, true, 1);
  EXPECT_TRUE(slotCell.selected->ActiveSelf());
  EXPECT_FALSE(slotCell.hint->ActiveSelf());
  EXPECT_FALSE(slotCell.special->ActiveSelf());

  CellParts stackCell = MakeCell();
  auto chest = MakeItem<StackableItem>("special_chest");
  // The chest is passed as selected just like the sword above, yet its selected mark stays off; it
  // shows the special mark instead.
  stackCell.cell->Show(Ref<Data::DataDefinition>(chest.get()), true, 1, false, 1);
  EXPECT_FALSE(stackCell.selected->ActiveSelf());
  EXPECT_FALSE(stackCell.hint->ActiveSelf());
  EXPECT_TRUE(stackCell.special->ActiveSelf());
}

TEST_F(CatalogueCellViewTest, SelectingACellClearsTheOthersAndOnlySlotItemsRaiseItemEvents) {
  CellParts a = MakeCell();
  CellParts b = MakeCell();
  auto sword = MakeItem<Slot1Item>("sword");
  auto stack = MakeItem<StackableItem>("stack");
  a.cell->Show(Ref<Data::DataDefinition>(sword.get()), false, 1, true, 1);
  b.cell->Show(Ref<Data::DataDefinition>(stack.get()), false, 1, false, 1);
  a.slot->SetSelected(true);
  b.slot->SetSelected(true);

  std::vector<std::string> heard;
  auto listen = [&heard](const char* what, CatalogueCellView::ItemEvent& event) {
    event.Add([&heard, what](Ref<Data::DataDefinition> item) {
      heard.push_back(std::string(what) + ":" + item->Id.value_or("?"));
    });
  };
  for (CellParts* parts : {&a, &b}) {
    listen("item", parts->cell->OnItem());
    listen("selected", parts->cell->OnSelected());
    listen("click", parts->cell->OnClick());
  }
  // The listeners are already attached, so this call counts too: the stackable takes the selection
  // from the sword's slot, but no "selected:stack" appears in the list below.
  b.cell->Select();
  EXPECT_TRUE(b.slot->Selected());
  EXPECT_FALSE(a.slot->Selected());
  for (CellParts* parts : {&a, &b}) {
    parts->cell->RaiseItemEvent();
    parts->cell->Select();
    parts->cell->Click();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"item:sword", "selected:sword", "click:sword",
                                             "click:stack"}));
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
