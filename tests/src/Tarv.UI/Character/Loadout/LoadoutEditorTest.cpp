// The loadout editor's pieces built in code: the item catalogue's kind list and id lookup, the
// grid cell's single highlight, the slot list's slots, order, detail actions and badges, the
// editor's paging, selection, add and remove and its change test, the unlock value table,
// and the preset name rule and id text.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Ui/ReorderDragItem.h"
#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Loadout/ItemCatalogue.h"
#include "Tarv.UI/Character/Loadout/ItemSlotList.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditor.h"
#include "Tarv.UI/Character/Loadout/PresetListPopup.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;

// Checks the loadout editor's parts on bare objects in a test world, without prefab documents.
// Item makes the definitions, MakeSlotList the slots and detail panel, and MakeEditor puts a slot
// list, a catalogue and an editor on one host object. The editor pushes its chosen items into the
// slot list, and a drag there comes back as a new order of those items. Player level and saved ids
// come from the state manager that SetUp makes, so a test changes state_ before the editor call
// that reads it.
class LoadoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = world_.CreateWith<Managers::PlayerStateManager>("PlayerState");
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
    // Serves as the player's level when the detail panel decides whether an item may be added; the
    // cost cases around 10 depend on it.
    state_->Profile->WalletE = 10;
    state_->SetLoadout(std::make_shared<Managers::UnitLoadout>());
  }
  // The catalogue lives in statics, which outlast the fixture and would carry over into the next
  // test.
  void TearDown() override { Game::SessionCatalog::ResetStatics(); }

  LoadoutItem Item(std::string id, std::string_view kind = Keys::kKindKey1, std::int64_t cost = 1) {
    auto item = Engine::ScriptableObject::CreateInstance<KindShopItemDefinition>();
    item->Id = std::move(id);
    // Reads the id back from the item because the parameter was moved from on the line before.
    item->Name = *item->Id + " name";
    item->KindKey = std::string(kind);
    // The cost is the item's required level. The same number orders the catalogue, is held against
    // the player's level and is written as the cost text.
    item->RequiredLevel = cost;
    // The returned LoadoutItem is made from a raw pointer; the shared pointer kept here holds the
    // definition alive after this method returns.
    held_.push_back(item);
    return LoadoutItem(item.get());
  }

  Engine::Ref<Engine::GameObject> Child(const Engine::Ref<Engine::GameObject>& parent,
                                        std::string name) {
    auto child = world_.CreateObject(std::move(name));
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }

  // A slot list with eight draggable slots under one container, a detail panel with its two
  // actions and three badges.
  Engine::Ref<ItemSlotList> MakeSlotList(const Engine::Ref<Engine::GameObject>& host) {
    ItemSlotList::Parts parts;
    auto container = Child(host, "Slots");
    parts.slotContainer = container->GetTransform();
    for (int i = 0; i < 8; ++i) {
      auto slotObject = Child(container, "Slot" + std::to_string(i + 1));
      // The drag item and the slot share one object, so tests reach the drag item through the
      // slot's GetComponent. The slots are created in number order, which makes their first
      // sibling order 1 to 8.
      slotObject->AddComponent<Core::ReorderDragItem>();
      parts.slots.push_back(slotObject->AddComponent<ItemSlot>());
    }
    parts.detailPanel = Child(host, "Detail");
    parts.addButton = Child(parts.detailPanel, "Add");
    parts.removeButton = Child(parts.detailPanel, "Remove");
    parts.markedObject = Child(parts.detailPanel, "Marked");
    parts.plainObject = Child(parts.detailPanel, "Plain");
    for (int i = 0; i < 3; ++i) {
      parts.badges.push_back(Child(host, "Badge" + std::to_string(i + 1))->AddComponent<KeyedTab>());
    }
    auto list = host->AddComponent<ItemSlotList>();
    list->SetParts(std::move(parts));
    return list;
  }

  // The editor on one object with its slot list and catalogue, a grid of twelve cells.
  Engine::Ref<LoadoutEditor> MakeEditor(LoadoutItems items) {
    auto host = world_.CreateObject("LoadoutEditor");
    auto list = MakeSlotList(host);
    auto catalogue = host->AddComponent<ItemCatalogue>();
    catalogue->SetItems(std::move(items));
    // These parts carry just the grid cells. The slot list and the catalogue are not passed in;
    // they already sit on the host when the editor is added to it.
    LoadoutEditor::Parts parts;
    auto grid = Child(host, "Grid");
    for (int i = 0; i < 12; ++i) {
      auto cell = Child(grid, "Cell" + std::to_string(i + 1));
      cell->AddComponent<ItemListCell>();
      parts.gridCells.push_back(cell);
    }
    auto editor = host->AddComponent<LoadoutEditor>();
    editor->SetParts(std::move(parts));
    return editor;
  }

  static std::vector<std::string> Ids(const LoadoutItems& items) { return LoadoutItemIds(items); }
  static int ActiveCells(const Engine::Ref<LoadoutEditor>& editor) {
    int active = 0;
    for (const auto& cell : editor->GridCells()) active += cell->ActiveSelf() ? 1 : 0;
    return active;
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Managers::PlayerStateManager> state_;
  std::vector<std::shared_ptr<KindShopItemDefinition>> held_;
};

// ---- catalogue and cells --------------------------------------------------------------------

TEST_F(LoadoutTest, TheCatalogueListsAKindCheapestFirstAndResolvesIdsInTheirOrder) {
  auto catalogue = world_.CreateWith<ItemCatalogue>("Catalogue");
  catalogue->SetItems({Item("a", Keys::kKindKey1, 5), Item("b", Keys::kKindKey2, 1),
                       Item("c", Keys::kKindKey1, 2), Item("d", Keys::kKindKey1, 9)});
  // The costs are a 5, c 2 and d 9, so the order is c, a, d; b is of another kind and is left out.
  EXPECT_EQ(Ids(catalogue->GetByKind(Keys::kKindKey1)), (std::vector<std::string>{"c", "a", "d"}));
  EXPECT_TRUE(catalogue->GetByKind(Keys::kKindKey7).empty());
  struct Case {
    const char* name;
    std::vector<std::string> ids;
    std::vector<std::string> expected;
  };
  // Resolve follows the ids and not the cost: c, a, b cost 2, 5 and 1 and still come back in that
  // order. Unknown ids are skipped, and repeated ids give repeated items.
  const Case cases[] = {{"the ids' order", {"c", "a", "b"}, {"c", "a", "b"}},
                        {"a missing id leaves no gap", {"c", "x", "b"}, {"c", "b"}},
                        {"an id named twice", {"a", "a"}, {"a", "a"}},
                        {"none", {}, {}}};
  for (const Case& c : cases) EXPECT_EQ(Ids(catalogue->Resolve(c.ids)), c.expected) << c.name;
  // The lists answered are new: the catalogue keeps its own.
  EXPECT_EQ(catalogue->Items().size(), 4u);
}

TEST_F(LoadoutTest, OnlyTheLastClickedCellKeepsItsHighlight) {
  auto makeCell = [this](const std::string& name, const LoadoutItem& item) {
    auto object = world_.CreateObject(name);
    auto cell = object->AddComponent<ItemListCell>();
    // The empty arguments are parts this test does not look at; just the marker, frame and
    // highlight objects are supplied.
    cell->SetParts({}, {}, Child(object, "Marker"), {}, Child(object, "Frame"),
                   Child(object, "Highlight"));
    cell->Set(item, true);
    return cell;
  };
  auto a = makeCell("A", Item("a"));
  auto b = makeCell("B", Item("b"));
  EXPECT_TRUE(a->MarkerShown());
  EXPECT_FALSE(a->HighlightShown());
  int bPicked = 0;
  // Counts b's own event, so the click on a must not add to it: one click on each cell leaves the
  // count at 1.
  b->Picked().Add([&bPicked](const LoadoutItem&) { ++bPicked; });
  a->Click();
  EXPECT_TRUE(a->HighlightShown());
  b->Click();
  EXPECT_FALSE(a->HighlightShown());
  EXPECT_TRUE(b->HighlightShown());
  EXPECT_EQ(bPicked, 1);
  // A disabled cell no longer listens and keeps its highlight.
  b->SetEnabled(false);
  a->Click();
  EXPECT_TRUE(b->HighlightShown());
}

// ---- slot list ------------------------------------------------------------------------------

TEST_F(LoadoutTest, UsedSlotsHoldTheItemsAndAreDraggableTheRestEmpty) {
  auto list = MakeSlotList(world_.CreateObject("List"));
  struct Case {
    const char* name;
    std::size_t count;
    std::size_t used;
  };
  const Case cases[] = {{"none", 0, 0}, {"three", 3, 3}, {"eight", 8, 8}, {"nine: eight fit", 9, 8}};
  for (const Case& c : cases) {
    LoadoutItems items;
    for (std::size_t i = 0; i < c.count; ++i) items.push_back(Item("i" + std::to_string(i)));
    // The warning is looked up in the log after each row, so messages from earlier rows have to be
    // gone first.
    world_.ClearLog();
    list->SetItems(items);
    for (std::int32_t n = 1; n <= 8; ++n) {
      auto slot = list->SlotNumber(n);
      // Slot numbers start at 1, so with three items slots 1 to 3 are used and slot 4 is the first
      // empty one. With nine items the ninth is dropped with a warning and the eight slots stay
      // filled.
      const bool used = static_cast<std::size_t>(n) <= c.used;
      EXPECT_EQ(!slot->IsEmpty(), used) << c.name << " slot " << n;
      EXPECT_EQ(slot->GetComponent<Core::ReorderDragItem>()->Draggable(), used) << c.name << " " << n;
    }
    EXPECT_EQ(world_.Logged(Engine::LogType::Warning, "more items than slots"), c.count > 8)
        << c.name;
  }
}

TEST_F(LoadoutTest, ADropReportsTheItemsInTheSlotsNewOrder) {
  auto list = MakeSlotList(world_.CreateObject("List"));
  list->SetItems({Item("a"), Item("b"), Item("c")});
  std::vector<std::string> reported;
  list->OrderChanged = [&reported](const LoadoutItems& items) { reported = LoadoutItemIds(items); };
  // Imitates a finished drag: the slot is moved among its siblings, then Reordered tells the list
  // to read them again. The sibling order is now 3, 1, 2, which gives c, a, b.
  list->SlotNumber(3)->GetTransform()->SetAsFirstSibling();
  list->SlotNumber(3)->GetComponent<Core::ReorderDragItem>()->Reordered();
  EXPECT_EQ(reported, (std::vector<std::string>{"c", "a", "b"}));
  // The numbers stay with the slot objects.
  EXPECT_EQ(*list->SlotNumber(3)->Item()->Id, "c");
  LoadoutItem clicked;
  list->SlotClicked = [&clicked](const LoadoutItem& item) { clicked = item; };
  // Slot 2 now stands last among the siblings but still answers to its number and still holds b.
  list->SlotNumber(2)->Click();
  EXPECT_EQ(*clicked->Id, "b");
}

TEST_F(LoadoutTest, TheDetailOffersAddWithinTheLevelAndBelowEightAndRemoveForAPickedItem) {
  auto list = MakeSlotList(world_.CreateObject("List"));
  struct Case {
    const char* name;
    std::int64_t cost;
    bool picked;
    std::int32_t count;
    bool add;
    bool remove;
  };
  // The player's level (wallet value E) is 10.
  const Case cases[] = {{"cost at the level, seven picked", 10, false, 7, true, false},
                        {"cost one above the level", 11, false, 7, false, false},
                        {"eight picked", 1, false, 8, false, false},
                        {"picked", 1, true, 3, false, true},
                        {"picked, eight picked", 1, true, 8, false, true}};
  for (const Case& c : cases) {
    list->ShowDetail(Item("x", Keys::kKindKey1, c.cost), c.picked, c.count);
    EXPECT_TRUE(list->DetailPanel()->ActiveSelf()) << c.name;
    EXPECT_EQ(list->AddButton()->ActiveSelf(), c.add) << c.name;
    EXPECT_EQ(list->RemoveButton()->ActiveSelf(), c.remove) << c.name;
  }
  list->Clear();
  EXPECT_FALSE(list->DetailPanel()->ActiveSelf());
}

// The detail panel writes the item's numbers into its texts, the third one into the text of the
// entry row it shows, and the description with its colour markers turned into colour tags.
TEST_F(LoadoutTest, TheDetailWritesTheItemsNumbersAndItsDescriptionWithMarkersTurnedIntoColours) {
  auto host = world_.CreateObject("List");
  auto list = MakeSlotList(host);
  ItemSlotList::Parts parts;
  auto text = [&](const char* name) { return Child(host, name)->AddComponent<Engine::Text>(); };
  parts.descriptionText = text("Description");
  parts.nameText = text("Name");
  parts.costText = text("Cost");
  parts.secondText = text("Second");
  parts.thirdTextA = text("ThirdA");
  parts.thirdTextB = text("ThirdB");
  parts.fourthText = text("Fourth");
  // The new parts replace those from MakeSlotList, so the panel is handed over again; ShowDetail
  // still needs it.
  parts.detailPanel = list->DetailPanel();
  parts.markedObject = Child(host, "Marked");
  parts.plainObject = Child(host, "Plain");
  parts.slotContainer = Child(host, "Slots")->GetTransform();
  // Copies of the references are taken before SetParts, because the parts are moved into the list
  // and can't be read from afterwards.
  Engine::Ref<Engine::Text> description = parts.descriptionText, name = parts.nameText,
                            cost = parts.costText, second = parts.secondText, thirdA = parts.thirdTextA,
                            thirdB = parts.thirdTextB, fourth = parts.fourthText;
  Engine::Ref<Engine::GameObject> marked = parts.markedObject, plain = parts.plainObject;
  list->SetParts(std::move(parts));

  struct Case {
    const char* name;
    bool markedEntry;
  };
  for (const Case& c : {Case{"plain item", false}, Case{"item with the marked entry", true}}) {
    // The dash shows which text was left alone: the third number goes to one of the two texts, and
    // the other must still read "-" after ShowDetail.
    thirdA->SetText("-");
    thirdB->SetText("-");
    LoadoutItem item = Item("x", Keys::kKindKey1, 7);
    KindShopItemDefinition* definition = item.Get();
    // Distinct numbers reveal a mix-up between texts: cost 7, second 2, third 3 and fourth 4.
    definition->NumberA = 2;
    definition->NumberB = 3;
    definition->NumberC = 4;
    // The two opening markers give different colours, while the one closing marker ends either of
    // them.
    definition->Description = "Deals [hl]double[/] damage, [ok]heals[/] after";
    // This key alone moves the third number from text A to text B and swaps the plain object for
    // the marked one.
    if (c.markedEntry) definition->EntryKeys.push_back(std::string(Keys::kLoadoutMarkedEntryKey));
    list->ShowDetail(item, false, 0);
    EXPECT_EQ(description->GetText(),
              "Deals <color=#FFD54A>double</color> damage, <color=#7CFC00>heals</color> after")
        << c.name;
    EXPECT_EQ(name->GetText(), "x name") << c.name;
    EXPECT_EQ(cost->GetText(), "7") << c.name;
    EXPECT_EQ(second->GetText(), "2") << c.name;
    EXPECT_EQ(fourth->GetText(), "4") << c.name;
    EXPECT_EQ(thirdA->GetText(), c.markedEntry ? "-" : "3") << c.name;
    EXPECT_EQ(thirdB->GetText(), c.markedEntry ? "3" : "-") << c.name;
    EXPECT_EQ(marked->ActiveSelf(), c.markedEntry) << c.name;
    EXPECT_EQ(plain->ActiveSelf(), !c.markedEntry) << c.name;
  }
}

TEST_F(LoadoutTest, AKindOutsideTheSevenShowsNoKindIconAndWarns) {
  auto list = MakeSlotList(world_.CreateObject("List"));
  // An unknown kind costs the item its icon but does not keep the panel from opening.
  list->ShowDetail(Item("x", "unknown-kind"), false, 0);
  EXPECT_TRUE(list->DetailPanel()->ActiveSelf());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "no kind icon for the kind unknown-kind"));
  // No kinds at all: every badge hidden, and the detail with them.
  list->ShowKindBadges(std::nullopt, std::nullopt, std::nullopt);
  for (const auto& badge : list->Badges()) EXPECT_FALSE(badge->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(list->DetailPanel()->ActiveSelf());
}

// ---- editor ---------------------------------------------------------------------------------

TEST_F(LoadoutTest, ACategoryPagesTwelveItemsAtATime) {
  // The page count rounds up: 25 items make two pages of twelve and a third with one item. No
  // items make zero pages, yet the editor's current page is still 1 for an empty category, as
  // checked further down.
  EXPECT_EQ(LoadoutEditor::PageCount(0), 0);
  EXPECT_EQ(LoadoutEditor::PageCount(12), 1);
  EXPECT_EQ(LoadoutEditor::PageCount(25), 3);
  LoadoutItems items;
  // The cost rises with the index, so sorting by cost keeps w0 to w24 in order and w24 is alone on
  // page 3.
  for (int i = 0; i < 25; ++i) items.push_back(Item("w" + std::to_string(i), Keys::kKindKey6, i));
  auto editor = MakeEditor(items);
  editor->SelectCategory(std::string(Keys::kLoadoutTabKey4));
  EXPECT_EQ(editor->Available().size(), 25u);
  EXPECT_EQ(ActiveCells(editor), 12);
  editor->OnPageChanged(3);
  EXPECT_EQ(ActiveCells(editor), 1);
  EXPECT_EQ(*editor->GridCells()[0]->GetComponent<ItemListCell>()->Item()->Id, "w24");
  // The fifth tab's kind has no items: every cell hidden, page 1.
  editor->SelectCategory(std::string(Keys::kLoadoutTabKey5));
  EXPECT_EQ(ActiveCells(editor), 0);
  EXPECT_EQ(editor->Page(), 1);
  // A tab key of the profile's kinds: the player's first selected kind.
  state_->Profile->SelectedA = std::string(Keys::kKindKey6);
  editor->SelectCategory(std::string(Keys::kLoadoutTabKey1));
  EXPECT_EQ(editor->Available().size(), 25u);
  // Any other key keeps the list.
  editor->SelectCategory("no-such-tab");
  EXPECT_EQ(editor->Available().size(), 25u);
}

TEST_F(LoadoutTest, AddRemoveAndClearChangeTheChosenItemsAndTheSlots) {
  auto a = Item("a");
  auto b = Item("b");
  auto editor = MakeEditor({a, b});
  // Selecting shows the item's detail and remembers it for AddSelected and RemoveSelected, but
  // does not choose it yet.
  editor->OnSlotSelected(a);
  EXPECT_TRUE(editor->SlotList()->AddButton()->ActiveSelf());
  editor->AddSelected();
  EXPECT_EQ(Ids(editor->Chosen()), (std::vector<std::string>{"a"}));
  EXPECT_FALSE(editor->SlotList()->SlotNumber(1)->IsEmpty());
  // Adding refreshes the open detail, which now treats the item as picked and offers its removal.
  EXPECT_TRUE(editor->SlotList()->RemoveButton()->ActiveSelf());
  // Removing an item that is not chosen changes nothing.
  editor->RemoveItem(b);
  EXPECT_EQ(Ids(editor->Chosen()), (std::vector<std::string>{"a"}));
  // The selection is still a, since the attempt to remove b left it alone; this therefore empties
  // the list and slot 1.
  editor->RemoveSelected();
  EXPECT_TRUE(editor->Chosen().empty());
  EXPECT_TRUE(editor->SlotList()->SlotNumber(1)->IsEmpty());
  editor->OnSlotSelected(b);
  editor->AddSelected();
  editor->ClearChosen();
  EXPECT_TRUE(editor->Chosen().empty());
  // No item only clears the detail.
  editor->OnSlotSelected({});
  EXPECT_FALSE(editor->SlotList()->DetailPanel()->ActiveSelf());
}

TEST_F(LoadoutTest, TheSavedOrderFollowsTheSlotsAndAnyDifferenceIsAChange) {
  auto a = Item("a");
  auto b = Item("b");
  auto editor = MakeEditor({a, b});
  // The loadout's ids are the saved side of the comparison, and the preset below fills the chosen
  // side. Both must match for the later Save to count as unchanged.
  state_->SetLoadoutIds({"a", "b"});
  editor->OnPresetChosen(Preset{"p1", "First", {"a", "b"}});
  EXPECT_EQ(editor->SavedIds(), (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(editor->IsChanged({"a", "b"}));
  // Order matters as much as content: the same two ids swapped are a change, because the slots'
  // order is what gets saved.
  EXPECT_TRUE(editor->IsChanged({"b", "a"}));
  EXPECT_TRUE(editor->IsChanged({"a"}));
  // A drag in the slots reorders the chosen items.
  auto slots = editor->SlotList();
  slots->SlotNumber(2)->GetTransform()->SetAsFirstSibling();
  slots->SlotNumber(2)->GetComponent<Core::ReorderDragItem>()->Reordered();
  EXPECT_EQ(editor->BuildIdArray(), (std::vector<std::string>{"b", "a"}));
  // Saving the unchanged list closes without a request and keeps the loadout's ids.
  slots->SlotNumber(1)->GetTransform()->SetAsFirstSibling();
  // The siblings stood at 2, 1 after the first drag; moving slot 1 to the front restores a, b,
  // which equals the saved ids again.
  slots->SlotNumber(1)->GetComponent<Core::ReorderDragItem>()->Reordered();
  editor->Save();
  EXPECT_FALSE(editor->GetGameObject()->ActiveSelf());
  EXPECT_EQ(state_->Loadout()->IdList, (std::vector<std::string>{"a", "b"}));
}

// The loadout may hold ids the editor offers no item for (the battle's own items): a save that
// changed nothing closes and leaves them in the loadout.
TEST_F(LoadoutTest, AnUnchangedSaveKeepsIdsTheEditorDoesNotOffer) {
  auto editor = MakeEditor({Item("a")});
  state_->SetLoadoutIds({"a", "battle_item"});
  // The catalogue holds just a, so battle_item drops out of both the saved and the chosen ids.
  // Comparing the chosen {a} with the raw loadout {a, battle_item} would look like a change, and
  // saving that would lose the second id.
  editor->OnPresetChosen(Preset{"p1", "First", {"a", "battle_item"}});
  EXPECT_EQ(editor->SavedIds(), std::vector<std::string>{"a"});
  editor->Save();
  EXPECT_FALSE(editor->GetGameObject()->ActiveSelf());
  EXPECT_EQ(state_->Loadout()->IdList, (std::vector<std::string>{"a", "battle_item"}));
}

TEST_F(LoadoutTest, TheUnlockTableKeepsTheFirstValueOfAKeyOrderedByValue) {
  auto entry = [](std::string id, std::int64_t value) {
    Dto::AccountCounterEntry398 e;
    e.itemId = std::move(id);
    e.remainingSeconds = value;
    return e;
  };
  const auto ordered = LoadoutEditor::OrderedValues(
      {entry("x", 30), entry("y", 10), entry("x", 5), entry("z", 20), Dto::AccountCounterEntry398()});
  std::vector<std::pair<std::string, std::int64_t>> pairs(ordered.begin(), ordered.end());
  EXPECT_EQ(pairs, (std::vector<std::pair<std::string, std::int64_t>>{{"y", 10}, {"z", 20}, {"x", 30}}));
  EXPECT_TRUE(LoadoutEditor::OrderedValues({}).empty());
}

// Needed for letters of more than one byte, since the std::string fill constructor repeats a
// single char. Zero times gives an empty string.
std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// ---- presets --------------------------------------------------------------------------------

TEST(PresetNameTest, ANameIsTakenWhenChangedAndFourToTwentyUnitsAsTyped) {
  struct Case {
    const char* name;
    std::string typed;
    bool accepted;
  };
  // Length is counted in UTF-16 units, not in bytes or letters. Two surrogate pairs are eight
  // bytes but four units and pass; one pair and a letter are three units and fail. Twenty two-byte
  // letters take 40 bytes and still fit. The literal before "a" is split because a hex escape
  // would otherwise take the letter in as another digit.
  const Case cases[] = {{"three", "abc", false},
                        {"four", "abcd", true},
                        {"twenty", std::string(20, 'a'), true},
                        {"twenty-one", std::string(21, 'a'), false},
                        {"unchanged", "Old name", false},
                        {"spaces only, untrimmed", "     ", true},
                        {"two surrogate pairs are four units", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true},
                        {"one surrogate pair and one letter", "\xF0\x9F\x98\x80" "a", false},
                        {"twenty two-byte letters", Repeat("\xC3\xA9", 20), true},
                        {"twenty-one two-byte letters", Repeat("\xC3\xA9", 21), false}};
  for (const Case& c : cases) {
    // The old name is eight units long, so the "unchanged" row is refused for being equal and not
    // for its length.
    EXPECT_EQ(PresetNamePopup::Accepts(c.typed, "Old name"), c.accepted) << c.name;
  }
}

TEST(PresetIdsTest, APresetsIdsRoundTripThroughItsCatalogueText) {
  // Empty pieces between commas are dropped, so splitting and joining this text again would give
  // "a,b,c" and not the text it came from.
  EXPECT_EQ(Preset::SplitIds("a,b,,c"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(Preset::SplitIds("").empty());
  EXPECT_EQ(Preset::JoinIds({"a", "b"}), "a,b");
  // An entry with no id text at all becomes a preset with an empty list, the same as an empty text
  // does.
  const Preset preset = Preset::FromEntry(Game::CatalogEntryB{"p1", std::string("One"), std::nullopt});
  EXPECT_EQ(preset.Id, "p1");
  EXPECT_EQ(preset.Name, "One");
  EXPECT_TRUE(preset.ItemIds.empty());
}

}  // namespace
}  // namespace Tarv::UI
