// The exchange panel's view: requirement texts parsed strictly, each cell's have/need colours
// and buttons, a page with fewer entries than cells, the last setup winning over late name
// loads, the token counts, the tabs, and the countdown's formats on a clock the test sets.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ServicesTexts.h"
#include "Tarv.UI/Shop/Exchange/CountdownLabel.h"
#include "Tarv.UI/Shop/Exchange/ExchangeEntry.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanelTexts.h"
#include "Tarv.UI/Shop/Exchange/ExchangePanelView.h"
#include "Tarv.UI/Shop/Exchange/RequirementCell.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Errors.h"
#include "tests/src/Tarv.UI/Kit/Cells/CellParts.h"
#include "tests/src/Tarv.UI/Shop/Offers/OfferTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using namespace Tarv::UI;
namespace Texts = ExchangePanelTexts;

const std::string kStackable(Tarv::Services::ServicesTexts::kStackableCategory);

ExchangeEntry Entry(std::string id, std::vector<std::string> requirements) {
  ExchangeCatalogueRow row;
  row.Id = std::move(id);
  row.Category = kStackable;
  row.Requirements = std::move(requirements);
  return ExchangeEntry::Create(row, false);
}

class ExchangePanelViewTest : public testing::Test {
 protected:
  ExchangePanelViewTest() {
    content_.Serve({"gem", "orb", "shard", "core"});
    state_ = Tarv::Managers::PlayerStateManager::Instance();
    state_->Inventory = std::make_shared<Tarv::Managers::PlayerInventory>();
    const Tarv::Dto::InventoryPartRecord empty;
    state_->Inventory->LoadFrom(&empty);
    RequirementCell::InitStatics();
  }
  ~ExchangePanelViewTest() override { Engine::Clock::SetSource({}); }

  Ref<RequirementCell> MakeCell(const std::string& name) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    Ref<Engine::Image> tint = object->AddComponent<Engine::Image>();
    Ref<RequirementCell> cell = object->AddComponent<RequirementCell>();
    CellParts::Assign(cell, "tintedGraphic", Ref<Engine::Graphic>(tint.Get()));
    Ref<RewardCellButton> reward = CellParts::MakeRewardCellButton(world_);
    reward->GetGameObject()->GetTransform()->SetParent(object->GetTransform(), false);
    CellParts::Assign(cell, "rewardCell", reward);
    CellParts::Assign(cell, "nameText", CellParts::ChildWith<Engine::Text>(world_, object, "Name"));
    std::vector<RequirementSlot> slots;
    for (int i = 0; i < 2; ++i) {
      Ref<GameObject> root = CellParts::Child(world_, object, "Requirement" + std::to_string(i));
      slots.push_back({root, CellParts::ChildWith<Engine::Image>(world_, root, "Icon"),
                       CellParts::ChildWith<Engine::Text>(world_, root, "Text")});
    }
    CellParts::Assign(cell, "requirementSlots", slots);
    CellParts::Assign(cell, "exchangeButton",
                      CellParts::ChildWith<Engine::Button>(world_, object, "Exchange"));
    CellParts::Assign(cell, "infoButton",
                      CellParts::ChildWith<Engine::Button>(world_, object, "Info"));
    CellParts::Assign(cell, "ownedMarker", CellParts::Child(world_, object, "Owned"));
    object->SetActive(true);
    return cell;
  }

  Ref<ExchangePanelView> MakeView() {
    Ref<GameObject> object = world_.CreateObject("Exchange");
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    Ref<ExchangePanelView> view = object->AddComponent<ExchangePanelView>();
    CellParts::Assign(view, "cells",
                      std::vector<Ref<RequirementCell>>{MakeCell("Cell0"), MakeCell("Cell1")});
    std::vector<ExchangeTokenSlot> tokens;
    for (int i = 0; i < 2; ++i) {
      Ref<GameObject> root = CellParts::Child(world_, object, "Token" + std::to_string(i));
      Ref<Engine::Image> image = CellParts::ChildWith<Engine::Image>(world_, root, "Icon");
      image->SetEnabled(false);
      tokens.push_back({root, image, CellParts::ChildWith<Engine::Text>(world_, root, "Count")});
    }
    CellParts::Assign(view, "tokenSlots", tokens);
    std::vector<ExchangeCategoryTab> tabs;
    for (std::string key : {std::string(Texts::kAllCategories), kStackable, std::string("other")}) {
      Ref<Engine::Button> button =
          CellParts::ChildWith<Engine::Button>(world_, object, "Tab-" + key);
      tabs.push_back(
          {key, button,
           CellParts::ChildWith<Engine::Text>(world_, button->GetGameObject(), "Label")});
    }
    CellParts::Assign(view, "categoryTabs", tabs);
    CellParts::Assign(view, "previousButton",
                      CellParts::ChildWith<Engine::Button>(world_, object, "Previous"));
    CellParts::Assign(view, "nextButton",
                      CellParts::ChildWith<Engine::Button>(world_, object, "Next"));
    CellParts::Assign(view, "pageLabel",
                      CellParts::ChildWith<Engine::Text>(world_, object, "Page"));
    CellParts::Assign(view, "emptyMarker", CellParts::Child(world_, object, "Empty"));
    object->SetActive(true);
    return view;
  }

  void Settle() { ASSERT_TRUE(world_.RunForSettled(0.5)); }

  Orlith::Testing::TestWorld world_;
  OfferTesting::ItemContent content_;
  Ref<Tarv::Managers::PlayerStateManager> state_;
};

// Exactly key:count with a 32-bit count; anything else is a format error naming the text;
// no list gives no requirements.
TEST_F(ExchangePanelViewTest, RequirementTextsParseOnlyAsKeyColonCount) {
  EXPECT_TRUE(ExchangeEntry::ParseRequirements(std::nullopt).empty());
  const auto parsed = ExchangeEntry::ParseRequirements(
      std::vector<std::string>{"shard:5", "core:-2", "orb:2147483647"});
  ASSERT_EQ(parsed.size(), 3u);
  EXPECT_EQ(parsed[0], (ExchangeEntry::Requirement{"shard", 5}));
  EXPECT_EQ(parsed[1], (ExchangeEntry::Requirement{"core", -2}));
  EXPECT_EQ(parsed[2].second, 2147483647);
  for (const char* bad :
       {"shard", "shard:", "shard:five", "a:1:2", "shard:2147483648", "shard:5x"}) {
    SCOPED_TRACE(bad);
    try {
      ExchangeEntry::ParseRequirements(std::vector<std::string>{bad});
      ADD_FAILURE() << "parsed";
    } catch (const Engine::FormatError& error) {
      EXPECT_NE(std::string(error.what()).find(bad), std::string::npos);
    }
  }
}

// have/need with have capped at need, green when met (exactly or over), red when short; the
// exchange button only when all shown requirements are met and the entry is not owned, the
// info button when neither; an owned entry shows its marker, its tint and no button.
TEST_F(ExchangePanelViewTest, ACellShowsEachRequirementAndTheButtonItsStateAllows) {
  Ref<RequirementCell> cell = MakeCell("Cell");
  struct Case {
    const char* name;
    std::int64_t shards, cores;
    bool owned;
    const char* shardText;
    const char* coreText;
    bool exchange, info;
  };
  const Case cases[] = {
      {"exactly met", 5, 2, false, "5/5", "2/2", true, false},
      {"over-met", 9, 7, false, "5/5", "2/2", true, false},
      {"one short", 4, 2, false, "4/5", "2/2", false, true},
      {"none held", 0, 0, false, "0/5", "0/2", false, true},
      {"owned", 9, 9, true, "5/5", "2/2", false, false},
      {"owned and short", 0, 0, true, "0/5", "0/2", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const OwnedCounts owned{{"shard", c.shards}, {"core", c.cores}};
    if (c.owned) state_->Inventory->AddStackable(std::string("gem"), 1);
    Engine::Task<void> setup =
        RequirementCell::SetupAsync(cell, Entry("gem", {"shard:5", "core:2"}), owned);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return setup.IsCompleted(); }, 10));
    const auto& slots = cell->RequirementSlots();
    EXPECT_EQ(slots[0].text->GetText(), c.shardText);
    EXPECT_EQ(slots[1].text->GetText(), c.coreText);
    EXPECT_EQ(slots[0].text->Color(),
              c.shards >= 5 ? RequirementCell::MetColour() : RequirementCell::ShortColour());
    EXPECT_EQ(slots[1].text->Color(),
              c.cores >= 2 ? RequirementCell::MetColour() : RequirementCell::ShortColour());
    EXPECT_EQ(cell->ExchangeButton()->GetGameObject()->ActiveSelf(), c.exchange);
    EXPECT_EQ(cell->InfoButton()->GetGameObject()->ActiveSelf(), c.info);
    EXPECT_EQ(cell->OwnedMarker()->ActiveSelf(), c.owned);
    EXPECT_EQ(cell->TintedGraphic()->Color(), c.owned ? cell->OwnedColour() : cell->NormalColour());
    EXPECT_EQ(cell->NameText()->GetText(), "gem");
    if (c.owned) state_->Inventory->AddStackable(std::string("gem"), -1);
  }
}

// More requirements than slots: a warning, and the button decided by the shown ones only; no
// requirement at all is met; a name the content lacks reads as the resolved id.
TEST_F(ExchangePanelViewTest, RequirementsBeyondTheSlotsAreLoggedAndNotCounted) {
  Ref<RequirementCell> cell = MakeCell("Cell");
  const OwnedCounts owned{{"shard", 5}, {"core", 2}};
  Engine::Task<void> setup =
      RequirementCell::SetupAsync(cell, Entry("gem", {"shard:5", "core:2", "orb:99"}), owned);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return setup.IsCompleted(); }, 10));
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "gem has 3 requirements, the cell shows 2"));
  EXPECT_TRUE(cell->ExchangeButton()->GetGameObject()->ActiveSelf());

  Engine::Task<void> bare = RequirementCell::SetupAsync(cell, Entry("lost", {}), owned);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return bare.IsCompleted(); }, 10));
  EXPECT_FALSE(cell->RequirementSlots()[0].root->ActiveSelf());
  EXPECT_TRUE(cell->ExchangeButton()->GetGameObject()->ActiveSelf());
  EXPECT_EQ(cell->NameText()->GetText(), "lost");
}

// A page with fewer entries than cells hides the rest; the label, the arrows and the empty
// marker follow the page; quick page changes leave only the last page's names.
TEST_F(ExchangePanelViewTest, APageFillsItsCellsAndTheLastPageWins) {
  Ref<ExchangePanelView> view = MakeView();
  const std::vector<ExchangeEntry> entries{Entry("gem", {}), Entry("orb", {}), Entry("shard", {})};
  std::vector<std::int32_t> requested;
  view->PageRequested.Add([&](std::int32_t page) { requested.push_back(page); });

  view->ShowPage(entries, 0, 2, {});
  view->ShowPage(entries, 1, 2, {});
  Settle();
  const auto& cells = view->Cells();
  EXPECT_TRUE(cells[0]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(cells[0]->NameText()->GetText(), "shard");
  EXPECT_FALSE(cells[1]->GetGameObject()->ActiveSelf());
  EXPECT_EQ(view->PageLabel()->GetText(), "2/2");
  EXPECT_TRUE(view->PreviousButton()->Interactable());
  EXPECT_FALSE(view->NextButton()->Interactable());
  EXPECT_FALSE(view->EmptyMarker()->ActiveSelf());
  view->PreviousButton()->OnClick().Invoke();
  EXPECT_EQ(requested, std::vector<std::int32_t>{0});

  view->ShowPage({}, 0, 0, {});
  EXPECT_TRUE(view->EmptyMarker()->ActiveSelf());
  EXPECT_EQ(view->PageLabel()->GetText(), "1/1");
  EXPECT_FALSE(view->PreviousButton()->Interactable());
  EXPECT_FALSE(view->NextButton()->Interactable());
}

// Token counts (0 for an id not held), surplus slots hidden, icons from the content; tabs
// shown for the all key and the categories present, the current one in the selected colour;
// the cells' clicks relayed.
TEST_F(ExchangePanelViewTest, TokensTabsAndCellClicksAreShownAndRelayed) {
  Ref<ExchangePanelView> view = MakeView();
  Engine::Task<void> tokens = ExchangePanelView::ShowOwnedAsync(view, {"shard"}, {{"shard", 12}});
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return tokens.IsCompleted(); }, 10));
  EXPECT_EQ(view->TokenSlots()[0].countText->GetText(), "12");
  EXPECT_TRUE(view->TokenSlots()[0].image->Enabled());
  EXPECT_FALSE(view->TokenSlots()[1].root->ActiveSelf());
  Engine::Task<void> other = ExchangePanelView::ShowOwnedAsync(view, {"core", "orb"}, {});
  EXPECT_EQ(view->TokenSlots()[0].countText->GetText(), "0");
  EXPECT_TRUE(view->TokenSlots()[1].root->ActiveSelf());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return other.IsCompleted(); }, 10));

  view->ShowCategories({kStackable}, kStackable);
  const auto& tabs = view->CategoryTabs();
  EXPECT_TRUE(tabs[0].button->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(tabs[1].button->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(tabs[2].button->GetGameObject()->ActiveSelf());
  EXPECT_EQ(tabs[0].label->Color(), view->UnselectedTabColour());
  EXPECT_EQ(tabs[1].label->Color(), view->SelectedTabColour());

  std::vector<std::string> categories, exchanged, info;
  view->CategorySelected.Add([&](std::string key) { categories.push_back(key); });
  view->ExchangeRequested.Add([&](ExchangeEntry e) { exchanged.push_back(e.Id); });
  view->InfoRequested.Add([&](ExchangeEntry e) { info.push_back(e.Id); });
  tabs[1].button->OnClick().Invoke();
  view->ShowPage({Entry("gem", {}), Entry("orb", {"shard:1"})}, 0, 1, {});
  Settle();
  view->Cells()[0]->ExchangeButton()->OnClick().Invoke();
  view->Cells()[1]->InfoButton()->OnClick().Invoke();
  EXPECT_EQ(categories, std::vector<std::string>{kStackable});
  EXPECT_EQ(exchanged, std::vector<std::string>{"gem"});
  EXPECT_EQ(info, std::vector<std::string>{"orb"});

  // Destroyed, the view takes its handlers off the cells, which it does not own.
  const Ref<RequirementCell> kept = view->Cells()[0];
  ASSERT_FALSE(kept->ExchangeClicked().Empty());
  Engine::Object::DestroyImmediate(Ref<Engine::Object>(view->GetGameObject()));
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->ExchangeClicked().Empty());
  EXPECT_TRUE(kept->InfoClicked().Empty());
  EXPECT_FALSE(kept->RewardCell()->HasClickedHandlers());
}

// The countdown on a set clock: passed (or now) is the expired text at once; one day or more
// the days format; below it hours, minutes and seconds; an unreadable time hides the label.
TEST_F(ExchangePanelViewTest, TheCountdownShowsDaysTimeOrExpired) {
  const Engine::DateTime now(2026, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc);
  Engine::Clock::SetSource([now] { return now; });
  Ref<GameObject> object = world_.CreateObject("Countdown");
  object->SetActive(false);
  Ref<CountdownLabel> label = object->AddComponent<CountdownLabel>();
  CellParts::Assign(label, "text", object->AddComponent<Engine::Text>());
  object->SetActive(true);
  struct Case {
    const char* end;
    const char* shown;
  };
  const Case cases[] = {
      {"2026-03-01T11:59:59Z", Texts::kExpired.data()},
      {"2026-03-01T12:00:00", Texts::kExpired.data()},
      {"2026-03-02T12:00:00Z", "1d 0h"},
      {"2026-03-04T03:30:00Z", "2d 15h"},
      {"2026-03-02T11:59:59Z", "23:59:59"},
      {"2026-03-01T12:05:09Z", "00:05:09"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end);
    label->SetEndTime(c.end);
    EXPECT_TRUE(object->ActiveSelf());
    world_.Step();
    EXPECT_EQ(label->Text()->GetText(), c.shown);
  }
  // The tick goes on once a second of real time: three seconds later the label has moved on.
  Engine::DateTime clock = now;
  Engine::Clock::SetSource([&clock] { return clock; });
  label->SetEndTime("2026-03-01T12:00:10Z");
  world_.Step();
  EXPECT_EQ(label->Text()->GetText(), "00:00:10");
  clock = now.AddSeconds(3);
  world_.StepFrames(70);
  EXPECT_EQ(label->Text()->GetText(), "00:00:07");

  for (const char* unreadable : {"", "soon"}) {
    label->SetEndTime(unreadable);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(label->EndTime());
  }
}

}  // namespace
