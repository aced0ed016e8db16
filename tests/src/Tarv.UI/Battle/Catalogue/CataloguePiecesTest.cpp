// The catalogue screen's pieces on the shipped document: the paged list (pages of three, the
// position label, the page buttons, a shorter or empty list after a longer one, the level the
// cells compare with), the entry cell (blocked by level or by the backend, the placeholder of
// value C, hover and click), the category chip and the kind header, and the catalogue's keys
// and loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.UI/Battle/Catalogue/CatalogueTexts.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "tests/src/Tarv.UI/Battle/Catalogue/CatalogueFixture.h"

namespace Tarv::UI::Panels::Testing {
namespace {

class CataloguePiecesTest : public CatalogueFixture {};

std::vector<std::string> ShownNames(const Engine::Ref<CatalogueEntryPager>& pager) {
  std::vector<std::string> names;
  for (const Engine::Ref<Engine::GameObject>& slot : pager->Slots()) {
    if (slot->ActiveSelf()) {
      names.push_back(slot->GetComponent<CatalogueEntryCell>()->Entry()->Key);
    }
  }
  return names;
}

TEST_F(CataloguePiecesTest, SevenEntriesPageByThreeWithTheirLabelAndButtons) {
  Engine::Ref<CatalogueScreen> screen = OpenScreen();
  Engine::Ref<CatalogueEntryPager> pager = PagerOf(screen);
  pager->SetEntries(Entries(7), 0, nullptr);
  struct Step {
    const char* action;
    std::vector<std::string> shown;
    const char* label;
    bool next, previous;
  };
  const Step steps[] = {
      {"set", {"e1", "e2", "e3"}, "3 / 7", true, false},
      {"next", {"e4", "e5", "e6"}, "6 / 7", true, true},
      {"next", {"e7"}, "7 / 7", false, true},
      {"previous", {"e4", "e5", "e6"}, "6 / 7", true, true},
      {"previous", {"e1", "e2", "e3"}, "3 / 7", true, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    if (std::string(step.action) == "next") pager->NextPage();
    if (std::string(step.action) == "previous") pager->PreviousPage();
    EXPECT_EQ(ShownNames(pager), step.shown);
    EXPECT_EQ(pager->PageLabel()->GetText(), step.label);
    EXPECT_EQ(Shown(pager->NextButton()), step.next);
    EXPECT_EQ(Shown(pager->PreviousButton()), step.previous);
  }
  EXPECT_EQ(pager->PageCount(), 3);
}

TEST_F(CataloguePiecesTest, ShortEmptyAndShorterListsAfterALongOne) {
  Engine::Ref<CatalogueScreen> screen = OpenScreen();
  Engine::Ref<CatalogueEntryPager> pager = PagerOf(screen);
  // Three or fewer: one page, no page buttons.
  pager->SetEntries(Entries(3), 0, nullptr);
  EXPECT_EQ(ShownNames(pager), (std::vector<std::string>{"e1", "e2", "e3"}));
  EXPECT_FALSE(Shown(pager->NextButton()));
  EXPECT_FALSE(Shown(pager->PreviousButton()));
  // On the third page of seven, a list of two without a paging reset: its last (only) page,
  // not an index past its end.
  pager->SetEntries(Entries(7), 0, nullptr);
  pager->NextPage();
  pager->NextPage();
  ASSERT_EQ(pager->Page(), 3);
  pager->SetEntries(Entries(2), 0, nullptr);
  EXPECT_EQ(pager->Page(), 1);
  EXPECT_EQ(ShownNames(pager), (std::vector<std::string>{"e1", "e2"}));
  EXPECT_EQ(pager->PageLabel()->GetText(), "2 / 2");
  // An empty list shows no cell of the list before it.
  pager->SetEntries({}, 0, nullptr);
  EXPECT_TRUE(ShownNames(pager).empty());
  EXPECT_EQ(pager->PageLabel()->GetText(), "0 / 0");
  EXPECT_FALSE(Shown(pager->NextButton()));
}

TEST_F(CataloguePiecesTest, CellsCompareWithThePlayersLevelOrFiftyNineWithoutOne) {
  Engine::Ref<CatalogueScreen> screen = OpenScreen();
  Engine::Ref<CatalogueEntryPager> pager = PagerOf(screen);
  state_->Profile->WalletE = 12;
  pager->SetEntries({Entry("equal", 12), Entry("above", 13)}, 0, nullptr);
  EXPECT_EQ(pager->PlayerLevel(), 12);
  EXPECT_FALSE(CellOf(pager, 0)->Blocked());
  EXPECT_TRUE(CellOf(pager, 1)->Blocked());
  EXPECT_TRUE(Shown(CellOf(pager, 1)->View()->BlockedObject()));
  // Without a player profile the cells take the highest level.
  state_->Profile = nullptr;
  pager->SetEntries({Entry("high", 59), Entry("higher", 60)}, 0, nullptr);
  EXPECT_EQ(pager->PlayerLevel(), CatalogueTexts::kLevelWithoutPlayer);
  EXPECT_FALSE(CellOf(pager, 0)->Blocked());
  EXPECT_TRUE(CellOf(pager, 1)->Blocked());
  state_->Profile = std::make_shared<Managers::PlayerProfile>();
}

TEST_F(CataloguePiecesTest, BlockedCellsIgnoreHoverAndClick) {
  Engine::Ref<CatalogueScreen> screen = OpenScreen();
  Engine::Ref<CatalogueEntryPager> pager = PagerOf(screen);
  screen->ListObject()->SetActive(true);
  CatalogueEntryPager::Blocked blocked{{"flagged", true}, {"cleared", false}};
  pager->SetEntries({Entry("open", 10, 0), Entry("low", 11, 1), Entry("flagged", 1, 5)}, 1,
                    &blocked);
  struct Case {
    std::size_t cell;
    bool blocked;
    const char* valueC;
  };
  const Case cases[] = {{0, false, "-"}, {1, true, "1"}, {2, true, "5"}};
  Engine::PointerEventData pointer;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    Engine::Ref<CatalogueEntryCell> cell = CellOf(pager, c.cell);
    EXPECT_EQ(cell->Blocked(), c.blocked);
    EXPECT_EQ(cell->View()->ValueCLabel()->GetText(), c.valueC);
    EXPECT_TRUE(Shown(cell->View()->MarkerObject()));
    cell->OnPointerEnter(pointer);
    EXPECT_EQ(cell->Hovered(), !c.blocked);
    cell->OnPointerExit(pointer);
    EXPECT_FALSE(cell->Hovered());
    cell->OnPointerClick(pointer);
    // A click opens the entry's detail (the cell's event is wired to the screen).
    EXPECT_EQ(Shown(screen->DetailObject()), !c.blocked);
    screen->ListObject()->SetActive(true);
    screen->DetailObject()->SetActive(false);
  }
  // Blocked after Set stays blocked for hover and click.
  Engine::Ref<CatalogueEntryCell> open = CellOf(pager, 0);
  open->SetBlocked(true);
  open->OnPointerEnter(pointer);
  EXPECT_FALSE(open->Hovered());
  open->OnPointerClick(pointer);
  EXPECT_FALSE(Shown(screen->DetailObject()));
}

TEST_F(CataloguePiecesTest, ChipsSelectTheirCategoryAndShrinkForAMoment) {
  Engine::Ref<CatalogueScreen> screen = OpenScreen();
  Engine::Ref<LockableChip> chip = screen->MenuObject()
                                       ->GetTransform()
                                       ->Find("RuinsChip")
                                       ->GetGameObject()
                                       ->GetComponent<LockableChip>();
  ASSERT_TRUE(chip);
  Engine::PointerEventData pointer;
  auto scale = [&] { return chip->GetTransform()->LocalScale().x; };
  chip->OnPointerEnter(pointer);
  EXPECT_FLOAT_EQ(scale(), 1.04f);
  EXPECT_TRUE(chip->Hovered());
  chip->OnPointerClick(pointer);
  EXPECT_FLOAT_EQ(scale(), 0.96f);
  EXPECT_FALSE(chip->Hovered());
  EXPECT_EQ(screen->SelectedCategory(), "ruins");
  EXPECT_TRUE(Shown(screen->CategoryObject()));
  EXPECT_FALSE(Shown(screen->MenuObject()));
  EXPECT_EQ(screen->CategoryObject()->GetComponent<CatalogueKindHeader>()->KindLabel()->GetText(),
            "Ruins");
  world_.StepFrames(15, 0.02);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  // The list opens with the ruins' entries a moment later.
  EXPECT_EQ(ShownNames(PagerOf(screen)), (std::vector<std::string>{"ruin_01"}));

  // Locked: no scale, no event.
  screen->ShowCategoryMenu();
  chip->SetLocked(true);
  chip->OnPointerEnter(pointer);
  chip->OnPointerClick(pointer);
  EXPECT_FLOAT_EQ(scale(), 1.0f);
  EXPECT_TRUE(Shown(screen->MenuObject()));
  chip->SetLocked(false);
  EXPECT_FALSE(chip->Locked());
}

TEST_F(CataloguePiecesTest, KindHeaderShowsTheFourKindsAndIgnoresOthers) {
  Engine::Ref<CatalogueScreen> screen = OpenScreen();
  Engine::Ref<CatalogueKindHeader> header =
      screen->CategoryObject()->GetComponent<CatalogueKindHeader>();
  for (std::size_t k = 0; k < CatalogueTable::kKinds.size(); ++k) {
    header->SetKind(CatalogueTable::kKinds[k]);
    EXPECT_EQ(header->KindLabel()->GetText(), CatalogueTexts::kKindLabels[k]);
  }
  header->SetKind("unknown");
  EXPECT_EQ(header->KindLabel()->GetText(), CatalogueTexts::kKindLabels.back());
}

TEST_F(CataloguePiecesTest, TheCatalogueKeysAndItsLoads) {
  std::vector<std::string> keys;
  EntryCatalogue::AddContentKeys(keys);
  ASSERT_EQ(keys.size(), 39u);
  EXPECT_EQ(keys.front(), "Catalogue/Entries/wild_01.entry");
  EXPECT_EQ(keys[17], "Catalogue/Entries/wild_18.entry");
  EXPECT_EQ(keys.back(), "Catalogue/Entries/crown_01.entry");

  // A list that held entries is replaced; a name without content is a warning and left out;
  // a name the counts lack counts 0.
  const std::string_view names[] = {"wild_01", "missing_01", "wild_03"};
  EntryCatalogue::Entries target = Entries(2);
  EntryCatalogue::Counts counts{{"wild_01", 4}};
  Engine::Task<void> load = EntryCatalogue::LoadEntriesAsync(names, target, &counts);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return load.IsCompleted(); }, 10));
  ASSERT_EQ(target.size(), 2u);
  EXPECT_EQ(target[0]->Key, "wild_01");
  EXPECT_EQ(target[0]->Count, 4);
  EXPECT_EQ(target[1]->Key, "wild_03");
  EXPECT_EQ(target[1]->Count, 0);
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "missing_01"));
}

}  // namespace
}  // namespace Tarv::UI::Panels::Testing
