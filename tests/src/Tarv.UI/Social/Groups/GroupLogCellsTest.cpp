// The group's log cells and tab button: the three forms of a history line (another group in
// colour A whatever its amounts; the own group with a second amount in colour B; without one in
// the cell's own colour), the time in the fixed format or as received, the contribution line
// by kind (an unknown kind empties the line and keeps the time), and the tab button's two
// colours and its click callback.

#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Social/Groups/GroupLogCells.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/scene/Math/ColorUtility.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

namespace LogTexts = GroupTexts::Logs;

template <class F, class C>
void WireCell(const Engine::Ref<C>& component, std::string_view field, F value) {
  F* slot = component->template FindField<F>(field);
  ASSERT_NE(slot, nullptr) << field;
  *slot = std::move(value);
}

class GroupLogCellsTest : public testing::Test {
 protected:
  template <class Cell>
  Engine::Ref<Cell> MakeCell() {
    Engine::Ref<Cell> cell = world_.CreateWith<Cell>("Cell");
    time_ = world_.CreateObject("Time")->AddComponent<Engine::Text>();
    line_ = world_.CreateObject("Line")->AddComponent<Engine::Text>();
    line_->SetColor(kPrefabColour);
    WireCell(cell, "timeLabel", time_);
    WireCell(cell, "lineLabel", line_);
    return cell;
  }
  static Engine::Color Colour(std::string_view html) {
    return *Engine::ColorUtility::ParseHtmlString(html);
  }

  static constexpr Engine::Color kPrefabColour{0.1f, 0.2f, 0.3f, 1.0f};
  Orlith::Testing::TestWorld world_;
  Engine::Ref<Engine::Text> time_;
  Engine::Ref<Engine::Text> line_;
};

TEST_F(GroupLogCellsTest, AHistoryLineTakesItsFormFromTheGroupAndTheSecondAmount) {
  constexpr std::int64_t kOwn = 31;
  struct Case {
    std::int64_t groupId;
    std::int64_t secondAmount;
    std::string line;
    std::optional<Engine::Color> colour;  // none: the cell's own
  };
  const Case cases[] = {
      {77, 0, "Ann fought the group Reef: 77", Colour(LogTexts::kHistoryColourA)},
      {77, 5, "Ann fought the group Reef: 77", Colour(LogTexts::kHistoryColourA)},
      {kOwn, 1, "Ann raised Hall: 2 for 1 funds", Colour(LogTexts::kHistoryColourB)},
      {kOwn, 0, "Ann gave to Hall: 2", std::nullopt},
      {kOwn, -4, "Ann gave to Hall: 2", std::nullopt},
  };
  for (const Case& c : cases) {
    auto cell = MakeCell<GroupHistoryCell>();
    GroupHistoryEntry entry{c.groupId, "Reef", "Hall", 2, "Ann", c.secondAmount, "2031-03-21T09:05:00"};
    cell->Set(entry, kOwn);
    EXPECT_EQ(line_->GetText(), c.line);
    const Engine::Color expected = c.colour.value_or(kPrefabColour);
    EXPECT_EQ(line_->Color(), expected) << c.line;
    EXPECT_EQ(time_->GetText(), "2031-03-21 09:05");
  }

  // A time that does not parse is shown as it came.
  auto cell = MakeCell<GroupHistoryCell>();
  cell->Set(GroupHistoryEntry{kOwn, "", "Hall", 1, "Bo", 0, "yesterday"}, kOwn);
  EXPECT_EQ(time_->GetText(), "yesterday");

  // From the wire record, absent texts empty.
  Dto::MenuActionsRecord599 record;
  record.groupId = 9;
  record.amount = 4;
  record.secondAmount = 6;
  record.memberName = "Cy";
  const GroupHistoryEntry fromWire = GroupHistoryEntry::From(record);
  EXPECT_EQ(fromWire.GroupId, 9);
  EXPECT_EQ(fromWire.MemberName, "Cy");
  EXPECT_EQ(fromWire.SecondAmount, 6);
  EXPECT_EQ(fromWire.GroupText, "");
}

TEST_F(GroupLogCellsTest, AContributionLineIsWordedByItsKind) {
  for (const auto& [kind, suffix] : LogTexts::kContributionKinds) {
    EXPECT_EQ(GroupContributionCell::LineText(kind, 2500),
              std::string(LogTexts::kContributionPrefix) + "2500" + std::string(suffix));
  }
  auto cell = MakeCell<GroupContributionCell>();
  Dto::MenuActionsRecord598 record;
  record.kind = "coin";
  record.amount = Dto::ContributionAmount598{9000000000};
  record.time = "2031-03-21 18:30";
  cell->Set(GroupContributionEntry::From(record));
  EXPECT_EQ(line_->GetText(), "Gave 9000000000 to the treasury");
  EXPECT_EQ(line_->Color(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(time_->GetText(), "2031-03-21 18:30");

  record.kind = "mystery";
  record.amount.reset();
  cell->Set(GroupContributionEntry::From(record));
  EXPECT_EQ(line_->GetText(), "");
  EXPECT_EQ(time_->GetText(), "2031-03-21 18:30");
}

TEST_F(GroupLogCellsTest, TheTabButtonSwitchesColoursAndRunsItsCallback) {
  Engine::Ref<GroupTabButton> tab = world_.CreateWith<GroupTabButton>("Tab");
  Engine::Ref<Engine::Image> graphic = tab->GetGameObject()->AddComponent<Engine::Image>();
  WireCell(tab, "graphic", Engine::Ref<Engine::Graphic>(graphic));
  tab->Select();
  EXPECT_EQ(graphic->Color(), Colour(LogTexts::kTabSelectedColour));
  tab->Deselect();
  EXPECT_EQ(graphic->Color(), Colour(LogTexts::kTabNormalColour));

  tab->RaiseClicked();  // no callback yet: nothing happens
  int clicks = 0;
  tab->SetClicked([&] { ++clicks; });
  tab->RaiseClicked();
  EXPECT_EQ(clicks, 1);

  // A colour text that does not parse is opaque white.
  EXPECT_EQ(GroupLogFormat::HtmlColour("#12"), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(GroupLogFormat::HtmlColour("#FF000080").a, 128.0f / 255.0f);
}

}  // namespace
}  // namespace Tarv::UI
