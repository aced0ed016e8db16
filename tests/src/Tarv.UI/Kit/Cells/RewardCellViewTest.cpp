/*
 * Drives the reward cell and the icon cells through their public calls and checks what becomes
 * visible, what a click reports and what the tooltip record holds. The reward cell is fed either
 * by a definition or by a kind string, and the tests switch one cell between the two to show that
 * nothing of the earlier content remains. Clicks enter through the slot, so the slot's own
 * selection runs together with the cell's click event. The icon tests share a view built afresh
 * for each test, and the counted cell is added to that view's object. One further test loads the
 * reward cell from the content folder instead of building it in code.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Data/CatalogItemDefinition.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Data/PresetItemDefinition.h"
#include "Tarv.Data/WrappedItemDefinition.h"
#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "Tarv.UI/Kit/Cells/CountedItemCell.h"
#include "Tarv.UI/Kit/Cells/EntryAsset.h"
#include "Tarv.UI/Kit/Cells/ItemIconCell.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "engine/content/Resources.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Errors.h"
#include "engine/ui/PointerEventData.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Ref;
using Tarv::Data::DataDefinition;
using Tarv::UI::RewardCellView;
namespace Texts = Tarv::UI::CellTexts;

// Works for every class that has these four fields. The caller receives the owner and keeps it for
// as long as the definition is to be used.
template <class T = DataDefinition>
std::shared_ptr<T> Definition(std::int64_t value, bool flag = false) {
  std::shared_ptr<T> definition = Engine::ScriptableObject::CreateInstance<T>();
  definition->Name = "Gem";
  definition->Description = "Shiny.";
  definition->Value = value;
  definition->Flag = flag;
  return definition;
}

class RewardCellViewTest : public testing::Test {
 protected:
  void SetUp() override { cell_ = CellParts::MakeRewardCell(world_); }

  bool CountShown() const { return cell_->Slot()->CountText()->GetGameObject()->ActiveSelf(); }
  bool ValueShown() const { return cell_->ValueText()->GetGameObject()->ActiveSelf(); }
  // Goes through the slot's pointer handler instead of invoking the cell's event, so both the
  // slot's selection and the cell's reaction to the click are exercised.
  void ClickSlot() {
    Engine::PointerEventData data;
    cell_->Slot()->OnPointerClick(data);
  }

  // Declared first and therefore destroyed last: the world outlives the sprites and the cell
  // reference below it.
  Orlith::Testing::TestWorld world_;
  CellParts::Sprites sprites_;
  Ref<RewardCellView> cell_;
};

TEST_F(RewardCellViewTest, ADefinitionShowsItsValueAndACountBadgeAboveOne) {
  auto definition = Definition(250, true);
  struct Case {
    std::int64_t count;
    bool badge;
  };
  // A count of 1 hides the badge and 3 shows it. 6000000000 does not fit in 32 bits, which is why
  // the count is a 64-bit number all the way.
  for (const Case& c : {Case{1, false}, Case{3, true}, Case{6000000000LL, true}}) {
    SCOPED_TRACE(c.count);
    cell_->Show(Ref<DataDefinition>(definition), "ignored", c.count);
    EXPECT_EQ(CountShown(), c.badge);
    EXPECT_TRUE(ValueShown());
    EXPECT_TRUE(cell_->ValueFrame()->ActiveSelf());
    EXPECT_EQ(cell_->ValueText()->GetText(), "250");
    EXPECT_TRUE(cell_->Slot()->MarkerC()->ActiveSelf());
    EXPECT_FALSE(cell_->Currency());
  }
}

TEST_F(RewardCellViewTest, TheRunTimeItemClassesShowNoValue) {
  // Each definition carries the value 5, so the hidden value follows from the class and not from a
  // zero or unset number.
  const std::shared_ptr<DataDefinition> valueless[] = {
      Definition<Tarv::Data::CatalogItemDefinition>(5),
      Definition<Tarv::Data::PresetItemDefinition>(5),
      Definition<Tarv::Data::WrappedItemDefinition>(5)};
  for (const auto& definition : valueless) {
    SCOPED_TRACE(definition->TypeName());
    cell_->Show(Ref<DataDefinition>(definition), "", 1);
    EXPECT_FALSE(ValueShown());
    EXPECT_FALSE(cell_->ValueFrame()->ActiveSelf());
  }
}

TEST_F(RewardCellViewTest, ClicksCountForDefinitionsAndCurrenciesOnly) {
  int clicks = 0;
  cell_->OnClick().AddListener(Engine::Delegate<>([&clicks] { ++clicks; }));
  struct Case {
    std::string kind;
    bool counts;
  };
  const Case cases[] = {{std::string(Texts::kCurrencyKindA), true},
                        {std::string(Texts::kCurrencyKindB), true},
                        {"sword", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The listener is added once for all rows, so the counter has to start again at zero in each
    // of them.
    clicks = 0;
    cell_->ShowByKind(c.kind, sprites_.Make(), nullptr, 10, nullptr, std::nullopt);
    EXPECT_EQ(cell_->Currency(), c.counts);
    EXPECT_FALSE(ValueShown());
    ClickSlot();
    EXPECT_EQ(clicks, c.counts ? 1 : 0);
    // Without keep-selected the slot, which selects itself on click, ends unselected; an
    // entry that does not count leaves the slot as its own click left it.
    EXPECT_EQ(cell_->Slot()->Selected(), !c.counts);
  }
  // The counterpart of the currency rows above: with keep-selected on, a click that counts leaves
  // the slot selected.
  cell_->SetKeepSelected(true);
  cell_->Show(Ref<DataDefinition>(Definition(1)), "", 1);
  ClickSlot();
  EXPECT_TRUE(cell_->Slot()->Selected());
}

TEST_F(RewardCellViewTest, TheTooltipRecordIsTheDefinitionsButNoneForCurrencies) {
  auto definition = Definition(7);
  cell_->Show(Ref<DataDefinition>(definition), "", 1);
  std::optional<Tarv::Core::DisplayRecord> record = cell_->GetTooltipData();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->Title, "Gem");
  EXPECT_EQ(record->Value, 7);

  // The same cell held a definition just before, so an empty record also proves that showing a
  // currency drops it; otherwise the title "Gem" would come back.
  cell_->ShowByKind(std::string(Texts::kCurrencyKindA), nullptr, nullptr, 5, nullptr, std::nullopt);
  EXPECT_FALSE(cell_->GetTooltipData().has_value());

  // A definition destroyed after it was shown counts as absent.
  cell_->Show(Ref<DataDefinition>(definition), "", 1);
  // The local shared_ptr still owns the memory after this call, so a plain pointer check would
  // find the definition present. The cell has to notice that the object itself was destroyed.
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(definition));
  EXPECT_FALSE(cell_->GetTooltipData().has_value());
}

TEST(RewardCellPrefabTest, TheShippedDocumentIsACompleteRewardCell) {
  Orlith::Testing::TestWorld world;
  // The root must be set before Load, which is given a path without the content folder.
  Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR);
  Ref<Engine::GameObject> prefab =
      Engine::Resources::Load<Engine::GameObject>("UI/Cells/RewardCell");
  ASSERT_TRUE(prefab);
  Ref<Engine::GameObject> made = Engine::Object::Instantiate(prefab);
  Ref<RewardCellView> cell = made->GetComponent<RewardCellView>();
  ASSERT_TRUE(cell);
  ASSERT_TRUE(cell->Slot());
  CellParts::Sprites sprites;
  // A currency shows its number in the slot's amount text, here "1500". The definition shown next
  // uses the value text for its 9 and the count badge for its 2, so both routes need their parts
  // wired in the loaded document.
  cell->ShowByKind(std::string(Texts::kCurrencyKindA), sprites.Make(), nullptr, 1500, nullptr,
                   std::nullopt);
  cell->SetSorting("Default", 3);
  EXPECT_TRUE(cell->Slot()->AmountText()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(cell->Slot()->AmountText()->GetText(), "1500");
  EXPECT_TRUE(cell->Slot()->IconImage()->GetGameObject()->ActiveSelf());
  cell->Show(Ref<DataDefinition>(Definition(9)), "", 2);
  EXPECT_EQ(cell->ValueText()->GetText(), "9");
  EXPECT_TRUE(cell->Slot()->CountText()->GetGameObject()->ActiveSelf());
  // Catches exceptions that were written to the log during the steps above instead of reaching the
  // test.
  EXPECT_EQ(world.LogCount(Engine::LogType::Exception), 0u);
}

TEST_F(RewardCellViewTest, ShowRefusesNoDefinition) {
  EXPECT_THROW(cell_->Show(nullptr, "", 1), Engine::NullReferenceError);
}

// ---- Icon cells ----

class IconCellsTest : public testing::Test {
 protected:
  void SetUp() override { view_ = CellParts::MakeIconView(world_, baseMaterial_); }

  // Only the number varies between entries: it becomes the Value of the display record and the
  // text of a counted cell.
  std::shared_ptr<Tarv::UI::EntryAsset> Entry(std::int64_t number) {
    auto entry = Engine::ScriptableObject::CreateInstance<Tarv::UI::EntryAsset>();
    entry->Name = "Potion";
    entry->Description = "Heals.";
    entry->Number = number;
    entry->Number2 = 4;
    entry->Icon = sprites_.Make();
    return entry;
  }
  Ref<Engine::Image> Icon() const { return view_->IconImage(); }

  Orlith::Testing::TestWorld world_;
  CellParts::Sprites sprites_;
  std::shared_ptr<Engine::Material> baseMaterial_;
  Ref<Tarv::UI::ItemIconView> view_;
};

TEST_F(IconCellsTest, TheStateLookSwapsTheMaterialOfTheIconAndItsGraphics) {
  auto entry = Entry(3);
  view_->SetFromEntry(Ref<Tarv::UI::EntryAsset>(entry));
  EXPECT_FALSE(view_->Placeholder()->ActiveSelf());
  view_->ShowStateA();
  EXPECT_TRUE(Icon()->Material());
  EXPECT_NE(Icon()->Material(), Ref<Engine::Material>(baseMaterial_));  // its own copy
  view_->ShowStateB();
  EXPECT_FALSE(Icon()->Material());
  // State A is entered again so that C has a material to remove; straight after B the icon would
  // already be without one.
  view_->ShowStateA();
  view_->ShowStateC();
  EXPECT_FALSE(Icon()->Material());
}

TEST_F(IconCellsTest, TheRecordOfAnEntryAndOfAnEmptyCell) {
  EXPECT_FALSE(view_->ToDisplayRecord().has_value());
  auto entry = Entry(12);
  view_->SetFromEntry(Ref<Tarv::UI::EntryAsset>(entry));
  std::optional<Tarv::Core::DisplayRecord> record = view_->ToDisplayRecord();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->Title, "Potion");
  EXPECT_EQ(record->Description, "Heals.");
  EXPECT_EQ(record->Value, 12);
  EXPECT_EQ(record->Mode, 1);  // a plain entry
  // Clear must undo all that SetFromEntry did: the record goes, the icon is hidden and the
  // placeholder returns.
  view_->Clear();
  EXPECT_FALSE(view_->ToDisplayRecord().has_value());
  EXPECT_TRUE(view_->Placeholder()->ActiveSelf());
  EXPECT_FALSE(Icon()->GetGameObject()->ActiveSelf());
}

TEST_F(IconCellsTest, AbsentContentIsANullReference) {
  EXPECT_THROW(view_->Set(nullptr), Engine::NullReferenceError);
  EXPECT_THROW(view_->SetFromEntry(nullptr), Engine::NullReferenceError);
}

TEST_F(IconCellsTest, ACountedCellReportsClicksOnlyWhileSelectable) {
  Ref<Engine::GameObject> object = view_->GetGameObject();
  // The object is switched off while the component is added and its fields are assigned, so the
  // cell first becomes active with all its parts in place.
  object->SetActive(false);
  Ref<Tarv::UI::CountedItemCell> cell = object->AddComponent<Tarv::UI::CountedItemCell>();
  CellParts::Assign(cell, "icon", view_);
  CellParts::Assign(cell, "numberText",
                    CellParts::ChildWith<Engine::Text>(world_, object, "Number"));
  CellParts::Assign(
      cell, "marker",
      Ref<Engine::Component>(CellParts::Child(world_, object, "Marker")->GetTransform()));
  object->SetActive(true);

  std::vector<std::string> clicked;
  // Name is dereferenced without a check, which holds because Entry sets it on each entry.
  cell->Clicked = [&clicked](const Ref<Tarv::UI::EntryAsset>& e) { clicked.push_back(*e->Name); };
  Engine::PointerEventData data;
  auto entry = Entry(5);
  cell->Show(Ref<Tarv::UI::EntryAsset>(entry), true);
  cell->OnPointerClick(data);
  EXPECT_TRUE(clicked.empty());
  EXPECT_EQ(cell->NumberText()->GetText(), "5");
  EXPECT_FALSE(Icon()->Material());  // owned: the normal look

  // Two clicks give two reports, so a click does not use up the selectable state.
  cell->ShowSelectable(Ref<Tarv::UI::EntryAsset>(entry));
  cell->OnPointerClick(data);
  cell->OnPointerClick(data);
  EXPECT_EQ(clicked, (std::vector<std::string>{"Potion", "Potion"}));
  EXPECT_TRUE(Icon()->Material());  // the state look

  // Clearing also ends the selectable state: the third click leaves the count at 2.
  cell->Clear();
  cell->OnPointerClick(data);
  EXPECT_EQ(clicked.size(), 2u);
  EXPECT_FALSE(cell->NumberText()->GetGameObject()->ActiveSelf());
}

}  // namespace
