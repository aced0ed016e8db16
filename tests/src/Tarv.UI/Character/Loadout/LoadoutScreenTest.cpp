// The loadout editing screen and its panel built in code over loads completed by hand: pages
// of ten pooled cells, the last of two quick tab switches wins, the colour tab loads nothing,
// what counts as a change and what a preset stores; the panel opens once at a time, a close
// mid-open never pops in, a preset's scope is disposed when it is applied, and the preset
// name rule.

#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Game/Catalog/SessionCatalog.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditorPanel.h"
#include "Tarv.UI/Character/Loadout/LoadoutKeys.h"
#include "Tarv.UI/Character/Loadout/MultiListScreen.h"
#include "Tarv.UI/Character/Loadout/PresetListPanel.h"
#include "tests/src/Tarv.UI/Character/Loadout/LoadoutTestSupport.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::DataScreens {
namespace {

namespace Keys = LoadoutKeys;
using Engine::Ref;
using ObjectRef = Ref<Engine::GameObject>;
using LoadoutTests::Entries;
using LoadoutTests::Entry;
using LoadoutTests::MakeItem;

// Fixture around one MultiListScreen. Every content request lands in loads_ and stays pending
// until a test completes it, either by hand through Find or in bulk from pool_ through
// CompleteAll. Tests therefore set inventory and loadout first, start a task, complete loads, step
// the world, and only then look at the cells. LoadoutPanelTest derives from it to put a panel on
// the same screen.
class LoadoutScreenTest : public testing::Test {
 protected:
  LoadoutScreenTest() {
    Testing::UseKitResources();
    // The profile level is 20, while the items made in these tests require level 1 or 0.
    state_ = LoadoutTests::MakePlayerState(20);
    MultiListScreen::Parts parts;
    parts.pager = world_.CreateObject("Pager")->AddComponent<PagerControl>();
    for (int i = 0; i < 10; ++i) {
      ObjectRef cell = world_.CreateObject("Cell" + std::to_string(i));
      cell->AddComponent<CatalogueCellView>();
      parts.cells.push_back(cell);
    }
    parts.listArea = world_.CreateObject("List");
    parts.secondListArea = world_.CreateObject("SecondList");
    parts.colourPanel = world_.CreateObject("Colours");
    // The fixture keeps its own references here because parts is moved into the screen by SetParts
    // below.
    cells_ = parts.cells;
    pager_ = parts.pager;
    listArea_ = parts.listArea;
    colourPanel_ = parts.colourPanel;
    screen_ = world_.CreateObject("Screen")->AddComponent<MultiListScreen>();
    screen_->SetParts(std::move(parts));
  }
  // The session catalogue is static state, so presets set by one test would otherwise still be
  // there for the next one. The body runs before the members are destroyed, so the world still
  // exists at the reset.
  ~LoadoutScreenTest() override { Game::SessionCatalog::ResetStatics(); }

  // One pass is not enough: a completed load resumes its waiter in Step, and that waiter may ask
  // for further loads, which the next round completes. Requests already completed are untouched,
  // because the helper uses TrySetResult. An id that pool_ lacks completes with null. Only
  // definition and item loads are completed, never part loads.
  void CompleteAll() {
    for (int round = 0; round < 4; ++round) {
      loads_.CompleteAll(pool_);
      world_.Step();
    }
  }
  // Owns n items of slot 1 (level 1) and loads the catalogue.
  void OwnSlot1(int n) {
    // The entries are undated and the ids run from w0 to w(n-1). With n = 0 the list is empty but
    // the catalogue is still loaded, which is how several tests use it.
    std::vector<Managers::InventoryEntryPtr> entries;
    for (int i = 0; i < n; ++i) {
      pool_.push_back(MakeItem<Slot1Item>("w" + std::to_string(i), 1));
      entries.push_back(Entry("w" + std::to_string(i)));
    }
    state_->Inventory->CategoryAEntries = Entries(entries);
    // This must come before any tab is selected: until the catalogue has been loaded, a category
    // request completes at once and loads nothing.
    Engine::Task<void> loaded = OwnedItemCatalogue::Instance()->EnsureLoadedAsync();
    CompleteAll();
    // A fatal assertion in a helper leaves only the helper, so the calling test would still run on
    // after a failure here.
    ASSERT_TRUE(loaded.IsCompleted());
  }
  int ShownCells() const {
    int shown = 0;
    for (const auto& cell : cells_) shown += cell->ActiveSelf() ? 1 : 0;
    return shown;
  }

  // Declaration order matters. The world is built first and destroyed last, and loads_ has
  // replaced the content hooks before the constructor body creates the screen. On destruction
  // loads_ puts the default hooks back.
  Orlith::Testing::TestWorld world_;
  LoadoutTests::HandLoads loads_;
  Ref<Managers::PlayerStateManager> state_;
  Ref<MultiListScreen> screen_;
  std::vector<ObjectRef> cells_;
  Ref<PagerControl> pager_;
  ObjectRef listArea_;
  ObjectRef colourPanel_;
  // Holds the items that CompleteAll looks up by id; with two items of one id the later one is
  // used. Definition loads are answered with a handle built from the raw pointer, and the shared
  // pointers here hold the items.
  std::vector<std::shared_ptr<Data::DataDefinition>> pool_;
};

TEST_F(LoadoutScreenTest, TwentyThreeItemsMakeThreePagesAndAnEmptyListHidesEveryCell) {
  OwnSlot1(23);
  Engine::Task<void> first = screen_->SelectCategoryAsync(std::string(Keys::kCategory1));
  CompleteAll();
  // 23 items over ten cells give pages of 10, 10 and 3.
  EXPECT_EQ(pager_->Total(), 3);
  EXPECT_EQ(ShownCells(), 10);
  // Pages count from one, so page 3 is the last and leaves seven of the ten cells hidden.
  screen_->ShowPage(3);
  EXPECT_EQ(ShownCells(), 3);
  // All the items tie on level and date, so only the common first letter is checked, not which
  // item comes first. A missing id becomes an empty text whose [0] is the null character, which
  // fails the comparison.
  EXPECT_EQ(cells_[0]->GetComponent<CatalogueCellView>()->ShownItem()->Id.value_or("")[0], 'w');

  Engine::Task<void> empty = screen_->SelectCategoryAsync(std::string(Keys::kCategory2));
  CompleteAll();
  // The pager was on page 3; the new list must put it back to 1 even though there are no pages at
  // all.
  EXPECT_EQ(pager_->Current(), 1);
  EXPECT_EQ(pager_->Total(), 0);
  EXPECT_EQ(ShownCells(), 0);
  EXPECT_TRUE(listArea_->ActiveSelf());
}

TEST_F(LoadoutScreenTest, OfTwoQuickTabSwitchesTheSecondShowsEvenWhenTheFirstFinishesLater) {
  OwnSlot1(0);
  // Replaces the pool after OwnSlot1; the order matters because the hand completions below use
  // pool_[1] for the pet and pool_[0] for the mount.
  pool_ = {MakeItem<Slot3Item>("mount", 1), MakeItem<Slot4Item>("pet", 1)};
  // Letters and slot numbers cross here: category D feeds slot 3 and category C feeds slot 4.
  state_->Inventory->CategoryDEntries = Entries({Entry("mount")});
  state_->Inventory->CategoryCEntries = Entries({Entry("pet")});
  Engine::Task<void> third = screen_->SelectCategoryAsync(std::string(Keys::kCategory3));
  Engine::Task<void> fourth = screen_->SelectCategoryAsync(std::string(Keys::kCategory4));
  // While the chosen tab is still loading, the list area stays hidden.
  EXPECT_FALSE(listArea_->ActiveSelf());
  loads_.Find("slot4", "pet")->definition->SetResult(
      LoadoutContent::Definition(pool_[1].get()));
  world_.Step();
  // The abandoned tab's load finishes last. If the screen did not check which request is current,
  // the mount would now replace the pet.
  loads_.Find("slot3", "mount")->definition->SetResult(
      LoadoutContent::Definition(pool_[0].get()));
  world_.Step();
  EXPECT_EQ(screen_->CurrentCategory(), Keys::kCategory4);
  ASSERT_EQ(screen_->CurrentList()->size(), 1u);
  EXPECT_EQ(screen_->CurrentList()->front()->Id, "pet");
  EXPECT_EQ(cells_[0]->GetComponent<CatalogueCellView>()->ShownItem()->Id, "pet");
}

TEST_F(LoadoutScreenTest, TheColourTabLoadsNothingAndKeepsTheCurrentList) {
  OwnSlot1(2);
  Engine::Task<void> first = screen_->SelectCategoryAsync(std::string(Keys::kCategory1));
  CompleteAll();
  const std::size_t before = loads_.calls.size();
  // Kept as a pointer, so the check below demands the very same list object and not merely equal
  // contents.
  const auto* list = screen_->CurrentList();
  Engine::Task<void> colour = screen_->SelectCategoryAsync(std::string(Keys::kColourTab));
  EXPECT_TRUE(colour.IsCompleted());
  EXPECT_EQ(loads_.calls.size(), before);
  EXPECT_EQ(screen_->CurrentList(), list);
  EXPECT_TRUE(colourPanel_->ActiveSelf());
  EXPECT_FALSE(listArea_->ActiveSelf());
}

TEST_F(LoadoutScreenTest, SelectingASlotItemsCellWearsItAndAStackableCellWearsNothing) {
  OwnSlot1(3);
  Engine::Task<void> first = screen_->SelectCategoryAsync(std::string(Keys::kCategory1));
  CompleteAll();
  Ref<CatalogueCellView> second = cells_[1]->GetComponent<CatalogueCellView>();
  ASSERT_TRUE(second->ShownItem());
  second->Select();
  // Slot indexes count from zero: SelectedItem(0) is slot 1.
  EXPECT_EQ(screen_->SelectedItem(0).Get(), second->ShownItem().Get());
  EXPECT_TRUE(screen_->IsSelected(second->ShownItem()->Id));
  // The loadout is empty, so wearing anything in slot 1 differs from it.
  EXPECT_TRUE(screen_->HasUnsavedChanges());
  // A second selection of the same cell changes nothing more.
  second->Select();
  EXPECT_EQ(screen_->SelectedItem(0).Get(), second->ShownItem().Get());

  // The stackable list's cells are no slot items: their selection puts nothing anywhere.
  auto rune = MakeItem<StackableItem>("rune", 1);
  // The subkind decides which stackable list an item joins; kind A is the one that tab A shows.
  rune->Subkind = std::string(Keys::kStackableKindA);
  pool_.push_back(rune);
  state_->Inventory->StackableEntries = Entries({Entry("rune")});
  Engine::Task<void> runes = screen_->SelectCategoryAsync(std::string(Keys::kStackableTabA));
  CompleteAll();
  Ref<CatalogueCellView> runeCell = cells_[0]->GetComponent<CatalogueCellView>();
  ASSERT_TRUE(runeCell->ShownItem());
  EXPECT_EQ(runeCell->ShownItem()->Id, "rune");
  runeCell->Select();
  EXPECT_EQ(screen_->SelectedItem(0).Get(), second->ShownItem().Get());
  // Indexes 1 to 4 are slots 2 to 5, none of which was ever filled.
  for (int slot = 1; slot < 5; ++slot) EXPECT_FALSE(screen_->SelectedItem(slot)) << slot;
}

// The count a cell is given: a counter item's is its profile counter, any other item's (a
// stackable's too) its first inventory entry's amount, and none without an entry.
TEST_F(LoadoutScreenTest, CellsCountCounterItemsByTheProfileAndOthersByTheirFirstEntry) {
  OwnSlot1(0);
  state_->Profile->WalletC = 4;  // counter 1
  state_->Profile->WalletD = 5;  // counter 2
  const auto stackable = [&](std::string id) {
    auto item = MakeItem<StackableItem>(std::move(id), 1);
    item->Subkind = std::string(Keys::kStackableCategory);
    pool_.push_back(item);
  };
  // Both counters are at least 1, which is needed for their items to be listed: a counter below 1
  // does not even request its item.
  stackable(std::string(Keys::kCounterItem1));
  stackable(std::string(Keys::kCounterItem2));
  stackable("plain");
  stackable("unowned");
  // The counter items' own entries are not what they count.
  state_->Inventory->StackableEntries =
      Entries({Entry("plain", {}, 3), Entry("plain", {}, 7), Entry("unowned", {}, 0),
               Entry(std::string(Keys::kCounterItem2), {}, 9)});
  Engine::Task<void> shown = screen_->SelectCategoryAsync(std::string(Keys::kStackableCategory));
  CompleteAll();
  // Keyed by id, so the order of the cells does not matter here.
  std::map<std::string, std::int64_t> counts;
  for (const ObjectRef& cell : cells_) {
    Ref<CatalogueCellView> view = cell->GetComponent<CatalogueCellView>();
    if (cell->ActiveSelf() && view->ShownItem()) counts[*view->ShownItem()->Id] = view->ShownCount();
  }
  // "plain" has entries of 3 and 7 and shows 3, not 7 or their sum of 10. Counter item 2 shows the
  // profile's 5 and not its entry's 9. "unowned" does have an entry, with amount 0, and is still
  // shown.
  EXPECT_EQ(counts, (std::map<std::string, std::int64_t>{{std::string(Keys::kCounterItem1), 4},
                                                         {std::string(Keys::kCounterItem2), 5},
                                                         {"plain", 3},
                                                         {"unowned", 0}}));

  // A slot item counts its first entry's amount too.
  pool_.push_back(MakeItem<Slot2Item>("cape", 1));
  // Setting these entries after the catalogue was loaded still works, because category 2 is first
  // requested on the next line. Of the amounts 2 and 6 the first counts.
  state_->Inventory->CategoryBEntries = Entries({Entry("cape", {}, 2), Entry("cape", {}, 6)});
  Engine::Task<void> capes = screen_->SelectCategoryAsync(std::string(Keys::kCategory2));
  CompleteAll();
  Ref<CatalogueCellView> cape = cells_[0]->GetComponent<CatalogueCellView>();
  ASSERT_TRUE(cape->ShownItem());
  EXPECT_EQ(cape->ShownCount(), 2);
}

TEST_F(LoadoutScreenTest, ChangesAreSlotsOrTheColourAndAnEmptySlotFourCountsAsUnchanged) {
  auto sword = MakeItem<Slot1Item>("sword");
  auto other = MakeItem<Slot1Item>("other");
  auto cape = MakeItem<Slot2Item>("cape");
  auto mount = MakeItem<Slot3Item>("mount");
  auto body = MakeItem<Slot5Item>("body");
  pool_ = {sword, other, cape, mount, body};
  auto loadout = state_->Loadout();
  loadout->CategoryAId = "sword";
  loadout->CategoryBId = "cape";
  loadout->CategoryDId = "mount";
  loadout->CategoryCId = "missing-pet";  // not found: slot 4 stays empty
  loadout->CategoryEId = "body";
  loadout->TextA = "#112233";
  // The loadout ids must be set before this call, since loading the catalogue also fetches the
  // equipped items by id, and LoadFromLoadout needs them there.
  OwnSlot1(0);
  screen_->LoadFromLoadout();
  // The loadout names "missing-pet" while slot 4 is empty. Counting that as a change would make
  // the screen look edited as soon as it opens.
  EXPECT_FALSE(screen_->HasUnsavedChanges());

  bool called = false;
  screen_->Save([&called] { called = true; });
  EXPECT_TRUE(called);  // nothing changed: no call, the callback at once

  auto swatch = world_.CreateObject("Swatch")->AddComponent<OneShotNotifier>();
  swatch->SetColourText("#445566");
  screen_->OnSwatchTriggered(swatch);
  EXPECT_TRUE(screen_->HasUnsavedChanges());
  // Going back to the loadout's own colour clears the change: the colours are compared by value,
  // not by whether a swatch was used.
  screen_->OnSwatchTriggered([&] {
    auto back = world_.CreateObject("Back")->AddComponent<OneShotNotifier>();
    back->SetColourText("#112233");
    return back;
  }());
  EXPECT_FALSE(screen_->HasUnsavedChanges());

  screen_->SelectItem(Ref<Data::DataDefinition>(other.get()));
  EXPECT_TRUE(screen_->HasUnsavedChanges());
  // No preset "p1" exists yet, so this call has nothing to fill. The same call after SetEntriesC
  // fills the entry's null record.
  screen_->StoreAsPreset("p1");
  Game::SessionCatalog::SetEntriesC({Game::CatalogEntryC{"p1", "One", nullptr}});
  screen_->StoreAsPreset("p1");
  // In category order index 2 is slot 4 and index 3 is slot 3, so the empty text stands before
  // "mount".
  const auto& record = Game::SessionCatalog::EntriesC()[0].SlotRecord;
  ASSERT_TRUE(record);
  // The record's fields are the loadout's category order; slot 4 empty is the empty text.
  EXPECT_EQ(record->Slots, (std::array<std::optional<std::string>, 5>{
                               "other", "cape", "", "mount", "body"}));
  EXPECT_EQ(record->ColourCode, "#112233");
}

// The cases pin the accepted length to 4 through 20 units, both ends included. Spaces are not
// trimmed, so " ab " counts four. "old name" has a fitting length and fails only because it equals
// the current name. The last case is six bytes but three units, so counting bytes would wrongly
// accept it.
TEST_F(LoadoutScreenTest, APresetNameCountsUtf16UnitsAsTypedAndMustDiffer) {
  struct Case {
    std::string name;
    bool accepted;
  };
  const Case cases[] = {{"abc", false},
                        {"abcd", true},
                        {std::string(20, 'x'), true},
                        {std::string(21, 'x'), false},
                        {"old name", false},
                        {" ab ", true},
                        // Two letters outside the basic plane are four units.
                        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true},
                        {"\xC3\xA9\xC3\xA9\xC3\xA9", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(NameEditDialog::Accepts(c.name, "old name"), c.accepted) << c.name;
  }
}

// Adds a panel to the screen of the base fixture, whose constructor has already run when SetParts
// needs screen_. The panel sits on its own object, apart from content_, so tests can tell the
// whole panel being taken down from its content not being shown yet.
class LoadoutPanelTest : public LoadoutScreenTest {
 protected:
  LoadoutPanelTest() {
    ObjectRef host = world_.CreateObject("Panel");
    content_ = world_.CreateObject("Content");
    label_ = world_.CreateObject("Label")->AddComponent<Engine::Text>();
    panel_ = host->AddComponent<LoadoutEditorPanel>();
    panel_->SetParts(screen_, label_, content_);
  }
  Ref<LoadoutEditorPanel> panel_;
  ObjectRef content_;
  Ref<Engine::Text> label_;
};

TEST_F(LoadoutPanelTest, OpeningTwiceOpensOnceAndAStopMidOpenNeverPopsIn) {
  // The equipped item's load keeps the open waiting.
  state_->Loadout()->CategoryAId = "sword";
  pool_ = {MakeItem<Slot1Item>("sword")};
  Engine::Task<void> first = panel_->OpenAsync();
  Engine::Task<void> second = panel_->OpenAsync();
  // The second call does not wait for the first: it returns a finished task and leaves the
  // generation at 1.
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_TRUE(panel_->IsBusy());
  EXPECT_EQ(panel_->Generation(), 1);
  EXPECT_FALSE(content_->ActiveSelf());

  world_.Step();  // the open's yield: the catalogue load starts and waits
  ASSERT_NE(loads_.Find("item", "sword"), nullptr);
  // Close is expected to raise the token by exactly one. A tab selected by the interrupted open
  // would raise it again, so the final comparison shows that none was.
  const std::int32_t tokenBefore = screen_->RequestToken();
  panel_->Close();
  // The held load now completes, so the interrupted open resumes and has to notice the close by
  // itself.
  CompleteAll();
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_FALSE(panel_->IsBusy());
  EXPECT_FALSE(content_->ActiveSelf());
  // The screen was cleared by the close and never opened a tab afterwards.
  EXPECT_EQ(screen_->RequestToken(), tokenBefore + 1);
}

TEST_F(LoadoutPanelTest, AFailedOpenTakesThePanelDownSoNothingIsLeftOverTheHub) {
  state_->Loadout()->CategoryAId = "sword";
  Engine::Task<void> open = panel_->OpenAsync();
  EXPECT_TRUE(panel_->GetGameObject()->ActiveSelf());
  world_.Step();
  ASSERT_NE(loads_.Find("item", "sword"), nullptr);
  // Fails the load by hand; CompleteAll can only give a result, at worst a null one.
  loads_.Find("item", "sword")->item->SetException(
      std::make_exception_ptr(std::runtime_error("content gone")));
  world_.Step();
  // A faulted task counts as completed too, so the next check is what tells failure from success.
  ASSERT_TRUE(open.IsCompleted());
  EXPECT_TRUE(open.IsFaulted());
  EXPECT_FALSE(panel_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel_->IsBusy());
  EXPECT_FALSE(content_->ActiveSelf());
  // A later open starts afresh.
  Engine::Task<void> again = panel_->OpenAsync();
  EXPECT_TRUE(panel_->IsBusy());
  EXPECT_TRUE(panel_->GetGameObject()->ActiveSelf());
}

TEST_F(LoadoutPanelTest, ThePresetListShowsOneLiveCellPerPresetFromItsHiddenTemplate) {
  ObjectRef host = world_.CreateObject("Presets");
  ObjectRef content = world_.CreateObject("List");
  ObjectRef tmpl = world_.CreateObject("CellTemplate");
  tmpl->AddComponent<PresetCell>();
  // The template is inactive, so each cell copied from it has to be activated on its own; the loop
  // below checks that.
  tmpl->SetActive(false);
  Ref<PresetListPanel> list = host->AddComponent<PresetListPanel>();
  list->SetParts(content, tmpl);
  Game::SessionCatalog::SetEntriesC({Game::CatalogEntryC{"p1", "One", nullptr},
                                     Game::CatalogEntryC{"p2", "Two", nullptr}});
  list->Open();
  Ref<Engine::Transform> parent = content->GetTransform();
  // The template is not placed under the content object, so it does not add to this count. The
  // cells are there right after Open, without a step.
  ASSERT_EQ(parent->ChildCount(), 2);
  for (std::int32_t i = 0; i < parent->ChildCount(); ++i) {
    ObjectRef cell = parent->GetChild(i)->GetGameObject();
    EXPECT_TRUE(cell->ActiveSelf()) << i;
    EXPECT_EQ(cell->GetComponent<PresetCell>()->Key(), i == 0 ? "p1" : "p2");
  }
  EXPECT_FALSE(tmpl->ActiveSelf());
  // Opened again: the cells are rebuilt, not added to.
  list->Open();
  world_.Step();
  EXPECT_EQ(parent->ChildCount(), 2);
}

TEST_F(LoadoutPanelTest, APresetIsAppliedInsideAScopeThatIsDisposedAndAStopDropsTheRest) {
  auto sword = MakeItem<Slot1Item>("sword");
  pool_ = {sword};
  auto record = std::make_shared<Game::CatalogSlotRecord>();
  // The record is in category order, so "pet" (slot 4) stands before "mount" (slot 3).
  record->Slots = {"sword", "cape", "pet", "mount", "body"};
  record->ColourCode = "#abcdef";
  Game::CatalogEntryC entry{"p1", "Preset one", record};

  // The label and the request for the first item both come before any world step.
  Engine::Task<void> applied = panel_->ShowPresetAsync(entry);
  EXPECT_EQ(label_->GetText(), "Preset one");
  // This pointer is used to the end of the test although more loads are recorded meanwhile:
  // appending to a deque leaves references to its elements valid.
  LoadoutTests::HandLoads::Call* swordLoad = loads_.Find("item", "sword");
  ASSERT_NE(swordLoad, nullptr);
  // The lease scope that was ambient when the load was requested. The recorded call shares
  // ownership of it, so its disposal can still be asked about after the application has ended.
  ASSERT_TRUE(swordLoad->ambient);
  swordLoad->item->SetResult(sword);
  world_.Step();
  EXPECT_EQ(screen_->SelectedItem(0).Get(), sword.get());

  // Slot 2 is next; a close before it loads stops the application there.
  ASSERT_NE(loads_.Find("item", "cape"), nullptr);
  panel_->Close();
  // The load still succeeds after the close, yet slot 2 must stay empty and the later items must
  // never be requested.
  loads_.Find("item", "cape")->item->SetResult(MakeItem<Slot2Item>("cape"));
  world_.Step();
  EXPECT_TRUE(applied.IsCompleted());
  EXPECT_FALSE(screen_->SelectedItem(1));
  EXPECT_EQ(loads_.Find("item", "mount"), nullptr);
  // Stopping early must release the scope just as finishing does.
  EXPECT_TRUE(swordLoad->ambient->IsDisposed());
}

}  // namespace
}  // namespace Tarv::UI::DataScreens
