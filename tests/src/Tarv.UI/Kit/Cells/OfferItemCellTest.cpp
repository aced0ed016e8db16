// The offer item cell from its shipped prefab document: a definition's name, icon, amount
// and badge; none or a destroyed definition changes nothing; a definition without an icon
// keeps the icon shown before; the tooltip describes the stored definition.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/OfferItemCell.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "engine/content/Resources.h"
#include "engine/content/ScriptableObject.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

using Data::DataDefinition;

class OfferItemCellTest : public testing::Test {
 protected:
  // The kit resources have to be in place before the prefab is loaded by name. The check is an
  // EXPECT because ASSERT macros return from the function, which a constructor does not allow.
  OfferItemCellTest() {
    Testing::UseKitResources();
    auto prefab = Engine::Resources::Load<Engine::GameObject>(PopupNames::kOfferItemCellPrefab);
    EXPECT_TRUE(prefab);
    cell_ = Engine::Object::Instantiate(prefab)->GetComponent<OfferItemCell>();
  }
  // definitions_ and sprites_ keep the definition and its icon alive for the whole test, as the
  // returned Ref is not meant to own them. Without an icon the Icon field stays empty.
  Engine::Ref<DataDefinition> Definition(const std::string& name, std::int64_t amount,
                                         bool withIcon = true) {
    std::shared_ptr<DataDefinition> d = Engine::ScriptableObject::CreateInstance<DataDefinition>();
    d->Name = name;
    d->Value = amount;
    if (withIcon) d->Icon = sprites_.Make();
    definitions_.push_back(d);
    return Engine::Ref<DataDefinition>(d);
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<OfferItemCell> cell_;
  CellParts::Sprites sprites_;
  std::vector<std::shared_ptr<DataDefinition>> definitions_;
};

TEST_F(OfferItemCellTest, ShowsNameAmountAndIconAndKeepsAnEarlierIconWhenTheNewOneHasNone) {
  Engine::Ref<DataDefinition> first = Definition("Helm", 3);
  cell_->SetDefinition(first);
  EXPECT_EQ(cell_->NameText()->GetText(), "Helm");
  EXPECT_EQ(cell_->AmountText()->GetText(), "3");
  EXPECT_EQ(cell_->IconImage()->Sprite(), first->Icon);
  EXPECT_EQ(cell_->Definition(), first);

  // The second definition has no icon, so name and amount change to "Rope" while the picture is
  // still that of "Helm". The tooltip follows the stored definition, not the picture, and so reads
  // "Rope".
  Engine::Ref<DataDefinition> plain = Definition("Rope", 9000000000, false);
  cell_->SetDefinition(plain);
  EXPECT_EQ(cell_->NameText()->GetText(), "Rope");
  EXPECT_EQ(cell_->AmountText()->GetText(), "9000000000");  // beyond 32 bits, in full
  EXPECT_EQ(cell_->IconImage()->Sprite(), first->Icon);
  std::optional<Core::DisplayRecord> record = cell_->GetTooltipData();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Title, std::optional<std::string>("Rope"));
}

// After DestroyImmediate the definition's memory is still held by definitions_, but the engine
// treats a Ref to it as none. The cell therefore has to test the Ref itself; if it took the
// object, "Gone" and 7 would appear in place of "Helm" and 2.
TEST_F(OfferItemCellTest, NoneOrADestroyedDefinitionChangesNothing) {
  Engine::Ref<DataDefinition> shown = Definition("Helm", 2);
  cell_->SetDefinition(shown);
  Engine::Ref<DataDefinition> gone = Definition("Gone", 7);
  Engine::Object::DestroyImmediate(gone);
  for (const Engine::Ref<DataDefinition>& d : {Engine::Ref<DataDefinition>(), gone}) {
    cell_->SetDefinition(d);
    EXPECT_EQ(cell_->Definition(), shown);
    EXPECT_EQ(cell_->NameText()->GetText(), "Helm");
    EXPECT_EQ(cell_->AmountText()->GetText(), "2");
  }
}

// With the flag set, the badge follows amount > 1: an amount of 1 turns a visible badge off and 2
// turns a hidden one on. Without the flag the badge is left as it was, so 5 does not show a hidden
// badge and 1 does not hide a visible one.
TEST_F(OfferItemCellTest, TheBadgeShowsAboveOneOnlyWhenTheFlagIsSet) {
  struct Case {
    bool aboveOneOnly;
    bool badgeBefore;
    std::int64_t amount;
    bool badgeAfter;
  };
  const std::vector<Case> cases = {
      {true, true, 1, false},  {true, false, 2, true},   {true, true, 0, false},
      {true, true, -4, false}, {false, false, 5, false}, {false, true, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + (c.aboveOneOnly ? " flag" : " no flag"));
    cell_->SetBadgeAboveOneOnly(c.aboveOneOnly);
    // Set by hand after the flag and before SetDefinition, so that the state read afterwards is
    // the work of SetDefinition alone.
    cell_->AmountBadge()->SetActive(c.badgeBefore);
    cell_->SetDefinition(Definition("x", c.amount));
    EXPECT_EQ(cell_->AmountBadge()->ActiveSelf(), c.badgeAfter);
  }
}

// Even with no definition stored the cell returns a record rather than an empty optional. Its
// title is compared with what FromDefinition makes of an empty reference, so the test does not fix
// the wording.
TEST_F(OfferItemCellTest, BeforeAnyDefinitionTheTooltipIsTheEmptyRecord) {
  std::optional<Core::DisplayRecord> record = cell_->GetTooltipData();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Title, Core::DisplayRecord::FromDefinition({}).Title);
}

}  // namespace
}  // namespace Tarv::UI
